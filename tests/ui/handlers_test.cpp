/*
 * Checks that each handler writes its variable and asks the requester for a rebuild once per call;
 * RecordingRequester counts those asks, so each test ends by comparing its count with the calls
 * made.
 */
#include "ui/handlers.h"

#include <gtest/gtest.h>

#include "support/recording_requester.h"

using namespace vc;

namespace {

TEST(Handlers, EachKindWritesItsVariableInOneRebuild) {
  RecordingRequester r;
  bool on = false;
  int count = 0;
  double ratio = 0;

  setValue(r, on, true);
  EXPECT_TRUE(on);
  setValue(r, count, 80);
  EXPECT_EQ(count, 80);
  // An empty field text is read as 0.
  setIntegerFromField(r, count, "");
  EXPECT_EQ(count, 0);
  setDecimalFromField(r, ratio, "12.");
  EXPECT_DOUBLE_EQ(ratio, 12.0);
  setConstant(r, count, 3);
  setConstant(r, count, 3);
  EXPECT_EQ(count, 3);
  setLinked(r, [&] {
    on = false;
    count = 7;
  });
  EXPECT_FALSE(on);
  EXPECT_EQ(count, 7);
  // Seven calls give seven requests: the second setConstant counts though the value is unchanged,
  // and setLinked counts once for its two writes.
  EXPECT_EQ(r.requests, 7);
}

TEST(Handlers, StackToggleMovesOrClearsTheStack) {
  RecordingRequester r;
  int stack = 0;
  toggleStack(r, stack, 2);
  EXPECT_EQ(stack, 2);
  toggleStack(r, stack, 2);
  EXPECT_EQ(stack, 0) << "tapping the selected chip clears it";
  toggleStack(r, stack, 2);
  toggleStack(r, stack, 4);
  EXPECT_EQ(stack, 4) << "another chip of the row moves the stack";
  EXPECT_EQ(r.requests, 4);
}

TEST(Handlers, DisplayOnlyChipsWriteNothing) {
  RecordingRequester r;
  displayOnlyChip(r, DisplayOnly::Nothing);
  EXPECT_EQ(r.requests, 0);
  displayOnlyChip(r, DisplayOnly::Rebuild);
  EXPECT_EQ(r.requests, 1);
}

}  // namespace
