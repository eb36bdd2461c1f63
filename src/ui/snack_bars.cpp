#include "ui/snack_bars.h"

#include <algorithm>
#include <utility>

#include "platform/localization.h"

namespace vc {

void copiedsnackbar(SnackBarQueue& snacks) {
  snacks.show({tr("Copied to your clipboard !"), SnackBar().background, kCopiedSeconds, false});
}

namespace {
bool timed(const SnackBar& bar) {
  return !bar.action;
}
}  // namespace

SnackBarId SnackBarQueue::show(SnackBar bar) {
  bars_.push_back(std::move(bar));
  ids_.push_back(nextId_);
  return nextId_++;
}

void SnackBarQueue::hideCurrent() {
  if (bars_.empty()) return;
  bars_.pop_front();
  ids_.pop_front();
  shownAt_.reset();
}

void SnackBarQueue::hide(SnackBarId id) {
  const auto it = std::find(ids_.begin(), ids_.end(), id);
  if (it == ids_.end()) return;
  if (it == ids_.begin()) {
    hideCurrent();
    return;
  }
  bars_.erase(bars_.begin() + (it - ids_.begin()));
  ids_.erase(it);
}

std::optional<double> SnackBarQueue::secondsLeft(double now) const {
  if (bars_.empty()) return std::nullopt;
  if (!shownAt_) return 0.0;
  if (!timed(bars_.front())) return std::nullopt;
  return std::max(0.0, *shownAt_ + bars_.front().seconds - now);
}

void SnackBarQueue::draw(double now) {
  while (!bars_.empty() && shownAt_ && timed(bars_.front()) && now - *shownAt_ >= bars_.front().seconds) {
    hideCurrent();
  }
  if (bars_.empty()) return;
  if (!shownAt_) shownAt_ = now;
  switch (drawSnackBar(bars_.front())) {
    case SnackPress::None:
      break;
    case SnackPress::Action: {
      // Taken off first: the action may show a bar of its own.
      SnackBar pressed = std::move(bars_.front());
      hideCurrent();
      if (pressed.action->run) pressed.action->run();
      break;
    }
    case SnackPress::Close:
      hideCurrent();
      break;
  }
}

}  // namespace vc
