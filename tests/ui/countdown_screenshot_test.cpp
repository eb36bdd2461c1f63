// The countdown button drawn by the real window under the test display (the suite runs inside
// xvfb-run): Idle with its label, shrinking, and collapsed showing its count. The image is written to
// VELLOCREST_SHOT_DIR when it is set, else to the test's temporary directory.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

#include "support/screenshot_app.h"
#include "ui/countdown_button.h"

using namespace vc;

namespace {

TEST(CountdownScreenshot, IdleShrinkingAndCollapsed) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";

  // Each button stands still at its own moment of the animation: its clock moves only here.
  FakeClock idleClock, halfClock, endClock;
  Timers idleTimers(idleClock), halfTimers(halfClock), endTimers(endClock);
  // Their clocks never reach a tick: no frame is asked for.
  CountdownButton idle(idleTimers, idleClock, {}), shrinking(halfTimers, halfClock, {}),
      collapsed(endTimers, endClock, {});
  ASSERT_EQ(shrinking.startTimer(100), std::nullopt);
  ASSERT_EQ(collapsed.startTimer(100), std::nullopt);
  halfClock.advance(std::chrono::milliseconds(200));
  endClock.advance(std::chrono::milliseconds(450));

  ShotSetup setup{shotDir() / "countdown-button.png"};
  setup.width = 400;
  setup.height = 220;
  setup.frames = 6;
  setup.mainPage = false;
  ShotApp window(setup);
  ASSERT_TRUE(window.opened());
  window.app().setPage([&](Ui& u, CalcState&, PageState&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("countdown", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorPos({20, 20});
    idle.draw(u, "idle", "import", 0xFF2196F3);
    ImGui::SetCursorPos({20, 80});
    shrinking.draw(u, "shrinking", "import", 0xFF2196F3);
    ImGui::SetCursorPos({20, 140});
    collapsed.draw(u, "collapsed", "import", 0xFF2196F3);
    ImGui::End();
  });
  EXPECT_TRUE(window.run(3));
}

}  // namespace
