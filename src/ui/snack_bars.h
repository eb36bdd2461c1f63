#pragma once
// The snack bars of the window: shown one at a time at the bottom, in the order they were asked
// for. Each stays for its own time, counted from when it appears; a bar with an action stays until
// its action or its "×" is pressed. Bars that wait behind it keep their full time.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "ui/overlays.h"

namespace vc {

using SnackBarId = std::uint64_t;

class SnackBarQueue {
 public:
  // Adds a bar behind those already waiting; its id lets its owner take it away again.
  SnackBarId show(SnackBar bar);
  // Hides the bar shown now (the "×" of every bar); the next one in line follows.
  void hideCurrent();
  // Takes this bar away, shown or waiting (a progress bar whose work ended); nothing when it is
  // gone already, so a bar shown since is never hidden in its place.
  void hide(SnackBarId id);

  // The bar shown now, or the next to show; null when none waits.
  const SnackBar* current() const { return bars_.empty() ? nullptr : &bars_.front(); }
  // Bars shown or waiting.
  std::size_t size() const { return bars_.size(); }
  // When the bar in front appeared (ImGui's time); none while it waits for its first frame.
  std::optional<double> shownSince() const { return shownAt_; }

  // For the frame loop: seconds from `now` until the shown bar's time is up (0 when a bar waits to
  // appear); none when nothing is timed, so an idle window sleeps.
  std::optional<double> secondsLeft(double now) const;
  // Draws the bar in front, first taking off those whose time is up; `now` is ImGui's time in seconds.
  void draw(double now);

 private:
  std::deque<SnackBar> bars_;
  std::deque<SnackBarId> ids_;  // beside bars_
  SnackBarId nextId_ = 1;
  std::optional<double> shownAt_;  // when the front bar first appeared
};

// The grey bar after a copy to the clipboard, the same wherever the copy was made: "Copied to your
// clipboard !", 4 s, no action and no "×".
inline constexpr double kCopiedSeconds = 4.0;
void copiedsnackbar(SnackBarQueue& snacks);

}  // namespace vc
