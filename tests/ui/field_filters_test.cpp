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

TEST(FieldFilters, AnIntegerEditKeepsTheOldTextAndCutsTheInsertedDigitsToTheRoomLeft) {
  struct Case {
    const char* name;
    const char* before;
    const char* after;  // the text with the edit applied, before any limit
    std::size_t maxLen;
    const char* fitted;
  };
  const Case kCases[] = {
      {"paste into an empty field", "", "12345", 4, "1234"},
      {"paste after two digits", "12", "1234567", 4, "1234"},
      {"paste before two digits", "12", "98712", 4, "9812"},
      {"paste into the middle", "15", "1234565", 4, "1235"},
      {"typing into a full field", "1234", "12534", 4, "1234"},
      {"a paste over the whole text", "1234", "98765", 4, "9876"},
      {"letters in a paste", "", "1a2b3", 2, "12"},
      {"a deletion", "1234", "124", 4, "124"},
      {"a fitting paste", "1", "1999", 4, "1999"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(fitIntegerEdit(c.before, c.after, c.maxLen), c.fitted);
  }
}

// Every text a field keeps is empty or a number with at most two decimals; an edit that would leave
// anything else keeps the characters it inserted that fit, as if typed one by one, and loses none of
// the text that was there.
TEST(FieldFilters, DecimalFieldsKeepANumberWithTwoDecimalsAtMost) {
  struct Case {
    const char* name;
    const char* previous;
    const char* edited;
    const char* shown;
    double stored;
  };
  const Case kCases[] = {
      {"third decimal refused", "12.34", "12.345", "12.34", 12.34},
      {"point at the end", "12", "12.", "12.", 12.0},
      {"point first refused", "", ".", "", 0.0},
      {"letter refused", "12", "12a", "12", 12.0},
      {"sign refused", "", "-", "", 0.0},
      {"second point refused", "1.2", "1.2.", "1.2", 1.2},
      // Deleting the digit before the point would leave ".5": refused, nothing typed is lost.
      {"leading digit deleted", "1.5", ".5", "1.5", 1.5},
      // An insertion in the middle that would leave three decimals is refused whole.
      {"insertion past two decimals", "1.25", "1.925", "1.25", 1.25},
      {"insertion before the point", "1.25", "19.25", "19.25", 19.25},
      {"typed in one frame", "", "12.345", "12.34", 12.34},
      {"pasted with a letter and a sign", "", "-1a5.5", "15.5", 15.5},
      {"whole", "50", "500", "500", 500.0},
      {"cleared", "150.5", "", "", 0.0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string shown = filterDecimalText(c.previous, c.edited);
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
