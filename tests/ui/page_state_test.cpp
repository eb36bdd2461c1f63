/*
 * Checks that a fresh PageState starts with its default field texts and scales, that each record
 * text field's start text comes from its own CalcState variable, and that setting a label asks for
 * a rebuild only when a label is given. Each entry of kRecordTextFields points at either an
 * integer or a real member of CalcState, and the second test uses that to tell them apart.
 */
#include "ui/page_state.h"

#include <gtest/gtest.h>

using namespace vc;

TEST(PageState, StartsWithTheDefaultTexts) {
  PageState p;
  struct Case {
    const TextController& field;
    const char* text;
  };
  const Case kCases[] = {
      {p.bennetbasicatkController, "500"},
      {p.kujobasicatkController, "869"},
      {p.kazuhaemController, "800"},
      {p.baizhuhpController, "50000"},
      {p.shenheatkController, "2700"},
      {p.yunjindefController, "2000"},
      {p.faruzanbasicatkController, "761"},
      {p.manualatkController, "0"},
      {p.manualresdebuffController, "0"},
      {p.manualnormalatkController, "100"},
      {p.manualchargedatkController, "200"},
      {p.manualplungeatkController, "200"},
      {p.manualelementalskillController, "300"},
      {p.manualelementalburstController, "500"},
      {p.cardNoteController, ""},
      {p.uidController, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.field.text, c.text);
  }
  for (const auto& f : kRecordTextFields) {
    SCOPED_TRACE(f.recordKey);
    // Each field mirrors its own variable: the start text follows the state's default.
    EXPECT_EQ((p.*f.field).text, fieldStartText(f, CalcState{}));
  }
  EXPECT_EQ(p.dmgScale, 10);
  EXPECT_EQ(p.statScale, 10);
  EXPECT_EQ(p.labelText, "");
}

TEST(PageState, EachRecordFieldShowsItsOwnVariable) {
  // Every variable gets a value of its own, so a field paired with another field's variable shows.
  CalcState s;
  // Field n gets 1000 + n, and a real one a further 0.25: the third field, if real, holds 1003.25
  // and must read "1003.25".
  int n = 1;
  for (const auto& f : kRecordTextFields) {
    if (f.integer)
      s.*f.integer = 1000 + n;
    else
      s.*f.real = 1000 + n + 0.25;
    ++n;
  }
  // Restarted so the second pass expects, for each field in the same order, the number the first
  // pass stored.
  n = 1;
  for (const auto& f : kRecordTextFields) {
    SCOPED_TRACE(f.recordKey);
    EXPECT_EQ(fieldStartText(f, s), std::to_string(1000 + n) + (f.real ? ".25" : ""));
    ++n;
  }
}

TEST(PageState, SetLabelRebuildsOnlyForAResult) {
  PageState p;
  p._setLabel(std::nullopt);  // dialog dismissed by tapping outside
  EXPECT_FALSE(p.takeRebuildRequest());
  // A dismissed dialog leaves the state equal to a fresh one.
  EXPECT_EQ(p, PageState{});
  p._setLabel("user1");
  p._setLabel("user2");
  EXPECT_EQ(p.labelText, "user2");
  EXPECT_TRUE(p.takeRebuildRequest()) << "several requests before a frame lead to one build";
  EXPECT_FALSE(p.takeRebuildRequest());
}
