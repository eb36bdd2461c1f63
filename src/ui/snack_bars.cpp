#include "ui/snack_bars.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/url_launcher.h"

namespace vc {

void copiedsnackbar(SnackBarQueue& snacks) {
  snacks.show({tr("Copied to your clipboard !"), SnackBar().background, kCopiedSeconds, false});
}

void linkFailedSnackBar(SnackBarQueue& snacks, std::string text, double seconds) {
  snacks.show({std::move(text), 0xFFF44336, seconds, true});
}

bool openLinkQuietly(UrlLauncher* urls, const std::string& url) {
  if (urls && urls->launch(url)) return true;
  logLine("Could not launch " + printable(url));
  return false;
}

bool openLink(SnackBarQueue& snacks, UrlLauncher* urls, const std::string& url, double seconds) {
  if (openLinkQuietly(urls, url)) return true;
  linkFailedSnackBar(snacks, launchRefusedText(urls, url), seconds);
  return false;
}

namespace {
bool timed(const SnackBar& bar) {
  return !bar.action;
}
// A bar that stays until it is closed (an error, "Loading.....").
bool untilClosed(const SnackBar& bar) {
  return timed(bar) && bar.seconds >= kOneDaySeconds;
}
// The same message of the same kind: a second one would only repeat it.
bool sameMessage(const SnackBar& a, const SnackBar& b) {
  return !a.action && !b.action && a.text == b.text && a.background == b.background &&
         a.closeAction == b.closeAction;
}
}  // namespace

SnackBarId SnackBarQueue::show(SnackBar bar, std::string_view topic) {
  const SnackBarId id = nextId_++;
  const auto same = std::find_if(bars_.begin(), bars_.end(), [&](const Queued& q) {
    return q.topic == topic && sameMessage(q.bar, bar);
  });
  if (same == bars_.end()) {
    bars_.push_back({std::move(bar), {id}, std::string(topic)});
    return id;
  }
  same->bar.seconds = bar.seconds;
  same->ids.push_back(id);
  // Shown now: its time starts again at the next frame. Waiting: its time has not started yet.
  if (same == bars_.begin() && shownAt_) restart_ = true;
  return id;
}

void SnackBarQueue::dropFront() {
  if (bars_.empty()) return;
  bars_.pop_front();
  shownAt_.reset();
  restart_ = false;
}

void SnackBarQueue::hideCurrent() {
  if (shownAt_) dropFront();
}

void SnackBarQueue::hide(SnackBarId id) {
  for (auto it = bars_.begin(); it != bars_.end(); ++it) {
    auto& ids = it->ids;
    const auto found = std::find(ids.begin(), ids.end(), id);
    if (found == ids.end()) continue;
    ids.erase(found);
    if (!ids.empty()) return;  // another request still wants it
    if (it == bars_.begin()) {
      dropFront();
    } else {
      bars_.erase(it);
    }
    return;
  }
}

void SnackBarQueue::hideTopic(std::string_view topic) {
  if (topic.empty()) return;
  // The one in front goes as the "×" would take it; those waiting go unseen.
  const bool front = !bars_.empty() && bars_.front().topic == topic;
  bars_.erase(std::remove_if(std::next(bars_.begin(), front ? 1 : 0), bars_.end(),
                             [&](const Queued& q) { return q.topic == topic; }),
              bars_.end());
  if (front) dropFront();
}

double SnackBarQueue::frontSeconds() const {
  const SnackBar& front = bars_.front().bar;
  // A bar that stays until closed would make every later message wait behind it, out of sight: once
  // it has been seen, it gives way to the next one and is gone (it told of an earlier step; shown
  // again after the newer bar, it would read as the outcome of that one).
  if (bars_.size() > 1 && untilClosed(front)) return std::min(front.seconds, kGiveWaySeconds);
  return front.seconds;
}

std::optional<double> SnackBarQueue::secondsLeft(double now) const {
  if (bars_.empty()) return std::nullopt;
  if (!shownAt_ || restart_) return 0.0;
  if (!timed(bars_.front().bar)) return std::nullopt;
  return std::max(0.0, *shownAt_ + frontSeconds() - now);
}

void SnackBarQueue::draw(double now) {
  if (restart_) shownAt_ = now;
  restart_ = false;
  while (!bars_.empty() && shownAt_ && timed(bars_.front().bar) && now - *shownAt_ >= frontSeconds()) {
    dropFront();
  }
  reach_ = 0;
  if (bars_.empty()) return;
  if (!shownAt_) shownAt_ = now;
  const DrawnSnackBar drawn = drawSnackBar(bars_.front().bar);
  switch (drawn.pressed) {
    case SnackPress::None:
      break;
    case SnackPress::Action: {
      // Taken off first: the action may show a bar of its own, or hide "the bar shown now", which
      // is none until the next one appears.
      SnackBar pressed = std::move(bars_.front().bar);
      dropFront();
      if (pressed.action->run) pressed.action->run();
      break;
    }
    case SnackPress::Close:
      dropFront();
      break;
  }
  // A bar closed now with none to follow leaves its room free at once; one that follows takes it.
  if (!bars_.empty()) reach_ = drawn.reach;
}

}  // namespace vc
