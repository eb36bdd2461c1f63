// Reactions: EM bonuses, multipliers, damages, the Aggravate and Spread additions, and the Baizhu,
// Nilou and flower terms. Each case sets the stats the stage reads and runs the stage alone.
#include <gtest/gtest.h>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"

using namespace vc;

namespace {

// Six distinct multipliers, so a damage computed with another element's multiplier misses its
// expected product.
constexpr double kPhysicalMult = 0.81, kPyroMult = 0.82, kHydroMult = 0.83, kDendroMult = 0.84,
                 kElectroMult = 0.85, kCryoMult = 0.86;

// Level 90 (reaction base 723), no EM, every switch the default build leaves on turned off, and a
// resistance multiplier of its own for each element, so a reaction reading another element's
// multiplier shows.
CalcState quietState() {
  CalcState s;
  s.level = 90;
  s.allEM = 0;
  s.allHP = 20000;
  s.niloudreamydanceOn = false;
  s.enemyphysicalresmult = kPhysicalMult;
  s.enemypyroresmult = kPyroMult;
  s.enemyhydroresmult = kHydroMult;
  s.enemydendroresmult = kDendroMult;
  s.enemyelectroresmult = kElectroMult;
  s.enemycryoresmult = kCryoMult;
  return s;
}

}  // namespace

// At zero EM every multiplier is exactly 100 and each damage is 723 times the reaction's factor
// times the multiplier of the element it deals, for example overloaded 723 × 4 × 0.82.
TEST(Reactions, NoMasteryNoBonus) {
  CalcState s = quietState();
  stageReactions(s);
  EXPECT_DOUBLE_EQ(s.amplifyingembonus, 0.0);
  EXPECT_DOUBLE_EQ(s.transformativeembonus, 0.0);
  EXPECT_DOUBLE_EQ(s.catalyzeembonus, 0.0);
  for (double m :
       {s.aggravatemultiplier, s.spreadmultiplier, s.superconductmultiplier, s.overloadedmultiplier,
        s.bloommultiplier, s.bountifulcoresmultiplier, s.hyperbloommultiplier, s.burgeonmultiplier,
        s.burningmultiplier, s.electrochargedmultiplier, s.shatteredmultiplier, s.vaporizemultiplier,
        s.meltmultiplier, s.swirlmultiplier}) {
    EXPECT_DOUBLE_EQ(m, 100.0);
  }
  struct Case {
    const char* name;
    double value;
    double factor;
    double resMult;  // the multiplier of the element the reaction deals
  };
  // Shattered reads the Physical multiplier and each swirl the element it carries, so the four
  // swirl rows check four different multipliers.
  const Case kDamages[] = {
      {"superconduct", s.superconductdmg, 1, kCryoMult},
      {"overloaded", s.overloadeddmg, 4, kPyroMult},
      {"bloom", s.bloomdmg, 4, kDendroMult},
      {"bountiful cores", s.bountifulcoresdmg, 4, kDendroMult},
      {"hyperbloom", s.hyperbloomdmg, 6, kDendroMult},
      {"burgeon", s.burgeondmg, 6, kDendroMult},
      {"burning", s.burningdmg, 0.5, kPyroMult},
      {"electro-charged", s.electrochargeddmg, 2.4, kElectroMult},
      {"shattered", s.shattereddmg, 3, kPhysicalMult},
      {"swirl hydro", s.swirlhydrodmg, 1.2, kHydroMult},
      {"swirl pyro", s.swirlpyrodmg, 1.2, kPyroMult},
      {"swirl electro", s.swirlelectrodmg, 1.2, kElectroMult},
      {"swirl cryo", s.swirlcryodmg, 1.2, kCryoMult},
  };
  for (const auto& c : kDamages) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(c.value, 723 * c.factor * c.resMult);
  }
  // aggravateOn and spreadOn are off in the default build, so both flat additions stay 0.
  EXPECT_DOUBLE_EQ(s.aggravateflatdmg, 0.0);
  EXPECT_DOUBLE_EQ(s.spreadflatdmgem100, 0.0);
}

// At EM 100 transformative is 1600/2100 = 16 × 100/(100 + 2000) and catalyze 500/1300 = 5 ×
// 100/(100 + 1200); each multiplier is 100 × (1 + its bonus).
TEST(Reactions, MasteryBonusesAtEm100) {
  CalcState s = quietState();
  s.allEM = 100;
  stageReactions(s);
  EXPECT_DOUBLE_EQ(s.amplifyingembonus, 2500.0 / 13500);
  EXPECT_DOUBLE_EQ(s.transformativeembonus, 1600.0 / 2100);
  EXPECT_DOUBLE_EQ(s.catalyzeembonus, 500.0 / 1300);
  EXPECT_DOUBLE_EQ(s.vaporizemultiplier, 100 * (1 + 2500.0 / 13500));
  EXPECT_DOUBLE_EQ(s.swirlmultiplier, 100 * (1 + 1600.0 / 2100));
}

// The flat additions and their "em100"/"em23" variants, which price the same addition with more
// mastery and without the Baizhu term.
TEST(Reactions, AggravateAndSpreadAdditions) {
  struct Case {
    const char* name;
    void (*setup)(CalcState&);
    double CalcState::*field;
    double expected;
  };
  // At EM 0 aggravate adds 1662.9 = 723 × 2.3 and spread 723 × 2.5; em100 scales by 1 + 500/1300
  // and em23 by 1 + 115/1223, that is 5 × 23/(23 + 1200); Thunderbird raises the aggravate factor
  // from 1 to 1.2 but not spread's; a Baizhu teammate at 50000 HP adds 0.4 to the plain value
  // only. aggravateOn off gives 0 even at 800 EM.
  const Case kCases[] = {
      {"aggravate", [](CalcState& s) { s.aggravateOn = true; }, &CalcState::aggravateflatdmg, 1662.9},
      {"aggravate em100", [](CalcState& s) { s.aggravateOn = true; }, &CalcState::aggravateflatdmgem100,
       1662.9 * (1 + 500.0 / 1300)},
      {"aggravate em23", [](CalcState& s) { s.aggravateOn = true; }, &CalcState::aggravateflatdmgem23,
       1662.9 * (1 + 115.0 / 1223)},
      {"aggravate em100 keeps the thunderbird term",
       [](CalcState& s) { s.aggravateOn = true, s.thunderbird4On = true; }, &CalcState::aggravateflatdmgem100,
       1662.9 * (1.2 + 500.0 / 1300)},
      {"aggravate with a baizhu teammate",
       [](CalcState& s) { s.aggravateOn = true, s.allthingsareoftheearthOn = true, s.baizhuhp = 50000; },
       &CalcState::aggravateflatdmg, 1662.9 * 1.4},
      {"aggravate em100 without the baizhu term",
       [](CalcState& s) { s.aggravateOn = true, s.allthingsareoftheearthOn = true, s.baizhuhp = 50000; },
       &CalcState::aggravateflatdmgem100, 1662.9 * (1 + 500.0 / 1300)},
      {"aggravate off at high mastery", [](CalcState& s) { s.allEM = 800; }, &CalcState::aggravateflatdmgem23,
       0},
      {"spread", [](CalcState& s) { s.spreadOn = true; }, &CalcState::spreadflatdmg, 723 * 2.5},
      {"spread ignores thunderbird", [](CalcState& s) { s.spreadOn = true, s.thunderbird4On = true; },
       &CalcState::spreadflatdmgem100, 723 * 2.5 * (1 + 500.0 / 1300)},
      {"spread em23", [](CalcState& s) { s.spreadOn = true; }, &CalcState::spreadflatdmgem23,
       723 * 2.5 * (1 + 115.0 / 1223)},
      {"spread off", [](CalcState& s) { s.aggravateOn = true; }, &CalcState::spreadflatdmg, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = quietState();
    c.setup(s);
    stageReactions(s);
    // An absolute tolerance of 1e-9 rather than ulps, which products like 1662.9 × 1.4 may not
    // meet.
    EXPECT_NEAR(s.*c.field, c.expected, 1e-9);
  }
}

TEST(Reactions, BaizhuNilouAndFlowerTerms) {
  struct Case {
    const char* name;
    void (*setup)(CalcState&);
    double CalcState::*field;
    double expected;
  };
  // Baizhu's term is 0.000008 per HP on catalyze and 0.00002 per HP on bloom reactions, up to
  // 50000 HP: 40000 gives 132 and 180, 49999 gives 1.399992 and 1.99998, 60000 stops at 200.
  // Nilou's term gives 100 at 30000 HP, 280 at 50000 and 500 at 80000, on bountiful cores only.
  // Flower gives bloom 140 at no stacks and hyperbloom 180 at four, not burning.
  const Case kCases[] = {
      {"baizhu own HP 40000, catalyze",
       [](CalcState& s) { s.character = "baizhu", s.allthingsareoftheearthOn = true, s.allHP = 40000; },
       &CalcState::spreadmultiplier, 132},
      {"baizhu own HP 40000, bloom",
       [](CalcState& s) { s.character = "baizhu", s.allthingsareoftheearthOn = true, s.allHP = 40000; },
       &CalcState::bloommultiplier, 180},
      {"baizhu own HP 60000 is capped",
       [](CalcState& s) { s.character = "baizhu", s.allthingsareoftheearthOn = true, s.allHP = 60000; },
       &CalcState::hyperbloommultiplier, 200},
      {"baizhu selected ignores baizhuhp",
       [](CalcState& s) {
         // baizhuhp 10 would give a tiny term; 132 proves the selected Baizhu's own allHP is used.
         s.character = "baizhu", s.allthingsareoftheearthOn = true, s.allHP = 40000, s.baizhuhp = 10;
       },
       &CalcState::aggravatemultiplier, 132},
      {"baizhu's own term stays off his bountiful cores",
       [](CalcState& s) { s.character = "baizhu", s.allthingsareoftheearthOn = true, s.allHP = 60000; },
       &CalcState::bountifulcoresmultiplier, 100},
      {"teammate baizhu 49999, catalyze",
       [](CalcState& s) { s.allthingsareoftheearthOn = true, s.baizhuhp = 49999; },
       &CalcState::spreadmultiplier, 100 * 1.399992},
      {"teammate baizhu 49999, bloom",
       [](CalcState& s) { s.allthingsareoftheearthOn = true, s.baizhuhp = 49999; },
       &CalcState::burgeonmultiplier, 100 * 1.99998},
      {"teammate baizhu on bountiful cores",
       [](CalcState& s) { s.allthingsareoftheearthOn = true, s.baizhuhp = 60000; },
       &CalcState::bountifulcoresmultiplier, 200},
      {"baizhu switch off", [](CalcState& s) { s.baizhuhp = 60000; }, &CalcState::bloommultiplier, 100},
      {"nilou at 30000 HP", [](CalcState& s) { s.niloudreamydanceOn = true, s.allHP = 30000; },
       &CalcState::bountifulcoresmultiplier, 100},
      {"nilou at 50000 HP", [](CalcState& s) { s.niloudreamydanceOn = true, s.allHP = 50000; },
       &CalcState::bountifulcoresmultiplier, 280},
      {"nilou at 80000 HP is capped", [](CalcState& s) { s.niloudreamydanceOn = true, s.allHP = 80000; },
       &CalcState::bountifulcoresmultiplier, 500},
      {"nilou's term only on her cores", [](CalcState& s) { s.niloudreamydanceOn = true, s.allHP = 80000; },
       &CalcState::bloommultiplier, 100},
      {"flower with 0 stacks", [](CalcState& s) { s.flower4On = true, s.flower4stack = 0; },
       &CalcState::bloommultiplier, 140},
      {"flower with 4 stacks", [](CalcState& s) { s.flower4On = true, s.flower4stack = 4; },
       &CalcState::hyperbloommultiplier, 180},
      {"flower never reaches burning", [](CalcState& s) { s.flower4On = true, s.flower4stack = 4; },
       &CalcState::burningmultiplier, 100},
      {"witch on overloaded", [](CalcState& s) { s.witch4On = true; }, &CalcState::overloadedmultiplier, 140},
      {"witch on melt", [](CalcState& s) { s.witch4On = true; }, &CalcState::meltmultiplier, 115},
      {"thunderbird on electro-charged", [](CalcState& s) { s.thunderbird4On = true; },
       &CalcState::electrochargeddmg, 723 * 2.4 * 1.4 * kElectroMult},
      {"thunderbird on aggravate multiplier", [](CalcState& s) { s.thunderbird4On = true; },
       &CalcState::aggravatemultiplier, 120},
      {"shattered takes the physical multiplier", [](CalcState& s) { s.enemyphysicalresmult = 0.7; },
       &CalcState::shattereddmg, 723 * 3 * 0.7},
  };
  // Each case starts from quietState, so only the switch the case sets adds a term.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = quietState();
    c.setup(s);
    stageReactions(s);
    EXPECT_NEAR(s.*c.field, c.expected, 1e-9);
  }
}

// The foam is shown only while its set is on, so its last value survives switching the set off.
TEST(Reactions, SeaDyedFoamKeepsItsLastValue) {
  // The foam is 27000 times the Physical multiplier; after the set goes off the rerun with a
  // multiplier of 0.5 must leave the old value untouched.
  CalcState s = quietState();
  s.oceanhued4On = true;
  stageReactions(s);
  EXPECT_DOUBLE_EQ(s.seadyedfoamdmg, 27000 * kPhysicalMult);
  s.oceanhued4On = false;
  s.enemyphysicalresmult = 0.5;
  stageReactions(s);
  EXPECT_DOUBLE_EQ(s.seadyedfoamdmg, 27000 * kPhysicalMult);
}
