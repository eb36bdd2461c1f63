/*
 * Matches a drag against a chain of straight strokes. Each GestureLine arms once the drag has
 * moved 25 along its direction. After that it fails on 40 of drift across its axis and completes
 * past 100 along it. CustomGestureDetector feeds each pan delta to the current line and moves on
 * when that line completes, reporting through its callback. panStart must come first, since
 * tracking_ starts false.
 */
#include "mainpage/swipe_detector.h"

#include <cmath>

namespace vc {

GestureLine::GestureLine(SwipeDirection direction)
    : direction_(direction),
      horizontal_(direction == SwipeDirection::Left || direction == SwipeDirection::Right) {
  reset();
}

void GestureLine::reset() {
  x_ = y_ = 0;
  started_ = completed_ = failed_ = false;
}

void GestureLine::update(double dx, double dy) {
  // Before arming, only the distance along the direction counts, and the cross drift gathered here
  // is thrown away by the reset below. Example for Right: deltas of 10, 10 and 10 reach x_ = 30 on
  // the third event, which arms the line.
  if (!started_) {
    x_ += dx;
    y_ += dy;
    bool go = false;
    switch (direction_) {
      case SwipeDirection::Left:
        go = x_ <= -kTriggerDistance;
        break;
      case SwipeDirection::Right:
        go = x_ >= kTriggerDistance;
        break;
      case SwipeDirection::Up:
        go = y_ <= -kTriggerDistance;
        break;
      case SwipeDirection::Down:
        go = y_ >= kTriggerDistance;
        break;
    }
    if (!go) return;
    started_ = true;
    x_ = y_ = 0;
  }
  if (failed_) return;
  // The starting movement counts again, so the tracked part begins with it.
  x_ += dx;
  y_ += dy;
  const double across = horizontal_ ? y_ : x_;
  // Once set, failed_ stays set until reset. completed_ is sticky too, so drift after a completion
  // cannot undo it.
  if (std::abs(across) >= kCrossTolerance) {
    failed_ = true;
    return;
  }
  switch (direction_) {
    case SwipeDirection::Left:
      completed_ = completed_ || x_ < -kCompleteDistance;
      break;
    case SwipeDirection::Right:
      completed_ = completed_ || x_ > kCompleteDistance;
      break;
    case SwipeDirection::Up:
      completed_ = completed_ || y_ < -kCompleteDistance;
      break;
    case SwipeDirection::Down:
      completed_ = completed_ || y_ > kCompleteDistance;
      break;
  }
}

CustomGestureDetector::CustomGestureDetector(std::vector<GestureLine> gestures,
                                             std::function<void(bool)> callback)
    : gestures_(std::move(gestures)), callback_(std::move(callback)) {}

void CustomGestureDetector::panStart() {
  tracking_ = true;
  currentIndex_ = 0;
  for (auto& g : gestures_) g.reset();
}

void CustomGestureDetector::panUpdate(double dx, double dy) {
  if (!tracking_ || gestures_.empty()) return;
  GestureLine& current = gestures_[currentIndex_];
  current.update(dx, dy);
  if (!current.started()) {
    // Until the next stroke begins, the previous one keeps watching the drift across it.
    if (currentIndex_ > 0) {
      GestureLine& previous = gestures_[currentIndex_ - 1];
      previous.update(dx, dy);
      // A failed previous stroke stops tracking with no callback, and panEnd then reports nothing
      // because tracking_ is already false.
      if (previous.failed()) tracking_ = false;
    }
    return;
  }
  if (!current.completed()) return;
  ++currentIndex_;
  if (currentIndex_ == gestures_.size()) {
    tracking_ = false;
    if (callback_) callback_(true);
  }
}

void CustomGestureDetector::panEnd() {
  if (!tracking_) return;
  tracking_ = false;
  if (callback_) callback_(false);
}

}  // namespace vc
