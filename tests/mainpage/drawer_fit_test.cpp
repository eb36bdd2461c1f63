#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <optional>
#include <string>

#include "page_fixture.h"

using namespace vc;

namespace {

// Every text of the drawer stays inside it, the long update notice included, in every language.
TEST(DrawerTexts, StayInsideTheDrawer) {
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    SCOPED_TRACE(locale);
    MemoryPreferences prefs;
    PageRig rig(prefs, {1600, 2600});
    rig.l10n.setLocale(locale);
    rig.state.newversionOn = true;
    rig.state.serverversion = "12.34.5";
    rig.state.notificationemergency = "Maintenance";
    rig.page->openDrawer();
    rig.pageState.requestRebuild();
    rig.h.frame();
    float right = 0;
    for (const UiItem& it : rig.h.allItems()) {
      if (it.window.find("##drawer") != std::string::npos) right = std::max(right, it.rect.Max.x);
    }
    ASSERT_GT(right, 0);
    ImGui::SetCurrentContext(rig.h.context());
    int checked = 0;
    for (const UiText& t : rig.h.texts()) {
      if (t.window.find("##drawer") == std::string::npos) continue;
      SCOPED_TRACE(t.text);
      const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.c_str(),
                                                          t.text.c_str() + t.text.size());
      EXPECT_LE(t.pos.x + size.x, right + 0.5f);
      ++checked;
    }
    EXPECT_GT(checked, 10);
  }
}

// A headline of any length from the content service (2.9 KB here): the drawer's entry shows three
// lines of it, the last ending in "…", and the entries after it stay in sight.
TEST(DrawerTexts, ALongHeadlineTakesAFewLinesOfItsEntry) {
  struct Case {
    const char* name;
    std::string headline;
  };
  std::string words, cjk;
  while (words.size() < 2900) words += "Maintenance on every server tonight, from eight to ten. ";
  while (cjk.size() < 2900) cjk += "服务器维护公告今晚八点开始";
  const Case kCases[] = {{"words", words}, {"no blanks", cjk}, {"one long word", std::string(2900, 'W')}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryPreferences prefs;
    PageRig rig(prefs);
    rig.state.notificationemergency = c.headline;
    rig.page->openDrawer();
    rig.pageState.requestRebuild();
    rig.h.frame();
    rig.h.frame();
    ImGui::SetCurrentContext(rig.h.context());
    const std::string start = c.headline.substr(0, 9);
    std::optional<UiText> subtitle;
    for (const UiText& t : rig.h.texts()) {
      if (t.window.find("##drawer") != std::string::npos && t.text.starts_with(start)) subtitle = t;
    }
    ASSERT_TRUE(subtitle.has_value());
    EXPECT_TRUE(subtitle->text.ends_with("…")) << subtitle->text;
    // The cut text is handed over in its lines, and wraps no further at the entry's width.
    EXPECT_EQ(std::count(subtitle->text.begin(), subtitle->text.end(), '\n'), 2) << "three lines";
    const SizedFontUse use = fontAtSize(12.0f);
    const float height =
        use.font
            ->CalcTextSizeA(use.fontSize, FLT_MAX, subtitle->wrapWidth, subtitle->text.c_str(),
                            subtitle->text.c_str() + subtitle->text.size())
            .y;
    EXPECT_NEAR(height, 3 * subtitle->size, 0.5f) << "three lines";
    std::optional<UiItem> website;
    for (const UiItem& it : rig.h.allItems()) {
      if (it.label.ends_with("###website")) website = it;
    }
    ASSERT_TRUE(website.has_value());
    EXPECT_FALSE(website->clipped) << "the next entry is in sight";
    EXPECT_LE(website->rect.Max.y, ImGui::GetIO().DisplaySize.y);
  }
}

}  // namespace
