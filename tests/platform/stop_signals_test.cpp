// The desktop's signals to end, caught: each runs in a child process of its own (a death test), so
// one that is not caught ends that child, not the test program.
#include "platform/stop_signals.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <mutex>

using namespace vc;
using namespace std::chrono_literals;

namespace {

struct StopSignalCase {
  const char* name;
  int signal;
};
const StopSignalCase kStopSignalCases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};

// Sends `first` to this process and waits for the watching thread's wake: exits 0 when the signal
// was noted and woke it, 1 when not.
[[noreturn]] void catchOne(int first, int then) {
  std::mutex mutex;
  std::condition_variable woken;
  int wakes = 0;
  StopSignals signals([&] {
    std::lock_guard lock(mutex);
    ++wakes;
    woken.notify_all();
  });
  std::raise(first);
  {
    std::unique_lock lock(mutex);
    if (!woken.wait_for(lock, 10s, [&] { return wakes > 0; })) std::_Exit(1);
  }
  if (!signals.requested() || signals.signal() != first) std::_Exit(1);
  if (then) std::raise(then);
  std::_Exit(0);
}

}  // namespace

TEST(StopSignals, ASignalToEndIsNotedAndWakesTheLoop) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const StopSignalCase& c : kStopSignalCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(catchOne(c.signal, 0), ::testing::ExitedWithCode(0), "");
  }
}

// While the program closes, another signal ends it at once, whichever of the three it is.
TEST(StopSignals, ASecondSignalEndsAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const StopSignalCase& c : kStopSignalCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(catchOne(SIGTERM, c.signal), ::testing::KilledBySignal(c.signal), "");
  }
}
