// The Weapon, Artifact and Usual Buffs tiles on the real page, driven like a user.
#include <gtest/gtest.h>

#include <string>

#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/weapon_options.h"
#include "page_fixture.h"

namespace vc {
namespace {

// A chip as the kit labels it: its shown text, then its kind.
std::string chip(std::string_view text) {
  return std::string(text) + "###chip";
}

// The label a row of the shown weapon block has now.
std::string weaponRowLabel(const CalcState& s, std::size_t row) {
  return labelText(shownWeaponBlocks(s).at(0)->rows.at(row).label, s);
}

// A page tall enough that the Options panel is in view.
struct GearRig : PageRig {
  explicit GearRig(MemoryPreferences& prefs) : PageRig(prefs, {1600, 7000}) {}

  void chooseWeapon(const char* key) {
    weaponstatcontrol(state, key);
    state.keepweaponOn = true;  // as the picker leaves it: the next stat pass keeps the weapon
    pageState.requestRebuild();
    h.frame();
  }
  void openUsualBuffs() {
    if (!h.item(chip("Bennet(burst)"))) {
      ASSERT_TRUE(click("Usual Buffs###title"));
    }
  }
};

TEST(GearTilesUi, KhajChipsOnThePage) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.chooseWeapon("khaj");
  ASSERT_EQ(rig.h.items(chip("3")).size(), 1u);
  ASSERT_TRUE(rig.click(chip("3")));
  EXPECT_EQ(rig.state.khajstack, 0);
  EXPECT_FALSE(rig.state.khajmaxstackOn);
  EXPECT_TRUE(rig.h.rebuildRequested());
  ASSERT_TRUE(rig.click(chip("1")));
  EXPECT_EQ(rig.state.khajstack, 1);
  EXPECT_FALSE(rig.state.khajmaxstackOn);
  ASSERT_TRUE(rig.click(chip("3")));
  EXPECT_EQ(rig.state.khajstack, 3);
  EXPECT_TRUE(rig.state.khajmaxstackOn);

  // A display-only chip changes nothing.
  const CalcState before = rig.state;
  const auto full = rig.h.item(chip(weaponRowLabel(rig.state, 2)));
  ASSERT_TRUE(full);
  rig.h.click(full->center());
  EXPECT_TRUE(rig.state == before);
  EXPECT_TRUE(rig.h.rebuildRequested());
}

TEST(GearTilesUi, AquaChipsRequestNoRebuild) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.chooseWeapon("aqua");
  const auto hp = rig.h.item(chip(weaponRowLabel(rig.state, 0)));
  ASSERT_TRUE(hp);
  rig.h.click(hp->center());
  EXPECT_FALSE(rig.h.rebuildRequested());
}

TEST(GearTilesUi, BlockLessWeaponShowsTheFirstLineAlone) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.chooseWeapon("favoniussword");
  EXPECT_TRUE(rig.h.showsText("Weapon bonus"));
  // No row of any block is drawn.
  for (const WeaponBlock& b : weaponBlocks()) {
    for (const OptionRow& r : b.rows) {
      if (r.kind != RowKind::ChoiceChips) {
        EXPECT_FALSE(rig.h.item(chip(labelText(r.label, rig.state))));
      }
    }
  }
  rig.chooseWeapon("amos");
  EXPECT_TRUE(rig.h.item(chip(weaponRowLabel(rig.state, 0))));
}

TEST(GearTilesUi, ArtifactChipsAndStacksOnThePage) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  ASSERT_TRUE(rig.click(chip("4 set: Crit Rate +20%(frozen)")));
  EXPECT_FALSE(rig.state.blizzard4frozenOn);
  EXPECT_TRUE(rig.state.blizzard4cryoOn);

  rig.state.artifactAselect = rig.state.artifactBselect = "witch";
  rig.state.witch2On = rig.state.witch4On = true;
  rig.pageState.requestRebuild();
  rig.h.frame();
  EXPECT_TRUE(rig.h.item(chip("2 set: Pyro Damage +15.0% ")));
  ASSERT_TRUE(rig.click(chip("3")));
  EXPECT_EQ(rig.state.witch4stack, 3);
  EXPECT_TRUE(rig.h.item(chip("2 set: Pyro Damage +37.5% ")));
}

TEST(GearTilesUi, UsualBuffsChipsDropdownsAndFields) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.openUsualBuffs();
  ASSERT_TRUE(rig.click(chip("2 Dendro: EM + 30")));
  EXPECT_TRUE(rig.state.dendro2p2On);
  EXPECT_TRUE(rig.state.dendro2On);
  EXPECT_FALSE(rig.state.dendro2p1On);

  // The two "Refinement" dropdowns are told apart by their variable.
  ASSERT_TRUE(rig.click("freedomswornref"));
  ASSERT_TRUE(rig.click("5###item"));
  EXPECT_EQ(rig.state.freedomswornref, 5);
  EXPECT_EQ(rig.state.elegyfortheendref, 1);
  EXPECT_TRUE(rig.h.item(chip("Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +32% ATK +40%")));

  // A fourth digit does not go into a three-digit field.
  ASSERT_TRUE(rig.click("bennetbasicatk"));
  rig.h.pressKey(ImGuiKey_End);
  for (int i = 0; i < 3; ++i) rig.h.pressKey(ImGuiKey_Backspace);
  EXPECT_EQ(rig.state.bennetbasicatk, 0);
  EXPECT_EQ(rig.pageState.bennetbasicatkController.text, "");
  rig.h.typeText("8a69");
  EXPECT_EQ(rig.state.bennetbasicatk, 869);
  rig.h.typeText("1");
  EXPECT_EQ(rig.state.bennetbasicatk, 869);
  EXPECT_EQ(rig.pageState.bennetbasicatkController.text, "869");
}

// A paste longer than the field's limit is cut to it; a level a record left outside the items
// selects none and can be chosen again.
TEST(GearTilesUi, PastesAreCutAndOutOfRangeLevelsOfferEveryItem) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.openUsualBuffs();
  ASSERT_TRUE(rig.click("baizhuhp"));
  rig.h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  rig.h.setClipboard("12a34567");
  rig.h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
  EXPECT_EQ(rig.pageState.baizhuhpController.text, "12345");
  EXPECT_EQ(rig.state.baizhuhp, 12345);

  rig.state.bennetqlv = 99;
  rig.pageState.requestRebuild();
  rig.h.frame();
  ASSERT_TRUE(rig.click("bennetqlv"));
  for (int level = 1; level <= 13; ++level)
    EXPECT_TRUE(rig.h.item(std::to_string(level) + "###item")) << level;
  ASSERT_TRUE(rig.click("5###item"));
  EXPECT_EQ(rig.state.bennetqlv, 5);
}

// Chips are reached with the arrow keys and switched with Space.
TEST(GearTilesUi, ChipsAnswerTheKeyboard) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.openUsualBuffs();
  ASSERT_TRUE(rig.click(chip("Bennet(burst)")));
  EXPECT_TRUE(rig.state.bennetqOn);
  rig.h.pressKey(ImGuiKey_RightArrow);
  rig.h.pressKey(ImGuiKey_Space);
  EXPECT_TRUE(rig.state.bennetc1On);
  rig.h.pressKey(ImGuiKey_Space);
  EXPECT_FALSE(rig.state.bennetc1On);
  EXPECT_TRUE(rig.state.bennetqOn);
}

TEST(GearTilesUi, RaidenAndBaizhuRowsLeaveWithTheirCharacter) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.openUsualBuffs();
  EXPECT_TRUE(rig.h.item(chip("Raiden(skill)")));
  EXPECT_TRUE(rig.h.item(chip("Baizhu(talent)")));
  ASSERT_TRUE(rig.click(chip("Raiden(skill)")));
  rig.themes.setThemeId(themeIdForCharacter("raiden"));
  rig.h.frame();
  EXPECT_FALSE(rig.h.item(chip("Raiden(skill)")));
  EXPECT_TRUE(rig.h.item(chip("Baizhu(talent)")));
  rig.themes.setThemeId(themeIdForCharacter("baizhu"));
  rig.h.frame();
  EXPECT_TRUE(rig.h.item(chip("Raiden(skill)")));
  EXPECT_FALSE(rig.h.item(chip("Baizhu(talent)")));
  EXPECT_TRUE(rig.state.raideneOn);
}

}  // namespace
}  // namespace vc

namespace vc {

// A switch that both the character's own options and Usual Buffs show is one variable: a chip turned
// on in one tile stands on in the other, so a tap there turns it off.
TEST(GearTilesUi, SharedSwitchesShowOneStateInBothTiles) {
  struct Case {
    const char* character;
    const char* characterChip;
    const char* buffsChip;
    bool CalcState::*var;
  };
  const Case kCases[] = {
      {"zhongli", "Jade Shield:Enemy All res - 20%", "Zhongli(skill):Enemy All res - 20%",
       &CalcState::zhonglieOn},
      {"nahida", nullptr, "Nahida C2(Quicken)", &CalcState::nahidaconstellation2On1},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.character);
    MemoryPreferences prefs;
    GearRig rig(prefs);
    rig.themes.setThemeId(themeIdForCharacter(c.character));  // the page takes its character from the theme
    rig.pageState.requestRebuild();
    rig.h.frame();
    rig.openUsualBuffs();
    if (c.characterChip) {
      ASSERT_TRUE(rig.click(c.characterChip));
    } else {
      rig.state.*c.var = true;  // the constellation chip's own label depends on the pass; set it directly
      rig.pageState.requestRebuild();
      rig.h.frame();
    }
    EXPECT_TRUE(rig.state.*c.var);
    ASSERT_TRUE(rig.click(chip(c.buffsChip)));
    EXPECT_FALSE(rig.state.*c.var) << "Usual Buffs showed the switch on, so its tap turned it off";
  }
}

}  // namespace vc
