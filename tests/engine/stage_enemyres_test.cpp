// Enemy resistance after reductions and the multipliers the pass derives from it.
#include <gtest/gtest.h>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"

using namespace vc;

namespace {

// Pairs an element's integer resistance with the multiplier the stage derives from it, so one
// entry checks both.
struct ResPair {
  int CalcState::*res;
  double CalcState::*mult;
};
// The order fixes the indexes the cases use: 0 physical, 1 pyro, 2 hydro, 3 dendro, 4 electro, 5
// anemo, 6 cryo, 7 geo.
constexpr ResPair kAllElements[] = {
    {&CalcState::enemyphysicalres, &CalcState::enemyphysicalresmult},
    {&CalcState::enemypyrores, &CalcState::enemypyroresmult},
    {&CalcState::enemyhydrores, &CalcState::enemyhydroresmult},
    {&CalcState::enemydendrores, &CalcState::enemydendroresmult},
    {&CalcState::enemyelectrores, &CalcState::enemyelectroresmult},
    {&CalcState::enemyanemores, &CalcState::enemyanemoresmult},
    {&CalcState::enemycryores, &CalcState::enemycryoresmult},
    {&CalcState::enemygeores, &CalcState::enemygeoresmult},
};

}  // namespace

// The default enemy has 10 everywhere, so each multiplier is 1 − 10/100 = 0.9.
TEST(EnemyResistance, DefaultEnemyEveryElementAtTen) {
  CalcState s;
  stageEnemyResistance(s);
  for (const auto& e : kAllElements) {
    EXPECT_EQ(s.*e.res, 10);
    EXPECT_DOUBLE_EQ(s.*e.mult, 0.9);
  }
}

// The cases cover three bands: from 0 to 75 the multiplier is 1 − r/100 (75 gives 0.25), below 0
// it is 1 − r/200 (−50 gives 1.25), above 75 it is 1/(1 + 4r/100) (76 gives 1/4.04); the immune
// value 979 gives 0.
TEST(EnemyResistance, ReductionsAndBands) {
  struct Case {
    const char* name;
    void (*setup)(CalcState&);
    ResPair element;
    int res;
    double mult;
  };
  // Enemy 2 starts Physical at 70: superconduct takes it to 30, and a manual shred of −5 raises it
  // to 75. Eula, jean, ganyu and xiangling shreds count only while that character is selected, and
  // ganyu is the default; deepwood worn and from a party member counts once, −30 to −20.
  const Case kCases[] = {
      {"ruin guard with superconduct", [](CalcState& s) { s.enemytype = 2, s.superconductOn = true; },
       kAllElements[0], 30, 0.7},
      {"zhongli and viridescent on pyro", [](CalcState& s) { s.zhonglieOn = true, s.vsetOn = true; },
       kAllElements[1], -50, 1.25},
      {"immune slime with zhongli stays immune", [](CalcState& s) { s.enemytype = 5, s.zhonglieOn = true; },
       kAllElements[1], 979, 0.0},
      {"immune slime with every pyro shred reaches the hyperbolic band",
       [](CalcState& s) {
         // With every Pyro shred on, 979 drops to 799, above 75, so the multiplier is 1/(1 + 4 ×
         // 7.99) = 1/32.96.
         s.enemytype = 5, s.zhonglieOn = true, s.vsetOn = true, s.character = "xiangling",
         s.manualresdebuffOn = true, s.manualresdebuff = 125;
       },
       kAllElements[1], 799, 1.0 / 32.96},
      {"manual shred to 75",
       [](CalcState& s) { s.enemytype = 2, s.manualresdebuffOn = true, s.manualresdebuff = -5; },
       kAllElements[0], 75, 0.25},
      {"manual shred to 76",
       [](CalcState& s) { s.enemytype = 2, s.manualresdebuffOn = true, s.manualresdebuff = -6; },
       kAllElements[0], 76, 1.0 / 4.04},
      {"shenhe burst at 13 on physical", [](CalcState& s) { s.shenheqOn = true, s.shenheqlv = 13; },
       kAllElements[0], -5, 1.025},
      {"shenhe burst at 13 on cryo", [](CalcState& s) { s.shenheqOn = true, s.shenheqlv = 13; },
       kAllElements[6], -5, 1.025},
      {"shenhe burst leaves pyro", [](CalcState& s) { s.shenheqOn = true, s.shenheqlv = 13; },
       kAllElements[1], 10, 0.9},
      {"eula's icetide is cut to an integer",
       [](CalcState& s) {
         // The decrease is cut to an integer: 23.9 becomes 23, so 10 − 23 = −13 and 1 + 13/200 =
         // 1.065.
         s.character = "eula", s.eulaegrimheart1On = true, s.eulaeicetideresdecrease = 23.9;
       },
       kAllElements[6], -13, 1.065},
      {"eula's grimheart left on after switching away",
       [](CalcState& s) { s.eulaegrimheart1On = true, s.eulaeicetideresdecrease = 23.9; }, kAllElements[6],
       10, 0.9},
      {"jean c4 with jean", [](CalcState& s) { s.character = "jean", s.jeanc4On = true; }, kAllElements[5],
       -30, 1.15},
      {"jean c4 left on after switching away", [](CalcState& s) { s.character = "ganyu", s.jeanc4On = true; },
       kAllElements[5], 10, 0.9},
      {"ganyu c1 with ganyu", [](CalcState& s) { s.ganyuc1On = true; }, kAllElements[6], -5, 1.025},
      {"ganyu c1 left on after switching away",
       [](CalcState& s) { s.character = "ayaka", s.ganyuc1On = true; }, kAllElements[6], 10, 0.9},
      {"xiangling c1 only with xiangling", [](CalcState& s) { s.xianglingc1On = true; }, kAllElements[1], 10,
       0.9},
      {"nilou c2 on dendro", [](CalcState& s) { s.character = "nilou", s.nilouc2On = true; }, kAllElements[3],
       -25, 1.125},
      {"deepwood 4-piece of a party member", [](CalcState& s) { s.deepwood4On = true; }, kAllElements[3], -20,
       1.1},
      {"deepwood 4-piece worn", [](CalcState& s) { s.deepwood4setOn = true; }, kAllElements[3], -20, 1.1},
      {"deepwood worn and by a party member: once",
       [](CalcState& s) { s.deepwood4setOn = s.deepwood4On = true; }, kAllElements[3], -20, 1.1},
      {"geo resonance", [](CalcState& s) { s.geo2On = true; }, kAllElements[7], -10, 1.05},
      {"faruzan burst", [](CalcState& s) { s.faruzanqOn = true; }, kAllElements[5], -20, 1.1},
      {"unknown enemy id falls back to the default enemy", [](CalcState& s) { s.enemytype = 9999; },
       kAllElements[2], 10, 0.9},
  };
  // Fresh default state per case, so only the shreds the case turns on count.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.setup(s);
    stageEnemyResistance(s);
    EXPECT_EQ(s.*c.element.res, c.res);
    EXPECT_DOUBLE_EQ(s.*c.element.mult, c.mult);
  }
}

// A manual shred of 100 takes all eight from 10 to −90, giving 1 + 90/200 = 1.45 each.
TEST(EnemyResistance, ManualShredLowersAllEight) {
  CalcState s;
  s.manualresdebuffOn = true;
  s.manualresdebuff = 100;
  stageEnemyResistance(s);
  for (const auto& e : kAllElements) {
    EXPECT_EQ(s.*e.res, -90);
    EXPECT_DOUBLE_EQ(s.*e.mult, 1.45);
  }
}
