// The page's end: scrolled as far as it goes, nothing of the page lies under the speed-dial button,
// and where the last line stands clear of the button (from 992 pixels, column 5 takes the left half
// of its line) the page ends with that line, with no empty band below it.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_fixture.h"

using namespace vc;

namespace {

// Whether `window` is the main page's body window or one of its child windows.
bool inPageBody(const std::string& window) {
  return window.rfind("##page", 0) == 0 && (window.size() == 6 || window[6] == '/');
}

// What the last frame showed of the page's body: its labelled items and its texts, where they are
// not scrolled out of their windows (the columns that scroll by themselves).
std::vector<ImRect> pageBodyContent(const HeadlessUi& h) {
  std::vector<ImRect> rects;
  for (const UiItem& it : h.allItems()) {
    if (inPageBody(it.window) && !it.shownLabel().empty() && !it.clipped) rects.push_back(it.rect);
  }
  for (const UiText& t : h.texts()) {
    const ImGuiWindow* window = ImGui::FindWindowByName(t.window.c_str());
    if (!inPageBody(t.window) || !t.font || !window) continue;
    const ImVec2 size = t.font->CalcTextSizeA(t.size, FLT_MAX, t.wrapWidth, t.text.c_str());
    const ImRect rect(t.pos, {t.pos.x + size.x, t.pos.y + size.y});
    if (rect.Overlaps(window->InnerClipRect)) rects.push_back(rect);
  }
  return rects;
}

TEST(PageEnd, AtItsEndThePageShowsItsLastLineClearOfTheSpeedDialWithNoBandBelow) {
  constexpr float kHeight = 900;
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, kHeight});
  for (float w : {500.0f, 800.0f, 991.0f, 992.0f, 1199.0f, 1200.0f, 1600.0f}) {
    SCOPED_TRACE(w);
    rig.h.setDisplaySize({w, kHeight});
    rig.h.frame();
    // Far down with the wheel over column 1, which passes the wheel on to the page.
    rig.h.scroll(rig.page->columnRect(0).GetCenter(), -1000.0f);
    const ImGuiWindow* body = ImGui::FindWindowByName("##page");
    ASSERT_NE(body, nullptr);
    ASSERT_GT(body->Scroll.y, 0.0f) << "the page is taller than the window here";
    const auto dial = rig.h.item("Speed dial##dial");
    ASSERT_TRUE(dial);

    ImRect lowest;
    for (const ImRect& r : pageBodyContent(rig.h)) {
      if (r.Max.y <= body->Pos.y || r.Min.y >= kHeight) continue;  // out of view
      if (r.Max.y > lowest.Max.y) lowest = r;
      EXPECT_FALSE(r.Overlaps(dial->rect)) << "under the speed dial: (" << r.Min.x << ", " << r.Min.y
                                           << ") - (" << r.Max.x << ", " << r.Max.y << ")";
    }
    if (w >= 992) {
      // The column's own padding at most: no room kept for a button that covers nothing there.
      EXPECT_LT(kHeight - lowest.Max.y, dial->rect.GetHeight()) << "an empty band under the last line";
    }
  }
}

}  // namespace
