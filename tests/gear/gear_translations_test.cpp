// Every text the gear editors and the weapon and set cards show from their tables has a Chinese and
// a Japanese translation, and the cards show the list's name rather than the key.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/artifact_sets.h"
#include "engine/weapon_lists.h"
#include "gear/substat_rows.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/stand_ins.h"

namespace vc {
namespace {

using ::testing::IsEmpty;

std::vector<std::string> gearKeys() {
  std::vector<std::string> keys;
  for (const WeaponList& list : weaponLists())
    for (const WeaponListRow& row : list.rows) keys.emplace_back(row.label);
  for (const SetListRow& row : artifactSetList()) keys.emplace_back(row.label);
  for (const SubstatRow& row : substatRows()) keys.emplace_back(row.label);
  return keys;
}

TEST(GearTranslations, EveryTableKeyHasChineseAndJapanese) {
  const auto keys = gearKeys();
  ASSERT_EQ(keys.size(), 73u + 27u + 10u);
  EXPECT_THAT(untranslatedKeys(keys), IsEmpty());
}

TEST(GearTranslations, CardsShowTheListNameTranslated) {
  MemoryPreferences prefs;
  Localization l(prefs);
  l.start("en_US");
  ActiveLocalization active(l);
  struct Case {
    const char* key;
    std::string en;
  };
  const Case kWeapons[] = {{"homa", "Staff of Homa"}, {"claymore", "Custom"}, {"nosuchweapon", "?"}};
  for (const Case& c : kWeapons) EXPECT_EQ(weaponStandIn(c.key).name, c.en);
  const Case kSets[] = {{"glow", "Vourukasha\u2019s Glow"}, {"nosuchset", "?"}};
  for (const Case& c : kSets) EXPECT_EQ(setStandIn(c.key).name, c.en);

  l.setLocale("ja");
  EXPECT_EQ(weaponStandIn("homa").name, l.tr("Staff of Homa"));
  EXPECT_NE(weaponStandIn("homa").name, "Staff of Homa");
  EXPECT_NE(setStandIn("blizzard").name, "Blizzard Strayer");
}

}  // namespace
}  // namespace vc
