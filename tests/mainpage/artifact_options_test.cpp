/*
 * Checks the artifact set option rows. withSets writes the two slot sets and a character, and
 * recomputeSetSwitches derives the set flags from them. shownArtifactRows then lists the rows to
 * draw, and labels flattens them into strings. Chip taps go through chipTapped or choiceTapped
 * with a RebuildRecorder. Each test then compares the whole CalcState with an expected copy, so
 * any member written by mistake fails. A table ties each set row's number to its switch and
 * handler kind, and the stack cases trace every label at every count.
 */
#include "mainpage/artifact_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/artifact_sets.h"
#include "rebuild_recorder.h"

namespace vc {
namespace {

// Slots and the flags the set switchboard gives them.
CalcState withSets(const std::string& a, const std::string& b, const std::string& character = "ganyu") {
  // recomputeSetSwitches runs after both selects and the character are written, because the flags
  // depend on all three. Later changes to these members are not reflected until it runs again.
  CalcState s;
  s.character = character;
  s.artifactAselect = a;
  s.artifactBselect = b;
  recomputeSetSwitches(s);
  return s;
}

// Chip rows become one bracketed string. A chip shows "*" in place of its text when the count
// member equals its item value. For example, witch at count 3 with chips 1, 2, 3 gives "[12*]".
// Every other row gives its labelText.
std::vector<std::string> labels(const CalcState& s) {
  std::vector<std::string> out;
  for (const OptionRow& c : shownArtifactRows(s)) {
    if (c.kind == RowKind::ChoiceChips) {
      std::string chips = "[";
      for (int i = 0; i < c.items.count; ++i) chips += s.*c.count == c.items.at(i) ? "*" : choiceText(c, i);
      out.push_back(chips + "]");
    } else {
      out.push_back(labelText(c.label, s));
    }
  }
  return out;
}

// Returns a reference into a function-local static vector that each call refills. A reference is
// valid only until the next call. It throws when the shown rows hold no chip row.
const OptionRow& stackRow(const CalcState& s) {
  static std::vector<OptionRow> shown;
  shown = shownArtifactRows(s);
  for (const OptionRow& c : shown) {
    if (c.kind == RowKind::ChoiceChips) return c;
  }
  throw std::runtime_error("no stack chips");
}

// Taps the stack chip labelled `chip`.
void tapStack(CalcState& s, int chip) {
  // Every chip whose text equals `chip` is tapped with its item value. The recorder must then
  // count exactly one, so a chip number that matches no chip fails.
  RebuildRecorder r;
  const OptionRow& row = stackRow(s);
  for (int i = 0; i < row.items.count; ++i) {
    if (choiceText(row, i) == std::to_string(chip)) choiceTapped(r, s, row, row.items.at(i));
  }
  EXPECT_EQ(r.count, 1);
}

using Labels = std::vector<std::string>;

// Rows follow a fixed order, not slot order: tenacity/glow and glow/tenacity read the same. An
// unknown set in either slot can leave no rows at all.
TEST(ArtifactOptions, SlotPairsShowTheirChipsInTheTilesOrder) {
  struct Case {
    const char* a;
    const char* b;
    const char* character;
    std::function<void(CalcState&)> setup;
    Labels expected;
  };
  const auto none = [](CalcState&) {};
  // The tsuba 4-piece reads a quarter of allERpercent, capped at 75: 180 gives 45, 250 gives 62.5
  // shown as 63, 320 gives 80 shown as 75, and with tsuba4On off it reads 0. The witch 2-piece
  // reads 15 × (1 + 0.5 × count), so 15.0 at 0 and 37.5 at 3.
  const Case kCases[] = {
      {"blizzard",
       "blizzard",
       "ganyu",
       none,
       {"2 set: Cryo DMG +15%", "4 set: Crit Rate +20%(cryo)", "4 set: Crit Rate +20%(frozen)"}},
      {"tenacity", "glow", "ganyu", none, {"2 set: HP +20%", "2 set: HP +20%"}},
      {"glow", "tenacity", "ganyu", none, {"2 set: HP +20%", "2 set: HP +20%"}},
      {"tenacity", "tenacity", "ganyu", none, {"2 set: HP +20%", "4 set: ATK +20% Shield Strength +30%"}},
      {"oceanhued", "blood", "ganyu", none, {"2 set: Physical DMG +25%"}},
      {"deepwood",
       "deepwood",
       "ganyu",
       none,
       {"2 set: Dendro DMG +15%", "4 set: Deepwood Memories:Enemy Dendro res - 30%"}},
      {"deepwood", "blood", "ganyu", none, {"2 set: Physical DMG +25%", "2 set: Dendro DMG +15%"}},
      {"unknownset", "oceanhued", "ganyu", none, {}},
      {"gladiator",
       "gladiator",
       "eula",
       none,
       {"2 set: ATK +18% ", "4 set: Increase Normal Attack DMG by 35% (Using sword/claymore/poleram)"}},
      {"witch", "blood", "ganyu", none, {"2 set: Physical DMG +25%", "2 set: Pyro Damage +15% "}},
      {"witch",
       "witch",
       "ganyu",
       [](CalcState& s) { s.witch4stack = 0; },
       {"2 set: Pyro Damage +15.0% ", "4 set: Overloaded and Burning Damage + 40% ",
        "4 set: Vaporize and Melt Damage + 15% ",
        "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)", "[123]"}},
      {"witch",
       "witch",
       "ganyu",
       [](CalcState& s) { s.witch4stack = 3; },
       {"2 set: Pyro Damage +37.5% ", "4 set: Overloaded and Burning Damage + 40% ",
        "4 set: Vaporize and Melt Damage + 15% ",
        "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)", "[12*]"}},
      {"tsuba",
       "tsuba",
       "ganyu",
       [](CalcState& s) { s.allERpercent = 180; },
       {"2 set: Energy Recharge +20% ", "4 set: Elemental Burst Damage + 45% "}},
      // 62.5 is a tie and rounds up.
      {"tsuba",
       "tsuba",
       "ganyu",
       [](CalcState& s) { s.allERpercent = 250; },
       {"2 set: Energy Recharge +20% ", "4 set: Elemental Burst Damage + 63% "}},
      {"tsuba",
       "tsuba",
       "ganyu",
       [](CalcState& s) { s.allERpercent = 320; },
       {"2 set: Energy Recharge +20% ", "4 set: Elemental Burst Damage + 75% "}},
      {"tsuba",
       "tsuba",
       "ganyu",
       [](CalcState& s) {
         s.allERpercent = 250;
         s.tsuba4On = false;
       },
       {"2 set: Energy Recharge +20% ", "4 set: Elemental Burst Damage + 0% "}},
      {"glideddream", "glideddream", "ganyu", none, {"2 set: EM +80 ", "4 set: ATK + 14% EM 100", "[1*34]"}},
      {"pale", "pale", "ganyu", none, {"2 set: Physical Damage +50% ", "4 set: ATK + 18% ", "[1*]"}},
      {"husk", "husk", "ganyu", none, {"2 set: DEF +30% ", "4 set: DEF + 24% & Geo Damage +24%", "[123*]"}},
      {"vermillion", "vermillion", "ganyu", none, {"2 set: ATK +18% ", "4 set: ATK + 48%", "[123*]"}},
      {"flower",
       "flower",
       "ganyu",
       none,
       {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +80%", "[123*]"}},
      {"nymph",
       "nymph",
       "ganyu",
       none,
       {"2 set: Hydro Damage +15% ", "4 set: ATK + 25% ", "4 set: Hydro Damage + 15% ", "[12*]"}},
      {"glow",
       "glow",
       "ganyu",
       none,
       {"2 set: HP +20%", "4 set: Elemental Skill DMG + 50% ", "4 set: Elemental Burst DMG + 50% ",
        "[1234*]"}},
      {"heartofdepth",
       "heartofdepth",
       "ganyu",
       none,
       {"2 set: Hydro Damage +15% ", "4 set:Normal Attack DMG/Charged Attack DMG+30%"}},
      {"heartofdepth", "nymph", "ganyu", none, {"2 set: Hydro Damage +15% ", "2 set: Hydro Damage +15% "}},
      {"thundersoother",
       "thundersoother",
       "ganyu",
       none,
       {"2 set: Electro RES +40% ", "4 set: DMG Against Opponents Affected By Electro +35%"}},
  };
  // setup runs after the switches are computed, so the counts, ER and flags it writes are not
  // recomputed before the labels are read.
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + "/" + c.b + " " + c.character);
    CalcState s = withSets(c.a, c.b, c.character);
    c.setup(s);
    EXPECT_EQ(labels(s), c.expected);
  }
}

// The two rows share the label "2 set: HP +20%" and are told apart only by name. Tenacity's row
// comes first even with glow in slot A.
TEST(ArtifactOptions, TwoEqualLabelsKeepTheirOwnIdsAndTenacityComesFirst) {
  const auto shown = shownArtifactRows(withSets("glow", "tenacity"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name, "artifact/5");
  EXPECT_EQ(shown[1].name, "artifact/6");
  EXPECT_EQ(shown[0].flag, &CalcState::tenacity2On);
}

// With "false" passed, a value setter writes false into its flag. A display-only chip leaves the
// flag as the switches set it, so the expected flag equals "handler is DisplayRebuild". Both
// gladiator chips are checked per character.
TEST(ArtifactOptions, GladiatorChipsFollowTheCharactersWeaponType) {
  struct Case {
    const char* character;
    HandlerKind handler;
  };
  const Case kCases[] = {{"eula", HandlerKind::ValueSetter},
                         {"diy", HandlerKind::ValueSetter},
                         {"ganyu", HandlerKind::DisplayRebuild},
                         {"nahida", HandlerKind::DisplayRebuild}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    CalcState s = withSets("gladiator", "gladiator", c.character);
    const auto shown = shownArtifactRows(s);
    ASSERT_EQ(shown.size(), 2u);
    for (const OptionRow& chip : shown) {
      EXPECT_EQ(chip.handler, c.handler);
      const CalcState before = s;
      RebuildRecorder r;
      chipTapped(r, s, chip, false);
      EXPECT_EQ(s.*(chip.flag), c.handler == HandlerKind::DisplayRebuild);
      // Restores the state so the second chip starts from the same switches as the first.
      s = before;
    }
  }
}

// The switch of each row as the tile's table numbers them, and whether the row is one of its 15 value
// setters (rows 10 to 14, 16 to 20, 25, 26, 28, 30 and 32). Row 56 is the worn Deepwood 4-piece.
struct SetRowSwitch {
  // The row's number as artifactSetRows() gives it; numbers are unique in the table.
  int number;
  // The CalcState switch that the row's chip shows and, for a setter, writes.
  bool CalcState::*flag;
  // True when the chip's handler must be ValueSetter, false for DisplayRebuild.
  bool setter;
};
using AS = CalcState;
// Some switches appear under several numbers with the same or different handlers: gladiator2On is
// a setter at 19 and display-only at 21, and witch4On sits on 41 to 43.
const SetRowSwitch kSetRowSwitches[] = {
    {1, &AS::blood2On, false},
    {2, &AS::viridescent2On, false},
    {3, &AS::deepwood2On, false},
    {4, &AS::archaic2On, false},
    {5, &AS::tenacity2On, false},
    {6, &AS::glow2On, false},
    {7, &AS::tenacity4On, false},
    {8, &AS::bolide2On, false},
    {9, &AS::bolide4On, false},
    {10, &AS::blizzard2On, true},
    {11, &AS::blizzard4cryoOn, true},
    {12, &AS::blizzard4frozenOn, true},
    {13, &AS::troupe2On, true},
    {14, &AS::troupe4On, true},
    {15, &AS::glideddream2On, false},
    {16, &AS::glideddream4On, true},
    {17, &AS::royal2On, true},
    {18, &AS::royal4On, true},
    {19, &AS::gladiator2On, true},
    {20, &AS::gladiator4On, true},
    {21, &AS::gladiator2On, false},
    {22, &AS::gladiator4On, false},
    {23, &AS::maiden2On, false},
    {24, &AS::maiden4On, false},
    {25, &AS::thunderbird2On, true},
    {26, &AS::thunderbird4On, true},
    {27, &AS::thundersoother2On, false},
    {28, &AS::thundersoother4On, true},
    {29, &AS::reminiscenceofshime2On, false},
    {30, &AS::reminiscenceofshime4On, true},
    {31, &AS::desert2On, false},
    {32, &AS::desert4On, true},
    {33, &AS::flower2On, false},
    {34, &AS::flower4On, false},
    {35, &AS::heartofdepth2On, false},
    {36, &AS::nymph2On, false},
    {37, &AS::heartofdepth4On, false},
    {38, &AS::tsuba2On, false},
    {39, &AS::tsuba4On, false},
    {40, &AS::witch2On, false},
    {41, &AS::witch4On, false},
    {42, &AS::witch4On, false},
    {43, &AS::witch4On, false},
    {44, &AS::nymph4On, false},
    {45, &AS::nymph4On, false},
    {46, &AS::glow4On, false},
    {47, &AS::glow4On, false},
    {48, &AS::pale2On, false},
    {49, &AS::pale4On, false},
    {50, &AS::husk2On, false},
    {51, &AS::husk4On, false},
    {52, &AS::echo2On, false},
    {53, &AS::echo4On, false},
    {54, &AS::vermillion2On, false},
    {55, &AS::vermillion4On, false},
    {56, &AS::deepwood4setOn, false},
};

// A linear search. It throws for a number missing from the table, so a row added to
// artifactSetRows without a table entry fails the test.
const SetRowSwitch& setRowSwitch(int number) {
  for (const SetRowSwitch& r : kSetRowSwitches) {
    if (r.number == number) return r;
  }
  throw std::runtime_error("no row " + std::to_string(number));
}

// Each chip shows the switch its row names; a value setter writes that switch only, a display-only
// chip nothing.
TEST(ArtifactOptions, ChipsShowAndWriteTheSwitchOfTheirRow) {
  // Collects the distinct row numbers. Each must be found in the table, and their count must equal
  // the table's 56 entries, so the two lists hold the same numbers.
  std::set<int> numbers;
  for (const ArtifactSetRow& row : artifactSetRows()) {
    SCOPED_TRACE(row.number);
    numbers.insert(row.number);
    const SetRowSwitch& want = setRowSwitch(row.number);
    EXPECT_EQ(row.chip.flag, want.flag);
    EXPECT_EQ(row.chip.handler, want.setter ? HandlerKind::ValueSetter : HandlerKind::DisplayRebuild);
    // Both slots hold the row's set. The character is ganyu for a BowOrCatalyst row and eula for
    // any other, so the row's weapon rule is met.
    CalcState s = withSets(std::string(row.set), std::string(row.set),
                           row.wtype == WtypeRule::BowOrCatalyst ? "ganyu" : "eula");
    const CalcState before = s;
    RebuildRecorder r;
    // Taps toward the opposite of the chip's current selection. A setter must flip exactly its own
    // flag and a display chip change nothing. Either way the recorder counts one.
    chipTapped(r, s, row.chip, !chipSelected(row.chip, s));
    CalcState expected = before;
    if (want.setter) expected.*(want.flag) = !(before.*(want.flag));
    EXPECT_TRUE(s == expected);
    EXPECT_EQ(r.count, 1);
  }
  EXPECT_EQ(numbers.size(), std::size(kSetRowSwitches));
  int chips = 0;
  for (const ArtifactStackGroup& g : artifactStackGroups()) chips += g.chips.items.count;
  // 29 is the sum of the chips per stacked set in the next test: glideddream 4, flower 4, witch 3,
  // nymph 3, glow 5, pale 2, husk 4, vermillion 4.
  EXPECT_EQ(chips, 29);
}

// What the rows of each set with stacks read at every count its chips can leave (0 included), with
// both slots holding the set: its 2-piece row, its 4-piece rows and the stack chips ("*": selected).
TEST(ArtifactOptions, StackedLabelsAtEveryCount) {
  struct Count {
    int n;
    Labels labels;
  };
  struct Case {
    const char* set;
    int CalcState::*count;
    std::vector<Count> counts;
  };
  const std::string witch4 = "4 set: Overloaded and Burning Damage + 40% ";
  const std::string witch4b = "4 set: Vaporize and Melt Damage + 15% ";
  const std::string witchStacks = "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)";
  // Some worked numbers. Glideddream's chip n stands for count n - 1, so count 0 selects chip 1,
  // and ATK is 14 × count while EM is 150 - 50 × count. Flower reads 40 + 10 × count, glow 10 + 8
  // × count, husk 6 × count and vermillion 8 + 10 × count. Count 0 selects no chip in these sets,
  // since their chips start at 1. Pale's 2-piece doubles from 25 to 50 only at count 2.
  const Case kCases[] = {
      {"glideddream",
       &AS::glideddream4sameelementnum,
       {{0, {"2 set: EM +80 ", "4 set: ATK + 0% EM 150", "[*234]"}},
        {1, {"2 set: EM +80 ", "4 set: ATK + 14% EM 100", "[1*34]"}},
        {2, {"2 set: EM +80 ", "4 set: ATK + 28% EM 50", "[12*4]"}},
        {3, {"2 set: EM +80 ", "4 set: ATK + 42% EM 0", "[123*]"}}}},
      {"flower",
       &AS::flower4stack,
       {{0, {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +40%", "[1234]"}},
        {1, {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +50%", "[*234]"}},
        {2, {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +60%", "[1*34]"}},
        {3, {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +70%", "[12*4]"}},
        {4, {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +80%", "[123*]"}}}},
      {"witch",
       &AS::witch4stack,
       {{0, {"2 set: Pyro Damage +15.0% ", witch4, witch4b, witchStacks, "[123]"}},
        {1, {"2 set: Pyro Damage +22.5% ", witch4, witch4b, witchStacks, "[*23]"}},
        {2, {"2 set: Pyro Damage +30.0% ", witch4, witch4b, witchStacks, "[1*3]"}},
        {3, {"2 set: Pyro Damage +37.5% ", witch4, witch4b, witchStacks, "[12*]"}}}},
      {"nymph",
       &AS::nymph4stack,
       {{0, {"2 set: Hydro Damage +15% ", "4 set: ATK + 0% ", "4 set: Hydro Damage + 0% ", "[123]"}},
        {1, {"2 set: Hydro Damage +15% ", "4 set: ATK + 7% ", "4 set: Hydro Damage + 4% ", "[*23]"}},
        {2, {"2 set: Hydro Damage +15% ", "4 set: ATK + 16% ", "4 set: Hydro Damage + 9% ", "[1*3]"}},
        {3, {"2 set: Hydro Damage +15% ", "4 set: ATK + 25% ", "4 set: Hydro Damage + 15% ", "[12*]"}}}},
      {"glow",
       &AS::glow4stack,
       {{0,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 10% ", "4 set: Elemental Burst DMG + 10% ",
          "[12345]"}},
        {1,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 18% ", "4 set: Elemental Burst DMG + 18% ",
          "[*2345]"}},
        {2,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 26% ", "4 set: Elemental Burst DMG + 26% ",
          "[1*345]"}},
        {3,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 34% ", "4 set: Elemental Burst DMG + 34% ",
          "[12*45]"}},
        {4,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 42% ", "4 set: Elemental Burst DMG + 42% ",
          "[123*5]"}},
        {5,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 50% ", "4 set: Elemental Burst DMG + 50% ",
          "[1234*]"}}}},
      {"pale",
       &AS::pale4stack,
       {{0, {"2 set: Physical Damage +25% ", "4 set: ATK + 0% ", "[12]"}},
        {1, {"2 set: Physical Damage +25% ", "4 set: ATK + 9% ", "[*2]"}},
        {2, {"2 set: Physical Damage +50% ", "4 set: ATK + 18% ", "[1*]"}}}},
      {"husk",
       &AS::husk4stack,
       {{0, {"2 set: DEF +30% ", "4 set: DEF + 0% & Geo Damage +0%", "[1234]"}},
        {1, {"2 set: DEF +30% ", "4 set: DEF + 6% & Geo Damage +6%", "[*234]"}},
        {2, {"2 set: DEF +30% ", "4 set: DEF + 12% & Geo Damage +12%", "[1*34]"}},
        {3, {"2 set: DEF +30% ", "4 set: DEF + 18% & Geo Damage +18%", "[12*4]"}},
        {4, {"2 set: DEF +30% ", "4 set: DEF + 24% & Geo Damage +24%", "[123*]"}}}},
      {"vermillion",
       &AS::vermillion4stack,
       {{0, {"2 set: ATK +18% ", "4 set: ATK + 8%", "[1234]"}},
        {1, {"2 set: ATK +18% ", "4 set: ATK + 18%", "[*234]"}},
        {2, {"2 set: ATK +18% ", "4 set: ATK + 28%", "[1*34]"}},
        {3, {"2 set: ATK +18% ", "4 set: ATK + 38%", "[12*4]"}},
        {4, {"2 set: ATK +18% ", "4 set: ATK + 48%", "[123*]"}}}},
  };
  // Each count starts from fresh switches with both slots holding the set. The count is written
  // afterwards, so only it differs between runs.
  for (const Case& c : kCases) {
    for (const Count& k : c.counts) {
      SCOPED_TRACE(std::string(c.set) + " at " + std::to_string(k.n));
      CalcState s = withSets(c.set, c.set);
      s.*(c.count) = k.n;
      EXPECT_EQ(labels(s), k.labels);
    }
  }
}

// Tapping the chip equal to the current count sets it to 0. From the default counts, vermillion,
// husk and flower chip 4, glow chip 5 and pale chip 2 all clear, and tapping another chip sets its
// own count. Glideddream chip 4 sets 3 twice in a row.
TEST(ArtifactOptions, StackChipSequences) {
  struct Step {
    int chip;
    int count;
    Labels labels;
  };
  struct Case {
    const char* set;
    int CalcState::*count;
    std::vector<Step> steps;
  };
  const Case kCases[] = {
      {"vermillion",
       &CalcState::vermillion4stack,
       {{4, 0, {"2 set: ATK +18% ", "4 set: ATK + 8%", "[1234]"}},
        {2, 2, {"2 set: ATK +18% ", "4 set: ATK + 28%", "[1*34]"}}}},
      // Chip n stands for n - 1 and is no toggle.
      {"glideddream",
       &CalcState::glideddream4sameelementnum,
       {{1, 0, {"2 set: EM +80 ", "4 set: ATK + 0% EM 150", "[*234]"}},
        {4, 3, {"2 set: EM +80 ", "4 set: ATK + 42% EM 0", "[123*]"}},
        {4, 3, {"2 set: EM +80 ", "4 set: ATK + 42% EM 0", "[123*]"}}}},
      {"pale",
       &CalcState::pale4stack,
       {{2, 0, {"2 set: Physical Damage +25% ", "4 set: ATK + 0% ", "[12]"}},
        {2, 2, {"2 set: Physical Damage +50% ", "4 set: ATK + 18% ", "[1*]"}}}},
      {"husk",
       &CalcState::husk4stack,
       {{4, 0, {"2 set: DEF +30% ", "4 set: DEF + 0% & Geo Damage +0%", "[1234]"}},
        {1, 1, {"2 set: DEF +30% ", "4 set: DEF + 6% & Geo Damage +6%", "[*234]"}}}},
      {"flower",
       &CalcState::flower4stack,
       {{4, 0, {"2 set: EM +80 ", "4 set: Bloom/Hyperbloom/Burgeon DMG +40%", "[1234]"}}}},
      {"glow",
       &CalcState::glow4stack,
       {{5,
         0,
         {"2 set: HP +20%", "4 set: Elemental Skill DMG + 10% ", "4 set: Elemental Burst DMG + 10% ",
          "[12345]"}}}},
      {"witch",
       &CalcState::witch4stack,
       {{3,
         3,
         {"2 set: Pyro Damage +37.5% ", "4 set: Overloaded and Burning Damage + 40% ",
          "4 set: Vaporize and Melt Damage + 15% ",
          "2-Piece Set Bonus +50% of its starting value (Max 3 stacks)", "[12*]"}}}},
  };
  for (const Case& c : kCases) {
    CalcState s = withSets(c.set, c.set);
    for (const Step& st : c.steps) {
      SCOPED_TRACE(std::string(c.set) + " chip " + std::to_string(st.chip));
      // Each tap is compared against the state just before it, so a step may start from a count an
      // earlier step left.
      const CalcState before = s;
      tapStack(s, st.chip);
      EXPECT_EQ(s.*(c.count), st.count);
      CalcState expected = before;
      expected.*(c.count) = st.count;
      // Against a copy of the prior state with only the count changed: a tap that writes any other
      // member fails here.
      EXPECT_TRUE(s == expected) << "a stack chip writes its count only";
      EXPECT_EQ(labels(s), st.labels);
    }
  }
}

// The heart of depth 4-piece's label has no space after "4 set:", while its tooltip has one.
TEST(ArtifactOptions, HeartOfDepthTooltipHasTheSpaceItsLabelLacks) {
  const CalcState s = withSets("heartofdepth", "heartofdepth");
  const auto shown = shownArtifactRows(s);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(labelText(shown[1].label, s), "4 set:Normal Attack DMG/Charged Attack DMG+30%");
  EXPECT_EQ(tooltipText(shown[1], s), "4 set: Normal Attack DMG/Charged Attack DMG+30%");
}

// A count an import left outside the chips' range selects no chip and prints from that count.
TEST(ArtifactOptions, CountsOutsideTheChipsSelectNone) {
  // Count 9 is above chips 1 to 4, so no chip shows "*". The label still computes from 9: 8 + 10 ×
  // 9 = 98.
  CalcState s = withSets("vermillion", "vermillion");
  s.vermillion4stack = 9;
  EXPECT_EQ(labels(s), (Labels{"2 set: ATK +18% ", "4 set: ATK + 98%", "[1234]"}));
}

}  // namespace
}  // namespace vc
