// The speed dial and the snack bar share the window's bottom: the button rises above a bar that is
// shown, easing as the bar comes and goes, and the open dial keeps every entry inside the window
// and within reach, closing its gaps in a short window and scrolling in a very short one.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_fixture.h"

using namespace vc;

namespace {

constexpr float kButtonMargin = 16.0f;  // from the window's corner, and from the bar

const SnackBar kErrorBar{"Error: not JSON", 0xFFF44336, kOneDaySeconds, true};

ImRect dialButton(const HeadlessUi& h) {
  const auto it = h.item("Speed dial##dial");
  return it ? it->rect : ImRect();
}

std::optional<ImRect> barRect() {
  const ImGuiWindow* w = ImGui::FindWindowByName("##snackbar");
  if (!w || !w->Active) return std::nullopt;
  return w->Rect();
}

std::vector<UiItem> dialEntryItems(const HeadlessUi& h) {
  std::vector<UiItem> found;
  for (const UiItem& it : h.allItems()) {
    if (it.label.find("###dial.") != std::string::npos) found.push_back(it);
  }
  return found;
}

// Every frame's button position, and whether the page asked for another frame.
struct DialFrames {
  std::vector<float> bottoms;
  bool lastAskedForMore = false;
};

void watchDial(PageRig& rig, DialFrames& seen) {
  rig.h.setDraw([&rig, &seen](Ui& ui) {
    rig.page->draw(ui, rig.state, rig.pageState);
    const ImGuiWindow* w = ImGui::FindWindowByName("##speeddial");
    if (w) seen.bottoms.push_back(w->Pos.y + w->Size.y);
    seen.lastAskedForMore = ui.animationRequested();
  });
}

// Frames as a loop would draw them until the page asks for none (or a second has passed).
void settleDial(PageRig& rig, DialFrames& seen) {
  for (int i = 0; i < 30; ++i) {
    rig.h.frame();
    if (!seen.lastAskedForMore) return;
  }
}

// Positions strictly between `from` and `to`, moving one way only.
int stepsBetween(const std::vector<float>& ys, float from, float to) {
  int between = 0;
  float last = from;
  for (float y : ys) {
    if ((to < from && y > last + 0.01f) || (to > from && y < last - 0.01f)) return -1;  // turned back
    if (std::min(from, to) + 0.5f < y && y < std::max(from, to) - 0.5f) ++between;
    last = y;
  }
  return between;
}

TEST(SpeedDialRoom, TheButtonRisesAboveTheBarAndComesBackDownWhenItGoes) {
  for (float width : {1600.0f, 1280.0f, 800.0f}) {
    SCOPED_TRACE(width);
    MemoryPreferences prefs;
    PageRig rig(prefs, {width, 600});
    DialFrames seen;
    watchDial(rig, seen);
    settleDial(rig, seen);
    const ImRect rest = dialButton(rig.h);
    ASSERT_NEAR(rest.Max.y, 600 - kButtonMargin, 0.5f);

    seen.bottoms.clear();
    rig.h.ui().snackBars().show(kErrorBar);
    settleDial(rig, seen);
    const auto bar = barRect();
    ASSERT_TRUE(bar);
    const ImRect raised = dialButton(rig.h);
    EXPECT_NEAR(raised.Max.y, bar->Min.y - kButtonMargin, 0.5f) << "the button stands above the bar";
    EXPECT_NEAR(raised.Min.x, rest.Min.x, 0.01f) << "in its corner";
    EXPECT_FALSE(seen.lastAskedForMore) << "settled, it draws no more frames";
    EXPECT_GE(stepsBetween(seen.bottoms, rest.Max.y, raised.Max.y), 4) << "it moves, it does not jump";

    // The "×" is pressed.
    seen.bottoms.clear();
    ASSERT_TRUE(rig.click("×##snackclose"));
    settleDial(rig, seen);
    EXPECT_FALSE(barRect());
    EXPECT_NEAR(dialButton(rig.h).Max.y, rest.Max.y, 0.01f) << "back in its corner";
    EXPECT_FALSE(seen.lastAskedForMore);
    EXPECT_GE(stepsBetween(seen.bottoms, raised.Max.y, rest.Max.y), 4);
  }
}

// A click on the raised button opens the dial: nothing lies over it.
TEST(SpeedDialRoom, TheRaisedButtonOpensTheDial) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {800, 600});
  rig.h.ui().snackBars().show(kErrorBar);
  DialFrames seen;
  watchDial(rig, seen);
  settleDial(rig, seen);
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  EXPECT_TRUE(rig.page->speedDialOpen());
}

// However short the window, every entry of the open dial lies inside it, above the bar, and the
// farthest can be reached and chosen; the first is in view as the dial opens.
TEST(SpeedDialRoom, EveryEntryOfTheOpenDialCanBeChosenInAShortWindow) {
  struct Case {
    ImVec2 window;
    bool bar;
  };
  const Case kCases[] = {
      {{800, 1000}, true}, {{800, 600}, false}, {{800, 600}, true},
      {{1600, 600}, true}, {{800, 420}, true},  {{800, 300}, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.window.x << " x " << c.window.y << (c.bar ? " with a bar" : ""));
    MemoryPreferences prefs;
    PageRig rig(prefs, c.window);
    bool imported = false;
    rig.page->hooks().showUidImport = [&imported] { imported = true; };
    if (c.bar) rig.h.ui().snackBars().show(kErrorBar);
    DialFrames seen;
    watchDial(rig, seen);
    settleDial(rig, seen);
    ASSERT_TRUE(rig.click("Speed dial##dial"));
    settleDial(rig, seen);
    const ImRect window({0, 0}, c.window);
    const auto bar = barRect();
    ASSERT_EQ(bar.has_value(), c.bar);
    const std::vector<UiItem> entries = dialEntryItems(rig.h);
    ASSERT_FALSE(entries.empty());
    for (const UiItem& e : entries) {
      if (e.clipped) continue;  // scrolled out of view
      // What shows of it, where the list scrolls.
      const ImGuiWindow* list = ImGui::FindWindowByName(e.window.c_str());
      ASSERT_TRUE(list);
      ImRect shown = e.rect;
      shown.ClipWith(list->Rect());
      EXPECT_TRUE(window.Contains(shown)) << e.shownLabel() << " runs off the window";
      EXPECT_FALSE(bar && shown.Overlaps(*bar)) << e.shownLabel() << " lies under the bar";
    }
    const auto first = rig.h.item("Character Damage Card", "##speeddial");
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->clipped) << "the entry nearest the button shows first";

    // The farthest entry: in view, or brought there with the wheel over the dial.
    for (int i = 0; i < 20; ++i) {
      const auto last = rig.h.item("Import from uid", "##speeddial");
      ASSERT_TRUE(last);
      const ImGuiWindow* list = ImGui::FindWindowByName(last->window.c_str());
      ASSERT_TRUE(list);
      if (!last->clipped && list->Rect().Contains(last->rect) && window.Contains(last->rect)) break;
      rig.h.scroll(first->rect.GetCenter(), 1.0f);
    }
    ASSERT_TRUE(rig.h.click("Import from uid", "##speeddial"));
    EXPECT_TRUE(imported);
  }
}

}  // namespace
