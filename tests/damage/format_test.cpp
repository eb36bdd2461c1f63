// One decimal, exact ties away from zero. A tie is judged on the double's exact binary value.
#include "damage/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vc;

TEST(FormatOneDecimal, RoundsAndAlwaysShowsOneDecimal) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  const Case kCases[] = {
      {"whole number keeps its decimal", 1234, "1234.0"},
      {"zero", 0.0, "0.0"},
      {"rounds down below the half", 987.64, "987.6"},
      {"rounds up above the half", 987.66, "987.7"},
      // Exact binary ties: only fractions .25 and .75 are exactly halfway between two tenths.
      {"exact tie .25 rounds up", 0.25, "0.3"},
      {"exact tie .75 rounds up (not to even)", 0.75, "0.8"},
      {"exact tie 1234.25", 1234.25, "1234.3"},
      {"exact tie 2.75", 2.75, "2.8"},
      {"exact tie with a large whole part", 1125899906842624.25, "1125899906842624.3"},
      {"negative exact tie rounds away from zero", -0.25, "-0.3"},
      {"negative exact tie -12.75", -12.75, "-12.8"},
      // Decimal spellings that look like ties but are not, once stored as doubles.
      {"1.05 is stored just above the half", 1.05, "1.1"},
      {"0.15 is stored just below the half", 0.15, "0.1"},
      {"0.35 is stored just below the half", 0.35, "0.3"},
      {"2.675 is not near a tenths tie", 2.675, "2.7"},
      {"1.45 is stored just below the half", 1.45, "1.4"},
      {"one ulp below an exact tie rounds down", std::nextafter(0.25, 0.0), "0.2"},
      {"one ulp above an exact tie rounds up", std::nextafter(0.25, 1.0), "0.3"},
      {"0.96 rounds into the next whole", 0.96, "1.0"},
      {"9.96 carries", 9.96, "10.0"},
      {"negative value keeps its sign", -3176.56, "-3176.6"},
      {"tiny negative rounds to zero without a sign", -0.04, "0.0"},
      {"negative zero", -0.0, "0.0"},
      {"large value", 1e15, "1000000000000000.0"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), "-"},
      {"infinity", std::numeric_limits<double>::infinity(), "-"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatOneDecimal(c.value), c.text);
  }
}
