#include "mainpage/artifact_options.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "rebuild_recorder.h"

namespace vc {
namespace {

// Slots and the flags the set switchboard gives them.
CalcState withSets(const std::string& a, const std::string& b, const std::string& character = "ganyu") {
  CalcState s;
  s.character = character;
  s.artifactAselect = a;
  s.artifactBselect = b;
  s.blizzard2On = s.blizzard4cryoOn = s.blizzard4frozenOn = false;
  for (const ArtifactSetRow& r : artifactSetRows()) {
    const bool on = r.piece == 2 ? (a == r.set || b == r.set) : (a == r.set && b == r.set);
    if (on) s.*(r.chip.flag) = true;
  }
  return s;
}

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
  RebuildRecorder r;
  const OptionRow& row = stackRow(s);
  for (int i = 0; i < row.items.count; ++i) {
    if (choiceText(row, i) == std::to_string(chip)) choiceTapped(r, s, row, row.items.at(i));
  }
  EXPECT_EQ(r.count, 1);
}

using Labels = std::vector<std::string>;

TEST(ArtifactOptions, SlotPairsShowTheirChipsInTheTilesOrder) {
  struct Case {
    const char* a;
    const char* b;
    const char* character;
    std::function<void(CalcState&)> setup;
    Labels expected;
  };
  const auto none = [](CalcState&) {};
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
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + "/" + c.b + " " + c.character);
    CalcState s = withSets(c.a, c.b, c.character);
    c.setup(s);
    EXPECT_EQ(labels(s), c.expected);
  }
}

TEST(ArtifactOptions, TwoEqualLabelsKeepTheirOwnIdsAndTenacityComesFirst) {
  const auto shown = shownArtifactRows(withSets("glow", "tenacity"));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].name, "artifact/5");
  EXPECT_EQ(shown[1].name, "artifact/6");
  EXPECT_EQ(shown[0].flag, &CalcState::tenacity2On);
}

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
      s = before;
    }
  }
}

// Value setters write only their switch; display-only chips nothing; 15 rows are value setters.
TEST(ArtifactOptions, ChipsWriteOnlyTheirOwnSwitch) {
  int setters = 0;
  for (const ArtifactSetRow& row : artifactSetRows()) {
    SCOPED_TRACE(row.number);
    CalcState s = withSets(std::string(row.set), std::string(row.set),
                           row.wtype == WtypeRule::BowOrCatalyst ? "ganyu" : "eula");
    const CalcState before = s;
    RebuildRecorder r;
    chipTapped(r, s, row.chip, !chipSelected(row.chip, s));
    CalcState expected = before;
    if (row.chip.handler == HandlerKind::ValueSetter) {
      ++setters;
      expected.*(row.chip.flag) = !(before.*(row.chip.flag));
    } else {
      EXPECT_EQ(row.chip.handler, HandlerKind::DisplayRebuild);
    }
    EXPECT_TRUE(s == expected);
  }
  EXPECT_EQ(setters, 15);
  std::set<int> numbers;
  for (const ArtifactSetRow& row : artifactSetRows()) numbers.insert(row.number);
  EXPECT_EQ(numbers.size(), 56u);  // the 55 rows and the worn Deepwood 4-piece
  int chips = 0;
  for (const ArtifactStackGroup& g : artifactStackGroups()) chips += g.chips.items.count;
  EXPECT_EQ(chips, 29);
}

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
      const CalcState before = s;
      tapStack(s, st.chip);
      EXPECT_EQ(s.*(c.count), st.count);
      CalcState expected = before;
      expected.*(c.count) = st.count;
      EXPECT_TRUE(s == expected) << "a stack chip writes its count only";
      EXPECT_EQ(labels(s), st.labels);
    }
  }
}

TEST(ArtifactOptions, HeartOfDepthTooltipHasTheSpaceItsLabelLacks) {
  const CalcState s = withSets("heartofdepth", "heartofdepth");
  const auto shown = shownArtifactRows(s);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(labelText(shown[1].label, s), "4 set:Normal Attack DMG/Charged Attack DMG+30%");
  EXPECT_EQ(tooltipText(shown[1], s), "4 set: Normal Attack DMG/Charged Attack DMG+30%");
}

// A count an import left outside the chips' range selects no chip and prints from that count.
TEST(ArtifactOptions, CountsOutsideTheChipsSelectNone) {
  CalcState s = withSets("vermillion", "vermillion");
  s.vermillion4stack = 9;
  EXPECT_EQ(labels(s), (Labels{"2 set: ATK +18% ", "4 set: ATK + 98%", "[1234]"}));
}

}  // namespace
}  // namespace vc
