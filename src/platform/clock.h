#pragma once
// Time for the frame loop: a clock that can be faked in tests, and one-shot and periodic timers
// that the loop runs when they are due. Timers fire only from runDue(), so every callback runs on
// the main loop between frames.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace vc {

using TimePoint = std::chrono::steady_clock::time_point;
using Millis = std::chrono::milliseconds;

class Clock {
 public:
  virtual ~Clock() = default;
  virtual TimePoint now() const = 0;
};

class SystemClock final : public Clock {
 public:
  TimePoint now() const override { return std::chrono::steady_clock::now(); }
};

// Test double: time moves only when the test says so.
class FakeClock final : public Clock {
 public:
  TimePoint now() const override { return now_; }
  void advance(Millis d) { now_ += d; }

 private:
  TimePoint now_{};
};

using TimerId = std::uint64_t;

class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  TimerId after(Millis delay, std::function<void()> fn);
  TimerId every(Millis period, std::function<void()> fn);
  void cancel(TimerId id);

  // Runs every timer whose deadline has passed, each at most once per call; a periodic timer
  // that fell behind skips the ticks it missed rather than firing them in a burst.
  // Returns the number of callbacks run.
  int runDue();

  // Earliest deadline, so the frame loop can sleep until then.
  std::optional<TimePoint> nextDeadline() const;
  // Time left until the earliest deadline (zero when one is due); nullopt when no timer is set.
  std::optional<Millis> timeUntilNext() const;
  std::size_t size() const { return timers_.size(); }

 private:
  struct Timer {
    TimePoint deadline;
    Millis period;  // zero for one-shot
    std::function<void()> fn;
  };
  const Clock& clock_;
  std::map<TimerId, Timer> timers_;
  TimerId nextId_ = 1;
};

}  // namespace vc
