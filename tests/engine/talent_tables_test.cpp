/*
 * Checks the talent tables of talent_tables.h, each a named set of rows that holds one value for
 * each talent level from 1 to 15. A table can be reached by its name, by its character key and
 * through allTalentTables, and the tests require all three routes to give the same pointer. Values
 * are read with TalentTable::at or with the free function talentratio, which takes the table's
 * name. Unknown tables, unknown rows and levels outside 1..15 yield 0.0. Row names match byte for
 * byte, so case and apostrophe style matter.
 */
#include "engine/talent_tables.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <string_view>

using namespace vc;

namespace {

// The order of the cases matters: entry i must be the table at index i of allTalentTables, and
// rows gives each table's exact row count.
TEST(TalentTables, EachTableHasItsRowCountAndAllFifteenLevels) {
  struct Case {
    std::string_view table;
    std::string_view character;
    size_t rows;
  };
  const Case kCases[] = {
      {"yoimiyatalentlvtoratio", "yoimiya", 14},     {"ganyutalentlvtoratio", "ganyu", 16},
      {"ayakatalentlvtoratio", "ayaka", 12},         {"raidentalentlvtoratio", "raiden", 25},
      {"hutaotalentlvtoratio", "hutao", 14},         {"eulatalentlvtoratio", "eula", 17},
      {"ittotalentlvtoratio", "itto", 12},           {"xiaotalentlvtoratio", "xiao", 12},
      {"zhonglitalentlvtoratio", "zhongli", 16},     {"yaetalentlvtoratio", "yae", 13},
      {"ayatotalentlvtoratio", "ayato", 16},         {"xianglingtalentlvtoratio", "xiangling", 14},
      {"xingqiutalentlvtoratio", "xingqiu", 12},     {"yelantalentlvtoratio", "yelan", 13},
      {"tartagliatalentlvtoratio", "tartaglia", 25}, {"kokomitalentlvtoratio", "kokomi", 16},
      {"tighnaritalentlvtoratio", "tighnari", 14},   {"niloutalentlvtoratio", "nilou", 16},
      {"cynotalentlvtoratio", "cyno", 16},           {"nahidatalentlvtoratio", "nahida", 14},
      {"keqingtalentlvtoratio", "keqing", 15},       {"fischltalentlvtoratio", "fischl", 13},
      {"wanderertalentlvtoratio", "wanderer", 11},   {"alhaithamtalentlvtoratio", "alhaitham", 15},
      {"dehyatalentlvtoratio", "dehya", 17},         {"noelletalentlvtoratio", "noelle", 17},
      {"jeantalentlvtoratio", "jean", 16},           {"baizhutalentlvtoratio", "baizhu", 16},
  };
  // ASSERT stops the test when the counts differ, so the indexed loop below never reads past the
  // end of allTalentTables.
  ASSERT_EQ(allTalentTables().size(), std::size(kCases));
  for (size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(std::string(c.table));
    const TalentTable* t = talentTableNamed(c.table);
    // ASSERT_NE ends this case before a null t is dereferenced below.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(allTalentTables()[i], t) << "tables keep the stage's dispatch order";
    EXPECT_EQ(talentTableForCharacter(c.character), t);
    EXPECT_EQ(t->rows.size(), c.rows);
    // std::set::insert returns false in .second for a name already seen, and that flags a repeated
    // row name within one table.
    std::set<std::string_view> names;
    for (const TalentRow& r : t->rows) {
      SCOPED_TRACE(std::string(r.name));
      EXPECT_TRUE(names.insert(r.name).second) << "duplicate row";
      // A real talent value is positive at every level; 0 would mean a hole in the data.
      for (int lv = 1; lv <= 15; ++lv) EXPECT_GT(r.at(lv), 0.0) << "level " << lv;
      // Only the level-1 and level-15 values are compared here, not each neighbouring pair.
      EXPECT_LE(r.at(1), r.at(15)) << "values never fall with the level";
    }
  }
}

// Each case lists all fifteen values of one row, including rows that stop growing: eula's decrease
// holds 25 from level 10, and raiden's buff holds 0.3 from level 9.
TEST(TalentTables, TellingRowsHoldTheirValuesAtEveryLevel) {
  struct Case {
    const TalentTable& table;
    std::string_view row;
    std::array<double, 15> values;
  };
  // values[lv - 1] is the value for level lv, because levels start at 1 and the array at 0.
  const Case kCases[] = {
      {ganyutalentlvtoratio,
       "Frostflake Arrow DMG",
       {128, 137.6, 147.2, 160, 169.6, 179.2, 192, 204.8, 217.6, 230.4, 243.2, 256, 272, 288, 304}},
      {eulatalentlvtoratio,
       "Icetide RES Decrease",
       {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 25, 25, 25, 25, 25}},
      {raidentalentlvtoratio,
       "transcendencebuff",
       {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3, 0.3}},
      {noelletalentlvtoratio,
       "Breastplate Absorption Fix",
       {769.79, 846.77, 930.18, 1020, 1116.24, 1218.89, 1327.96, 1443.44, 1565.34, 1693.66, 1828.39, 1969.53,
        2117.1, 2271.07, 2431.47}},
      {hutaotalentlvtoratio,
       "paramita atk increase",
       {3.84, 4.07, 4.3, 4.6, 4.83, 5.06, 5.36, 5.66, 5.96, 6.26, 6.56, 6.85, 7.15, 7.45, 7.75}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.table.name) + " / " + std::string(c.row));
    for (int lv = 1; lv <= 15; ++lv) {
      // Exact: the tables hold the sheet's decimal literals, so the same literal compares equal.
      EXPECT_EQ(c.table.at(c.row, lv), c.values[lv - 1]) << "level " << lv;
      // talentratio finds the table by its name string before reading the row, so matching at
      // shows that both routes reach the same row.
      EXPECT_EQ(talentratio(c.table.name, c.row, lv), c.values[lv - 1]) << "level " << lv;
    }
  }
}

TEST(TalentTables, SingleTellingValues) {
  struct Case {
    std::string_view name;
    const TalentTable& table;
    std::string_view row;
    int level;
    double value;
  };
  // Yae's four "Sesshou Sakura LVn" rows are separate rows; at level 8 they read 97.08, 121.34,
  // 151.68 and 189.6. A fifth such row is shown absent further down.
  const Case kCases[] = {
      {"yae LV1 at 8", yaetalentlvtoratio, "Sesshou Sakura LV1 DMG", 8, 97.08},
      {"yae LV2 at 8", yaetalentlvtoratio, "Sesshou Sakura LV2 DMG", 8, 121.34},
      {"yae LV3 at 8", yaetalentlvtoratio, "Sesshou Sakura LV3 DMG", 8, 151.68},
      {"yae LV4 at 8", yaetalentlvtoratio, "Sesshou Sakura LV4 DMG", 8, 189.6},
      {"nilou at 1", niloutalentlvtoratio, "Dance of Haftkarsvar DMG", 1, 3.34},
      {"nilou at 8", niloutalentlvtoratio, "Dance of Haftkarsvar DMG", 8, 5.34},
      {"nilou at 15", niloutalentlvtoratio, "Dance of Haftkarsvar DMG", 15, 7.93},
      // The same row name in two tables holds each character's own values.
      {"ganyu 1hit", ganyutalentlvtoratio, "1hitDMG", 1, 31.73},
      {"yoimiya 1hit", yoimiyatalentlvtoratio, "1hitDMG", 1, 35.64},
      // Eula's RES decrease stops growing at level 10.
      {"eula at 10", eulatalentlvtoratio, "Icetide RES Decrease", 10, 25},
      {"eula at 15", eulatalentlvtoratio, "Icetide RES Decrease", 15, 25},
      {"whole value", noelletalentlvtoratio, "Breastplate Absorption Fix", 4, 1020.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name));
    // An exact EXPECT_EQ on doubles holds because both sides come from the same decimal literal.
    EXPECT_EQ(c.table.at(c.row, c.level), c.value);
  }
}

TEST(TalentTables, ApostrophesAreMatchedExactly) {
  // Two of fischl's rows carry the typographic apostrophe, dehya's burst rows the plain one.
  EXPECT_GT(fischltalentlvtoratio.at("Oz\u2019s ATK DMG", 8), 0.0);
  EXPECT_GT(fischltalentlvtoratio.at("Oz\u2019s Summoning DMG", 8), 0.0);
  // The plain-apostrophe spelling of Oz's row returns 0.0, the unknown-row result, so quote
  // characters are not normalised before matching.
  EXPECT_EQ(fischltalentlvtoratio.at("Oz's ATK DMG", 8), 0.0);
  EXPECT_GT(dehyatalentlvtoratio.at("The Lioness' Bite: Flame-Mane's Fist ATK DMG", 8), 0.0);
  // For dehya it is the other way round: the typographic spelling misses and the plain one
  // matches.
  EXPECT_EQ(dehyatalentlvtoratio.at("The Lioness\u2019 Bite: Flame-Mane\u2019s Fist ATK DMG", 8), 0.0);
}

// Every case must give 0.0: levels off 1..15, a row the table lacks, a row name in the wrong case,
// an empty row name, and an unknown or empty table name.
TEST(TalentTables, OutOfRangeLevelsAndUnknownNamesYieldZero) {
  struct Case {
    std::string_view name;
    std::string_view table;
    std::string_view row;
    int level;
  };
  const Case kCases[] = {
      {"level 0", "ganyutalentlvtoratio", "1hitDMG", 0},
      {"level 16", "ganyutalentlvtoratio", "1hitDMG", 16},
      {"negative level", "ganyutalentlvtoratio", "1hitDMG", -3},
      {"huge level", "ganyutalentlvtoratio", "1hitDMG", 1 << 30},
      {"missing row", "ittotalentlvtoratio", "ChargedAttackDMG", 8},
      {"row of another table", "ganyutalentlvtoratio", "KindlingArrowDMG", 8},
      {"case differs", "ganyutalentlvtoratio", "1hitdmg", 8},
      {"built row beyond LV4", "yaetalentlvtoratio", "Sesshou Sakura LV5 DMG", 8},
      {"empty row", "ganyutalentlvtoratio", "", 8},
      {"unknown table", "diytalentlvtoratio", "1hitDMG", 8},
      {"empty table", "", "1hitDMG", 8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.name));
    EXPECT_EQ(talentratio(c.table, c.row, c.level), 0.0);
  }
  // talentTableForCharacter reports an unknown or empty character key with nullptr rather than
  // 0.0.
  EXPECT_EQ(talentTableForCharacter("diy"), nullptr);
  EXPECT_EQ(talentTableForCharacter(""), nullptr);
}

}  // namespace
