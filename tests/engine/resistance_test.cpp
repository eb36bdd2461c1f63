/*
 * Checks two resistance helpers against tables of cases. enemyresvtores turns an enemy resistance
 * value into a damage multiplier. clampedDefReduction limits the DEF reduction total to the range
 * 0 to 100 and leaves the stored field as it was. SCOPED_TRACE names the row that fails.
 */
#include "engine/resistance.h"

#include <gtest/gtest.h>

#include "engine/calcstate.h"

using namespace vc;

TEST(EnemyResToMultiplier, BandsMeetAtTheirThresholds) {
  struct Case {
    const char* name;
    int res;
    double mult;
  };
  // Below 0, half the value is added (-50 gives 1.25). From 0 to 75 the multiplier is 1 - res/100.
  // Above 75 it is 1/(1 + 4 × res/100), so 110 gives 1/5.4. At 800 or more it is 0.
  const Case kCases[] = {
      {"negative takes half as extra", -50, 1.25},
      {"odd negative keeps the half", -1, 1.005},
      {"zero", 0, 1.0},
      {"default enemy", 10, 0.9},
      {"last linear", 75, 0.25},
      {"first hyperbolic", 76, 1.0 / 4.04},
      {"above 100", 110, 1.0 / 5.4},
      {"last before immune", 799, 1.0 / 32.96},
      {"immune threshold", 800, 0.0},
      {"immune table value", 999, 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(enemyresvtores(c.res), c.mult);
  }
}

TEST(ClampedDefReduction, BoundsTheTotalButNotTheStoredValue) {
  struct Case {
    const char* name;
    int total;
    double used;
  };
  const Case kCases[] = {
      {"none", 0, 0.0},
      {"partial", 45, 45.0},
      {"full", 100, 100.0},
      {"ayaka c4 and nahida c2 on top of 100", 160, 100.0},
      {"negative input", -10, 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    s.enemydefdebuff = c.total;
    EXPECT_DOUBLE_EQ(clampedDefReduction(s), c.used);
    EXPECT_EQ(s.enemydefdebuff, c.total);
  }
}
