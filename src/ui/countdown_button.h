#pragma once
// A button that, once its caller starts a countdown, shrinks from a wide labelled button into a small
// circle showing the seconds left, and grows back to its label when the count has run out.
//
// Immediate mode keeps nothing between frames, so the button's state (the animation, Idle or Busy,
// the seconds left and the one-second timer) is this object, owned by whoever shows the button (a
// dialog). It must stay put while it lives (the timer points at it); destroying it, or cancel(),
// stops the timer, so no tick outlives the screen that showed it. The frame loop draws nothing for a
// timer that asks for nothing, so every tick that changes the count calls `requestFrame`; once the
// count has ended the timer stops and the button asks for no more frames.
//
//   CountdownButton button_{services.timers, services.clock, [&ui] { ui.requestAnimationFrame(); }};
//   if (button_.draw(ui, "import", importLabel, color)) {
//     if (button_.state() == ButtonState::Idle) button_.startTimer(100);
//   }
//
// The button never decides what a tap does: draw() reports it, whatever the state.
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "ui/widgets.h"

namespace vc {

class Ui;

enum class ButtonState { Idle, Busy };

// "ButtonState.Idle", "ButtonState.Busy".
std::string_view buttonStateText(ButtonState state);

struct CountdownStyle {
  float height = 30.0f;       // logical pixels, in both states
  float width = 200.0f;       // while Idle
  float minWidth = 30.0f;     // collapsed
  float borderRadius = 5.0f;  // while Idle; collapsed it is half the height, a circle
  float collapsedRadius = 15.0f;
  float labelSize = 15.0f;
  Millis duration{450};  // to shrink, and again to grow back
};

// The box at eased progress t (0 Idle look, 1 collapsed), in logical pixels.
struct CountdownGeometry {
  float width;
  float radius;
};
CountdownGeometry countdownGeometry(const CountdownStyle& style, double t);

// The circular ease-in-out both ways of the animation: cubic Bezier (0.785, 0.135), (0.15, 0.86).
double easeInOutCirc(double p);

// What the button shows while Busy, drawn in the button's box (window pixels); by default the number
// in a small white circle in the button's colour.
using CountdownLoader = std::function<void(ImDrawList* dl, ImVec2 min, ImVec2 max, int secondsLeft)>;

class CountdownButton {
 public:
  CountdownButton(Timers& timers, const Clock& clock, std::function<void()> requestFrame,
                  CountdownStyle style = {});
  ~CountdownButton();
  CountdownButton(const CountdownButton&) = delete;
  CountdownButton& operator=(const CountdownButton&) = delete;

  // Draws the button at the cursor, `label` in white while Idle, `loader` while Busy; true when
  // tapped (in either state). Moves the animation on and asks for frames while it runs.
  bool draw(Ui& ui, WidgetId id, std::string_view label, std::uint32_t color,
            const CountdownLoader& loader = {});

  // Starts, or restarts, a countdown of `seconds`: Busy at once showing that count, shrinking from
  // wherever it stands, one tick a second. Refuses a count of 0 or less and changes nothing: the
  // error text ("Count Down Time can not be null").
  [[nodiscard]] std::optional<std::string> startTimer(int seconds);
  // Stops the ticks (the owner is going); the look stays as it is.
  void cancel();

  ButtonState state() const { return state_; }
  int secondsLeft() const { return secondsLeft_; }
  // The eased progress of the shrinking: 0 full width with the label, 1 collapsed.
  double animation() const { return easeInOutCirc(progress_); }
  bool animating() const { return direction_ != Direction::Stopped; }
  bool ticking() const { return timer_.has_value(); }
  const CountdownStyle& style() const { return style_; }

 private:
  enum class Direction { Stopped, Forward, Reverse };
  void step();  // moves the animation on to the clock's time
  void run(Direction d);
  void tick();

  Timers& timers_;
  const Clock& clock_;
  std::function<void()> requestFrame_;
  CountdownStyle style_;
  double progress_ = 0.0;  // linear, 0..1
  Direction direction_ = Direction::Stopped;
  TimePoint lastStep_{};
  ButtonState state_ = ButtonState::Idle;
  int secondsLeft_ = 0;
  std::optional<TimerId> timer_;
};

}  // namespace vc
