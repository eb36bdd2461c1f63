// The keys a stat pass resolves from the state: every character and weapon key finds its own row,
// and nothing is kept from an earlier pass. Level tables by key position: tables_level_test.cpp.
#include "engine/pass_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

TEST(PassKeys, EveryKeyFindsItsRow) {
  const auto characters = characterinfo();
  for (std::size_t i = 0; i < characters.size(); ++i) {
    EXPECT_EQ(characterKeyIndex(characters[i].key), static_cast<int>(i)) << characters[i].key;
  }
  const auto weapons = weaponCatalogue();
  for (std::size_t i = 0; i < weapons.size(); ++i) {
    EXPECT_EQ(weaponKeyIndex(weapons[i].key), static_cast<int>(i)) << weapons[i].key;
  }
}

TEST(PassKeys, KeysAreExact) {
  for (std::string_view key : {"", "Ganyu", "ganyu ", "gany", "ganyuu", "amos", "nosuch"}) {
    EXPECT_EQ(characterKeyIndex(key), kNoKey) << key;
  }
  for (std::string_view key : {"", "Amos", "amos ", "bow", "favonius", "ganyu"}) {
    EXPECT_EQ(weaponKeyIndex(key), kNoKey) << key;
  }
}

TEST(PassKeys, ResolvedFromTheStateAsItStands) {
  CalcState s;
  s.character = "raiden";
  s.weapon = "catch";
  s.level = 90;
  s.weaponlv = 85;
  PassKeys k = resolvePassKeys(s);
  EXPECT_TRUE(k.isCharacter("raiden"));
  EXPECT_TRUE(k.isWeapon("catch"));
  ASSERT_NE(k.info, nullptr);
  EXPECT_EQ(k.info->key, "raiden");
  EXPECT_EQ(k.levelIndex, 9);
  EXPECT_EQ(k.weaponLevelIndex, 17);

  // Keys no table has and levels off their grids.
  s.character = "nosuch";
  s.weapon = "bow";
  s.level = 85;
  s.weaponlv = 3;
  k = resolvePassKeys(s);
  EXPECT_EQ(k.character, kNoKey);
  EXPECT_EQ(k.weapon, kNoKey);
  EXPECT_EQ(k.info, nullptr);
  EXPECT_EQ(k.levelIndex, kNoKey);
  EXPECT_EQ(k.weaponLevelIndex, kNoKey);
}

TEST(PassKeys, AssigningAKeyDirectlyCountsFromTheNextPass) {
  CalcState plain;
  buildcalc(plain);

  CalcState s;
  buildcalc(s);
  s.weapon = "homa";  // not through the catalogue: only the key changes
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.bonushp - plain.bonushp, 0.2 * s.basichp);  // (5 x R1 + 15) % of base HP

  s.weapon = "amos";
  buildcalc(s);
  EXPECT_EQ(s.bonushp, plain.bonushp);

  // A character's own term: Kokomi's healing bonus, with ganyu's weapon kept by the latch.
  s.keepweaponOn = true;
  s.character = "kokomi";
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.allHBpercent - plain.allHBpercent, 25.0);
  EXPECT_EQ(s.weapon, "amos");
}
