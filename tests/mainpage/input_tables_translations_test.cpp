// The labels the input tables hold are keys the sources never pass to tr() literally: each table's
// keys are checked against the Chinese and Japanese tables here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/tables_game.h"
#include "mainpage/input_tables.h"
#include "platform/localization.h"

using namespace vc;
using ::testing::IsEmpty;

// Gathers the labels and keys from every input table into one list: character and weapon sliders,
// each artifact slot's label, fixed main stat, main-stat choices and sub-stats, the enemy
// resistance columns, both enemy sliders, option tile titles and character info. untranslatedKeys
// must then report none of them in either language.
TEST(InputTablesTranslations, EveryKeyOfTheInputTablesIsTranslated) {
  std::vector<std::string_view> keys;
  for (const auto& s : characterSliders()) keys.push_back(s.label);
  for (const auto& s : weaponSliders()) keys.push_back(s.label);
  for (const auto& slot : artifactSlots()) {
    keys.push_back(slot.label);
    // A slot with no fixed main stat leaves this empty, and the empty string is not added as a
    // key.
    if (!slot.fixedMainStat.empty()) keys.push_back(slot.fixedMainStat);
    for (const auto& item : slot.mainStatItems) keys.push_back(item.key);
    for (const auto& line : slot.substats) keys.push_back(line.key);
  }
  for (const auto& c : enemyResColumns()) keys.push_back(c.label);
  keys.push_back(kEnemyLevelSlider.label);
  keys.push_back(kEnemyDefSlider.label);
  for (const auto& t : optionTiles()) keys.push_back(t.title);
  for (const auto& c : characterinfo()) keys.push_back(c.key);
  EXPECT_THAT(untranslatedKeys(keys), IsEmpty());
}

// Checks the report's shape. "Star" produces no entry, and the unknown key produces one "language:
// key" line per table, Chinese before Japanese.
TEST(InputTablesTranslations, AMissingKeyIsReportedPerLanguage) {
  const std::vector<std::string_view> keys = {"Star", "nosuchkeyanywhere"};
  EXPECT_THAT(untranslatedKeys(keys),
              ::testing::ElementsAre("zh: nosuchkeyanywhere", "ja: nosuchkeyanywhere"));
}
