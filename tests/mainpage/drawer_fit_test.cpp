#include <gtest/gtest.h>
#include <imgui.h>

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

}  // namespace
