// Every text of the Weapon, Artifact and Usual Buffs tiles has a Chinese and a Japanese translation.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "mainpage/artifact_options.h"
#include "mainpage/usual_buffs.h"
#include "mainpage/weapon_options.h"
#include "platform/localization.h"
#include "platform/preferences.h"

namespace vc {
namespace {

TEST(GearTilesTranslations, EveryKeyOfTheGearTilesHasChineseAndJapanese) {
  std::set<std::string_view> keys;
  for (const auto& list : {weaponOptionKeys(), artifactOptionKeys(), usualBuffKeys()})
    keys.insert(list.begin(), list.end());
  EXPECT_GT(keys.size(), 150u);
  MemoryPreferences prefs;
  Localization l(prefs);
  std::string missing;
  for (const char* table : {"en", "zh", "ja"}) {
    for (std::string_view key : keys) {
      if (!l.tableHas(table, key)) missing += std::string(table) + ": " + std::string(key) + "\n";
    }
  }
  EXPECT_EQ(missing, "");
}

}  // namespace
}  // namespace vc
