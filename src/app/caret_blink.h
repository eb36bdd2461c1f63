#pragma once
// The caret of the text field being edited, as the frame loop sees it. ImGui blinks it by its own
// clock (shown 0.8 s, hidden 0.4 s, after a key or click shown a little longer) and would have a
// frame drawn every refresh to do so; the loop instead draws only the frames in which it appears or
// goes, two a period. After kRestSeconds with no input the blink stops with the caret shown, as
// desktop toolkits do, and a field left in editing costs no frames at all; any input, or another
// field taking the editing, starts the blink again.
//
// Times are on the window's clock, which also sets ImGui's (a frame's ImGui time is the window's
// time when the frame began).
#include <imgui.h>

#include <optional>

struct ImGuiContext;

namespace vc {

class CaretBlink {
 public:
  static constexpr double kRestSeconds = 10.0;

  // Input came at `now`: the blink goes on, or starts again with the caret shown.
  void input(double now);
  // Right before a frame begun at `now`: tells ImGui whether the caret blinks.
  void beforeFrame(ImGuiContext& g, double now);
  // After a frame begun at `frameTime`: when the caret next appears or goes.
  // Sets the caret's clock back where input made ImGui do so late.
  void afterFrame(ImGuiContext& g, double frameTime);
  // When a frame is due for the caret; none while no field is edited or the blink has stopped.
  std::optional<double> due() const { return due_; }

 private:
  ImGuiID field_ = 0;       // the field being edited in the last frame
  double restSince_ = 0.0;  // input last came, or the field began to be edited
  bool stopped_ = false;    // the blink has stopped, the caret shown
  bool restart_ = false;    // input came while it was stopped
  float lastClock_ = 0.0f;  // ImGui's clock of the caret after the last frame
  std::optional<double> due_;
};

}  // namespace vc
