/*
 * Checks timers that run against a fake clock, so time moves only when a test advances it. A
 * one-shot fires once at its deadline. A periodic timer runs once after a stall and keeps its
 * grid. Callbacks may add and cancel timers during a pass. The time until the next deadline is
 * that of the earliest timer, and it is zero once a deadline has passed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/clock.h"

using namespace vc;

using std::chrono::milliseconds;
using std::chrono::seconds;

// clock_ is declared before timers_, so the clock exists when Timers is built from it.
class TimersTest : public ::testing::Test {
 protected:
  FakeClock clock_;
  Timers timers_{clock_};
};

TEST_F(TimersTest, OneShotFiresOnceAtItsDeadline) {
  int fired = 0;
  timers_.after(seconds(10), [&] { ++fired; });
  // 9999 ms is one millisecond short of the deadline, so runDue runs nothing and returns 0.
  clock_.advance(milliseconds(9999));
  EXPECT_EQ(timers_.runDue(), 0);
  clock_.advance(milliseconds(1));
  EXPECT_EQ(timers_.runDue(), 1);
  clock_.advance(seconds(60));
  timers_.runDue();
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(timers_.nextDeadline());
}

TEST_F(TimersTest, PeriodicSkipsMissedTicksInsteadOfBursting) {
  int ticks = 0;
  timers_.every(seconds(5), [&] { ++ticks; });
  clock_.advance(seconds(5));
  timers_.runDue();
  EXPECT_EQ(ticks, 1);
  clock_.advance(seconds(23));  // a long stall: one tick, then back on the 5 s grid
  timers_.runDue();
  EXPECT_EQ(ticks, 2);
  // After the tick at 5 s, the 23 s stall reaches 28 s. One tick runs, and the next deadline is
  // the next multiple of 5, which is 30 s, so 2 s remain.
  EXPECT_EQ(*timers_.timeUntilNext(), seconds(2));
}

// The periodic timer cancels itself from its own callback, so the later 5 s advance runs nothing,
// and the order is 1, 4, 3.
TEST_F(TimersTest, CallbacksMayAddAndCancelTimers) {
  std::vector<int> order;
  TimerId second = 0;
  timers_.after(seconds(1), [&] {
    order.push_back(1);
    timers_.cancel(second);                                  // cancelled before it runs in this pass
    timers_.after(seconds(0), [&] { order.push_back(3); });  // runs on the next pass
  });
  second = timers_.after(seconds(1), [&] { order.push_back(2); });
  TimerId self = 0;
  self = timers_.every(seconds(1), [&] {
    order.push_back(4);
    timers_.cancel(self);
  });
  clock_.advance(seconds(1));
  timers_.runDue();
  timers_.runDue();
  clock_.advance(seconds(5));
  timers_.runDue();
  EXPECT_EQ(order, (std::vector<int>{1, 4, 3}));
}

TEST_F(TimersTest, NextDeadlineIsTheEarliest) {
  EXPECT_FALSE(timers_.timeUntilNext());
  timers_.after(seconds(10), [] {});
  timers_.every(seconds(3), [] {});
  EXPECT_EQ(*timers_.timeUntilNext(), seconds(3));
  clock_.advance(seconds(4));
  // At 4 s the 3 s deadline has passed, and the wait reads as zero, not as a negative time.
  EXPECT_EQ(*timers_.timeUntilNext(), milliseconds(0));
}
