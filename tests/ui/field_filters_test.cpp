#include <gtest/gtest.h>

#include "ui/widgets.h"

using namespace vc;

namespace {

TEST(FieldFilters, IntegerFieldsKeepDigitsUpToTheirLength) {
  struct Case {
    const char* name;
    const char* typed;
    std::size_t maxLen;
    const char* shown;
    int stored;
  };
  const Case kCases[] = {
      {"plain", "1234", 4, "1234", 1234},
      {"letters dropped", "1a2b", 4, "12", 12},
      {"signs and points dropped", "-3.5", 4, "35", 35},
      {"two digits at most", "123", 2, "12", 12},
      {"four digits at most", "99999", 4, "9999", 9999},
      {"cleared", "", 4, "", 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string shown = filterIntegerText(c.typed, c.maxLen);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(parseIntegerField(shown), c.stored);
  }
}

TEST(FieldFilters, DecimalFieldsKeepTheLeadingNumberWithTwoDecimals) {
  struct Case {
    const char* name;
    const char* typed;
    const char* shown;
    double stored;
  };
  const Case kCases[] = {
      {"third decimal refused", "3.14159", "3.14", 3.14},
      {"point at the end", "12.", "12.", 12.0},
      {"point first", ".5", "", 0.0},
      {"letter first", "a12", "", 0.0},
      {"stops at a letter", "12a3", "12", 12.0},
      {"second point", "1.2.3", "1.2", 1.2},
      {"sign refused", "-4", "", 0.0},
      {"whole", "500", "500", 500.0},
      {"cleared", "", "", 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string shown = filterDecimalText(c.typed);
    EXPECT_EQ(shown, c.shown);
    EXPECT_DOUBLE_EQ(parseDecimalField(shown), c.stored);
  }
}

TEST(FieldFilters, SurroundingSpaceIsIgnoredAndGarbageReadsAsZero) {
  EXPECT_EQ(parseIntegerField(" 42 "), 42);
  EXPECT_EQ(parseIntegerField("4 2"), 0);
  EXPECT_EQ(parseIntegerField("99999999999"), 0);
  EXPECT_DOUBLE_EQ(parseDecimalField(" 2.5\t"), 2.5);
  EXPECT_DOUBLE_EQ(parseDecimalField("x"), 0.0);
}

}  // namespace
