#include "app/placeholder_page.h"

#include <gtest/gtest.h>

#include "app/headless_ui.h"

namespace {

class PlaceholderPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.setDraw([this](Ui& ui) { drawPlaceholderPage(ui, state, page); });
    h.frame();
  }
  HeadlessUi h;
  CalcState state;
  PageState page;
};

TEST_F(PlaceholderPageTest, ShowsSelectedCharacterAndValues) {
  EXPECT_TRUE(h.showsText("Character: ganyu"));
  EXPECT_TRUE(h.showsText("Level: 80"));
  state.character = "hutao";
  state.level = 90;
  h.frame();
  EXPECT_TRUE(h.showsText("Character: hutao"));
  EXPECT_TRUE(h.showsText("Level: 90"));
  EXPECT_FALSE(h.showsText("ganyu"));
}

TEST_F(PlaceholderPageTest, CheckboxTogglesItsStateSwitch) {
  const bool before = page.showDetails;
  const CalcState stateBefore = state;
  ASSERT_TRUE(h.click("Show details"));
  EXPECT_EQ(page.showDetails, !before);
  EXPECT_TRUE(h.rebuildRequested());
  EXPECT_EQ(state, stateBefore);  // only the bound switch changes
  ASSERT_TRUE(h.click("Show details"));
  EXPECT_EQ(page.showDetails, before);
}

}  // namespace
