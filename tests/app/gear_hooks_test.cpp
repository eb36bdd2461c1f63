// The page's weapon, set and sub-stat cards open the gear dialogs, and a pick rebuilds the page
// once: one stat pass with the new weapon.
#include "app/gear_hooks.h"

#include <gtest/gtest.h>

#include "engine/tables_game.h"
#include "gear/pickers.h"
#include "gear/substat_editor.h"
#include "mainpage/page_fixture.h"
#include "support/focus_ring.h"

namespace vc {
namespace {

class GearHooksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rig_.themes.setThemeId(themeIdForCharacter("raiden"));
    connectGearEditors(rig_.page->hooks(), rig_.h.ui().dialogs());
    rig_.h.frame();
  }
  DialogStack& dialogs() { return rig_.h.ui().dialogs(); }

  MemoryPreferences prefs_;
  PageRig rig_{prefs_, {1600, 2600}};  // tall enough that every card is in view
};

TEST_F(GearHooksTest, WeaponCardOpensThePickerAndAPickRunsOneStatPass) {
  ASSERT_EQ(rig_.state.character, "raiden");
  ASSERT_TRUE(rig_.click("weapon##card"));
  ASSERT_NE(dynamic_cast<WeaponPicker*>(dialogs().top()), nullptr);
  const long passes = rig_.page->statPassRuns();
  ASSERT_TRUE(rig_.click("Staff of Homa"));
  rig_.h.frame();
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(rig_.state.weapon, "homa");
  EXPECT_EQ(rig_.pageState.labelText, "user1");
  EXPECT_EQ(rig_.page->statPassRuns(), passes + 1);
}

TEST_F(GearHooksTest, SetCardsOpenTheirSlotsPicker) {
  ASSERT_TRUE(rig_.click("setB##card"));
  const auto* picker = dynamic_cast<SetPicker*>(dialogs().top());
  ASSERT_NE(picker, nullptr);
  EXPECT_EQ(picker->slot(), 'B');
  ASSERT_TRUE(rig_.click("Crimson Witch of Flames"));
  EXPECT_EQ(rig_.state.artifactBselect, "witch");
  EXPECT_EQ(rig_.state.artifactAselect, "blizzard");
  EXPECT_TRUE(rig_.state.witch2On);
}

TEST_F(GearHooksTest, SubstatCardOpensItsPiecesEditorAndEscapeChangesNothing) {
  ASSERT_TRUE(rig_.click("##substats4"));
  const auto* editor = dynamic_cast<SubstatEditor*>(dialogs().top());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->piece(), 4);
  const long passes = rig_.page->statPassRuns();
  const CalcState before = rig_.state;
  rig_.h.pressKey(ImGuiKey_Escape);
  rig_.h.frame();
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(rig_.page->statPassRuns(), passes);
  EXPECT_TRUE(rig_.state == before);
}

// A card opens its dialog from the keyboard; the window is resized across the width where the columns
// stand side by side in windows of their own, and the page is laid out anew; Escape closes the dialog.
// The card that opened it has the focus back, as it stands now, ringed and whole in view.
TEST(GearOpenerAfterResize, TheCardThatOpenedTheDialogHasTheFocusBackAsLaidOutNow) {
  struct Case {
    const char* card;
    ImVec2 from, to;
  };
  const ImVec2 wide(1600, 1000), narrow(800, 600);
  const Case kCases[] = {{"weapon##card", wide, narrow},
                         {"weapon##card", narrow, wide},
                         {"##substats5", wide, narrow},
                         {"##substats5", narrow, wide}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.card << " from " << c.from.x << " to " << c.to.x);
    MemoryPreferences prefs;
    PageRig rig(prefs, c.from);
    connectGearEditors(rig.page->hooks(), rig.h.ui().dialogs());
    rig.h.frame();
    std::optional<UiItem> card;
    for (int i = 0; i < 200 && !(card && card->label == c.card); ++i) {
      rig.h.pressKey(ImGuiKey_Tab);
      card = rig.h.focusedItem();
    }
    ASSERT_TRUE(card && card->label == c.card);
    rig.h.pressKey(ImGuiKey_Enter);
    ASSERT_FALSE(rig.h.ui().dialogs().empty());
    rig.h.setDisplaySize(c.to);
    for (int i = 0; i < 3; ++i) rig.h.frame();
    rig.h.pressKey(ImGuiKey_Escape);
    for (int i = 0; i < 3; ++i) rig.h.frame();
    ASSERT_TRUE(rig.h.ui().dialogs().empty());
    const std::optional<UiItem> back = rig.h.focusedItem();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->label, c.card);
    EXPECT_NE(back->window, card->window) << "laid out in another window";
    ImGui::SetCurrentContext(rig.h.context());
    EXPECT_TRUE(currentKeyboardFocus()->ringShown());
    // Its ring whole in what shows of its window and of the windows around it.
    const ImRect ring = focusRingOf(*back), shown = shownOfWindow(*back, c.to);
    EXPECT_TRUE(shown.Contains(ring)) << "ring (" << ring.Min.y << " - " << ring.Max.y << "), shown ("
                                      << shown.Min.y << " - " << shown.Max.y << ")";
  }
}

}  // namespace
}  // namespace vc
