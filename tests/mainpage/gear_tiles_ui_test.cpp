// The Weapon, Artifact and Usual Buffs tiles on the real page, driven like a user.
#include <gtest/gtest.h>

#include <string>

#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "page_fixture.h"

namespace vc {
namespace {

// The item keyed by `id`, whatever its label shows.
std::optional<UiItem> itemById(const HeadlessUi& h, std::string_view id) {
  const std::string suffix = "##" + std::string(id);
  for (const UiItem& it : h.allItems()) {
    if (it.label.size() >= suffix.size() &&
        it.label.compare(it.label.size() - suffix.size(), suffix.size(), suffix) == 0)
      return it;
  }
  return std::nullopt;
}

// A page tall enough that the Options panel is in view.
struct GearRig : PageRig {
  explicit GearRig(MemoryPreferences& prefs) : PageRig(prefs, {1600, 4200}) {}

  void chooseWeapon(const char* key) {
    weaponstatcontrol(state, key);
    state.keepweaponOn = true;  // as the picker leaves it: the next stat pass keeps the weapon
    pageState.requestRebuild();
    h.frame();
  }
  void openUsualBuffs() {
    if (!itemById(h, "dendro2On")) ASSERT_TRUE(click("Usual Buffs##header"));
  }
};

TEST(GearTilesUi, KhajChipsOnThePage) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.chooseWeapon("khaj");
  ASSERT_TRUE(rig.h.item("3##weapon/khaj/1/3"));
  ASSERT_TRUE(rig.click("3##weapon/khaj/1/3"));
  EXPECT_EQ(rig.state.khajstack, 0);
  EXPECT_FALSE(rig.state.khajmaxstackOn);
  EXPECT_TRUE(rig.h.rebuildRequested());
  ASSERT_TRUE(rig.click("1##weapon/khaj/1/1"));
  EXPECT_EQ(rig.state.khajstack, 1);
  EXPECT_FALSE(rig.state.khajmaxstackOn);
  ASSERT_TRUE(rig.click("3##weapon/khaj/1/3"));
  EXPECT_EQ(rig.state.khajstack, 3);
  EXPECT_TRUE(rig.state.khajmaxstackOn);

  // A display-only chip changes nothing.
  const CalcState before = rig.state;
  const auto chip = itemById(rig.h, "weapon/khaj/2");
  ASSERT_TRUE(chip);
  rig.h.click(chip->center());
  EXPECT_TRUE(rig.state == before);
  EXPECT_TRUE(rig.h.rebuildRequested());
}

TEST(GearTilesUi, AquaChipsRequestNoRebuild) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.chooseWeapon("aqua");
  const auto chip = itemById(rig.h, "weapon/aqua/0");
  ASSERT_TRUE(chip);
  rig.h.click(chip->center());
  EXPECT_FALSE(rig.h.rebuildRequested());
}

TEST(GearTilesUi, BlockLessWeaponShowsTheFirstLineAlone) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.chooseWeapon("favoniussword");
  EXPECT_TRUE(rig.h.showsText("Weapon bonus"));
  for (const UiItem& it : rig.h.allItems())
    EXPECT_EQ(it.label.find("##weapon/"), std::string::npos) << it.label;
}

TEST(GearTilesUi, ArtifactChipsAndStacksOnThePage) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  ASSERT_TRUE(rig.click("4 set: Crit Rate +20%(frozen)##artifact/12"));
  EXPECT_FALSE(rig.state.blizzard4frozenOn);
  EXPECT_TRUE(rig.state.blizzard4cryoOn);

  rig.state.artifactAselect = rig.state.artifactBselect = "witch";
  rig.state.witch2On = rig.state.witch4On = true;
  rig.pageState.requestRebuild();
  rig.h.frame();
  EXPECT_TRUE(rig.h.item("2 set: Pyro Damage +15.0% ##artifact/40"));
  ASSERT_TRUE(rig.click("3##artifact/witch/stack/3"));
  EXPECT_EQ(rig.state.witch4stack, 3);
  EXPECT_TRUE(rig.h.item("2 set: Pyro Damage +37.5% ##artifact/40"));
}

TEST(GearTilesUi, UsualBuffsChipsDropdownsAndFields) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.openUsualBuffs();
  ASSERT_TRUE(rig.click("2 Dendro: EM + 30##dendro2p2On"));
  EXPECT_TRUE(rig.state.dendro2p2On);
  EXPECT_TRUE(rig.state.dendro2On);
  EXPECT_FALSE(rig.state.dendro2p1On);

  // The two "Refinement" dropdowns are told apart by their variable.
  ASSERT_TRUE(rig.click("##freedomswornref"));
  ASSERT_TRUE(rig.click("5"));
  EXPECT_EQ(rig.state.freedomswornref, 5);
  EXPECT_EQ(rig.state.elegyfortheendref, 1);
  EXPECT_TRUE(rig.h.item(
      "Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +32% ATK +40%##freedomswornbuffOn"));

  // A fourth digit does not go into a three-digit field.
  ASSERT_TRUE(rig.click("##bennetbasicatk"));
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

TEST(GearTilesUi, RaidenAndBaizhuRowsLeaveWithTheirCharacter) {
  MemoryPreferences prefs;
  GearRig rig(prefs);
  rig.openUsualBuffs();
  EXPECT_TRUE(rig.h.item("Raiden(skill)##raideneOn"));
  EXPECT_TRUE(rig.h.item("Baizhu(talent)##allthingsareoftheearthOn"));
  ASSERT_TRUE(rig.click("Raiden(skill)##raideneOn"));
  rig.themes.setThemeId(themeIdForCharacter("raiden"));
  rig.h.frame();
  EXPECT_FALSE(rig.h.item("Raiden(skill)##raideneOn"));
  EXPECT_TRUE(rig.h.item("Baizhu(talent)##allthingsareoftheearthOn"));
  rig.themes.setThemeId(themeIdForCharacter("baizhu"));
  rig.h.frame();
  EXPECT_TRUE(rig.h.item("Raiden(skill)##raideneOn"));
  EXPECT_FALSE(rig.h.item("Baizhu(talent)##allthingsareoftheearthOn"));
  EXPECT_TRUE(rig.state.raideneOn);
}

}  // namespace
}  // namespace vc
