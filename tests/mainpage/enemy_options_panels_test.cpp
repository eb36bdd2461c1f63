/*
 * Drives the page through PageRig and checks the enemy and option panels. Choosing an enemy in the
 * dropdown stores its index in the state and shows its resistances. The option tiles' start states
 * are checked per character through optionTileStart, then on the page the diy tile shows only
 * while the diy character is selected. Every label collected from the slider, slot, resistance and
 * tile tables must have an entry in both the zh and ja tables.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/tables_game.h"
#include "mainpage/input_tables.h"
#include "mainpage/options_tiles.h"
#include "page_fixture.h"

using namespace vc;

namespace {

TEST(EnemyPanels, TheDropdownListsEveryEnemyAndShowsTheResistancesOfTheChosenOne) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  // The entries exist as items only while the dropdown is open; choosing one closes it, so it is
  // opened again before the second choice.
  ASSERT_TRUE(rig.click("##enemytype"));
  for (const EnemyType& e : enemytypeinfo()) {
    EXPECT_TRUE(rig.h.item(e.name)) << e.name;
  }
  ASSERT_TRUE(rig.click("Ruin Guard"));
  // The state keeps the chosen enemy's index, not its name.
  EXPECT_EQ(rig.state.enemytype, 2);
  EXPECT_TRUE(rig.h.showsText("70"));
  ASSERT_TRUE(rig.click("##enemytype"));
  ASSERT_TRUE(rig.click("Treasure Hoarder"));
  EXPECT_EQ(rig.state.enemytype, 3);
  // A resistance below zero keeps its sign.
  EXPECT_EQ(rig.state.enemyphysicalres, -20);
  EXPECT_TRUE(rig.h.showsText("-20"));
}

TEST(OptionsPanel, TilesStartAsTheyShouldAndTheCustomTileFollowsItsCharacter) {
  struct Case {
    OptionTile tile;
    const char* character;
    // std::nullopt means the tile is not drawn for that character, as the page part below shows
    // for the diy tile with ganyu.
    std::optional<TileStart> start;
  };
  const Case kCases[] = {
      {OptionTile::kCharacter, "ganyu", TileStart::Open},
      {OptionTile::kWeapon, "ganyu", TileStart::Open},
      {OptionTile::kArtifact, "ganyu", TileStart::Open},
      {OptionTile::kUsualBuffs, "ganyu", TileStart::Closed},
      {OptionTile::kManualAdjusts, "ganyu", TileStart::Closed},
      {OptionTile::kDiy, "ganyu", std::nullopt},
      {OptionTile::kDiy, "diy", TileStart::OpenWhenShown},
      {OptionTile::kManualAdjusts, "diy", TileStart::Closed},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.character) + " " + std::to_string(static_cast<int>(c.tile)));
    // Only the character is set on a fresh state, so the character alone decides each expected
    // start.
    CalcState s;
    s.character = c.character;
    EXPECT_EQ(optionTileStart(c.tile, s), c.start);
  }

  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  // The diy title goes through tr(), unlike the plain English titles checked just below.
  const std::string diyHeader = std::string(tr("diy")) + "###title";
  for (const char* title : {"Character", "Weapon", "Artifact", "Usual Buffs", "Manual Adjusts"}) {
    EXPECT_TRUE(rig.h.item(std::string(title) + "###title")) << title;
  }
  EXPECT_FALSE(rig.h.item(diyHeader));
  // A theme change selects the character; the frame after it redraws the options panel.
  rig.themes.setThemeId(themeIdForCharacter("diy"));
  rig.h.frame();
  EXPECT_TRUE(rig.h.item(diyHeader));
  rig.themes.setThemeId(themeIdForCharacter("ganyu"));
  rig.h.frame();
  EXPECT_FALSE(rig.h.item(diyHeader));
}

TEST(InputPanels, EveryLabelHasAChineseAndAJapaneseText) {
  // A set, so labels shared by several tables are checked once.
  std::set<std::string> keys = {"Star",
                                "Lv",
                                "2 set",
                                "Please click to set stats",
                                "Enemytype",
                                "EnemyResistance Panel",
                                "EnemyDefence Panel",
                                "Options Panel"};
  for (const auto& s : characterSliders()) keys.insert(std::string(s.label));
  for (const auto& s : weaponSliders()) keys.insert(std::string(s.label));
  keys.insert(std::string(kEnemyLevelSlider.label));
  keys.insert(std::string(kEnemyDefSlider.label));
  for (const auto& slot : artifactSlots()) {
    keys.insert(std::string(slot.label));
    // Slots with no fixed main stat leave it empty, which is not a key.
    if (!slot.fixedMainStat.empty()) keys.insert(std::string(slot.fixedMainStat));
    for (const auto& it : slot.mainStatItems) keys.insert(std::string(it.key));
    for (const auto& l : slot.substats) keys.insert(std::string(l.key));
  }
  for (const auto& c : enemyResColumns()) keys.insert(std::string(c.label));
  for (const auto& t : optionTiles()) keys.insert(std::string(t.title));
  MemoryPreferences prefs;
  Localization l(prefs);
  for (const char* table : {"zh", "ja"}) {
    for (const auto& key : keys) {
      EXPECT_TRUE(l.tableHas(table, key)) << "langs/" << table << ".json lacks \"" << key << "\"";
    }
  }
}

}  // namespace
