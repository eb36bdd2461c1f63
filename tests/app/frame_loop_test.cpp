#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <atomic>

#include "app/app.h"
#include "app/headless_ui.h"
#include "support/shared_fonts_ui.h"

using namespace vc;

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

TEST(FrameLoop, IdleWindowWaitsWithoutLimit) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.closeAfterWaits(5);
  App app(uiWithSharedFonts(), std::move(window));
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
  App app(uiWithSharedFonts(), std::move(window));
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
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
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
  App app(uiWithSharedFonts(), std::move(window), options);
  EXPECT_EQ(app.run(), 1);  // the stand-in window has no pixels to capture
  EXPECT_EQ(w.renders(), 2);
}

}  // namespace

namespace {

TEST(FrameLoop, RebuildFromATaskDrawsOnceMore) {
  // A reply or timer that changes the state runs right before a frame and requests a rebuild; the
  // loop draws that frame and one more instead of going back to sleep.
  struct RebuildOnce : LoopTasks {
    explicit RebuildOnce(PageState& p) : page(p) {}
    void runDue() override {
      if (armed) page.requestRebuild();
      armed = false;
    }
    std::optional<double> secondsUntilNextDue() const override { return std::nullopt; }
    PageState& page;
    bool armed = false;
  };
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  auto task = std::make_unique<RebuildOnce>(app.page());
  RebuildOnce& t = *task;
  app.addTasks(std::move(task));
  app.step();
  app.step();
  ASSERT_EQ(app.waitTimeout(), -1.0);
  t.armed = true;
  app.step();
  EXPECT_EQ(app.waitTimeout(), 0.0);
  app.step();
  EXPECT_EQ(app.waitTimeout(), -1.0);
}

TEST(LoopTasks, TimersAndHttpTellTheLoopWhenToLookAgain) {
  FakeClock clock;
  Timers timers(clock);
  TimerTasks timerTasks(timers);
  EXPECT_EQ(timerTasks.secondsUntilNextDue(), std::nullopt);
  int fired = 0;
  timers.after(Millis(2500), [&] { ++fired; });
  EXPECT_DOUBLE_EQ(timerTasks.secondsUntilNextDue().value_or(-1), 2.5);
  clock.advance(Millis(2500));
  timerTasks.runDue();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timerTasks.secondsUntilNextDue(), std::nullopt);

  FakeHttpClient http;
  http.setHandler([](const HttpRequest&) { return HttpResponse{200, "{}", ""}; });
  HttpTasks httpTasks(http);
  EXPECT_EQ(httpTasks.secondsUntilNextDue(), std::nullopt);
  int replies = 0;
  http.get("http://127.0.0.1:1/x", [&](const HttpResponse&) { ++replies; });
  EXPECT_EQ(httpTasks.secondsUntilNextDue(), HttpTasks::kPollSeconds);
  httpTasks.runDue();
  EXPECT_EQ(replies, 1);
  EXPECT_EQ(httpTasks.secondsUntilNextDue(), std::nullopt);
}

TEST(LoopTasks, AnOpenFileChooserKeepsTheLoopLookingUntilItAnswers) {
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  ScriptedFileDialogs files;
  app.addTasks(std::make_unique<FileDialogTasks>(files));
  app.step();
  app.step();
  EXPECT_EQ(app.waitTimeout(), -1.0);
  std::optional<FileDialogResult> got;
  files.open({"Import Data", "files", {"txt"}}, [&](const FileDialogResult& r) { got = r; });
  // The page goes on drawing while the user chooses: the loop wakes instead of blocking.
  EXPECT_EQ(app.waitTimeout(), FileDialogTasks::kPollSeconds);
  app.step();
  ASSERT_TRUE(got) << "the answer is collected before the next frame";
  EXPECT_EQ(got->status, FileDialogStatus::Cancelled);
  app.step();
  EXPECT_EQ(app.waitTimeout(), -1.0);
}

}  // namespace

TEST(FrameLoop, WakesWhenASnackBarsTimeIsUpAndSleepsOnceItHasGone) {
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());  // 1/60 s per frame
  app.step();
  app.step();
  ASSERT_EQ(app.waitTimeout(), -1.0);
  // Shown by a reply between frames: drawn at once, and on screen before the loop sleeps (an
  // auto-sized window shows from its second frame).
  app.ui().snackBars().show({"Copied to your clipboard !", 0xFF323232, 0.1});
  EXPECT_EQ(app.waitTimeout(), 0.0);
  int settling = 0;
  while (app.waitTimeout() == 0.0 && settling < 10) {
    app.step();
    ++settling;
  }
  const ImGuiWindow* bar = ImGui::FindWindowByName("##snackbar");
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->Active && !bar->Hidden) << "the loop went to sleep before the bar was on screen";
  // Then it sleeps until the bar's time is up, and not a moment less: the frame it wakes for must
  // see the time up.
  const double shown = app.ui().snackBars().shownSince().value_or(-1);
  EXPECT_GE(ImGui::GetTime() + app.waitTimeout(), shown + 0.1);
  EXPECT_LT(ImGui::GetTime() + app.waitTimeout(), shown + 0.105);
  int frames = 0;
  while (app.ui().snackBars().current() && frames < 100) {
    app.step();
    ++frames;
  }
  const double gone = ImGui::GetTime() - shown;
  EXPECT_GE(gone, 0.1);
  EXPECT_LT(gone, 0.1 + 1.0 / 60) << "gone in the first frame at or after 0.1 s";
  while (app.waitTimeout() == 0.0 && frames < 100) {
    app.step();
    ++frames;
  }
  EXPECT_EQ(app.waitTimeout(), -1.0);
}

namespace {

// A timer such as the autosave wakes the loop; when it changes nothing on screen no frame is drawn.
// One that changes something (a rebuild) gets its frames.
TEST(FrameLoop, AWakeThatChangesNothingDrawsNothing) {
  struct Tick : LoopTasks {
    explicit Tick(PageState& p) : page(p) {}
    void runDue() override {
      ++runs;
      if (runs == 6) page.requestRebuild();
    }
    std::optional<double> secondsUntilNextDue() const override { return 5.0; }
    PageState& page;
    int runs = 0;
  };
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.closeAfterWaits(8);
  App app(uiWithSharedFonts(), std::move(window));
  auto task = std::make_unique<Tick>(app.page());
  Tick& t = *task;
  app.addTasks(std::move(task));
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(t.runs, 8);
  // Two layout frames, three silent ticks, the tick with the rebuild, its second frame, a silent tick.
  EXPECT_EQ(w.renders(), 4);
  EXPECT_EQ(w.waits(), (std::vector<double>{0, 0, 5, 5, 5, 5, 0, 5}));
}

// With a client that wakes the loop itself, a pending request leaves the loop asleep.
TEST(LoopTasks, ASelfWakingClientNeedsNoPolling) {
  CurlHttpClient http;
  std::atomic<int> wakes = 0;
  HttpTasks tasks(http, [&] { ++wakes; });
  int replies = 0;
  http.get("gopher://127.0.0.1/", [&](const HttpResponse&) { ++replies; });
  EXPECT_EQ(tasks.secondsUntilNextDue(), std::nullopt);
  EXPECT_EQ(wakes, 1) << "even a refused request wakes the loop for its answer";
  tasks.runDue();
  EXPECT_EQ(replies, 1);
}

}  // namespace
