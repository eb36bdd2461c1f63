/*
 * Tests the placeholder page drawn through a headless UI, redrawing it with frame() after each
 * state change and checking which text shows and what clicks change in the fixture's state.
 */
#include "app/placeholder_page.h"

#include <gtest/gtest.h>

#include "app/headless_ui.h"

using namespace vc;

namespace {

class PlaceholderPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.setDraw([this](Ui& ui) { drawPlaceholderPage(ui, state, page); });
    h.watchPage(page);
    // A first frame is drawn here so each test can check the shown text before it changes
    // anything.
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
  ASSERT_TRUE(state.blizzard2On);
  CalcState expected = state;
  expected.blizzard2On = false;
  ASSERT_TRUE(h.click("Blizzard 2-piece"));
  EXPECT_EQ(state, expected);  // the bound switch and nothing else
  EXPECT_TRUE(h.rebuildRequested());
  // A second click turns the switch back on.
  ASSERT_TRUE(h.click("Blizzard 2-piece"));
  EXPECT_TRUE(state.blizzard2On);
}

}  // namespace
