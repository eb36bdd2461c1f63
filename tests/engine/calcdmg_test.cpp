// The damage formula on the plain state: one 100 % ATK hit deals 1000 x 0.5 x 0.9 = 450 without a crit.
#include "engine/calcdmg.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/calcstate.h"
#include "support/plain_state.h"

using namespace vc;

namespace {

// Prices 100 % of the plain state's ATK. The plain state has ATK 1000, base ATK 500, DEF 800, HP
// 20000, EM 200, CRIT Rate 50 and CRIT DMG 100. The expected values below are traced from these
// figures.
const HitList kAtk100 = {BaseSectionItem(100, "allatk")};
// 0.5 comes from equal character and enemy levels, and 0.9 from a 10 % resistance. Most
// expectations below are written as raw damage × kK × crit factor. For example, a crit on 1000 ATK
// is 1000 × 0.45 × 2 = 900.
constexpr double kK = 0.45;  // DEF multiplier x RES multiplier of the plain state

using StateSetup = std::function<void(CalcState&)>;
using HitRun = std::function<double(const CalcState&)>;

// Wraps calcDMG so that a table row can hold its inputs before a state exists. Capturing by value
// keeps the hit and bonus lists alive after the temporary arguments in the table row are gone. The
// loop calls the lambda only after the row's setup has changed the state.
HitRun dmg(HitList hits, BonusList bonuses, Element e, AttackType t, CritMode m, DamageOptions o = {}) {
  return [=](const CalcState& s) { return calcDMG(s, hits, bonuses, e, t, m, o); };
}
// Shorthand for the common row: one 100 % ATK hit and no extra bonus list.
HitRun atk100(Element e, AttackType t, CritMode m, DamageOptions o = {}) {
  return dmg(kAtk100, {}, e, t, m, o);
}

// Setup for rows that test the plain state unchanged.
const StateSetup kNone = [](CalcState&) {};

// Short aliases keep each table row near one line. kOther is used where a row must not pick up any
// attack-type DMG bonus, as the "other takes no attack-type bonus" row shows.
constexpr auto P = Element::physical;
constexpr auto kCryo = Element::cryo;
constexpr auto kNormal = AttackType::normal;
constexpr auto kCharged = AttackType::charged;
constexpr auto kOther = AttackType::other;
// nc never crits, c always crits (× (1 + CD)), and exp averages the two (× (1 + CD × CR)). With CD
// 100 and CR 50, these give 450, 900 and 675.
constexpr auto NC = CritMode::nc;
constexpr auto EXP = CritMode::exp;
constexpr auto C = CritMode::c;

}  // namespace

// Each row is priced on its own fresh plain state. The rows cover crit modes, hit and bonus lists,
// bonus strings, flat additions, and the DEF and RES multipliers.
TEST(CalcDMG, EdgeCases) {
  // name labels a failure, setup changes the state before pricing, and run returns the number
  // compared with expected. Some rows use run to call a helper directly, ignoring the state.
  struct Case {
    const char* name;
    StateSetup setup;
    HitRun run;
    double expected;
  };
  // Example row: "exp with alonebonusCR 20" raises CR from 50 to 70, giving 450 × (1 + 1.0 × 0.7)
  // = 450 × 1.7. By contrast, alonebonusCD 50 under exp gives 1 + 1.5 × 0.5 = 1.75. cd78 under exp
  // gives 1 + 1.078 × 0.5 = 1.539, the same factor as cr39's 1 + 1.0 × 0.539.
  const Case kCases[] = {
      // Crit modes.
      {"nc plain", kNone, atk100(P, kOther, NC), 450},
      {"c: 1 + CD", kNone, atk100(P, kOther, C), 900},
      {"exp: 1 + CD x CR", kNone, atk100(P, kOther, EXP), 675},
      {"exp: CR 130 clamps to 100", [](CalcState& s) { s.allCRpercent = 130; }, atk100(P, kOther, EXP), 900},
      {"exp: CR -20 clamps to 0", [](CalcState& s) { s.allCRpercent = -20; }, atk100(P, kOther, EXP), 450},
      {"exp: CR 95 + cr10 clamps to 100", [](CalcState& s) { s.allCRpercent = 95; },
       atk100(P, kOther, EXP, {.bonusstring = BonusString::cr10}), 900},
      {"nc ignores crit, alone bonuses, Mika, The Catch and crit strings",
       [](CalcState& s) {
         // Both the Mika and The Catch bonuses are live here, yet the hit stays at 450, because
         // the non-crit mode applies no crit term at all.
         s.mikac6On = true;
         // Under exp, "catch" alone adds CRIT Rate to burst hits. Because the mode here is nc,
         // that bonus has no effect.
         s.weapon = "catch";
       },
       atk100(P, AttackType::burst, NC, {.alonebonusCD = 50, .alonebonusCR = 20, .bonusstring = BonusString::cd10}),
       450},
      {"c with cd10 equals c", kNone, atk100(P, kOther, C, {.bonusstring = BonusString::cd10}), 900},
      {"c with cr10 equals c", kNone, atk100(P, kOther, C, {.bonusstring = BonusString::cr10}), 900},
      {"c with alonebonusCD 50", kNone, atk100(P, kOther, C, {.alonebonusCD = 50}), 450 * 2.5},
      {"c ignores alonebonusCR", kNone, atk100(P, kOther, C, {.alonebonusCR = 20}), 900},
      {"exp with alonebonusCR 20", kNone, atk100(P, kOther, EXP, {.alonebonusCR = 20}), 450 * 1.7},
      {"exp with alonebonusCD 50", kNone, atk100(P, kOther, EXP, {.alonebonusCD = 50}), 450 * 1.75},
      {"exp cr10", kNone, atk100(P, kOther, EXP, {.bonusstring = BonusString::cr10}), 450 * 1.6},
      {"exp cr39", kNone, atk100(P, kOther, EXP, {.bonusstring = BonusString::cr39}), 450 * 1.539},
      {"exp cd10", kNone, atk100(P, kOther, EXP, {.bonusstring = BonusString::cd10}), 450 * 1.55},
      {"exp cd78", kNone, atk100(P, kOther, EXP, {.bonusstring = BonusString::cd78}), 450 * 1.539},
      // Mika's CRIT DMG is Physical only; The Catch's CRIT Rate is burst only.
      {"Mika c6: physical c gets +60 CRIT DMG", [](CalcState& s) { s.mikac6On = true; }, atk100(P, kOther, C),
       450 * 2.6},
      {"Mika c6: physical exp", [](CalcState& s) { s.mikac6On = true; }, atk100(P, kOther, EXP), 450 * 1.8},
      {"Mika c6: a cryo hit keeps its CRIT DMG", [](CalcState& s) { s.mikac6On = true; }, atk100(kCryo, kOther, C),
       900},
      {"The Catch R1: burst exp +6 CRIT Rate", [](CalcState& s) { s.weapon = "catch"; },
       atk100(P, AttackType::burst, EXP), 450 * 1.56},
      {"The Catch R5: burst exp +12 CRIT Rate",
       [](CalcState& s) {
         // At R5, The Catch adds 12 CRIT Rate to a burst, taking CR from 50 to 62 and the exp
         // factor to 1.62. At R1 it adds 6, giving 1.56.
         s.weapon = "catch";
         s.weaponref = 5;
       },
       atk100(P, AttackType::burst, EXP), 450 * 1.62},
      {"The Catch: a skill gets nothing", [](CalcState& s) { s.weapon = "catch"; },
       atk100(P, AttackType::skill, EXP), 675},
      // Echo: normal attacks only, by crit mode, on the unraised ATK.
      {"Echo nc adds nothing", [](CalcState& s) { s.echo4On = true; }, atk100(P, kNormal, NC), 450},
      {"Echo exp adds 35.28 % ATK", [](CalcState& s) { s.echo4On = true; }, atk100(P, kNormal, EXP),
       1352.8 * kK * 1.5},
      {"Echo c adds 70 % ATK", [](CalcState& s) { s.echo4On = true; }, atk100(P, kNormal, C), 1700 * kK * 2},
      {"Echo keeps the unraised ATK with atk10", [](CalcState& s) { s.echo4On = true; },
       atk100(P, kNormal, C, {.bonusstring = BonusString::atk10}), (1050 + 700) * kK * 2},
      {"Echo: a charged hit gets nothing", [](CalcState& s) { s.echo4On = true; }, atk100(P, kCharged, C), 900},
      // Hit lists and extra bonus lists.
      {"empty hit list", kNone, dmg({}, {}, P, kOther, C), 0},
      {"only entry absent", kNone, dmg({std::nullopt}, {}, P, kOther, C), 0},
      {"absent entries skipped, others summed", kNone,
       dmg({std::nullopt, BaseSectionItem(100, "allatk"), std::nullopt, BaseSectionItem(50.0, "allatk")}, {}, P,
           kOther, NC),
       1500 * kK},
      {"empty hit list keeps flat additions", [](CalcState& s) { s.echo4On = true; },
       dmg({}, {}, P, kNormal, C), 700 * kK * 2},
      {"alldef part", kNone, dmg({BaseSectionItem(100, "alldef")}, {}, P, kOther, NC), 800 * kK},
      {"allHP part", kNone, dmg({BaseSectionItem(10, "allHP")}, {}, P, kOther, NC), 2000 * kK},
      {"allEM part", kNone, dmg({BaseSectionItem(100, "allEM")}, {}, P, kOther, NC), 200 * kK},
      {"fix part is a flat amount", kNone, dmg({BaseSectionItem(500, "fix")}, {}, P, kOther, NC), 500 * kK},
      {"unknown type word adds nothing", kNone, dmg({BaseSectionItem(100, "basicatk")}, {}, P, kOther, NC), 0},
      {"ATK and EM parts add up", kNone,
       dmg({BaseSectionItem(100, "allatk"), BaseSectionItem(200, "allEM")}, {}, P, kOther, NC), 1400 * kK},
      {"extra bonus list of absent entries", kNone, dmg(kAtk100, {std::nullopt, std::nullopt}, P, kOther, NC), 450},
      {"extra bonus [0]", kNone, dmg(kAtk100, {0.0}, P, kOther, NC), 450},
      {"extra bonuses 20, absent, 30", kNone, dmg(kAtk100, {20.0, std::nullopt, 30.0}, P, kOther, NC), 450 * 1.5},
      // Damage-bonus sum: element + attack type + every hit + extras.
      {"bonus sum",
       [](CalcState& s) {
         // All three bonuses add into one sum: 46.6 (Cryo, from the element) + 20 (from the
         // charged attack type) + 10 (for every hit) = 76.6, so the multiplier is 1.766.
         s.allCryoDMGpercent = 46.6;
         s.allchargedatkDMGpercent = 20;
         s.allDMGpercent = 10;
       },
       atk100(kCryo, kCharged, NC), 450 * 1.766},
      {"other takes no attack-type bonus", [](CalcState& s) { s.allnormalatkDMGpercent = 50; },
       atk100(P, kOther, NC), 450},
      {"dmg10 adds 0.1", kNone, atk100(P, kOther, NC, {.bonusstring = BonusString::dmg10}), 450 * 1.1},
      // Bonus strings that raise ATK and EM act on their own hit parts only.
      {"atk10 raises ATK parts by 10 % of base ATK", kNone,
       atk100(P, kOther, NC, {.bonusstring = BonusString::atk10}), 1050 * kK},
      {"atk58 raises ATK parts by 5.8 % of base ATK", kNone,
       atk100(P, kOther, NC, {.bonusstring = BonusString::atk58}), 1029 * kK},
      {"atk10 leaves an HP hit alone", kNone,
       dmg({BaseSectionItem(10, "allHP")}, {}, P, kOther, NC, {.bonusstring = BonusString::atk10}), 2000 * kK},
      {"em100 raises EM parts", kNone,
       dmg({BaseSectionItem(100, "allEM")}, {}, P, kOther, NC, {.bonusstring = BonusString::em100}), 300 * kK},
      {"em23 raises EM parts", kNone,
       dmg({BaseSectionItem(100, "allEM")}, {}, P, kOther, NC, {.bonusstring = BonusString::em23}), 223 * kK},
      {"em100 leaves ATK parts alone", kNone, atk100(P, kOther, NC, {.bonusstring = BonusString::em100}), 450},
      // Aggravate and spread, with their EM variants and ignorereaction.
      {"aggravate on electro", [](CalcState& s) { s.aggravateflatdmg = 1000; },
       atk100(Element::electro, kOther, NC), 2000 * kK},
      {"aggravate em100 variant",
       [](CalcState& s) {
         // With em100, the em100 flat value replaces the plain aggravate value, so the hit is 1000
         // + 1200 rather than 1000 + 1000.
         s.aggravateflatdmg = 1000;
         s.aggravateflatdmgem100 = 1200;
       },
       atk100(Element::electro, kOther, NC, {.bonusstring = BonusString::em100}), 2200 * kK},
      {"aggravate em23 variant",
       [](CalcState& s) {
         // Likewise, em23 selects its own flat value: 1000 + 1050 = 2050.
         s.aggravateflatdmg = 1000;
         s.aggravateflatdmgem23 = 1050;
       },
       atk100(Element::electro, kOther, NC, {.bonusstring = BonusString::em23}), 2050 * kK},
      {"aggravate skipped with ignorereaction", [](CalcState& s) { s.aggravateflatdmg = 1000; },
       atk100(Element::electro, kOther, NC, {.ignorereaction = true}), 450},
      {"aggravate does not reach a dendro hit", [](CalcState& s) { s.aggravateflatdmg = 1000; },
       atk100(Element::dendro, kOther, NC), 450},
      {"spread on dendro", [](CalcState& s) { s.spreadflatdmg = 800; }, atk100(Element::dendro, kOther, NC),
       1800 * kK},
      {"spread em100 variant", [](CalcState& s) { s.spreadflatdmgem100 = 900; },
       atk100(Element::dendro, kOther, NC, {.bonusstring = BonusString::em100}), 1900 * kK},
      {"spread skipped with ignorereaction", [](CalcState& s) { s.spreadflatdmg = 800; },
       atk100(Element::dendro, kOther, NC, {.ignorereaction = true}), 450},
      // Party flat additions.
      {"Shenhe press: 2700 x 73.05 % on cryo", [](CalcState& s) { s.shenheepressOn = true; },
       atk100(kCryo, kOther, NC), (1000 + 1972.35) * kK},
      {"Shenhe hold", [](CalcState& s) { s.shenheeholdOn = true; }, atk100(kCryo, kOther, NC),
       (1000 + 1972.35) * kK},
      {"Shenhe ignores ignorereaction", [](CalcState& s) { s.shenheepressOn = true; },
       atk100(kCryo, kOther, NC, {.ignorereaction = true}), (1000 + 1972.35) * kK},
      {"Shenhe: not on a physical hit", [](CalcState& s) { s.shenheepressOn = true; }, atk100(P, kOther, NC), 450},
      {"Faruzan talent: 761 x 32 % on anemo", [](CalcState& s) { s.faruzantalentOn = true; },
       atk100(Element::anemo, kOther, NC), (1000 + 243.52) * kK},
      {"Yun Jin: 2000 x (51.46 + 7.5) % on normal", [](CalcState& s) { s.yunjinqOn = true; },
       atk100(P, kNormal, NC), (1000 + 1179.2) * kK},
      {"Yun Jin: not on charged", [](CalcState& s) { s.yunjinqOn = true; }, atk100(P, kCharged, NC), 450},
      // Weapon flat additions.
      {"Redhorn R1 normal: 40 % DEF", [](CalcState& s) { s.weapon = "redhorn"; }, atk100(P, kNormal, NC),
       1320 * kK},
      {"Redhorn R5 charged: 80 % DEF",
       [](CalcState& s) {
         // At R5, Redhorn adds 80 % of DEF 800, giving 1000 + 640 = 1640. At R1 it adds 40 %,
         // giving 1320. The addition reaches both normal and charged hits, but not plunge hits.
         s.weapon = "redhorn";
         s.weaponref = 5;
       },
       atk100(P, kCharged, NC), 1640 * kK},
      {"Redhorn: not on plunge", [](CalcState& s) { s.weapon = "redhorn"; }, atk100(P, AttackType::plunge, NC), 450},
      {"Moonglow R1 normal: 1 % HP", [](CalcState& s) { s.weapon = "moonglow"; }, atk100(P, kNormal, NC),
       1200 * kK},
      {"Foliar skill: 120 % EM",
       [](CalcState& s) {
         // The Foliar addition needs both the weapon and the passive switch. It adds 120 % of EM:
         // 120 % of 200 = 240. Under em100, EM is raised to 300 first, so the addition becomes
         // 360, giving 1360.
         s.weapon = "foliar";
         s.foliarpassive2On = true;
       },
       atk100(P, AttackType::skill, NC), 1240 * kK},
      {"Foliar with em100",
       [](CalcState& s) {
         s.weapon = "foliar";
         s.foliarpassive2On = true;
       },
       atk100(P, kNormal, NC, {.bonusstring = BonusString::em100}), 1360 * kK},
      {"Foliar passive off", [](CalcState& s) { s.weapon = "foliar"; }, atk100(P, kNormal, NC), 450},
      {"Hunter charged: 160 % EM",
       [](CalcState& s) {
         // Hunter adds 160 % of EM to charged hits: 160 % of 200 = 320. With em23, EM becomes 223
         // and the addition becomes 356.8.
         s.weapon = "hunter";
         s.hunterpassive2On = true;
       },
       atk100(P, kCharged, NC), 1320 * kK},
      {"Hunter with em23: 223 x 160 %",
       [](CalcState& s) {
         s.weapon = "hunter";
         s.hunterpassive2On = true;
       },
       atk100(P, kCharged, NC, {.bonusstring = BonusString::em23}), (1000 + 356.8) * kK},
      // DEF multiplier.
      {"DEF: level 80 vs 80 is also 0.5",
       [](CalcState& s) {
         // The DEF multiplier expectations follow (level + 100) / ((enemy level + 100) × (1 −
         // reduction) × (1 − ignore) + level + 100). For level 80 against 80, this is 180 / (180 +
         // 180) = 0.5.
         s.level = 80;
         s.enemylv = 80;
       },
       atk100(P, kOther, NC), 450},
      {"DEF: character level 90 against enemy level 100",
       [](CalcState& s) {
         // Level 90 against enemy level 100 gives 190 / (200 + 190), just under 0.487.
         s.level = 90;
         s.enemylv = 100;
       },
       atk100(P, kOther, NC), 1000 * 190.0 / (200 + 190) * 0.9},
      {"DEF: character level 20 against enemy level 90, reduction 50",
       [](CalcState& s) {
         // A 50 % reduction halves the enemy term: 120 / (0.5 × 190 + 120) ≈ 0.558.
         s.level = 20;
         s.enemylv = 90;
         s.enemydefdebuff = 50;
       },
       atk100(P, kOther, NC), 1000 * 120.0 / (0.5 * 190 + 120) * 0.9},
      {"DEF: ignoreDef 100 gives 1", kNone, atk100(P, kOther, NC, {.ignoreDef = 100}), 900},
      {"DEF: ignoreDef 60", kNone, atk100(P, kOther, NC, {.ignoreDef = 60}), 1000 * 190.0 / (0.4 * 190 + 190) * 0.9},
      {"DEF: reduction 100 gives 1", [](CalcState& s) { s.enemydefdebuff = 100; }, atk100(P, kOther, NC), 900},
      {"DEF: reduction 50", [](CalcState& s) { s.enemydefdebuff = 50; }, atk100(P, kOther, NC),
       1000 * 190.0 / 285 * 0.9},
      {"DEF: reduction 160 counts as 100", [](CalcState& s) { s.enemydefdebuff = 160; }, atk100(P, kOther, NC),
       900},
      {"DEF: reduction 160, level 1 vs 100 stays positive",
       [](CalcState& s) {
         // A reduction above 100 is held at 100, so the enemy term is 0 and the multiplier is 1.
         // Without that cap, the term would be 200 × (1 − 1.6) = −120, making the divisor −120 +
         // 101 = −19 and the damage negative.
         s.enemydefdebuff = 160;
         s.level = 1;
         s.enemylv = 100;
       },
       atk100(P, kOther, NC), 900},
      {"DEF: reduction 30 and ignoreDef 60 multiply",
       [](CalcState& s) { s.enemydefdebuff = 30; }, atk100(P, kOther, NC, {.ignoreDef = 60}),
       1000 * 190.0 / (0.7 * 190 * 0.4 + 190) * 0.9},
      // RES multiplier by element and the rule that makes it.
      {"RES: each element reads its own multiplier", [](CalcState& s) { s.enemygeoresmult = 0.25; },
       atk100(Element::geo, kOther, NC), 1000 * 0.5 * 0.25},
      {"RES: immune enemy", [](CalcState& s) { s.enemycryoresmult = enemyresvtores(800); },
       atk100(kCryo, kOther, C), 0},
      {"enemyresvtores 10", kNone, [](const CalcState&) { return enemyresvtores(10); }, 0.9},
      {"enemyresvtores 0", kNone, [](const CalcState&) { return enemyresvtores(0); }, 1.0},
      {"enemyresvtores 75", kNone, [](const CalcState&) { return enemyresvtores(75); }, 0.25},
      {"enemyresvtores 76", kNone, [](const CalcState&) { return enemyresvtores(76); }, 1 / 4.04},
      {"enemyresvtores 799", kNone, [](const CalcState&) { return enemyresvtores(799); }, 1 / 32.96},
      {"enemyresvtores 800", kNone, [](const CalcState&) { return enemyresvtores(800); }, 0.0},
      {"enemyresvtores 999", kNone, [](const CalcState&) { return enemyresvtores(999); }, 0.0},
      {"enemyresvtores -20", kNone, [](const CalcState&) { return enemyresvtores(-20); }, 1.1},
      {"enemyresvtores -1", kNone, [](const CalcState&) { return enemyresvtores(-1); }, 1.005},
      // Bonus strings by their text.
      {"bonus string \"\"", kNone,
       [](const CalcState&) { return double(bonusStringFromText("") == BonusString::none); }, 1},
      {"bonus string \"cd78\"", kNone,
       [](const CalcState&) { return double(bonusStringFromText("cd78") == BonusString::cd78); }, 1},
      {"unknown bonus string", kNone,
       [](const CalcState&) { return double(bonusStringFromText("atk20").has_value()); }, 0},
  };
  // A fresh plainState for every row keeps one row's setup from leaking into the next.
  for (const auto& c : kCases) {
    // SCOPED_TRACE attaches the row name to any failure reported in this iteration.
    SCOPED_TRACE(c.name);
    CalcState s = plainState();
    c.setup(s);
    // EXPECT_DOUBLE_EQ allows a few ULPs of rounding, so the expressions such as 450 * 1.766 need
    // not match bit for bit.
    EXPECT_DOUBLE_EQ(c.run(s), c.expected);
  }
}

// A ratio given as an int and the same ratio given as a double must build equal parts, and the
// ratio must read back as a double.
TEST(CalcDMG, IntegerAndRealRatiosAreTheSamePart) {
  EXPECT_EQ(BaseSectionItem(100, "allatk"), BaseSectionItem(100.0, "allatk"));
  EXPECT_EQ(BaseSectionItem(100, "allatk").ratio(), 100.0);
}

// Each word produced for a value must parse back to that value. The bonus string "" stands for the
// none value.
TEST(CalcDMG, EveryWordRoundTrips) {
  for (Element e : kElements) EXPECT_EQ(elementFromWord(elementWord(e)), e);
  for (CritMode m : kCritModes) EXPECT_EQ(critModeFromWord(critModeWord(m)), m);
  // The attack-type words are listed by hand, so each must both parse and print back exactly as
  // written.
  for (const char* w : {"normal", "charged", "plunge", "skill", "burst", "other"}) {
    ASSERT_TRUE(attackTypeFromWord(w));
    EXPECT_EQ(attackTypeWord(*attackTypeFromWord(w)), w);
  }
  for (const char* w : {"", "atk10", "atk58", "cr10", "cr39", "cd10", "cd78", "em100", "em23", "dmg10"}) {
    ASSERT_TRUE(bonusStringFromText(w));
    EXPECT_EQ(bonusStringText(*bonusStringFromText(w)), w);
  }
  // Words outside the vocabulary give an empty optional rather than a default value.
  EXPECT_FALSE(elementFromWord("diy"));
  EXPECT_FALSE(critModeFromWord("crit"));
  EXPECT_EQ(critModeLabel(CritMode::exp), "Expectation");
}

// The multiplier fields are stored as percentages. Vaporize on a hydro hit gives 2 × 1.2 = 2.4,
// and on a pyro hit 1.5 × 1.2 = 1.8. Melt on pyro gives 2 × 1.1 = 2.2, and on cryo 1.5 × 1.1 =
// 1.65. An element that does not trigger the reaction gets no factor.
TEST(ReactionFactor, ByReactionAndElement) {
  CalcState s;
  s.vaporizemultiplier = 120;
  s.meltmultiplier = 110;
  EXPECT_DOUBLE_EQ(*reactionFactor(s, Reaction::vaporize, Element::hydro), 2.4);
  EXPECT_DOUBLE_EQ(*reactionFactor(s, Reaction::vaporize, Element::pyro), 1.8);
  EXPECT_DOUBLE_EQ(*reactionFactor(s, Reaction::melt, Element::pyro), 2.2);
  EXPECT_DOUBLE_EQ(*reactionFactor(s, Reaction::melt, Element::cryo), 1.65);
  EXPECT_FALSE(reactionFactor(s, Reaction::melt, Element::hydro));
  EXPECT_FALSE(reactionFactor(s, Reaction::vaporize, Element::cryo));
}

// The all-modes form and a pricer shared by several hits answer exactly what single calls would,
// also where a mode changes the base (the echo set's normal-attack addition) and where a hit's own
// options change the crit terms.
TEST(CalcDMG, EveryModeMatchesEachMode) {
  // The setups are the plain state, the echo set alone, and the echo set with Mika, a CRIT Rate of
  // 130 that must clamp to 100, and a non-round CD of 88.8.
  const StateSetup setups[] = {
      kNone,
      [](CalcState& s) { s.echo4On = true; },
      [](CalcState& s) {
        s.echo4On = true;
        s.mikac6On = true;
        s.allCRpercent = 130;
        s.allCDpercent = 88.8;
      },
  };
  // This hit list mixes an ATK part, an absent entry, an HP part and a flat part, so skipping and
  // summing are both exercised.
  const HitList hits = {BaseSectionItem(123.4, "allatk"), std::nullopt, BaseSectionItem(31, "allHP"),
                        BaseSectionItem(1000, "fix")};
  const BonusList bonuses = {15.0, std::nullopt};
  // The second options entry changes both crit terms and adds cr39, so the modes differ by more
  // than the state's own crit values.
  const DamageOptions options[] = {{},
                                   {.alonebonusCD = 20, .alonebonusCR = 7, .bonusstring = BonusString::cr39}};
  for (const StateSetup& setup : setups) {
    CalcState s = plainState();
    setup(s);
    // These loops step through the enum values as integers from 0 to physical and from 0 to other.
    // They rely on those enumerators being the last, with no gaps before them.
    for (int e = 0; e <= static_cast<int>(Element::physical); ++e) {
      for (int t = 0; t <= static_cast<int>(AttackType::other); ++t) {
        for (const DamageOptions& o : options) {
          const auto el = static_cast<Element>(e);
          const auto at = static_cast<AttackType>(t);
          const CritModeDamage d = calcDMGEveryMode(s, hits, bonuses, el, at, o);
          // EXPECT_EQ demands bit-identical doubles, so the all-modes form must reach each result
          // through the same arithmetic as a single calcDMG call.
          EXPECT_EQ(d.noncrit, calcDMG(s, hits, bonuses, el, at, NC, o)) << e << " " << t;
          EXPECT_EQ(d.exp, calcDMG(s, hits, bonuses, el, at, EXP, o)) << e << " " << t;
          EXPECT_EQ(d.crit, calcDMG(s, hits, bonuses, el, at, C, o)) << e << " " << t;
          // One pricer, then hits with other parts and bonuses (as the weapon extra hits use it).
          const HitPricer pricer(s, el, at, o);
          const HitList other = {BaseSectionItem(55.5, "alldef")};
          // A negative extra bonus checks that the bonus list can lower the multiplier and still
          // agree with calcDMG.
          const BonusList cut = {-9.0};
          EXPECT_EQ(pricer.everyMode(hits, bonuses).exp, d.exp);
          EXPECT_EQ(pricer.everyMode(other, cut).crit, calcDMG(s, other, cut, el, at, C, o));
          EXPECT_EQ(pricer.damage(other, {}, EXP), calcDMG(s, other, {}, el, at, EXP, o));
        }
      }
    }
  }
}
