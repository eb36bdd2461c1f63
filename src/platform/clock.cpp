#include "platform/clock.h"

#include <algorithm>
#include <vector>

namespace vc {

TimerId Timers::after(Millis delay, std::function<void()> fn) {
  const TimerId id = nextId_++;
  timers_.emplace(id, Timer{clock_.now() + std::max(delay, Millis{0}), Millis{0}, std::move(fn)});
  return id;
}

TimerId Timers::every(Millis period, std::function<void()> fn) {
  // A zero period would spin the loop; a periodic timer ticks at least once a millisecond apart.
  period = std::max(period, Millis{1});
  const TimerId id = nextId_++;
  timers_.emplace(id, Timer{clock_.now() + period, period, std::move(fn)});
  return id;
}

void Timers::cancel(TimerId id) {
  timers_.erase(id);
}

int Timers::runDue() {
  const TimePoint now = clock_.now();
  // Collect first: a callback may add or cancel timers.
  std::vector<TimerId> due;
  for (const auto& [id, t] : timers_) {
    if (t.deadline <= now) due.push_back(id);
  }
  std::sort(due.begin(), due.end(), [this](TimerId a, TimerId b) {
    const auto& ta = timers_.at(a);
    const auto& tb = timers_.at(b);
    return ta.deadline != tb.deadline ? ta.deadline < tb.deadline : a < b;
  });
  int ran = 0;
  for (TimerId id : due) {
    auto it = timers_.find(id);
    if (it == timers_.end()) continue;  // cancelled by an earlier callback
    std::function<void()> fn;
    if (it->second.period == Millis{0}) {
      fn = std::move(it->second.fn);
      timers_.erase(it);
    } else {
      Timer& t = it->second;
      do {
        t.deadline += t.period;
      } while (t.deadline <= now);
      fn = t.fn;  // copy: the callback may cancel its own timer
    }
    fn();
    ++ran;
  }
  return ran;
}

std::optional<TimePoint> Timers::nextDeadline() const {
  std::optional<TimePoint> best;
  for (const auto& [id, t] : timers_) {
    if (!best || t.deadline < *best) best = t.deadline;
  }
  return best;
}

std::optional<Millis> Timers::timeUntilNext() const {
  const auto next = nextDeadline();
  if (!next) return std::nullopt;
  const auto left = std::chrono::ceil<Millis>(*next - clock_.now());
  return std::max(left, Millis{0});
}

}  // namespace vc
