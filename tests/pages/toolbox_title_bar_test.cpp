// The toolbox's tab bar is the foot of its title bar: one bar in one colour, the title above the
// tabs, the page below them, and labels that read on the bar in every character's theme.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "engine/tables_game.h"
#include "pages/website_page.h"
#include "platform/localization.h"
#include "support/drawn_colours.h"
#include "support/fake_services.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

constexpr std::uint32_t kCleared = 0xFF123456;  // what nothing painted shows

struct ToolboxRig {
  explicit ToolboxRig(float width, int themeId = 0) : h(options(width)) {
    l10n.start("en_US.UTF-8");
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
    h.ui().setThemeId(themeId);
  }
  static HeadlessUi::Options options(float width) {
    HeadlessUi::Options o;
    o.displaySize = {width, 900};
    return o;
  }
  WebsitePage& open() {
    WebsitePage& page = routes.push<WebsitePage>(pagesEnv(fake.services));
    h.frame();
    ImGui::SetCurrentContext(h.context());
    return page;
  }
  UiItem tab(int i) const {
    const auto found = h.item(tr(websiteTabs()[static_cast<std::size_t>(i)].label));
    EXPECT_TRUE(found) << websiteTabs()[static_cast<std::size_t>(i)].label;
    return found.value_or(UiItem{});
  }
  std::uint32_t painted(ImVec2 p) const { return paintedAt(*ImGui::GetDrawData(), p, kCleared); }

  MemoryPreferences prefs;
  Localization l10n{prefs};
  ActiveLocalization active{l10n};
  FakeServices fake{prefs};
  PageRoutes routes;
  HeadlessUi h;
};

TEST(ToolboxTitleBar, TheTabsAreTheFootOfTheTitleBarInItsColour) {
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    for (const float width : {1600.0f, 800.0f}) {
      SCOPED_TRACE(std::string(locale) + " at " + std::to_string(static_cast<int>(width)));
      ToolboxRig rig(width);
      ASSERT_TRUE(rig.l10n.setLocale(locale) || rig.l10n.locale() == locale);
      WebsitePage& page = rig.open();
      const std::uint32_t bar = page.titleBarColor(rig.h.ui());
      const auto title = rig.h.text(tr("Solmere toolbox"));
      ASSERT_TRUE(title);
      float x = 0;
      for (int i = 0; i < 3; ++i) {
        const UiItem tab = rig.tab(i);
        EXPECT_GE(tab.rect.Min.y, title->pos.y + title->size) << "the tabs stand under the title";
        EXPECT_FLOAT_EQ(tab.rect.Min.x, x);
        x = tab.rect.Max.x;
        EXPECT_EQ(rig.painted({tab.rect.Min.x + 4, tab.rect.Min.y + 4}), bar) << "tab " << i;
      }
      EXPECT_FLOAT_EQ(x, width) << "the tabs share the whole width";
      // Down the bar's right end, clear of the texts: one colour from the top to the tabs' foot.
      const float foot = rig.tab(2).rect.Max.y;
      for (float y = 0.5f; y < foot; y += 1.0f) {
        ASSERT_EQ(rig.painted({width - 4, y}), bar) << "at y " << y << " of the bar's " << foot;
      }
      EXPECT_NE(rig.painted({width - 4, foot + 1}), bar) << "the page begins under the tabs";
      const auto button = rig.h.item("Amber project");
      ASSERT_TRUE(button);
      EXPECT_GE(button->rect.Min.y, foot);
      // Nothing of the page lies over the tabs.
      ASSERT_TRUE(rig.h.click(tr("Wish Counter")));
      EXPECT_EQ(page.tab(), 1);
    }
  }
}

// White on the bar: the title and the selected label read as body text does (4.5:1), the dimmed
// labels of the other tabs at least as a large text or a control's edge must (3:1).
TEST(ToolboxTitleBar, TheTitleAndTheLabelsReadOnTheBarInEveryTheme) {
  constexpr double kText = 4.5, kDimmed = 3.0;
  for (int themeId = 0; themeId < 29; ++themeId) {
    SCOPED_TRACE(std::string(themeidtocharacter(themeId)));
    ToolboxRig rig(1600, themeId);
    rig.open();
    const ImDrawData& drawn = *ImGui::GetDrawData();
    const auto title = rig.h.text(tr("Solmere toolbox"));
    ASSERT_TRUE(title);
    const ImRect titleRect(title->pos, {title->pos.x + 800, title->pos.y + title->size});
    const std::uint32_t bar = rig.painted({title->pos.x - 4, title->pos.y + 2});
    const auto titleColours = glyphColoursIn(drawn, titleRect);
    ASSERT_EQ(titleColours.size(), 1u);
    EXPECT_GE(contrastRatio(blendOver(*titleColours.begin(), bar), bar), kText) << "the title";
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const UiItem tab = rig.tab(i);
      const std::uint32_t under = rig.painted({tab.rect.Min.x + 4, tab.rect.Min.y + 4});
      EXPECT_EQ(under, bar) << "the tabs lie on the title bar's colour";
      const auto colours = glyphColoursIn(drawn, tab.rect);
      ASSERT_EQ(colours.size(), 1u);
      const double ratio = contrastRatio(blendOver(*colours.begin(), under), under);
      EXPECT_GE(ratio, i == 0 ? kText : kDimmed);
    }
    // A tab under the pointer, and one the keyboard's focus is on, are lighter: their labels still
    // read on them.
    const auto readsWhenLit = [&](const char* how) {
      const UiItem tab = rig.tab(1);
      const std::uint32_t under = rig.painted({tab.rect.Min.x + 4, tab.rect.Min.y + 4});
      EXPECT_NE(under, bar) << how << ": the tab is not marked";
      const auto colours = glyphColoursIn(*ImGui::GetDrawData(), tab.rect);
      ASSERT_EQ(colours.size(), 1u) << how;
      EXPECT_GE(contrastRatio(blendOver(*colours.begin(), under), under), kDimmed) << how;
    };
    rig.h.moveMouse({rig.tab(1).rect.Min.x + 8, rig.tab(1).rect.GetCenter().y});
    readsWhenLit("hovered");
    ASSERT_TRUE(rig.h.click(tr("Solmere Wiki")));
    rig.h.moveMouse({800, 800});
    rig.h.pressKey(ImGuiKey_RightArrow);
    ImGui::SetCurrentContext(rig.h.context());
    readsWhenLit("focused");
  }
}

}  // namespace
