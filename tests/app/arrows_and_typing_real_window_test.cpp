// The keys through the real window (real X input, the application's own loop): an arrow that brings the
// focus to a slider changes nothing of the build, and digits typed into a focused field stand in it.
#include "real_window_fixture.h"

#include "builds/record.h"
#include "platform/clipboard.h"

using namespace vc;
using namespace vc::realwin;

namespace {

// What a stray key would change: every input of the build, and the stats worked out from them.
struct BuildSnapshot {
  std::string record;
  int flowerStar = 0;
  double hp = 0, er = 0, critRate = 0;
  static BuildSnapshot of(const CalcState& s) {
    return {recordText(s), s.fstar, s.allHP, s.allERpercent, s.allCRpercent};
  }
  bool operator==(const BuildSnapshot&) const = default;
};

TEST_F(RealWindow, LeftFromTheFlowersCardMovesTheFocusAndChangesNothing) {
  std::optional<UiItem> card, afterLeft;
  BuildSnapshot before, after, afterSecondLeft;
  run([&] {
    // The flower's sub-stat card ("Please click to set stats"), the first of the five.
    for (int i = 0; i < 120 && !(card && card->label == "##substats1"); ++i) {
      ASSERT_TRUE(press("Tab"));
      card = focusedItem(window_->presented());
    }
    ASSERT_TRUE(card && card->label == "##substats1") << "Tab reaches the flower's card";
    before = BuildSnapshot::of(app_->state());
    ASSERT_TRUE(press("Left"));
    afterLeft = focusedItem(window_->presented());
    after = BuildSnapshot::of(app_->state());
    // Now on one of the piece's sliders (Star, Lv), Left lowers it.
    ASSERT_TRUE(press("Left"));
    afterSecondLeft = BuildSnapshot::of(app_->state());
  });
  ASSERT_TRUE(afterLeft);
  EXPECT_NE(afterLeft->id, card->id) << "Left moved the focus";
  EXPECT_EQ(before.flowerStar, 5);
  EXPECT_TRUE(after == before) << "the star was " << before.flowerStar << ", is " << after.flowerStar
                               << "; HP was " << before.hp << ", is " << after.hp;
  EXPECT_NE(afterSecondLeft.record, before.record) << "the second Left, on the focused slider, moves it";
}

TEST_F(RealWindow, DigitsTypedIntoTheUidDialogOpenedWithEnterStandInItsField) {
  connectImGuiClipboard(fake_.clipboard);
  fake_.clipboard.setText("700654321");
  bool opened = false;
  std::string typed, pasted;
  run([&] {
    ASSERT_TRUE(tabTo("Import from uid"));
    ASSERT_TRUE(press("Return"));
    opened = showsWindow(window_->presented(), "##dialog0");
    for (const char* digit : {"8", "0", "0", "1", "2", "3", "4", "5", "6"}) ASSERT_TRUE(press(digit));
    typed = app_->page().uidController.text;
    // Escape ends the editing, a second closes the dialog; opened again, Ctrl+V on its field.
    ASSERT_TRUE(press("Escape"));
    ASSERT_TRUE(press("Escape"));
    ASSERT_TRUE(press("Return"));
    // As xdotool sends the chord: Ctrl is let go before V, both in the frame after the one that
    // starts editing the field.
    ASSERT_TRUE(act([&] {
      input_->key("Control_L", true);
      input_->key("v", true);
      input_->key("Control_L", false);
      input_->key("v", false);
    }));
    pasted = app_->page().uidController.text;
  });
  EXPECT_TRUE(opened);
  EXPECT_EQ(typed, "800123456");
  EXPECT_EQ(pasted, "700654321") << "Ctrl+V on the focused field";
}

}  // namespace
