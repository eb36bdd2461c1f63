/*
 * Checks the fixed numeric tables declared in tables_lookup.h: artifact main-stat values keyed by
 * rarity and level, party-buff ratios keyed by talent level or party size, and the reaction base
 * keyed by level 1 to 90. Each test walks a list of named cases under SCOPED_TRACE, so a failure
 * reports which case broke. Keys on a table's grid return the listed values through at, atInt and
 * has. Keys off the grid report has false, an empty find, 0.0 from at (or the fallback passed in)
 * and 0 from atInt. The character-level element tables are pinned as empty.
 */
#include "engine/tables_lookup.h"

#include <gtest/gtest.h>

using namespace vc;

namespace {

// One loop covers every main-stat table because each case holds its table by reference and pairs a
// rarity and level with the value that table must return.
TEST(ArtifactMainStat, ValuesByRarityAndLevel) {
  struct Case {
    const char* name;
    const ArtifactMainStatTable& table;
    int rarity;
    int level;
    double expected;
  };
  const Case kCases[] = {
      // A 4-star piece stops rising at 16; a 5-star one has its own level-20 value.
      {"flower 4* lv16", a1hpbyLVL, 4, 16, 3571},
      {"flower 4* lv20", a1hpbyLVL, 4, 20, 3571},
      {"flower 5* lv20", a1hpbyLVL, 5, 20, 4780},
      {"flower 5* lv1", a1hpbyLVL, 5, 1, 920},
      {"plume 5* lv20", a2atkbyLVL, 5, 20, 311},
      {"plume 4* lv20", a2atkbyLVL, 4, 20, 232},
      {"circlet CD 4* lv20", a5CDbyLVL, 4, 20, 46.4},
      {"circlet CD 5* lv20", a5CDbyLVL, 5, 20, 62.2},
      {"circlet CR 5* lv20", a5CRbyLVL, 5, 20, 31.1},
      {"circlet HB 5* lv20", a5HBbyLVL, 5, 20, 35.9},
      {"goblet element 5* lv20", a4ElementDMGpercentbyLVL, 5, 20, 46.6},
      {"goblet physical 5* lv20", a4PhysicalDMGpercentbyLVL, 5, 20, 58.3},
      {"sands ATK% 5* lv20", a3atkpercentbyLVL, 5, 20, 46.6},
      {"goblet ATK% 5* lv20", a4atkpercentbyLVL, 5, 20, 46.6},
      {"circlet ATK% 5* lv20", a5atkpercentbyLVL, 5, 20, 46.6},
      {"sands HP% 5* lv20", a3HPpercentbyLVL, 5, 20, 46.6},
      {"goblet HP% 5* lv20", a4HPpercentbyLVL, 5, 20, 46.6},
      {"circlet HP% 5* lv20", a5HPpercentbyLVL, 5, 20, 46.6},
      {"sands HP% 4* lv12", a3HPpercentbyLVL, 4, 12, 27.7},
      {"sands DEF% 5* lv20", a3defpercentbyLVL, 5, 20, 58.3},
      {"goblet DEF% 4* lv8", a4defpercentbyLVL, 4, 8, 25.7},
      {"circlet DEF% 5* lv4", a5defpercentbyLVL, 5, 4, 18.6},
      {"sands EM 5* lv20", a3EMbyLVL, 5, 20, 187},
      {"goblet EM 4* lv20", a4EMbyLVL, 4, 20, 139},
      {"circlet EM 5* lv16", a5EMbyLVL, 5, 16, 155},
      {"sands ER 5* lv20", a3ERpercentbyLVL, 5, 20, 51.8},
      {"sands ER 4* lv20", a3ERpercentbyLVL, 4, 20, 38.7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // has is checked on its own because at gives 0.0 for a missing key, and has is what tells a
    // missing key apart from a stored value.
    EXPECT_TRUE(c.table.has(c.rarity, c.level));
    // EXPECT_DOUBLE_EQ allows a few units of rounding, so decimal entries such as 46.4 or 62.2
    // compare by closeness rather than by exact bits.
    EXPECT_DOUBLE_EQ(c.table.at(c.rarity, c.level), c.expected);
  }
  // atInt returns a whole-valued entry as an int, for example 4780 for a 5-star level-20 flower
  // and 187 for 5-star level-20 sands EM.
  EXPECT_EQ(a1hpbyLVL.atInt(5, 20), 4780);
  EXPECT_EQ(a3EMbyLVL.atInt(5, 20), 187);
}

// Covers rarities outside 4 and 5, levels between grid points or past 20, negative values and
// extreme ints. Every one must read as absent, never as a wrapped or clamped grid key.
TEST(ArtifactMainStat, KeysOffTheGridGiveNoValue) {
  struct Case {
    const char* name;
    int rarity;
    int level;
  };
  // -2147483647 - 1 spells the minimum int without an overflowing literal, and 1 << 30 is a level
  // far beyond the grid. Both must still give no value.
  const Case kCases[] = {
      {"rarity 3", 3, 20},
      {"rarity 0", 0, 20},
      {"rarity 6", 6, 20},
      {"level 0", 5, 0},
      {"level 2", 5, 2},
      {"level 21", 5, 21},
      {"level -1", 5, -1},
      {"huge level", 5, 1 << 30},
      {"both off", 1, 3},
      {"negative", -4, -20},
      {"min int", -2147483647 - 1, 20},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(a1hpbyLVL.has(c.rarity, c.level));
    // A second table is probed through find, so the off-grid rule is shown to hold for more than
    // the flower table.
    EXPECT_FALSE(a5CDbyLVL.find(c.rarity, c.level).has_value());
    EXPECT_EQ(a1hpbyLVL.at(c.rarity, c.level), 0.0);
    EXPECT_EQ(a1hpbyLVL.atInt(c.rarity, c.level), 0);
  }
}

TEST(PartyBuffTables, SpotValues) {
  struct Case {
    const char* name;
    const LookupTable& table;
    int key;
    double expected;
  };
  // Yunjin's party row gives 2.5 at 1 and 7.5 at 3, but 11.5 rather than the 10 that a straight
  // 2.5-per-member line would give at 4. The row is therefore read from the table, not computed.
  const Case kCases[] = {
      {"bennet 1", bennetqlvtoratio, 1, 56},
      {"bennet 8", bennetqlvtoratio, 8, 89.6},
      {"bennet 15", bennetqlvtoratio, 15, 133},
      {"kujo 8", kujoelvtoratio, 8, 68.74},
      {"kujo 15", kujoelvtoratio, 15, 102.03},
      {"gorou 1", gorouelvtodef, 1, 206},
      {"gorou 8", gorouelvtodef, 8, 330},
      {"gorou 15", gorouelvtodef, 15, 490},
      {"raiden 1", raidenelvtoratio, 1, 0.22},
      {"raiden 9", raidenelvtoratio, 9, 0.3},
      {"raiden 10", raidenelvtoratio, 10, 0.3},
      {"raiden 15", raidenelvtoratio, 15, 0.3},
      {"mona 1", monaqlvtoratio, 1, 42},
      {"mona 9", monaqlvtoratio, 9, 58},
      {"faruzan 1", faruzanqlvtoratio, 1, 18},
      {"faruzan 15", faruzanqlvtoratio, 15, 42.8},
      {"shenhe q 1", shenheqlvtoratio, 1, 6},
      {"shenhe q 9", shenheqlvtoratio, 9, 14},
      {"shenhe e 8", shenheelvtoratio, 8, 73.05},
      {"shenhe e 15", shenheelvtoratio, 15, 108.43},
      {"yunjin q 8", yunjinqlvtoratio, 8, 51.46},
      {"yunjin q 15", yunjinqlvtoratio, 15, 76.38},
      {"yunjin party 1", yunjinpartynumtoratio, 1, 2.5},
      {"yunjin party 3", yunjinpartynumtoratio, 3, 7.5},
      {"yunjin party 4 (not 10)", yunjinpartynumtoratio, 4, 11.5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.table.at(c.key), c.expected);
  }
}

// From talent level 10 through 15 these three rows stay at their cap: shenhe q 15, mona 60, raiden
// 0.3.
TEST(PartyBuffTables, CapsFromLevelTen) {
  for (int lv = 10; lv <= 15; ++lv) {
    SCOPED_TRACE(lv);
    EXPECT_EQ(shenheqlvtoratio.atInt(lv), 15);
    EXPECT_EQ(monaqlvtoratio.atInt(lv), 60);
    EXPECT_DOUBLE_EQ(raidenelvtoratio.at(lv), 0.3);
  }
}

// If a stored value had a fraction, the int from atInt converted back to double would differ from
// at. Equality at every talent level shows these three tables hold whole numbers only.
TEST(PartyBuffTables, IntegerTablesHoldWholeNumbers) {
  for (const LookupTable* t : {&gorouelvtodef, &monaqlvtoratio, &shenheqlvtoratio}) {
    for (int lv : kTalentLevels) {
      const double v = t->at(lv);
      EXPECT_EQ(v, static_cast<double>(t->atInt(lv))) << "level " << lv;
    }
  }
}

// Absent keys include 0 and 16 for talent tables, 0 and 5 for party size, and 0, 91 and 100 for
// the reaction base.
TEST(LookupTable, KeysTheTableLacks) {
  struct Case {
    const char* name;
    const LookupTable& table;
    int key;
  };
  const Case kCases[] = {
      {"talent 0", bennetqlvtoratio, 0},
      {"talent 16", bennetqlvtoratio, 16},
      {"talent -1", monaqlvtoratio, -1},
      {"party 0", yunjinpartynumtoratio, 0},
      {"party 5", yunjinpartynumtoratio, 5},
      {"reaction 0", electroReactionBaseBYlv, 0},
      {"reaction 91", electroReactionBaseBYlv, 91},
      {"reaction 100", electroReactionBaseBYlv, 100},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.table.has(c.key));
    EXPECT_EQ(c.table.at(c.key), 0.0);
    // The two-argument at returns its second argument for a missing key: here at(key, 7.5) yields
    // 7.5, where the one-argument form yields 0.0.
    EXPECT_EQ(c.table.at(c.key, 7.5), 7.5);
    EXPECT_EQ(c.table.atInt(c.key), 0);
  }
}

// The spot values sit near the ends and at each tenth level, for example 8 at level 1 and 723 at
// level 90.
TEST(ReactionBase, SpotValuesOverAllNinetyLevels) {
  struct Case {
    int level;
    double expected;
  };
  const Case kCases[] = {{1, 8},    {2, 9},    {10, 17},  {11, 18},  {20, 40},  {30, 68},
                         {40, 104}, {50, 162}, {60, 246}, {70, 383}, {80, 538}, {90, 723}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.level);
    EXPECT_DOUBLE_EQ(electroReactionBaseBYlv.at(c.level), c.expected);
  }
  // Every level from 1 to 90 must be present, so the rising check below never compares against a
  // missing 0.0.
  for (int lv = 1; lv <= 90; ++lv) EXPECT_TRUE(electroReactionBaseBYlv.has(lv)) << lv;
  // The base rises with the level.
  for (int lv = 2; lv <= 90; ++lv)
    EXPECT_GE(electroReactionBaseBYlv.at(lv), electroReactionBaseBYlv.at(lv - 1));
}

// The five character-level element tables are empty and report no value at any character level.
TEST(CharacterLevelElementHolders, AlwaysEmpty) {
  for (const LookupTable* t : {&cleveltoPhysicalDMGpercent, &cleveltoPyroDMGpercent, &cleveltoCryoDMGpercent,
                               &cleveltoElectroDMGpercent, &cleveltoAnemoDMGpercent}) {
    EXPECT_TRUE(t->empty());
    for (int lv : kCharacterLevels) EXPECT_FALSE(t->has(lv));
  }
}

}  // namespace
