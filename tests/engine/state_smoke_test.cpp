/*
 * Minimal check that a default-constructed CalcState starts on ganyu at level 80.
 */
#include <gtest/gtest.h>

#include "engine/calcstate.h"

TEST(CalcState, StartsOnDefaultCharacter) {
  CalcState s;
  EXPECT_EQ(s.character, "ganyu");
  EXPECT_EQ(s.level, 80);
}
