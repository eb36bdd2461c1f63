#include <gtest/gtest.h>

#include "app/app.h"
#include "app/headless_ui.h"

namespace {

class FakeTasks : public LoopTasks {
 public:
  explicit FakeTasks(std::optional<double> next) : next_(next) {}
  void runDue() override { ++runs; }
  std::optional<double> secondsUntilNextDue() const override { return next_; }
  int runs = 0;

 private:
  std::optional<double> next_;
};

std::unique_ptr<UiContext> makeUi() {
  auto ui = std::make_unique<UiContext>();
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  return ui;
}

TEST(FrameLoop, IdleWindowWaitsWithoutLimit) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.closeAfterWaits(5);
  App app(makeUi(), std::move(window));
  EXPECT_EQ(app.run(), 0);
  // Two layout frames right away, then every wake-up (input) draws a frame and one to settle; in
  // between the loop blocks with no timeout.
  EXPECT_EQ(w.waits(), (std::vector<double>{0, 0, -1, 0, -1}));
  EXPECT_EQ(w.renders(), 5);
  EXPECT_EQ(w.shows(), 1);  // maximized and shown once, after the first frame
}

TEST(FrameLoop, WaitsUntilTheNextTaskDeadline) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.closeAfterWaits(3);
  App app(makeUi(), std::move(window));
  auto tasks = std::make_unique<FakeTasks>(2.5);
  FakeTasks& t = *tasks;
  app.addTasks(std::move(tasks));
  app.addTasks(std::make_unique<FakeTasks>(std::nullopt));
  app.addTasks(std::make_unique<FakeTasks>(-1.0));  // overdue counts as due now, never a negative wait
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(w.waits(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(t.runs, 3);  // due tasks run before every frame
}

TEST(FrameLoop, EarliestDeadlineWins) {
  App app(makeUi(), std::make_unique<HeadlessWindow>());
  app.step();
  app.step();
  EXPECT_EQ(app.waitTimeout(), -1.0);
  app.addTasks(std::make_unique<FakeTasks>(5.0));
  app.addTasks(std::make_unique<FakeTasks>(std::nullopt));
  app.addTasks(std::make_unique<FakeTasks>(2.5));
  EXPECT_EQ(app.waitTimeout(), 2.5);
}

TEST(FrameLoop, ScreenshotWithoutPixelsFails) {
  AppOptions options;
  options.screenshotPath = ::testing::TempDir() + "never-written.png";
  options.screenshotFrames = 2;
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  App app(makeUi(), std::move(window), options);
  EXPECT_EQ(app.run(), 1);  // the stand-in window has no pixels to capture
  EXPECT_EQ(w.renders(), 2);
}

TEST(FrameLoop, KeepsTheDeepLink) {
  AppOptions options;
  options.deepLink = "hollowmint://app/import?uid=800000000";
  App app(makeUi(), std::make_unique<HeadlessWindow>(), options);
  EXPECT_EQ(app.options().deepLink, options.deepLink);
}

}  // namespace
