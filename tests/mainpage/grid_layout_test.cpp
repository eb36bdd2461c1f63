#include "mainpage/grid_layout.h"

#include <gtest/gtest.h>

using namespace vc;

namespace {

TEST(GridLayout, ColumnsAtTheBreakpointWidths) {
  struct Case {
    float width;
    WidthTier tier;
    bool stacked;  // all five full width, one per line
  };
  const Case kCases[] = {
      {575, WidthTier::xs, true},  {576, WidthTier::sm, true},   {991, WidthTier::md, true},
      {992, WidthTier::lg, false}, {1199, WidthTier::lg, false}, {1200, WidthTier::xl, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.width);
    EXPECT_EQ(widthTier(c.width), c.tier);
    const auto cells = layoutGrid(c.width, kPageColumns);
    ASSERT_EQ(cells.size(), 5u);
    for (int i = 0; i < 5; ++i) {
      SCOPED_TRACE(i);
      const GridCell& cell = cells[static_cast<std::size_t>(i)];
      if (c.stacked) {
        EXPECT_EQ(cell.line, i);
        EXPECT_FLOAT_EQ(cell.x, 0);
        EXPECT_FLOAT_EQ(cell.width, c.width);
      } else if (i < 4) {
        // Columns 1 to 4 a quarter each on the first line.
        EXPECT_EQ(cell.line, 0);
        EXPECT_FLOAT_EQ(cell.x, c.width * static_cast<float>(i) / 4.0f);
        EXPECT_FLOAT_EQ(cell.width, c.width / 4.0f);
      } else {
        // The action column takes the left half of a second line.
        EXPECT_EQ(cell.line, 1);
        EXPECT_FLOAT_EQ(cell.x, 0);
        EXPECT_FLOAT_EQ(cell.width, c.width / 2.0f);
      }
    }
  }
}

TEST(GridLayout, ColumnHeightsAndTheSpeedDialFollowTheWindow) {
  EXPECT_FLOAT_EQ(columnHeight(700), 800);
  EXPECT_FLOAT_EQ(columnHeight(1000), 800);
  EXPECT_FLOAT_EQ(columnHeight(1300), 1100);
  // The fixed height needs a window wider than 1200; the short menu starts at 1200.
  EXPECT_FALSE(fixedColumnHeights(1200));
  EXPECT_TRUE(fixedColumnHeights(1201));
  EXPECT_EQ(dialEntries(800).size(), 10u);
  EXPECT_EQ(dialEntries(1199).size(), 10u);
  const auto wide = dialEntries(1200);
  ASSERT_EQ(wide.size(), 5u);
  const DialAction kFixed[] = {DialAction::DamageCard, DialAction::ResetBuffs, DialAction::PanelAnalysis,
                               DialAction::PasteBuild, DialAction::ImportFromUid};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(wide[i].action, kFixed[i]);
}

}  // namespace
