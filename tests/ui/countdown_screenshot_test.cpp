// The countdown button drawn by the real window under the test display (the suite runs inside
// xvfb-run): Idle with its label, shrinking, and collapsed showing its count. The image is written to
// VELLOCREST_SHOT_DIR when it is set, else to the test's temporary directory.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/app.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/png.h"
#include "ui/countdown_button.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

std::filesystem::path shotDir() {
  const char* dir = std::getenv("VELLOCREST_SHOT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

TEST(CountdownScreenshot, IdleShrinkingAndCollapsed) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const std::filesystem::path png = shotDir() / "countdown-button.png";
  std::filesystem::remove(png);

  // Each button stands still at its own moment of the animation: its clock moves only here.
  FakeClock idleClock, halfClock, endClock;
  Timers idleTimers(idleClock), halfTimers(halfClock), endTimers(endClock);
  CountdownButton idle(idleTimers, idleClock), shrinking(halfTimers, halfClock),
      collapsed(endTimers, endClock);
  ASSERT_EQ(shrinking.startTimer(100), std::nullopt);
  ASSERT_EQ(collapsed.startTimer(100), std::nullopt);
  halfClock.advance(std::chrono::milliseconds(200));
  endClock.advance(std::chrono::milliseconds(450));

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openGlfwWindow("Vellocrest", 400, 220);
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png.string();
  options.screenshotFrames = 6;
  App app(std::move(ui), std::move(opened.window), options);
  app.setPage([&](Ui& u, CalcState&, PageState&) {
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
  ASSERT_EQ(app.run(), 0);
  ASSERT_TRUE(readImage(png.string()));
}

}  // namespace
