// The title bar's tab bar driven like a user: fixed tabs and tabs that scroll, the wheel, the
// keyboard, the selected tab's marks, and tabs keyed by their index.
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_ui.h"
#include "support/drawn_colours.h"
#include "ui/font_weight.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

// Passed to tabBar as the bar's fill; the marks test expects this colour under each tab's corner
// and just above the selection line.
constexpr std::uint32_t kBar = 0xFF3F51B5;  // indigo
// The bar's top edge: every tab's rect must start at this y, and barPoint aims the wheel from it.
constexpr float kTop = 56;
// 900 / 3 = 300 pixels a tab, so the fixed layout gives each tab 300 within a pixel.
constexpr float kWide = 900;    // every label fits a third
constexpr float kNarrow = 240;  // none fits a third

// A window as wide as the display with the tab bar at the top, below a title's room.
struct TabRig {
  // One frame is run at once so the tab items and barHeight exist before a test looks them up;
  // without it tab() would fail and barPoint would aim at kTop.
  explicit TabRig(float width) : h(options(width)) {
    h.setDraw([this](Ui&) { draw(); });
    h.frame();
  }
  // The display's 300-pixel height leaves room below the bar for the wheel aimed 40 pixels under
  // it.
  static HeadlessUi::Options options(float width) {
    HeadlessUi::Options o;
    o.displaySize = {width, 300};
    return o;
  }
  void draw() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(display);
    ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground);
    // tabBar yields an index only when the user chooses one; storing it in selected lets the next
    // frame draw that tab as selected, and tests read selected to see what was chosen.
    if (const auto chosen = tabBar("tabs", labels, selected, {0, kTop}, display.x, kBar)) selected = *chosen;
    // Recorded every frame so the height checks and barPoint follow the bar as drawn.
    barHeight = tabBarHeight(labels);
    {
      // The labels are measured at this weight in this scope, so the widths and heights the
      // centring checks use are SemiBold ones; the scope closes before End.
      const TextWeight weight(FontWeight::SemiBold);
      for (std::size_t i = 0; i < labels.size(); ++i) {
        labelWidth[i] = textWidth(labels[i], 14);
        lineHeight[i] = wrappedTextSize(labels[i], 14, 0).y;
      }
    }
    ImGui::End();
  }
  // A missing label fails the expectation but returns an empty UiItem, so the rest of the test
  // still runs.
  UiItem tab(std::size_t i) const {
    const auto found = h.item(labels[i]);
    EXPECT_TRUE(found) << labels[i];
    return found.value_or(UiItem{});
  }
  // The bar's vertical middle at x: where the wheel is aimed to scroll the tabs.
  ImVec2 barPoint(float x) const { return {x, kTop + barHeight / 2}; }

  HeadlessUi h;
  std::array<std::string_view, 3> labels{"Solmere Wiki", "Wish Counter", "Abyss Statistics"};
  int selected = 0;
  float barHeight = 0;
  std::array<float, 3> labelWidth{}, lineHeight{};
};

TEST(TabBar, FixedTabsShareTheBarAndTabsThatDoNotFitScroll) {
  for (const float width : {kWide, kNarrow}) {
    SCOPED_TRACE(width);
    TabRig rig(width);
    const bool fixed = width == kWide;
    EXPECT_GE(rig.barHeight, 46.0f) << "the least height of a material tab bar";
    float x = 0;
    for (std::size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(rig.labels[i]);
      const UiItem tab = rig.tab(i);
      const auto label = rig.h.text(rig.labels[i]);
      ASSERT_TRUE(label);
      // Each tab starts where the one before ended, from 0, so the tabs have no gaps.
      EXPECT_FLOAT_EQ(tab.rect.Min.x, x) << "the tabs follow each other from the bar's start";
      x = tab.rect.Max.x;
      EXPECT_FLOAT_EQ(tab.rect.Min.y, kTop);
      EXPECT_FLOAT_EQ(tab.rect.GetHeight(), rig.barHeight);
      // The label is centred in its tab, with room on every side.
      const float left = label->pos.x - tab.rect.Min.x,
                  right = tab.rect.Max.x - label->pos.x - rig.labelWidth[i];
      const float above = label->pos.y - tab.rect.Min.y,
                  below = tab.rect.Max.y - label->pos.y - rig.lineHeight[i];
      EXPECT_NEAR(left, right, 1.0f);
      EXPECT_NEAR(above, below, 1.0f);
      EXPECT_GE(left, 16.0f);
      EXPECT_GE(above, 12.0f);
      if (fixed) {
        EXPECT_NEAR(tab.rect.GetWidth(), width / 3, 1.0f) << "an equal share (in whole pixels)";
        EXPECT_FALSE(tab.clipped);
      } else {
        // A tab as wide as its label plus 16 pixels a side has left near 16; in the narrow rig
        // each of 240 / 3 = 80 pixels is too little for any label.
        EXPECT_NEAR(left, 16.0f, 1.0f) << "as wide as its label";
      }
    }
    if (fixed) {
      EXPECT_FLOAT_EQ(x, width) << "the tabs fill the bar";
    } else {
      EXPECT_GT(x, width) << "the tabs go on past the bar's end";
      EXPECT_TRUE(rig.tab(2).clipped) << "the last tab is out of view until the bar scrolls";
    }
  }
}

TEST(TabBar, TheWheelScrollsTheTabsThatDoNotFit) {
  TabRig rig(kNarrow);
  ASSERT_TRUE(rig.tab(2).clipped);
  // A wheel step of -10 at the bar's middle must bring the last tab fully in and push the first
  // one out.
  rig.h.scroll(rig.barPoint(kNarrow / 2), -10);
  EXPECT_FALSE(rig.tab(2).clipped);
  EXPECT_TRUE(rig.tab(0).clipped);
  EXPECT_LE(rig.tab(2).rect.Max.x, kNarrow + 0.5f) << "no further than the last tab's end";
  ASSERT_TRUE(rig.h.click(rig.labels[2]));
  EXPECT_EQ(rig.selected, 2);
  // The opposite step must return the first tab exactly to the bar's start.
  rig.h.scroll(rig.barPoint(kNarrow / 2), 10);
  EXPECT_FLOAT_EQ(rig.tab(0).rect.Min.x, 0.0f);
  // The wheel anywhere else leaves the bar alone.
  rig.h.scroll({kNarrow / 2, kTop + rig.barHeight + 40}, -10);
  EXPECT_FLOAT_EQ(rig.tab(0).rect.Min.x, 0.0f);
}

TEST(TabBar, ArrowKeysMoveTheFocusAndEnterOrSpaceChooses) {
  struct Case {
    float width;
    ImGuiKey choose;
  };
  for (const Case& c : {Case{kWide, ImGuiKey_Enter}, Case{kNarrow, ImGuiKey_Space}}) {
    SCOPED_TRACE(c.width);
    TabRig rig(c.width);
    // Without this click no tab holds the focus and the arrow keys would move nothing.
    ASSERT_TRUE(rig.h.click(rig.labels[0]));  // the focus goes with a click
    rig.h.pressKey(ImGuiKey_RightArrow);
    rig.h.pressKey(ImGuiKey_RightArrow);
    EXPECT_EQ(rig.selected, 0) << "moving the focus chooses nothing";
    EXPECT_LE(rig.tab(2).rect.Max.x, c.width + 0.5f) << "the focused tab is brought into view";
    rig.h.pressKey(c.choose);
    EXPECT_EQ(rig.selected, 2);
    rig.h.pressKey(ImGuiKey_LeftArrow);
    rig.h.pressKey(c.choose);
    EXPECT_EQ(rig.selected, 1);
    rig.h.pressKey(ImGuiKey_LeftArrow);
    EXPECT_GE(rig.tab(0).rect.Min.x, -0.5f) << "the focused tab is brought into view";
    rig.h.pressKey(c.choose);
    EXPECT_EQ(rig.selected, 0);
  }
}

TEST(TabBar, ATabChosenElsewhereIsBroughtIntoView) {
  TabRig rig(kNarrow);
  ASSERT_TRUE(rig.tab(2).clipped);
  // Set from outside, not by a click or key: one frame alone must scroll the tab into view.
  rig.selected = 2;  // a swipe over the page
  rig.h.frame();
  EXPECT_FALSE(rig.tab(2).clipped);
  EXPECT_LE(rig.tab(2).rect.Max.x, kNarrow + 0.5f);
}

// White labels, the unselected ones dimmed, and a white line under the selected tab alone.
TEST(TabBar, TheSelectedTabIsMarked) {
  for (int selected = 0; selected < 3; ++selected) {
    SCOPED_TRACE(selected);
    TabRig rig(kWide);
    rig.selected = selected;
    rig.h.frame();
    ImGui::SetCurrentContext(rig.h.context());
    const ImDrawData& drawn = *ImGui::GetDrawData();
    // The expected glyph colour of every unselected label; a selected label must be plain white.
    const std::uint32_t dimmed = withOpacity(kWhite, kUnselectedTabOpacity);
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const UiItem tab = rig.tab(static_cast<std::size_t>(i));
      const bool isSelected = i == selected;
      EXPECT_EQ(glyphColoursIn(drawn, tab.rect), std::set<std::uint32_t>{isSelected ? kWhite : dimmed});
      const float cx = tab.rect.GetCenter().x;
      // One pixel above a tab's bottom is white only under the selected tab; elsewhere it is the
      // bar's fill.
      EXPECT_EQ(paintedAt(drawn, {cx, tab.rect.Max.y - 1}, kBlack), isSelected ? kWhite : kBar);
      // Three pixels up is the bar's fill again, so the line is no more than two pixels high.
      EXPECT_EQ(paintedAt(drawn, {cx, tab.rect.Max.y - 3}, kBlack), kBar) << "the line is 2 pixels high";
      // A point near the tab's corner shows the bar's fill for every tab, selected or not.
      EXPECT_EQ(paintedAt(drawn, {tab.rect.Min.x + 4, tab.rect.Min.y + 4}, kBlack), kBar);
    }
  }
}

// A tab keeps its ID when the labels change (another language): the ID comes from its place.
TEST(TabBar, TabsAreKeyedByTheirIndex) {
  TabRig rig(kWide);
  std::array<ImGuiID, 3> ids{};
  for (std::size_t i = 0; i < 3; ++i) ids[i] = rig.tab(i).id;
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  // Tab 0 gets new words and tabs 1 and 2 share one label, so IDs made from labels would change or
  // collide.
  rig.labels = {"Solmere 百科", "Solmere Wiki", "Solmere Wiki"};
  rig.h.frame();
  // The test expects the two items in tab order: the first belongs to tab 1, the second to tab 2.
  const std::vector<UiItem> same = rig.h.items("Solmere Wiki");
  ASSERT_EQ(same.size(), 2u);
  EXPECT_EQ(rig.tab(0).id, ids[0]);
  EXPECT_EQ(same[0].id, ids[1]);
  EXPECT_EQ(same[1].id, ids[2]);
  // The renamed tab still chooses its own index.
  ASSERT_TRUE(rig.h.click(rig.labels[0]));
  EXPECT_EQ(rig.selected, 0);
}

}  // namespace
