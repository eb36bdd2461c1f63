/*
 * Tests the per-character level tables. `CharLevelTable` gives an ascension bonus by character and
 * level, or the table's `fallback` for characters without a row, for levels up to 40 and for
 * levels off the grid. `BaseStatTable` gives base HP, DEF and ATK at each level of
 * `kCharacterLevels` and 0 when nothing matches. A last test checks that lookups through
 * `PassKeys`, resolved from a CalcState, find the same rows and values as lookups by name.
 */
#include "engine/tables_level.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/calcstate.h"
#include "engine/pass_keys.h"
#include "engine/tables_game.h"

using namespace vc;

namespace {

// Characters with no row get the table's fallback: 100 for ER, 5 for CR, 50 for CD, 0 for EM.
// `has` reports whether a row exists, and `atInt` gives the value as an int.
TEST(AscensionTables, ValuesAndFallbacks) {
  struct Case {
    const char* name;
    const CharLevelTable& table;
    const char* character;
    int level;
    // Compared with EXPECT_DOUBLE_EQ, so a value that prints like 88.4 but differs in its last
    // bits still matches.
    double expected;
  };
  const Case kCases[] = {
      {"raiden ER 90", cleveltoERpercentbychar, "raiden", 90, 132},
      {"raiden ER 50", cleveltoERpercentbychar, "raiden", 50, 108},
      {"ganyu ER falls back", cleveltoERpercentbychar, "ganyu", 90, 100},
      {"ganyu CD 90", cleveltoCDpercentbychar, "ganyu", 90, 88.4},
      {"ganyu CR falls back", cleveltoCRpercentbychar, "ganyu", 90, 5},
      {"yelan CR 90", cleveltoCRpercentbychar, "yelan", 90, 24.2},
      {"yelan CD falls back", cleveltoCDpercentbychar, "yelan", 90, 50},
      {"nahida EM 80", cleveltoEMbychar, "nahida", 80, 86},
      {"xiangling EM 80", cleveltoEMbychar, "xiangling", 80, 72},
      {"ganyu EM", cleveltoEMbychar, "ganyu", 80, 0},
      {"nilou HP% 90", cleveltoHPpercentbychar, "nilou", 90, 28.8},
      {"baizhu HP% 60", cleveltoHPpercentbychar, "baizhu", 60, 14.4},
      {"noelle DEF% 80", cleveltodefpercentbychar, "noelle", 80, 22.5},
      {"fischl ATK% 90", cleveltoatkpercentbychar, "fischl", 90, 24},
      {"jean HB 70", cleveltoHBpercentbychar, "jean", 70, 11.1},
      {"kokomi Hydro 90", cleveltoHydroDMGpercentbychar, "kokomi", 90, 28.8},
      {"zhongli Geo 80", cleveltoGeoDMGpercentbychar, "zhongli", 80, 21.6},
      {"alhaitham Dendro 50", cleveltoDendroDMGpercentbychar, "alhaitham", 50, 7.2},
      {"diy CD", cleveltoCDpercentbychar, "diy", 90, 50},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.table.at(c.character, c.level), c.expected);
  }
  EXPECT_TRUE(cleveltoEMbychar.has("nahida"));
  EXPECT_FALSE(cleveltoEMbychar.has("ganyu"));
  EXPECT_EQ(cleveltoERpercentbychar.atInt("raiden", 90), 132);
  EXPECT_EQ(cleveltoEMbychar.atInt("nahida", 90), 115);
}

// Every ascension table, shared by the fallback test and the key-position test.
const CharLevelTable* const kAscensionTables[] = {
    &cleveltoERpercentbychar,        &cleveltoHPpercentbychar,
    &cleveltodefpercentbychar,       &cleveltoEMbychar,
    &cleveltoatkpercentbychar,       &cleveltoCRpercentbychar,
    &cleveltoCDpercentbychar,        &cleveltoHBpercentbychar,
    &cleveltoHydroDMGpercentbychar,  &cleveltoGeoDMGpercentbychar,
    &cleveltoDendroDMGpercentbychar,
};
const BaseStatTable* const kBaseStatTables[] = {&cleveltobaseHPbychar, &cleveltobaseDEFbychar,
                                                &cleveltobaseATKbychar};

// Each row's character must be a known character, and levels 1 to 40 stand at the fallback. An
// ASSERT failure stops the whole test.
TEST(AscensionTables, LowLevelsEqualTheFallback) {
  for (const CharLevelTable* t : kAscensionTables) {
    for (const auto& row : t->rows) {
      SCOPED_TRACE(std::string(row.character));
      ASSERT_TRUE(hasCharacter(row.character));
      for (int lv : {1, 10, 20, 30, 40}) EXPECT_EQ(t->at(row.character, lv), t->fallback) << lv;
    }
  }
}

TEST(AscensionTables, EveryRowGrowsInEqualStepsWithItsAscensionPhases) {
  // Above level 40 the stat rises one step per ascension phase: levels 50, 60, 80 and 90 stand at 1, 2,
  // 3 and 4 steps, and level 70 shares the phase of level 60. Each table rounds its values (to a
  // whole number or to one decimal), so a step may be off by that rounding, never more; a wrong cell
  // anywhere in a row breaks the pattern.
  struct Table {
    const CharLevelTable* table;
    // Half the table's rounding unit: 0.5 for whole-number tables, 0.05 for one-decimal tables.
    double rounding;
  };
  const Table kTables[] = {
      {&cleveltoERpercentbychar, 0.5},         {&cleveltoHPpercentbychar, 0.05},
      {&cleveltodefpercentbychar, 0.05},       {&cleveltoEMbychar, 0.5},
      {&cleveltoatkpercentbychar, 0.5},        {&cleveltoCRpercentbychar, 0.05},
      {&cleveltoCDpercentbychar, 0.05},        {&cleveltoHBpercentbychar, 0.05},
      {&cleveltoHydroDMGpercentbychar, 0.05},  {&cleveltoGeoDMGpercentbychar, 0.05},
      {&cleveltoDendroDMGpercentbychar, 0.05},
  };
  struct Level {
    int level;
    int steps;
  };
  constexpr Level kLevels[] = {{50, 1}, {60, 2}, {70, 2}, {80, 3}, {90, 4}};
  for (const Table& t : kTables) {
    for (const auto& row : t.table->rows) {
      SCOPED_TRACE(std::string(row.character));
      // For example, raiden's ER is 132 at 90 over a fallback of 100, so the step is 8. Levels 50,
      // 60, 70 and 80 must then be 108, 116, 116 and 124, and 108 matches the spot check above.
      const double step = (t.table->at(row.character, 90) - t.table->fallback) / 4;
      // A positive step means every row gains something over its fallback.
      EXPECT_GT(step, 0);
      for (const Level& l : kLevels) {
        // The extra 1e-9 absorbs floating error from dividing the step by 4.
        EXPECT_NEAR(t.table->at(row.character, l.level), t.table->fallback + l.steps * step,
                    t.rounding + 1e-9)
            << "level " << l.level;
      }
      // Levels 60 and 70 must match exactly, not only within the rounding.
      EXPECT_EQ(t.table->at(row.character, 60), t.table->at(row.character, 70));
    }
  }
}

// Level 85 is off the grid and "Raiden" is the wrong case, so both count as unknown and give the
// fallback.
TEST(AscensionTables, UnknownCharacterOrLevelGivesTheFallback) {
  struct Case {
    const char* character;
    int level;
  };
  const Case kCases[] = {{"raiden", 0},           {"raiden", 85}, {"raiden", 91}, {"raiden", -10},
                         {"nosuchcharacter", 90}, {"", 90},       {"Raiden", 90}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.character) + " " + std::to_string(c.level));
    EXPECT_EQ(cleveltoERpercentbychar.at(c.character, c.level), 100);
    EXPECT_EQ(cleveltoCDpercentbychar.at(c.character, c.level), 50);
    EXPECT_EQ(cleveltoEMbychar.at(c.character, c.level), 0);
  }
}

// Each base table has 29 rows, and every key from `characterinfo()` has one, "diy" included.
TEST(BaseStats, EveryCharacterHasARowInEachTable) {
  for (const BaseStatTable* t : {&cleveltobaseHPbychar, &cleveltobaseDEFbychar, &cleveltobaseATKbychar}) {
    EXPECT_EQ(t->rows.size(), 29u);
    for (const auto& c : characterinfo()) {
      SCOPED_TRACE(std::string(c.key));
      EXPECT_TRUE(t->has(c.key));
    }
  }
}

TEST(BaseStats, FixedRowsOfGanyuNoelleAndDiy) {
  struct Case {
    const char* character;
    const BaseStatTable& table;
    // One value per entry of `kCharacterLevels`. An empty `{}` makes all ten values zero, as for
    // "diy".
    std::array<int, 10> values;
  };
  // Ganyu's rows repeat values (763, 763 and 68, 68), which the strict rising test would reject.
  const Case kCases[] = {
      {"ganyu", cleveltobaseHPbychar, {763, 763, 1978, 2632, 3939, 5066, 6355, 7495, 8643, 9797}},
      {"ganyu", cleveltobaseDEFbychar, {49, 49, 127, 169, 253, 326, 409, 482, 556, 630}},
      {"ganyu", cleveltobaseATKbychar, {26, 26, 68, 68, 135, 173, 217, 256, 295, 335}},
      {"noelle", cleveltobaseHPbychar, {1012, 1764, 2600, 4191, 5027, 6400, 7953, 9325, 10698, 12071}},
      {"noelle", cleveltobaseDEFbychar, {67, 117, 172, 277, 333, 423, 526, 617, 708, 799}},
      {"noelle", cleveltobaseATKbychar, {16, 28, 41, 66, 80, 101, 126, 148, 169, 191}},
      {"diy", cleveltobaseHPbychar, {}},
      {"diy", cleveltobaseDEFbychar, {}},
      {"diy", cleveltobaseATKbychar, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.character);
    // Walks the level grid and `values` by the same index, so `values` must hold one entry per
    // grid level.
    for (std::size_t i = 0; i < kCharacterLevels.size(); ++i) {
      EXPECT_EQ(c.table.at(c.character, kCharacterLevels[i]), c.values[i]) << "level " << kCharacterLevels[i];
    }
  }
}

// Spot values of the supplied rows, copied from the data file.
TEST(BaseStats, SuppliedRowsArrivedIntact) {
  struct Case {
    const char* character;
    const BaseStatTable& table;
    int level;
    int expected;
  };
  const Case kCases[] = {
      {"yoimiya", cleveltobaseHPbychar, 1, 791},    {"yoimiya", cleveltobaseHPbychar, 90, 10164},
      {"yoimiya", cleveltobaseDEFbychar, 80, 542},  {"yoimiya", cleveltobaseATKbychar, 90, 323},
      {"ayaka", cleveltobaseHPbychar, 90, 12858},   {"ayaka", cleveltobaseDEFbychar, 1, 61},
      {"ayaka", cleveltobaseATKbychar, 80, 302},    {"raiden", cleveltobaseHPbychar, 90, 12907},
      {"raiden", cleveltobaseDEFbychar, 90, 789},   {"hutao", cleveltobaseHPbychar, 90, 15552},
      {"zhongli", cleveltobaseHPbychar, 90, 14695}, {"xingqiu", cleveltobaseHPbychar, 30, 3549},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.character) + " " + std::to_string(c.level));
    EXPECT_EQ(c.table.at(c.character, c.level), c.expected);
  }
}

TEST(BaseStats, SuppliedRowsRiseWithTheLevel) {
  for (const BaseStatTable* t : {&cleveltobaseHPbychar, &cleveltobaseDEFbychar, &cleveltobaseATKbychar}) {
    for (const auto& row : t->rows) {
      // These rows are skipped because they repeat values or are all zero, and the strict
      // comparison below would fail on them.
      if (row.character == "diy" || row.character == "ganyu") continue;  // fixed rows, checked above
      SCOPED_TRACE(std::string(row.character));
      // Each row must start above zero and rise strictly at every grid step.
      EXPECT_GT(row.values[0], 0);
      for (std::size_t i = 1; i < row.values.size(); ++i) EXPECT_GT(row.values[i], row.values[i - 1]) << i;
    }
  }
}

// `find` gives an empty optional for an off-grid level such as 85, and `at` gives 0.
// `characterLevelIndex` maps 90 to grid index 9 and any off-grid level to -1.
TEST(BaseStats, UnknownCharacterOrLevelGivesZero) {
  EXPECT_FALSE(cleveltobaseHPbychar.has("nosuchcharacter"));
  EXPECT_EQ(cleveltobaseHPbychar.at("nosuchcharacter", 90), 0);
  EXPECT_FALSE(cleveltobaseHPbychar.find("ganyu", 85).has_value());
  EXPECT_EQ(cleveltobaseATKbychar.at("ganyu", 85), 0);
  EXPECT_EQ(cleveltobaseDEFbychar.at("ganyu", -1), 0);
  EXPECT_EQ(characterLevelIndex(90), 9);
  EXPECT_EQ(characterLevelIndex(89), -1);
}

// The stat pass finds rows by the character key's position and the level's grid index; it must find
// what a lookup by name finds, for every key, an unknown one and levels off the grid.
TEST(LevelTables, LookupsByKeyPositionAgreeWithLookupsByName) {
  // Every known character key plus one unknown key, so the no-row case is also compared.
  std::vector<std::string> keys;
  for (const CharacterInfo& c : characterinfo()) keys.emplace_back(c.key);
  keys.emplace_back("nosuch");
  for (const std::string& key : keys) {
    // 0 and 85 are off the grid, so both lookup forms must agree on the missing-value result too.
    for (int level : {1, 10, 50, 80, 90, 0, 85}) {
      // A fresh state for each case, so only the character and level differ from the defaults.
      CalcState s;
      s.character = key;
      s.level = level;
      // Resolves the character's position and the level's grid index once. Every table below must
      // then return the same row and value as a lookup by name and level.
      const PassKeys k = resolvePassKeys(s);
      SCOPED_TRACE(key + " at " + std::to_string(level));
      for (const CharLevelTable* t : kAscensionTables) {
        EXPECT_EQ(t->row(k), t->row(key));
        EXPECT_EQ(t->at(k), t->at(key, level));
      }
      for (const BaseStatTable* t : kBaseStatTables) {
        EXPECT_EQ(t->row(k), t->row(key));
        EXPECT_EQ(t->at(k), t->at(key, level));
      }
    }
  }
}

}  // namespace
