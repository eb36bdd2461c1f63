// The keys a stat pass resolves from the state: every character and weapon key finds its own row,
// and nothing is kept from an earlier pass. Level tables by key position: tables_level_test.cpp.
#include "engine/pass_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

// Lookups compare whole keys: every key with any one byte changed resolves to nothing (or to the key
// it then spells). Every byte value is tried, so the changed key also lands on the slot of the key
// it was made from, where a comparison that skipped a byte would take it.
TEST(PassKeys, AKeyWithOneCharacterChangedDoesNotResolve) {
  std::vector<std::string_view> characters, weapons;
  for (const CharacterInfo& c : characterinfo()) characters.push_back(c.key);
  for (const WeaponCatalogueEntry& w : weaponCatalogue()) weapons.push_back(w.key);
  const auto positionIn = [](const std::vector<std::string_view>& keys, std::string_view key) {
    const auto it = std::find(keys.begin(), keys.end(), key);
    return it == keys.end() ? kNoKey : static_cast<int>(it - keys.begin());
  };
  int tried = 0;
  for (const auto* keys : {&characters, &weapons}) {
    const bool isCharacter = keys == &characters;
    for (std::string_view key : *keys) {
      for (std::size_t at = 0; at < key.size(); ++at) {
        for (int byte = 0; byte < 256; ++byte) {
          std::string changed(key);
          if (static_cast<unsigned char>(changed[at]) == byte) continue;
          changed[at] = static_cast<char>(byte);
          const int expected = positionIn(*keys, changed);
          if (isCharacter) {
            ASSERT_EQ(characterKeyIndex(changed), expected) << key << " -> " << changed;
            ASSERT_EQ(findCharacter(changed) != nullptr, expected != kNoKey) << key << " -> " << changed;
          } else {
            ASSERT_EQ(weaponKeyIndex(changed), expected) << key << " -> " << changed;
            ASSERT_EQ(findWeapon(changed) != nullptr, expected != kNoKey) << key << " -> " << changed;
          }
          ++tried;
        }
      }
    }
  }
  EXPECT_GT(tried, 100'000);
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
