/*
 * Drives the countdown button. startTimer() sets Busy, starts the shrink, and starts a repeating
 * one-second timer whose tick() lowers the count and asks for a frame. Each draw() first calls
 * step(), which advances the linear progress by the clock time since the last step divided by the
 * style's duration. animation() eases that progress and countdownGeometry() turns it into a width
 * and radius. Once a Busy count has reached 0, draw() runs the animation in reverse, and step()
 * sets Idle when progress gets back to 0.
 */
#include "ui/countdown_button.h"

#include <imgui_internal.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/localization.h"
#include "ui/theme_style.h"
#include "ui/ui.h"

namespace vc {

std::string_view buttonStateText(ButtonState state) {
  return state == ButtonState::Idle ? "ButtonState.Idle" : "ButtonState.Busy";
}

CountdownGeometry countdownGeometry(const CountdownStyle& style, double t) {
  const auto tf = static_cast<float>(t);
  // Linear between the Idle and collapsed looks: with the default style, t = 0.5 gives width 115
  // and radius 10.
  return {style.width + (style.minWidth - style.width) * tf,
          style.borderRadius + (style.collapsedRadius - style.borderRadius) * tf};
}

double easeInOutCirc(double p) {
  return cubicBezier(0.785, 0.135, 0.15, 0.86, p);
}

CountdownButton::CountdownButton(Timers& timers, const Clock& clock, std::function<void()> requestFrame,
                                 CountdownStyle style)
    : timers_(timers),
      clock_(clock),
      requestFrame_(std::move(requestFrame)),
      style_(style),
      lastStep_(clock.now()) {}

CountdownButton::~CountdownButton() {
  cancel();
}

void CountdownButton::cancel() {
  if (timer_) timers_.cancel(*timer_);
  timer_.reset();
}

std::optional<std::string> CountdownButton::startTimer(int seconds) {
  // A count that never reaches 0 would leave the button collapsed for good.
  if (seconds <= 0) return std::string(tr("Count Down Time can not be null"));
  // The count first: a frame drawn once Busy must never find the 0 of the last run and grow back.
  secondsLeft_ = seconds;
  state_ = ButtonState::Busy;
  // run() steps first, so a shrink or grow-back already under way keeps its place and the time
  // before the start is not counted.
  run(Direction::Forward);
  // A restart drops the old timer before making a new one, so only one timer ticks.
  cancel();
  timer_ = timers_.every(std::chrono::seconds(1), [this] { tick(); });
  return std::nullopt;
}

void CountdownButton::tick() {
  // The tick after the count reaches 0 stops the timer: startTimer(2) gives 1, then 0, then a
  // cancel.
  if (secondsLeft_ >= 1) {
    --secondsLeft_;
    if (requestFrame_) requestFrame_();
  } else {
    cancel();
  }
}

void CountdownButton::run(Direction d) {
  step();
  direction_ = d;
  lastStep_ = clock_.now();
}

void CountdownButton::step() {
  const TimePoint now = clock_.now();
  if (direction_ != Direction::Stopped) {
    const double span = std::chrono::duration<double>(style_.duration).count();
    const double dt = std::chrono::duration<double>(now - lastStep_).count();
    // A zero duration moves the whole way in one step.
    const double delta = span > 0 ? dt / span : 1.0;
    if (direction_ == Direction::Forward) {
      progress_ = std::min(1.0, progress_ + delta);
      if (progress_ >= 1.0) direction_ = Direction::Stopped;
    } else {
      progress_ = std::max(0.0, progress_ - delta);
      if (progress_ <= 0.0) {
        direction_ = Direction::Stopped;
        state_ = ButtonState::Idle;  // dismissed: back at full width
      }
    }
  }
  lastStep_ = now;
}

bool CountdownButton::draw(Ui& ui, WidgetId id, std::string_view label, std::uint32_t color,
                           const CountdownLoader& loader) {
  step();
  // Checked at draw time, not tick time: the reverse starts on the first frame that sees 0, and a
  // button that never shrank just goes Idle.
  if (state_ == ButtonState::Busy && secondsLeft_ <= 0 && direction_ != Direction::Reverse) {
    if (progress_ > 0.0) {
      run(Direction::Reverse);
    } else {
      state_ = ButtonState::Idle;
    }
  }
  if (animating()) ui.requestAnimationFrame();

  const CountdownGeometry g = countdownGeometry(style_, animation());
  const ImVec2 size = px(ImVec2(g.width, style_.height));
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const bool busy = state_ == ButtonState::Busy;
  const std::string count = std::to_string(secondsLeft_);

  IdScope scope(id);
  // The shown text names the item (the harness finds it by it); the ID stays the same in both states.
  const std::string itemLabel = std::string(busy ? std::string_view(count) : label) + "###countdown";
  const bool tapped = ImGui::InvisibleButton(itemLabel.c_str(), size);
  const bool hovered = ImGui::IsItemHovered();

  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float radius = px(g.radius);
  if (hovered)
    dl->AddRectFilled(pos + px(ImVec2(0, 1)), pos + size + px(ImVec2(0, 1)), toImColor(0x33000000), radius);
  dl->AddRectFilled(pos, pos + size, toImColor(color), radius);

  // Clipped to the box, so the count or label does not spill out while the button narrows.
  dl->PushClipRect(pos, pos + size, true);
  if (busy) {
    if (loader) {
      loader(dl, pos, pos + size, secondsLeft_);
    } else {
      const ImVec2 c = pos + size * 0.5f;
      const float r = px(style_.countCircle) * 0.5f;
      dl->AddCircleFilled(c, r, toImColor(kWhite));
      // Three digits are wider than the circle at the count's size: they shrink to stay inside it.
      const float room = 2 * r - px(2.0f);
      // For example, a room of 28 and a width of 35 at size 15 gives size 12.
      const float textSize = style_.countSize * std::min(1.0f, room / textWidth(count, style_.countSize));
      const float w = textWidth(count, textSize);
      drawText(c - ImVec2(w * 0.5f, textLineHeight(textSize) * 0.5f), count, textSize, color);
    }
  } else {
    const float w = textWidth(label, style_.labelSize);
    drawText(pos + ImVec2((size.x - w) * 0.5f, (size.y - textLineHeight(style_.labelSize)) * 0.5f), label,
             style_.labelSize, kWhite);
  }
  dl->PopClipRect();
  return tapped;
}

}  // namespace vc
