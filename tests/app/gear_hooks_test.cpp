// The page's weapon, set and sub-stat cards open the gear dialogs, and a pick rebuilds the page
// once: one stat pass with the new weapon.
#include "app/gear_hooks.h"

#include <gtest/gtest.h>

#include "engine/tables_game.h"
#include "gear/pickers.h"
#include "gear/substat_editor.h"
#include "mainpage/page_fixture.h"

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

}  // namespace
}  // namespace vc
