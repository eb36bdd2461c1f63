#include "ui/countdown_button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "platform/clock.h"
#include "ui/dialog_stack.h"
#include "ui/page_state.h"

namespace vc {
namespace {

using std::chrono::milliseconds;

// A countdown button drawn in a plain window, the clock and timers faked: time moves only when the
// test moves it, and the ticks run as the frame loop would run them, before a frame.
class CountdownRig {
 public:
  CountdownRig() {
    h.setDraw([this](Ui& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({400, 200});
      ImGui::Begin("rig");
      if (button && button->draw(ui, "import", "import", 0xFF2196F3)) ++taps;
      ImGui::End();
    });
    h.frame();
  }
  // Lets time pass as the frame loop does: ticks due by then run, then a frame is drawn.
  void pass(milliseconds d) {
    clock.advance(d);
    timers.runDue();
    h.frame();
  }
  // The button's item, whatever it shows.
  float width() const {
    for (const auto& i : h.allItems()) {
      if (i.label.ends_with("###countdown")) return i.rect.GetWidth();
    }
    return -1;
  }
  bool shows(const std::string& shown) const {
    return h.item(shown) && h.item(shown)->label.ends_with("###countdown");
  }

  FakeClock clock;
  Timers timers{clock};
  int frameRequests = 0;  // asked of the frame loop by the ticks
  std::unique_ptr<CountdownButton> button =
      std::make_unique<CountdownButton>(timers, clock, [this] { ++frameRequests; });
  HeadlessUi h;
  int taps = 0;
};

TEST(CountdownButton, OneSecondCountShowsOneThenZeroGrowsBackAndStopsAtTheNextTick) {
  CountdownRig r;
  EXPECT_EQ(r.button->state(), ButtonState::Idle);
  EXPECT_FLOAT_EQ(r.width(), 200.0f);

  ASSERT_EQ(r.button->startTimer(1), std::nullopt);
  EXPECT_EQ(r.button->state(), ButtonState::Busy);
  EXPECT_EQ(r.button->secondsLeft(), 1);
  r.pass(milliseconds(450));
  EXPECT_TRUE(r.shows("1"));
  EXPECT_FLOAT_EQ(r.width(), 30.0f);  // collapsed: a circle 30 across

  r.pass(milliseconds(550));  // one second after the start
  EXPECT_EQ(r.button->secondsLeft(), 0);
  EXPECT_TRUE(r.shows("0"));
  EXPECT_TRUE(r.button->animating());  // growing back
  EXPECT_TRUE(r.button->ticking());

  r.pass(milliseconds(450));
  EXPECT_EQ(r.button->state(), ButtonState::Idle);
  EXPECT_TRUE(r.shows("import"));
  EXPECT_FLOAT_EQ(r.width(), 200.0f);
  EXPECT_TRUE(r.button->ticking());  // the timer only finds the 0 at its next tick

  r.pass(milliseconds(550));  // two seconds after the start
  EXPECT_FALSE(r.button->ticking());
  EXPECT_EQ(r.timers.size(), 0u);
}

// The frame loop draws nothing for a timer wake unless asked: each tick that lowers the count asks
// for a frame, so the number falls on screen with no input; the tick that finds the count ended
// stops the timer and asks for nothing, so the window goes idle.
TEST(CountdownButton, EveryTickThatLowersTheCountAsksForAFrameAndTheEndedCountForNone) {
  CountdownRig r;
  ASSERT_EQ(r.button->startTimer(3), std::nullopt);
  std::vector<int> shown, requests;
  for (int second = 1; second <= 6; ++second) {
    const int before = r.frameRequests;
    r.pass(milliseconds(1000));
    shown.push_back(r.button->secondsLeft());
    requests.push_back(r.frameRequests - before);
  }
  EXPECT_EQ(shown, (std::vector<int>{2, 1, 0, 0, 0, 0}));
  EXPECT_EQ(requests, (std::vector<int>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(r.timers.size(), 0u);
}

TEST(CountdownButton, RestartAfterAFinishedRunShowsItsCountAtOnce) {
  CountdownRig r;
  ASSERT_EQ(r.button->startTimer(1), std::nullopt);
  for (int i = 0; i < 4; ++i) r.pass(milliseconds(500));
  ASSERT_EQ(r.button->state(), ButtonState::Idle);
  ASSERT_EQ(r.button->secondsLeft(), 0);

  ASSERT_EQ(r.button->startTimer(100), std::nullopt);
  r.h.frame();
  EXPECT_EQ(r.button->state(), ButtonState::Busy);
  EXPECT_TRUE(r.shows("100"));
  r.pass(milliseconds(450));
  EXPECT_EQ(r.button->state(), ButtonState::Busy);  // did not find the old 0 and grow back
  EXPECT_FLOAT_EQ(r.width(), 30.0f);
  r.pass(milliseconds(550));
  EXPECT_TRUE(r.shows("99"));
}

TEST(CountdownButton, RestartWhileBusyCountsOverWithOneTimer) {
  CountdownRig r;
  ASSERT_EQ(r.button->startTimer(5), std::nullopt);
  r.pass(milliseconds(1000));
  r.pass(milliseconds(1000));
  ASSERT_EQ(r.button->secondsLeft(), 3);
  ASSERT_EQ(r.button->startTimer(10), std::nullopt);
  EXPECT_EQ(r.timers.size(), 1u);
  r.pass(milliseconds(1000));
  EXPECT_EQ(r.button->secondsLeft(), 9);
}

TEST(CountdownButton, ZeroAndNegativeCountsAreRefusedAndChangeNothing) {
  for (int seconds : {0, -5}) {
    CountdownRig r;
    const auto error = r.button->startTimer(seconds);
    ASSERT_TRUE(error.has_value()) << seconds;
    EXPECT_EQ(*error, "Count Down Time can not be null");
    EXPECT_EQ(r.button->state(), ButtonState::Idle);
    EXPECT_EQ(r.button->secondsLeft(), 0);
    EXPECT_FALSE(r.button->animating());
    EXPECT_EQ(r.timers.size(), 0u);
  }
}

TEST(CountdownButton, ATapIsReportedInEitherStateAndChangesNothing) {
  CountdownRig r;
  ASSERT_TRUE(r.h.click("import"));
  EXPECT_EQ(r.taps, 1);
  EXPECT_EQ(r.button->state(), ButtonState::Idle);

  ASSERT_EQ(r.button->startTimer(3), std::nullopt);
  r.pass(milliseconds(450));
  ASSERT_TRUE(r.h.click("3"));
  EXPECT_EQ(r.taps, 2);
  EXPECT_EQ(r.button->state(), ButtonState::Busy);
  EXPECT_EQ(r.button->secondsLeft(), 3);
}

TEST(CountdownButton, DestroyingTheOwnerStopsTheTicks) {
  CountdownRig r;
  ASSERT_EQ(r.button->startTimer(100), std::nullopt);
  r.pass(milliseconds(1000));
  r.button.reset();
  EXPECT_EQ(r.timers.size(), 0u);
  r.clock.advance(milliseconds(3000));
  EXPECT_EQ(r.timers.runDue(), 0);
}

// A dialog that shows the button owns its state; closing the dialog ends the countdown.
class CountdownDialog final : public Dialog {
 public:
  CountdownDialog(Timers& timers, const Clock& clock) : button(timers, clock, {}) {}
  void draw(Ui& ui, CalcState&, PageState&) override { button.draw(ui, "import", "import", 0xFF2196F3); }
  CountdownButton button;
};

TEST(CountdownButton, ClosingTheDialogThatShowsItCancelsTheTimer) {
  FakeClock clock;
  Timers timers(clock);
  HeadlessUi h;
  CalcState state;
  PageState page;
  h.setDraw([](Ui&) {});
  h.watch(state, page);
  auto& dialog = h.ui().dialogs().push<CountdownDialog>(timers, clock);
  ASSERT_EQ(dialog.button.startTimer(100), std::nullopt);
  h.frame();
  ASSERT_EQ(timers.size(), 1u);
  h.pressKey(ImGuiKey_Escape);
  EXPECT_TRUE(h.ui().dialogs().empty());
  EXPECT_EQ(timers.size(), 0u);
}

TEST(CountdownButton, GeometryFollowsTheEasedValue) {
  const CountdownStyle style;
  struct Case {
    double t;
    float width, radius;
  };
  for (const Case& c : {Case{0.0, 200, 5}, Case{0.5, 115, 10}, Case{1.0, 30, 15}}) {
    const CountdownGeometry g = countdownGeometry(style, c.t);
    EXPECT_FLOAT_EQ(g.width, c.width) << c.t;
    EXPECT_FLOAT_EQ(g.radius, c.radius) << c.t;
  }
}

TEST(CountdownButton, HalfTheTimeIsPastHalfTheWayOnTheCircularEase) {
  CountdownRig r;
  ASSERT_EQ(r.button->startTimer(10), std::nullopt);
  r.h.frame();
  r.pass(milliseconds(225));
  EXPECT_NEAR(r.button->animation(), 0.60, 0.01);
  EXPECT_NEAR(r.width(), countdownGeometry({}, r.button->animation()).width, 0.5f);
}

TEST(CountdownButton, StateHasItsTextForm) {
  EXPECT_EQ(buttonStateText(ButtonState::Idle), "ButtonState.Idle");
  EXPECT_EQ(buttonStateText(ButtonState::Busy), "ButtonState.Busy");
}

}  // namespace
}  // namespace vc
