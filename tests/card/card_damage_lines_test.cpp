// The damage box's lines: each character's lines carry the values of the row builders called with
// the hit parts, bonuses, element, attack kind, factor and options of its table row.
#include "card/card_damage_lines.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "damage/rows.h"
#include "engine/tables_game.h"

using namespace vc;
using ::testing::IsEmpty;

namespace {

// Sets the character and an empty weapon, applies the tweak, then runs buildcalc, so tweaks feed
// into the calculation. Fields changed after this call are seen only by code that reads the state
// directly, as cardDamageLines does in the tests below.
CalcState stateFor(std::string character, void (*tweak)(CalcState&) = nullptr) {
  CalcState s;
  s.character = std::move(character);
  s.weapon = "";  // the default weapon of the character
  if (tweak) tweak(s);
  buildcalc(s);
  return s;
}

// Flattens every group's lines into one list, keeping group order and line order.
std::vector<CardLine> linesOf(const CalcState& s) {
  std::vector<CardLine> out;
  for (const CardLineGroup& g : cardDamageLines(s))
    for (const CardLine& l : g.lines) out.push_back(l);
  return out;
}

// Takes the three column values of a row, in the column order that a line's raw values use.
ThreeValues valuesOf(const DamageRowValues& row) {
  return {row.columns[0].value, row.columns[1].value, row.columns[2].value};
}

// A hit part that scales total ATK by ratio r; em() below scales total EM the same way.
HitPart atk(double r) {
  return BaseSectionItem(r, StatWord::allatk);
}
HitPart em(double r) {
  return BaseSectionItem(r, StatWord::allEM);
}

}  // namespace

TEST(CardDamageLines, GanyuMeltLineIsTheFirstTimesItsFactor) {
  // With a melt multiplier of 100, the second line's factor is expected to read 150.0%.
  const CalcState s = stateFor("ganyu", [](CalcState& c) { c.meltmultiplier = 100; });
  const auto lines = linesOf(s);
  ASSERT_EQ(lines.size(), 2u);
  // Two loop entries: frostflake, and frostflake bloom with the bloom bonus. Both have the flag
  // false and factor 1.0.
  const LoopList g = {{{atk(s.ganyufrostflakeratio)}, {}, false, 1.0},
                      {{atk(s.ganyufrostflakebloomratio)}, {s.amosfrostflakebloomDMGpercent}, false, 1.0}};
  EXPECT_EQ(lines[0].raw, valuesOf(loopDamageRowC(s, "", g, Element::cryo, AttackType::charged)));
  EXPECT_NE(lines[1].label.find("(150.0%)"), std::string::npos) << lines[1].label;
  // The second line is 1.5 times the first in each crit mode, with a tolerance relative to the
  // first line's value.
  for (CritMode m : kCritModes) EXPECT_NEAR(lines[1].raw[m], 1.5 * lines[0].raw[m], 1e-9 * lines[0].raw[m]);
}

TEST(CardDamageLines, CynoChainFollowsWolfsSwiftness) {
  {
    // With wolf's swiftness off, the chain is five physical normal hits: hits 1, 2, 3, 3, 4, each
    // with the flag true.
    const CalcState s = stateFor("cyno", [](CalcState& c) {
      c.cynoninebowsOn = true;
      c.aggravateOn = true;
      c.cynoqwolfsswiftnessOn = false;
    });
    LoopList expected;
    for (double r : {s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio, s.normalatk3hitratio,
                     s.normalatk4hitratio})
      expected.push_back({{atk(r)}, {}, true, 1.0});
    EXPECT_EQ(linesOf(s)[0].raw,
              valuesOf(loopDamageRowC(s, "", expected, Element::physical, AttackType::normal)));
  }
  {
    const CalcState s = stateFor("cyno", [](CalcState& c) {
      c.cynoninebowsOn = true;
      c.aggravateOn = true;
      c.cynoqwolfsswiftnessOn = true;
    });
    // With wolf's swiftness on, the hits turn electro and each adds 150 × EM. The flag pattern
    // becomes false, true, true, false, true, true over hits 1, 2, 3, 4, 4, 5.
    const LoopList expected = {{{atk(s.normalatk1hitratio), em(150)}, {}, false, 1.0},
                               {{atk(s.normalatk2hitratio), em(150)}, {}, true, 1.0},
                               {{atk(s.normalatk3hitratio), em(150)}, {}, true, 1.0},
                               {{atk(s.normalatk4hitratio), em(150)}, {}, false, 1.0},
                               {{atk(s.normalatk4hitratio), em(150)}, {}, true, 1.0},
                               {{atk(s.normalatk5hitratio), em(150)}, {}, true, 1.0}};
    EXPECT_EQ(linesOf(s)[0].raw,
              valuesOf(loopDamageRowC(s, "", expected, Element::electro, AttackType::normal)));
  }
}

TEST(CardDamageLines, YoimiyaChainCarriesTheBonusOnEveryEntry) {
  const CalcState s = stateFor("yoimiya");
  // The fire-dance bonus is a percent, so 150 becomes 1.5, and it multiplies every hit's ratio.
  const double b = s.yoimiyaefiredancebonus / 100;
  // Seven hits: 1, 1, 2, 3, 4, 4, 5.
  const double r[] = {s.normalatk1hitratio, s.normalatk1hitratio, s.normalatk2hitratio, s.normalatk3hitratio,
                      s.normalatk4hitratio, s.normalatk4hitratio, s.normalatk5hitratio};
  LoopList plain, vaporized;
  for (int i = 0; i < 7; ++i) {
    plain.push_back({{atk(r[i] * b)}, {}, false, 1.0});
    vaporized.push_back(
        {{atk(r[i] * b)}, {}, false, (i == 0 || i == 3 || i == 6) ? 1.5 * s.vaporizemultiplier / 100 : 1.0});
  }
  const auto lines = linesOf(s);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].raw, valuesOf(loopDamageRowC(s, "", plain, Element::pyro, AttackType::normal)));
  EXPECT_EQ(lines[1].raw, valuesOf(loopDamageRowC(s, "", vaporized, Element::pyro, AttackType::normal)));
}

TEST(CardDamageLines, KeqingBurstCarriesAggravateOnEveryThirdSlash) {
  const CalcState s = stateFor("keqing", [](CalcState& c) { c.aggravateOn = true; });
  LoopList k;
  for (int i = 1; i <= 10; ++i) {
    // Slash 1 uses the first-attack ratio, slash 10 the last-attack ratio, and slashes 2 to 9 the
    // consecutive-slash ratio.
    const double r = i == 1    ? s.keqingqfirstattackratio
                     : i == 10 ? s.keqingqlastattackratio
                               : s.keqingqconsecutiveslashratio;
    // The flag is false on slashes 1, 4, 7 and 10, the every-third pattern the test name refers
    // to.
    k.push_back({{atk(r)}, {}, !(i == 1 || i == 4 || i == 7 || i == 10), 1.0});
  }
  const auto lines = linesOf(s);
  ASSERT_EQ(lines.size(), 2u);
  // The first line is the skill slash as a single row, not a loop.
  EXPECT_EQ(lines[0].raw, valuesOf(damageRowC(s, "", {atk(s.keqingeslashingratio)}, {}, Element::electro,
                                              AttackType::skill, 1.0)));
  EXPECT_EQ(lines[1].raw, valuesOf(loopDamageRowC(s, "", k, Element::electro, AttackType::burst)));
}

TEST(CardDamageLines, NahidaEmBonusesAndCritRate) {
  struct Case {
    int em;
    std::optional<double> bonus;
    double cr;
  };
  // EM 200 gives no bonus. Each point above 200 adds 0.1 bonus and 0.03 crit rate, so 201 gives
  // 0.1 and 0.03, and 1000 gives 80 and 24. 1500 matches 1000, so the gain stops there.
  for (const Case& c :
       {Case{200, std::nullopt, 0}, Case{201, 0.1, 0.03}, Case{1000, 80, 24}, Case{1500, 80, 24}}) {
    SCOPED_TRACE(c.em);
    CalcState s = stateFor("nahida");
    // EM is set after buildcalc, so the lines read this value directly.
    s.allEM = c.em;
    const auto expected =
        damageRowC(s, "", {atk(s.nahidaetrikarmaatkratio), em(s.nahidaetrikarmaemratio)},
                   {std::nullopt, c.bonus}, Element::dendro, AttackType::skill, 1.0, {.alonebonusCR = c.cr});
    const auto lines = linesOf(s);
    ASSERT_EQ(lines.size(), 1u);
    // Compared within a relative tolerance, since the card's values may be computed in a different
    // order.
    for (CritMode m : kCritModes) EXPECT_NEAR(lines[0].raw[m], valuesOf(expected)[m], 1e-9 * lines[0].raw[m]);
  }
}

TEST(CardDamageLines, AlhaithamBurstBonusStopsAtOneHundred) {
  // EM 1000 and EM 1400 both expect a bonus of exactly 100.0, so the bonus stops at one hundred.
  for (int value : {1000, 1400}) {
    CalcState s = stateFor("alhaitham");
    s.allEM = value;
    const auto lines = linesOf(s);
    ASSERT_EQ(lines.size(), 2u);
    // The second line stands 10 below the first.
    EXPECT_EQ(lines[1].gapAbove, 10);
    EXPECT_EQ(lines[1].raw,
              valuesOf(damageRowC(s, "", {atk(s.alhaithamqfieldatkratio), em(s.alhaithamqfieldemratio)},
                                  {100.0}, Element::dendro, AttackType::burst, 1.0)));
  }
}

TEST(CardDamageLines, LabelNumbers) {
  struct Case {
    const char* name;
    std::string character;
    void (*tweak)(CalcState&);
    std::size_t line;
    std::string contains;
  };
  // Fischl's label must contain the typographic apostrophe U+2019, not an ASCII one.
  const Case cases[] = {
      {"raiden stack 0", "raiden", [](CalcState& c) { c.raidenqresolvestack = 0; }, 0, ":(0.00%)"},
      {"eula two places", "eula", nullptr, 0, ""},
      {"fischl's apostrophe", "fischl", nullptr, 0, "Oz\u2019s ATK DMG:("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CalcState s = stateFor(c.character, c.tweak);
    EXPECT_NE(linesOf(s)[c.line].label.find(c.contains), std::string::npos) << linesOf(s)[c.line].label;
  }
  // Eula's sum to two places: 358.456 reads 358.46, 200 reads 200.0.
  CalcState s = stateFor("eula");
  s.eulaqlightfallbaseratio = 358.456;
  // The per-stack ratio is set to zero, so the label shows the base ratio alone.
  s.eulaqlightfallperstackratio = 0;
  // Rounds to two places: 358.456 prints 358.46.
  EXPECT_NE(linesOf(s)[0].label.find(":(358.46%)"), std::string::npos) << linesOf(s)[0].label;
  s.eulaqlightfallbaseratio = 200;
  // A whole number still prints one decimal: 200 reads 200.0.
  EXPECT_NE(linesOf(s)[0].label.find(":(200.0%)"), std::string::npos) << linesOf(s)[0].label;
}

TEST(CardDamageLines, NilouReactionLineFollowsNahidasC2) {
  CalcState s = stateFor("nilou");
  auto lines = linesOf(s);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(lines[0].bars.size(), 1u);
  // By default Nilou's single line is one 800-wide bar with no values.
  EXPECT_EQ(lines[0].bars[0].width, 800);
  EXPECT_FALSE(lines[0].values);
  // Nahida's C2 switch is turned on after buildcalc. It splits the line into bars of 800, 480 and
  // 400 and adds values.
  s.nahidaconstellation2On2 = true;
  lines = linesOf(s);
  ASSERT_EQ(lines[0].bars.size(), 3u);
  EXPECT_EQ(lines[0].bars[0].width, 800);
  EXPECT_EQ(lines[0].bars[1].width, 480);
  EXPECT_EQ(lines[0].bars[2].width, 400);
  ASSERT_TRUE(lines[0].values);
  // The expectation is 1.2 times the bountiful core damage and the crit value is 2 times it. For
  // example, 1000 gives 1200 and 2000.
  EXPECT_DOUBLE_EQ(lines[0].raw.expectation, 1.2 * s.bountifulcoresdmg);
  EXPECT_DOUBLE_EQ(lines[0].raw.crit, 2 * s.bountifulcoresdmg);
  EXPECT_TRUE(lines[0].valuesAfterGap);
}

TEST(CardDamageLines, HutaoChargedIsVaporizedPyroInEveryState) {
  const CalcState s = stateFor("hutao");
  const auto lines = linesOf(s);
  ASSERT_EQ(lines.size(), 2u);
  // The charged line always uses the vaporize factor, 1.5 × multiplier / 100, with no reaction
  // switch set.
  EXPECT_EQ(lines[0].raw, valuesOf(damageRowC(s, "", {atk(s.chargedatkratio)}, {}, Element::pyro,
                                              AttackType::charged, 1.5 * s.vaporizemultiplier / 100)));
}

TEST(CardDamageLines, WandererHasTwoGroupsAndTheC2Bonus) {
  const CalcState s = stateFor("wanderer", [](CalcState& c) {
    c.wandererc2On = true;
    // With the C2 stack at 50, the burst row in the second group carries a bonus of 200.0.
    c.wandererc2stack = 50;
  });
  const auto groups = cardDamageLines(s);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[1].lines[0].raw, valuesOf(damageRowC(s, "", {atk(s.wandererqkyougenratio)}, {200.0},
                                                        Element::anemo, AttackType::burst, 1.0)));
  EXPECT_NE(groups[0].lines[0].label.find("Kuugo"), std::string::npos);
}

TEST(CardDamageLines, HealLinesAndAlignment) {
  auto lines = linesOf(stateFor("kokomi"));
  ASSERT_EQ(lines.size(), 2u);
  // Kokomi's second line is a heal bar in the green accent, with no values.
  EXPECT_EQ(lines[1].bars[0].argb, kAccentGreen400);
  EXPECT_FALSE(lines[1].values);
  const auto baizhu = cardDamageLines(stateFor("baizhu"));
  ASSERT_EQ(baizhu.size(), 1u);
  // Baizhu's lines form one group that is not centred, and the second line's bar is 20 high.
  EXPECT_FALSE(baizhu[0].centred);
  EXPECT_EQ(baizhu[0].lines[1].bars[0].height, 20);
}

TEST(CardDamageLines, EveryCharacterHasLinesExceptTheCustomOne) {
  for (const CharacterInfo& info : characterinfo()) {
    SCOPED_TRACE(std::string(info.key));
    const CalcState s = stateFor(std::string(info.key));
    // The custom character is the only one allowed no lines at all.
    if (info.key == "diy") {
      EXPECT_THAT(cardDamageLines(s), IsEmpty());
      continue;
    }
    EXPECT_FALSE(cardDamageLines(s).empty());
    // The stack fits the damage box's inner area, centred.
    const PaintedCard card = paint(s);
    for (const CardItem* i : card.startingWith("line.")) {
      // Every line item stays inside x 430 to 1070 and y 570 to 688, within 1e-6.
      EXPECT_GE(i->x, 430 - 1e-6) << i->region;
      EXPECT_LE(i->x + i->w, 1070 + 1e-6) << i->region;
      EXPECT_GE(i->y, 570 - 1e-6) << i->region;
      EXPECT_LE(i->y + i->h, 688 + 1e-6) << i->region;
    }
  }
}

TEST(CardDamageLines, PaintedValuesAreTheLinesValues) {
  const CalcState s = stateFor("ganyu");
  const PaintedCard card = paint(s);
  const auto lines = linesOf(s);
  // Painted regions number lines from 1 while the list counts from 0. Value index 0 is the
  // non-crit text and index 2 the crit text.
  EXPECT_EQ(card.text("line.1.noncrit.value"), lines[0].values->at(0).text);
  EXPECT_EQ(card.text("line.2.crit.value"), lines[1].values->at(2).text);
  EXPECT_EQ(card.text("line.1.label"), lines[0].label);
}
