// Number texts: fixed decimals with exact ties away from zero (a tie is judged on the double's exact
// binary value), and the shortest round-trip text of a real.
#include "damage/format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "damage/damage_column.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

// Each case pairs a double with the exact text formatOneDecimal must return; non-finite inputs
// give "-", and a result that rounds to zero never shows a minus sign.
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
    // SCOPED_TRACE adds the case name to any failure raised in this iteration, so a failing row in
    // the table can be identified.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatOneDecimal(c.value), c.text);
  }
}

// formatFixed writes exactly the requested number of decimals, padding with zeros and omitting the
// point at zero decimals; for example, 0.125 is exactly 1/8, so 0.125 x 100 = 12.5 is a true tie
// and becomes 13, giving "0.13".
TEST(FormatFixed, TiesAwayFromZeroAtEachDecimalCount) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    const char* text;
  };
  // The clamp case shows that a request for 7 decimals yields only two, so 1.23456 becomes "1.23".
  const Case kCases[] = {
      // printf and std::to_chars would give "62", "0.12" and "2" here: they round ties to even.
      {"whole tie rounds up", 62.5, 0, "63"},
      {"whole tie 2.5", 2.5, 0, "3"},
      {"whole below the half", 62.49, 0, "62"},
      {"negative whole tie", -62.5, 0, "-63"},
      {"two decimals exact tie", 0.125, 2, "0.13"},
      {"two decimals exact tie 0.375", 0.375, 2, "0.38"},
      {"two decimals, looks like a tie but is stored below", 1.005, 2, "1.00"},
      {"two decimals carry", 9.995, 2, "9.99"},  // 9.995 is stored just below the half
      {"whole tie carries into a new digit", 9.5, 0, "10"},
      {"two decimals exact tie 99.875", 99.875, 2, "99.88"},
      {"one decimal from a sum that misses 1.8", 1.7999999999999998, 1, "1.8"},
      {"one decimal exact tie", 0.25, 1, "0.3"},
      {"whole keeps no point", 1234.0, 0, "1234"},
      {"two decimals pads", 3.0, 2, "3.00"},
      {"rounds to zero without a sign", -0.04, 1, "0.0"},
      {"whole rounds to zero without a sign", -0.4, 0, "0"},
      {"negative tie rounds away from zero", -0.125, 2, "-0.13"},
      {"decimal count clamped", 1.23456, 7, "1.23"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 2, "-"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatFixed(c.value, c.decimals), c.text);
  }
  // formatWhole uses the same tie rule as formatFixed at zero decimals, so 62.5 becomes "63", not
  // the "62" that rounding ties to even would give.
  EXPECT_EQ(formatWhole(62.5), "63");
}

// formatShortest writes the fewest digits that read back as the same double, never uses exponent
// form (1e20 is written out in full), always keeps a decimal point, drops the sign of negative
// zero, and writes "-" for infinity.
TEST(FormatShortest, ReadsBackAndShowsADecimal) {
  struct Case {
    const char* name;
    double value;
    const char* text;
  };
  // The 0.1 + 0.2 case keeps 17 significant digits because "0.3" would read back as a different
  // double.
  const Case kCases[] = {
      {"whole real keeps .0", 100.0, "100.0"},
      {"shortest digits", 5.8, "5.8"},
      {"sum keeps its digits", 0.1 + 0.2, "0.30000000000000004"},
      {"large value written out", 1e15, "1000000000000000.0"},
      {"larger value written out", 1e20, "100000000000000000000.0"},
      {"small value written out", 1.5e-05, "0.000015"},
      {"negative", -3.9, "-3.9"},
      {"negative zero has no sign", -0.0, "0.0"},
      {"infinity", std::numeric_limits<double>::infinity(), "-"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatShortest(c.value), c.text);
  }
}

// formatRounded rounds to the given number of decimals, then drops trailing zeros while keeping at
// least one decimal: 123.404 becomes 123.40 and then "123.4"; 62.5 at zero decimals becomes 63 and
// then "63.0".
TEST(FormatRounded, RoundsTheStoredValueThenWritesItAsANumber) {
  struct Case {
    const char* name;
    double value;
    int decimals;
    const char* text;
  };
  const Case kCases[] = {
      {"trailing zero dropped", 123.404, 2, "123.4"},
      {"whole keeps one decimal", 120.0, 2, "120.0"},
      {"two decimals kept", 230.456, 2, "230.46"},
      // Eula's Roiling Rime at burst level 15: half of 1066.57 is stored as 533.28499999999997,
      // below the tie that 533.285 x 100 = 53328.5 would make.
      {"Roiling Rime at burst level 15", 1066.57 / 2, 2, "533.28"},
      {"an exact tie rounds away from zero", 0.125, 2, "0.13"},
      {"rounds into a whole", 9.999, 2, "10.0"},
      {"whole decimals count", 62.5, 0, "63.0"},
      {"negative", -3.456, 2, "-3.46"},
      {"rounds to zero without a sign", -0.001, 2, "0.0"},
      {"not a number", std::numeric_limits<double>::quiet_NaN(), 2, "-"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatRounded(c.value, c.decimals), c.text);
  }
}

// The label a player reads goes through the same rule.
TEST(FormatRounded, EulasRoilingRimeLabelAtBurstLevel15) {
  // A default state with only the character and burst level changed; buildcalc fills in the
  // derived fields, including eulaqlightfallbaseratio.
  CalcState s;
  s.character = "eula";
  s.eburstlv = 15;
  buildcalc(s);
  // Exact equality ties the label to the double tested above, whose stored value
  // 533.28499999999997 must round down to 533.28.
  ASSERT_EQ(s.eulaqlightfallbaseratio / 2, 1066.57 / 2);
  // Returns each key unchanged, so the labels can be compared with their English text as built.
  const auto same = [](std::string_view key) { return key; };
  std::vector<std::string> labels;
  for (const DamagePanelModel& p : buildDamageColumn(s, 10, same).panels) {
    for (const ColumnGroup& g : p.groups) {
      for (const ColumnRow& r : g.rows) {
        // Only rows whose content holds DamageRowValues carry a label; any other row content is
        // skipped.
        if (const auto* d = std::get_if<DamageRowValues>(&r.content)) labels.push_back(d->label);
      }
    }
  }
  // The label is searched for across every panel and group, so the test does not depend on where
  // the row sits.
  EXPECT_NE(std::find(labels.begin(), labels.end(), "Roiling Rime:(533.28%)"), labels.end());
}
