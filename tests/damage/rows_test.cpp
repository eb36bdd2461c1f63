// What the result rows show, on the plain state (one 100 % ATK hit: 450 / 675 / 900).
#include "damage/rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/calcdmg.h"
#include "engine/calcstate.h"
#include "support/plain_state.h"

using namespace vc;

namespace {

// One hit at 100 % of the allatk stat. On the plain state it reads 450 non-crit, 675 expected and
// 900 crit, and most figures below are built from these.
const HitList kAtk100 = {BaseSectionItem(100, "allatk")};

// Gathers the three columns' bar widths, and the next helper their texts, so one EXPECT_EQ checks
// a whole row in column order.
std::array<double, 3> widths(const DamageRowValues& r) {
  return {r.columns[0].barWidth, r.columns[1].barWidth, r.columns[2].barWidth};
}
std::array<std::string, 3> texts(const DamageRowValues& r) {
  return {r.columns[0].text, r.columns[1].text, r.columns[2].text};
}

}  // namespace

TEST(MainPageRows, ValuesFollowTheFormulaAndTheMultiplier) {
  CalcState s = plainState();
  // With this multiplier, the vaporize factor read further down must come out at exactly 2, which
  // the doubled row checks.
  s.vaporizemultiplier = 100;
  // The last argument is the dmgScale used for the bar widths.
  const auto plain =
      damageRowB(s, kLabelBlack, "Hit", kAtk100, {}, Element::hydro, AttackType::normal, 1.0, 10);
  // Each crit mode's integer value is its column index, so column 0 is non-crit and column 2 is
  // crit, as the captions below confirm.
  for (CritMode m : kCritModes) {
    EXPECT_EQ(plain.columns[static_cast<int>(m)].value,
              calcDMG(s, kAtk100, {}, Element::hydro, AttackType::normal, m));
  }
  EXPECT_EQ(texts(plain), (std::array<std::string, 3>{"450.0", "675.0", "900.0"}));
  // Bar width is value x dmgScale / 500: 450 x 10 / 500 = 9.0, 675 gives 13.5 and 900 gives 18.0.
  // The same rule gives the 200 for 10000 in the bar-width cases.
  EXPECT_EQ(widths(plain), (std::array<double, 3>{9.0, 13.5, 18.0}));
  EXPECT_EQ(plain.columns[0].caption, "Non-Crit");
  EXPECT_EQ(plain.columns[2].caption, "Crit");
  EXPECT_EQ(plain.columns[0].color, 0xFF2196F3u);  // hydro: blue 500
  EXPECT_EQ(plain.columns[2].color, 0xFF0D47A1u);  // blue 900

  // The optional is dereferenced unchecked, so vaporize must yield a factor for a hydro hit.
  const double vaporize = *reactionFactor(s, Reaction::vaporize, Element::hydro);
  const auto twice =
      damageRowB(s, kLabelRed, "Hit", kAtk100, {}, Element::hydro, AttackType::normal, vaporize, 10);
  EXPECT_EQ(twice.labelColor, kLabelRed);
  for (int i = 0; i < 3; ++i) {
    // The reaction multiplier scales value and bar width alike, and the label colour passed in is
    // kept as given.
    EXPECT_EQ(twice.columns[i].value, 2 * plain.columns[i].value);
    EXPECT_EQ(twice.columns[i].barWidth, 2 * plain.columns[i].barWidth);
  }
}

TEST(MainPageRows, LoopRows) {
  CalcState s = plainState();
  // Aggravate's flat damage is added to these electro hits, so the single row and the loop rows
  // carry it unless an entry's flag drops it.
  s.aggravateflatdmg = 1000;
  // The fields are, in order, the hits, the bonuses, the flag that drops aggravate, and the
  // entry's multiplier.
  const LoopEntry entry{kAtk100, {}, false, 1.0};
  const auto single =
      damageRowB(s, kLabelBlack, "", kAtk100, {}, Element::electro, AttackType::normal, 1.0, 10);

  struct Case {
    const char* name;
    LoopList entries;
    std::array<double, 3> values;
  };
  // Loop values are sums over the entries. Dropping aggravate returns the plain 450 / 675 / 900,
  // and an entry with multiplier 0 adds nothing, which leaves one entry's value.
  const Case kCases[] = {
      {"one entry equals the single-hit row",
       {entry},
       {single.columns[0].value, single.columns[1].value, single.columns[2].value}},
      {"two equal entries give twice",
       {entry, entry},
       {2 * single.columns[0].value, 2 * single.columns[1].value, 2 * single.columns[2].value}},
      {"no entries", {}, {0, 0, 0}},
      {"an entry's flag drops its aggravate", {LoopEntry{kAtk100, {}, true, 1.0}}, {450, 675, 900}},
      {"an entry's multiplier scales it alone",
       {entry, LoopEntry{kAtk100, {}, true, 0.0}},
       {single.columns[0].value, single.columns[1].value, single.columns[2].value}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto row =
        loopDamageRowB(s, kLabelBlack, "Loop", c.entries, Element::electro, AttackType::normal, 10);
    // Uses DOUBLE_EQ because the summed values may differ from 2 x single in the last bits.
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(row.columns[i].value, c.values[i]);
  }
  // An empty loop still renders a row, with "0.0" texts and zero-width bars.
  const auto empty = loopDamageRowB(s, kLabelBlack, "Loop", {}, Element::electro, AttackType::normal, 10);
  EXPECT_EQ(texts(empty), (std::array<std::string, 3>{"0.0", "0.0", "0.0"}));
  EXPECT_EQ(widths(empty), (std::array<double, 3>{0, 0, 0}));
}

TEST(MainPageRows, BarWidths) {
  struct Case {
    const char* name;
    double value;
    int dmgScale;
    double width;
  };
  const Case kCases[] = {
      {"10000 at scale 10", 10000, 10, 200},
      {"10000 at scale 1", 10000, 1, 20},
      {"zero", 0, 10, 0},
      {"negative draws nothing", -500, 10, 0},
      {"NaN draws nothing", std::numeric_limits<double>::quiet_NaN(), 10, 0},
      {"infinity draws nothing", std::numeric_limits<double>::infinity(), 10, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // statValueBar draws its bar by the same rule as damageBarWidth, and any negative, NaN or
    // infinite value gives width 0.
    EXPECT_DOUBLE_EQ(damageBarWidth(c.value, c.dmgScale), c.width);
    EXPECT_DOUBLE_EQ(statValueBar("Shield", 0xFF000000, c.value, c.dmgScale).barWidth, c.width);
  }
  // A negative value still shows its number.
  const auto row = damageRowFromValues("Reaction", {1, 2, 3}, {-12.34, 0, 10000}, 10);
  EXPECT_EQ(texts(row), (std::array<std::string, 3>{"-12.3", "0.0", "10000.0"}));
  EXPECT_EQ(widths(row), (std::array<double, 3>{0, 0, 200}));
  EXPECT_EQ(row.columns[1].color, 2u);
  // Rows built from bare values get the black label.
  EXPECT_EQ(row.labelColor, kLabelBlack);
}

TEST(StatBars, SegmentWidths) {
  struct Case {
    const char* name;
    double value;
    int statScale;
    double atk, hp, percent;
  };
  // ATK segments are value x scale / 70 (100 x 10 / 70 = 100 / 7), HP segments are value x scale /
  // 750 (15000 x 10 / 750 = 200), and percent segments are value x 2 at any scale.
  const Case kCases[] = {
      {"100 at scale 10", 100, 10, 100.0 / 7, 100.0 / 75, 200},
      {"15000 HP", 15000, 10, 15000.0 / 7, 200, 30000},
      {"50 %", 50, 10, 50.0 / 7, 50.0 / 75, 100},
      {"scale 1: a tenth, percent unchanged", 100, 1, 100.0 / 70, 100.0 / 750, 200},
      {"zero", 0, 10, 0, 0, 0},
      {"negative draws nothing", -30, 10, 0, 0, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(statSegmentWidth(c.value, c.statScale), c.atk);
    EXPECT_DOUBLE_EQ(statSegmentWidthHP(c.value, c.statScale), c.hp);
    EXPECT_DOUBLE_EQ(statSegmentWidthPercent(c.value), c.percent);
  }
}

TEST(CardRows, BarsAreRatiosToTheNonCritValue) {
  CalcState s = plainState();
  // Card rows fix the non-crit bar at 400 and draw the others as their ratio to it, so CD 50 makes
  // crit 1.5 x non-crit, giving 600.
  s.allCDpercent = 50;
  // damageRowC takes no dmgScale, since its bars are ratios and not absolute widths.
  const auto row = damageRowC(s, "Hit", kAtk100, {}, Element::cryo, AttackType::charged, 1.0);
  EXPECT_DOUBLE_EQ(row.columns[2].barWidth, 600);  // crit 1.5 x non-crit
  EXPECT_DOUBLE_EQ(row.columns[0].barWidth, 400);

  // Same bars at any multiplier; the texts scale.
  const auto doubled = damageRowC(s, "Hit", kAtk100, {}, Element::cryo, AttackType::charged, 2.0);
  EXPECT_EQ(widths(doubled), widths(row));
  EXPECT_EQ(doubled.columns[0].text, "900.0");
  EXPECT_EQ(row.columns[0].text, "450.0");

  // With no crit rate the expected value equals the non-crit one, so its bar also reads 400.
  s.allCRpercent = 0;
  EXPECT_EQ(damageRowC(s, "Hit", kAtk100, {}, Element::cryo, AttackType::charged, 1.0).columns[1].barWidth,
            400);
}

TEST(CardRows, LoopRatiosAreRatiosOfSums) {
  CalcState s = plainState();
  s.echo4On = true;  // adds to each normal-attack entry's exp and crit, not to its non-crit
  const LoopList entries = {LoopEntry{kAtk100, {}, false, 1.0},
                            LoopEntry{{BaseSectionItem(300, "allatk")}, {}, false, 1.0}};
  const auto row = loopDamageRowC(s, "Loop", entries, Element::physical, AttackType::normal);
  // The card bars are ratios of the loop's summed values, not sums of each entry's ratios.
  const ThreeValues v = loopValues(s, entries, Element::physical, AttackType::normal);
  EXPECT_DOUBLE_EQ(row.columns[1].barWidth, v.expectation / v.noncrit * 400);
  EXPECT_DOUBLE_EQ(row.columns[2].barWidth, v.crit / v.noncrit * 400);
  // Each entry alone has a different ratio, so the sum of ratios would differ.
  const auto first = cardBarWidths(hitValues(s, kAtk100, {}, Element::physical, AttackType::normal));
  EXPECT_NE(row.columns[2].barWidth, first[2]);
}

TEST(CardRows, NoPositiveNonCritValueDrawsNoBars) {
  struct Case {
    const char* name;
    ThreeValues values;
  };
  // Bars are drawn only from a positive non-crit value. A zero, negative or NaN non-crit value
  // blanks all three bars, whatever the other two values hold.
  const Case kCases[] = {
      {"all zero (empty hit, multiplier 0)", {0, 0, 0}},
      {"zero non-crit with a crit value (Echo only)", {0, 150, 300}},
      {"negative values", {-10, -15, -20}},
      {"NaN", {std::nan(""), 1, 2}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(cardBarWidths(c.values), (std::array<double, 3>{0, 0, 0}));
  }
  // A multiplier of 0 (or an immune enemy) reaches the same case through a row.
  CalcState s = plainState();
  const auto row = damageRowC(s, "Hit", kAtk100, {}, Element::cryo, AttackType::charged, 0.0);
  EXPECT_EQ(widths(row), (std::array<double, 3>{0, 0, 0}));
  // The texts still show the zero values even though no bars are drawn.
  EXPECT_EQ(texts(row), (std::array<std::string, 3>{"0.0", "0.0", "0.0"}));
}

TEST(AnalysisRows, Gains) {
  struct Case {
    const char* name;
    std::function<void(CalcState&)> setup;
    AnalysisStat stat;
    HitList hits;
    BonusList bonuses;
    AttackType type;
    double bonusCR;
    std::string firstText;
    std::string secondText;  // "" when the row has no second increment
  };
  const auto none = [](CalcState&) {};
  const HitList hpOnly = {BaseSectionItem(10, "allHP")};
  // As worked numbers, ATK +50 on 1000 gives 1050 / 1000 = +5.0 %, and the second increment, 5.8 %
  // of 500, is 29, so 1029 / 1000 = +2.9 %. On the EM hit at EM 200, +100 gives 300 / 200 = +50.0
  // % and +23 gives 223 / 200 = +11.5 %.
  const Case kCases[] = {
      {"ATK +10% of base ATK 500 on ATK 1000",
       none,
       AnalysisStat::atk,
       kAtk100,
       {},
       AttackType::other,
       0,
       "+5.0%",
       "+2.9%"},
      {"ATK on an HP hit", none, AnalysisStat::atk, hpOnly, {}, AttackType::other, 0, "+0.0%", "+0.0%"},
      {"ATK on an HP hit with Echo",
       [](CalcState& s) { s.echo4On = true; },
       AnalysisStat::atk,
       hpOnly,
       {},
       AttackType::normal,
       0,
       "+0.0%",
       "+0.0%"},
      {"Crit Rate at 100 or more",
       [](CalcState& s) { s.allCRpercent = 100; },
       AnalysisStat::critRate,
       kAtk100,
       {},
       AttackType::other,
       0,
       "+0.0%",
       "+0.0%"},
      {"Crit Rate reaching 100 through bonusCR",
       none,
       AnalysisStat::critRate,
       kAtk100,
       {},
       AttackType::other,
       50,
       "+0.0%",
       "+0.0%"},
      // 1 + 1 x 0.6 = 1.6 against 1.5; 1.539 against 1.5.
      {"Crit Rate", none, AnalysisStat::critRate, kAtk100, {}, AttackType::other, 0, "+6.7%", "+2.6%"},
      // 1 + 1.1 x 0.5 = 1.55 against 1.5; 1.539 against 1.5.
      {"Crit Damage", none, AnalysisStat::critDamage, kAtk100, {}, AttackType::other, 0, "+3.3%", "+2.6%"},
      {"Damage Bonus on a sum of 1.5",
       none,
       AnalysisStat::damageBonus,
       kAtk100,
       {50.0},
       AttackType::other,
       0,
       "+6.7%",
       ""},
      {"EM on an ATK hit", none, AnalysisStat::em, kAtk100, {}, AttackType::other, 0, "+0.0%", "+0.0%"},
      {"EM on an EM hit (EM 200)",
       none,
       AnalysisStat::em,
       {BaseSectionItem(100, "allEM")},
       {},
       AttackType::other,
       0,
       "+50.0%",
       "+11.5%"},
      {"a hit without damage has no gain",
       [](CalcState& s) { s.enemyphysicalresmult = 0; },
       AnalysisStat::atk,
       kAtk100,
       {},
       AttackType::other,
       0,
       " n/a",
       " n/a"},
  };
  // Crit rate is capped, so 50 plus a bonusCR of 50 already reaches 100 and raising it gains
  // nothing. The damage-bonus increment lifts the sum from 1.5 to 1.6, +6.7 %, and that stat has
  // no second increment.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plainState();
    c.setup(s);
    // The last argument is crit rate the caller adds on top of the state's own. Calls below that
    // leave it out rely on its default.
    const auto row = analysisRow(s, c.stat, c.hits, c.bonuses, Element::physical, c.type, c.bonusCR);
    EXPECT_EQ(row.first.gainText, c.firstText);
    // An empty expected second text means the row's optional second increment must be absent.
    if (c.secondText.empty()) {
      EXPECT_FALSE(row.second);
    } else {
      ASSERT_TRUE(row.second);
      EXPECT_EQ(row.second->gainText, c.secondText);
    }
  }
}

TEST(AnalysisRows, CaptionsAndIncrements) {
  CalcState s = plainState();
  const auto em = analysisRow(s, AnalysisStat::em, kAtk100, {}, Element::physical, AttackType::other);
  EXPECT_EQ(em.caption, "EM");
  EXPECT_EQ(em.first.increment, "+100");
  // EM's second increment is +23 and ATK's is +5.8 % of base ATK, which the gain cases turn into
  // +11.5 % and +2.9 %.
  EXPECT_EQ(em.second->increment, "+23");
  const auto atk = analysisRow(s, AnalysisStat::atk, kAtk100, {}, Element::physical, AttackType::other);
  EXPECT_EQ(atk.caption, "ATK");
  EXPECT_EQ(atk.second->increment, "+5.8%");
  // The bonusstring enum records which step the second increment used.
  EXPECT_EQ(atk.second->bonusstring, BonusString::atk58);
}

// Alhaitham's EM-scaled bonus: the raised call uses min((EM + increment) x 0.1, 100) in place of the
// caller's list; the base call keeps the caller's list.
TEST(AnalysisRows, AlhaithamRaisedBonusFollowsEM) {
  CalcState s = plainState();
  s.character = "alhaitham";
  const BonusList atEM = {std::min(s.allEM * 0.1, 100.0)};  // 20
  // Alhaitham's raised call swaps in the EM-derived bonus, here (200 + 100) x 0.1 = 30 against the
  // base list's 20.
  const auto row = analysisRow(s, AnalysisStat::em, kAtk100, atEM, Element::dendro, AttackType::skill);
  // 1.3 / 1.2 and 1.223 / 1.2.
  EXPECT_EQ(row.first.gainText, "+8.3%");
  EXPECT_EQ(row.second->gainText, "+1.9%");
  // Another character's EM row keeps the caller's list in both calls.
  s.character = "nahida";
  EXPECT_EQ(
      analysisRow(s, AnalysisStat::em, kAtk100, atEM, Element::dendro, AttackType::skill).first.gainText,
      "+0.0%");
}

// The gain keeps its own sign: a loss reads "-3.5%", never "+-3.5%"; a loss too small to show reads
// as no change; no gain at all reads "n/a".
TEST(AnalysisRows, GainTextCarriesTheNumbersOwnSign) {
  // Gains print with one decimal and their own sign. A loss that rounds to zero prints as "+0.0%",
  // and a missing gain prints " n/a" with a leading space.
  const struct {
    std::optional<double> gain;
    const char* text;
  } kCases[] = {
      {7.44, "+7.4%"},  {0.0, "+0.0%"},  {-3.5, "-3.5%"},
      {-0.04, "+0.0%"}, {0.05, "+0.1%"}, {std::nullopt, " n/a"},
  };
  for (const auto& c : kCases) {
    // The -999 only labels the nullopt case in a failure message.
    EXPECT_EQ(analysisGainText(c.gain), c.text) << (c.gain ? *c.gain : -999);
  }
}
