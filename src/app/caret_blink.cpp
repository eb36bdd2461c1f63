#include "app/caret_blink.h"

#include <imgui_internal.h>

#include <cmath>

namespace vc {

namespace {

// ImGui 1.86 (InputTextEx) shows the caret while its clock is at most 0 (the moment after a key or
// a click) or lies in the first kShownSeconds of each kPeriodSeconds.
constexpr double kPeriodSeconds = 1.20;
constexpr double kShownSeconds = 0.80;
// Where ImGui sets the caret's clock after a key or a click: shown a while longer than in a period.
constexpr float kClockAfterInput = -0.30f;
// What the clock's sum of frame times may lose to rounding.
constexpr float kClockSlack = 0.001f;
// Woken this much after the caret changes, so the frame then surely sees it changed.
constexpr double kChangeMargin = 0.001;

// The field being edited whose caret the frame drew: a text field that is active and was drawn.
ImGuiID editedField(const ImGuiContext& g) {
  if (g.ActiveId == 0 || g.ActiveIdIsAlive != g.ActiveId || g.InputTextState.ID != g.ActiveId) return 0;
  return g.ActiveId;
}

}  // namespace

void CaretBlink::input(double now) {
  restSince_ = now;
  // Stopped, the caret stays shown through the frame that takes the input; the blink starts after it.
  if (stopped_) restart_ = true;
}

void CaretBlink::beforeFrame(ImGuiContext& g, double now) {
  if (field_ != 0 && !stopped_ && now >= restSince_ + kRestSeconds) stopped_ = true;
  g.IO.ConfigInputTextCursorBlink = !stopped_;
}

void CaretBlink::afterFrame(ImGuiContext& g, double frameTime) {
  due_.reset();
  const ImGuiID field = editedField(g);
  float& clock = g.InputTextState.CursorAnim;
  if (field != field_) {
    field_ = field;
    restSince_ = frameTime;
    stopped_ = false;
    if (field_ != 0) clock = kClockAfterInput;
  } else if (field_ != 0) {
    // ImGui sets the caret's clock back for a key or a click, then moves it on by the whole time
    // since the frame before, which after a rest is long: the caret would blink from anywhere in
    // its period, hidden as often as not. It is set back as of this frame. So it is when the
    // blink starts again after it had stopped.
    if (restart_ || clock < lastClock_ + g.IO.DeltaTime - kClockSlack) clock = kClockAfterInput;
    if (restart_) stopped_ = false;
  }
  restart_ = false;
  lastClock_ = clock;
  if (field_ == 0 || stopped_) return;
  const double phase = clock <= 0.0f ? clock : std::fmod(static_cast<double>(clock), kPeriodSeconds);
  const bool shown = phase <= kShownSeconds;
  const double change = frameTime + (shown ? kShownSeconds : kPeriodSeconds) - phase + kChangeMargin;
  const double rest = restSince_ + kRestSeconds;
  if (change < rest) {
    due_ = change;
  } else if (shown) {
    // Shown until past the rest: it stays so, and the blink stops with no frame.
    stopped_ = true;
  } else {
    // Hidden at the rest: one frame then shows it for good.
    due_ = rest;
  }
}

}  // namespace vc
