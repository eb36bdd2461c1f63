/*
 * Tests the page's swipe detector. A GestureLine counts travel along its direction, starting after
 * 25 pixels and completing after 125. CustomGestureDetector runs its lines in order over one drag.
 * It calls back true as soon as the last line completes, and false on a release that ended short.
 * It calls nothing for a drag abandoned by drift, nor on the release after a success. Each fixture
 * test drives panStart, steps of panUpdate, then panEnd.
 */
#include "mainpage/swipe_detector.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vc;

namespace {

// The page's detector: right, then left; records every callback.
class SwipeTest : public ::testing::Test {
 protected:
  SwipeTest()
      : detector({GestureLine(SwipeDirection::Right), GestureLine(SwipeDirection::Left)},
                 [this](bool v) { calls.push_back(v); }) {}

  // Applies the same delta steps times, so move(5, 0, 25) is 125 pixels, just enough to complete a
  // stroke.
  void move(double dx, double dy, int steps) {
    for (int i = 0; i < steps; ++i) detector.panUpdate(dx, dy);
  }

  // Callback values in the order the detector sent them.
  std::vector<bool> calls;
  CustomGestureDetector detector;
};

TEST(GestureLineTest, StartsAfter25AndCompletesAfter125InSteps) {
  GestureLine right(SwipeDirection::Right);
  // Five steps of 5 reach the 25 that starts the line.
  for (int i = 0; i < 5; ++i) right.update(5, 0);
  EXPECT_TRUE(right.started());
  for (int i = 0; i < 19; ++i) right.update(5, 0);
  EXPECT_FALSE(right.completed()) << "120 pixels in all";
  right.update(5, 0);
  EXPECT_TRUE(right.completed()) << "125 pixels in all";
}

TEST_F(SwipeTest, RightThenLeftCallsBackWithTrueBeforeTheDragEnds) {
  detector.panStart();
  move(5, 0, 25);
  EXPECT_TRUE(calls.empty());
  move(-5, 0, 25);
  EXPECT_EQ(calls, std::vector<bool>{true});
  EXPECT_FALSE(detector.tracking());
  detector.panEnd();
  EXPECT_EQ(calls, std::vector<bool>{true}) << "the release after success calls nothing";
}

TEST_F(SwipeTest, RightAloneEndsWithFalse) {
  detector.panStart();
  move(5, 0, 40);
  detector.panEnd();
  EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(SwipeTest, DriftAcrossTheRightStrokeFailsIt) {
  detector.panStart();
  move(5, 0, 10);   // started, tracked 25
  move(5, -4, 10);  // 40 up while tracked
  move(-5, 0, 40);
  detector.panEnd();
  EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(SwipeTest, DriftBeforeTheLeftStrokeBeginsAbandonsTheDrag) {
  detector.panStart();
  move(5, 0, 25);  // right completed
  move(0, 5, 8);   // 40 down, no leftward movement yet
  EXPECT_FALSE(detector.tracking());
  move(-5, 0, 40);
  detector.panEnd();
  EXPECT_TRUE(calls.empty()) << "an abandoned drag calls nothing on release";
}

TEST_F(SwipeTest, LeftFirstMustComeBackBeforeTheRightStrokeStarts) {
  detector.panStart();
  move(-5, 0, 10);  // 50 left
  move(5, 0, 14);   // back to +20: not started
  move(5, 0, 1);    // +25: started
  move(5, 0, 20);   // 105 tracked: completed
  move(-5, 0, 25);
  EXPECT_EQ(calls, std::vector<bool>{true});
}

// Each panStart begins a new drag, so the same detector succeeds again after a success.
TEST_F(SwipeTest, ASecondDragCanCompleteAgain) {
  for (int round = 0; round < 2; ++round) {
    detector.panStart();
    move(5, 0, 25);
    move(-5, 0, 25);
    detector.panEnd();
  }
  EXPECT_EQ(calls, (std::vector<bool>{true, true}));
}

}  // namespace
