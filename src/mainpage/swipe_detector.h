#pragma once
// The hidden gesture of the page: a drag that goes right and then left in one stroke. A detector
// checks the drag against an ordered list of straight segments and calls back with true when the
// last one is done, with false when the drag ends while it is still watching.
#include <functional>
#include <vector>

namespace vc {

enum class SwipeDirection { Left, Right, Up, Down };

class GestureLine {
 public:
  explicit GestureLine(SwipeDirection direction);
  // Movement since the last drag event, in logical pixels (y grows downwards).
  void update(double dx, double dy);
  void reset();

  bool started() const { return started_; }
  bool completed() const { return completed_; }
  bool failed() const { return failed_; }

  static constexpr double kCompleteDistance = 100;
  static constexpr double kTriggerDistance = 25;
  static constexpr double kCrossTolerance = 40;

 private:
  SwipeDirection direction_;
  bool horizontal_;  // the direction's axis
  double x_ = 0, y_ = 0;
  bool started_ = false, completed_ = false, failed_ = false;
};

class CustomGestureDetector {
 public:
  CustomGestureDetector(std::vector<GestureLine> gestures, std::function<void(bool)> callback);

  void panStart();
  void panUpdate(double dx, double dy);
  void panEnd();
  bool tracking() const { return tracking_; }

 private:
  std::vector<GestureLine> gestures_;
  std::function<void(bool)> callback_;
  std::size_t currentIndex_ = 0;
  bool tracking_ = false;
};

}  // namespace vc
