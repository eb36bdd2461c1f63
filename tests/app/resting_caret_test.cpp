// The frame loop with a text field being edited and a player who rests: the caret's blink gets the
// frames in which it shows or hides the caret and no others, and after a rest of some seconds it
// stops with the caret shown, so a field left in editing costs no frames at all.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "app/app.h"
#include "app/frame_settle.h"
#include "app/headless_ui.h"
#include "support/shared_fonts_ui.h"

using namespace vc;

namespace {

// Input at a moment: a typed character, or (0) the pointer moved.
struct RestInput {
  double at;
  ImWchar typed;
};

// The stand-in window on a simulated clock, with input only at the given moments; it records every
// frame shown (when, and a fingerprint of its picture) and closes once the loop waits with no limit
// and no input is to come.
class RestingWindow final : public Window {
 public:
  explicit RestingWindow(std::vector<RestInput> inputs) : inputs_(std::move(inputs)) {
    inner_.setInputOnWait(false);
  }

  struct Shown {
    double time;
    std::uint64_t picture;
  };

  bool shouldClose() const override {
    // The bound only keeps a loop that never rests from running on.
    return wentIdle_ || inner_.time() > kGiveUpSeconds;
  }
  bool waitEvents(double timeoutSeconds) override {
    const double now = inner_.time();
    if (next_ < inputs_.size() && (timeoutSeconds < 0 || now + timeoutSeconds >= inputs_[next_].at)) {
      inner_.waitEvents(std::max(inputs_[next_].at - now, 0.0));
      typed_ = inputs_[next_].typed;
      ++next_;
      return true;
    }
    if (timeoutSeconds < 0) {
      wentIdle_ = true;
      return false;
    }
    return inner_.waitEvents(timeoutSeconds);
  }
  void wake() override {}
  void newFrame() override {
    inner_.newFrame();
    if (typed_) ImGui::GetIO().AddInputCharacter(typed_);
    typed_ = 0;
  }
  double time() const override { return inner_.time(); }
  void render(ImDrawData* data) override {
    shown_.push_back(
        {inner_.time(), drawnFrameSignature(*data, ImGui::GetStyle().Colors[ImGuiCol_WindowBg])});
  }
  std::optional<Image> capture() override { return std::nullopt; }
  void present() override {}
  void showMaximized() override {}

  const std::vector<Shown>& shown() const { return shown_; }
  bool wentIdle() const { return wentIdle_; }

  static constexpr double kGiveUpSeconds = 60.0;

 private:
  HeadlessWindow inner_;
  std::vector<RestInput> inputs_;
  std::size_t next_ = 0;
  ImWchar typed_ = 0;
  bool wentIdle_ = false;
  std::vector<Shown> shown_;
};

// The frames shown from `from` to `to` (the window's clock).
std::vector<RestingWindow::Shown> shownBetween(const std::vector<RestingWindow::Shown>& all, double from,
                                               double to) {
  std::vector<RestingWindow::Shown> out;
  for (const auto& s : all)
    if (s.time >= from && s.time < to) out.push_back(s);
  return out;
}

}  // namespace

// A note field takes the editing by itself at start; the player rests, moves the pointer, rests,
// types a character, and types another while the caret blinks.
TEST(RestingCaret, ABlinkingCaretIsDrawnOnlyWhenItChangesAndStopsAfterARest) {
  constexpr double kMoved = 20.0, kTyped = 40.0, kTypedWhileBlinking = 43.3;
  auto window = std::make_unique<RestingWindow>(
      std::vector<RestInput>{{kMoved, 0}, {kTyped, '7'}, {kTypedWhileBlinking, '8'}});
  RestingWindow& w = *window;
  App app(uiWithSharedFonts(), std::move(window));
  bool asked = false;
  std::optional<double> editingFrom;
  char text[64] = "";
  app.setPage([&](Ui&, CalcState&, PageState&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 100});
    ImGui::Begin("note", nullptr, ImGuiWindowFlags_NoDecoration);
    if (!asked) ImGui::SetKeyboardFocusHere();
    asked = true;
    ImGui::InputText("##note", text, sizeof text);
    if (ImGui::IsItemActive() && !editingFrom) editingFrom = w.time();
    ImGui::End();
  });
  EXPECT_EQ(app.run(), 0);
  ASSERT_TRUE(editingFrom) << "the field never took the editing";
  ASSERT_TRUE(w.wentIdle()) << "the loop never went idle with the field in editing";
  EXPECT_STREQ(text, "78");
  const std::vector<RestingWindow::Shown>& shown = w.shown();

  struct Rest {
    const char* name;
    double from;        // the moment input last came, or the editing began
    double to;          // the next input, or the end
    bool toTheTimeOut;  // no input comes before the blink's time-out
  };
  const Rest kRests[] = {
      {"after the editing began", *editingFrom, kMoved, true},
      {"after the pointer moved", kMoved, kTyped, true},
      {"after a key", kTyped, kTypedWhileBlinking, false},
      {"after a key while blinking", kTypedWhileBlinking, RestingWindow::kGiveUpSeconds, true}};
  for (const Rest& r : kRests) {
    SCOPED_TRACE(r.name);
    // The frames the start or the input took show the caret, and it stays shown a while.
    const auto taken = shownBetween(shown, r.from, r.from + 0.2);
    ASSERT_FALSE(taken.empty());
    const std::uint64_t caretShown = taken.back().picture;
    EXPECT_TRUE(shownBetween(shown, r.from + 0.2, r.from + 1.0).empty()) << "the caret blinked at once";
    const auto blink = shownBetween(shown, r.from + 1.0, r.to);
    ASSERT_FALSE(blink.empty());
    EXPECT_NE(blink.front().picture, caretShown) << "the first frame of the blink hides the caret";
    // Each frame shows or hides the caret: nothing else is drawn.
    for (std::size_t i = 1; i < blink.size(); ++i)
      EXPECT_NE(blink[i].picture, blink[i - 1].picture)
          << "a frame at " << blink[i].time << " showed nothing new";
    if (!r.toTheTimeOut) continue;
    // Three seconds of the blink: about two frames a period of 1.2 s.
    EXPECT_GE(shownBetween(shown, r.from + 1.0, r.from + 4.0).size(), 4u);
    EXPECT_LE(shownBetween(shown, r.from + 1.0, r.from + 4.0).size(), 6u);
    // The blink goes on to its time-out, and no frame is drawn after it: the caret stays shown.
    EXPECT_GE(blink.back().time, r.from + CaretBlink::kRestSeconds - 1.2);
    EXPECT_LE(blink.back().time, r.from + CaretBlink::kRestSeconds + 0.01);
    EXPECT_EQ(blink.back().picture, caretShown) << "the caret rests hidden";
  }
}
