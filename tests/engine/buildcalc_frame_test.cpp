#include <gtest/gtest.h>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"

TEST(BuildCalc, RunsOnDefaultState) {
  CalcState s;
  buildcalc(s);
  EXPECT_EQ(s.character, "ganyu");
}
