#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>

#include "app/app.h"
#include "app/headless_ui.h"
#include "support/shared_fonts_ui.h"
#include "ui/font_weight.h"
#include "ui/widgets.h"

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

// The app's atlas leaves the bold weight out until a screen draws bold text (here one shown after the
// loop first went idle). The frame that asks for it is not shown (its bold texts are regular); the
// atlas gains the weight before the next, which is; the old atlas's memory is handed back at the
// next idle.
TEST(FrameLoop, AFrameThatAsksForTheBoldWeightIsNotShown) {
  struct ShowBoldWhenIdle : LoopTasks {
    ShowBoldWhenIdle(const HeadlessWindow& w, PageState& p) : window(w), page(p) {}
    void runDue() override {
      if (bold || window.idleReleases() == 0) return;
      bold = true;
      page.requestRebuild();
    }
    std::optional<double> secondsUntilNextDue() const override { return std::nullopt; }
    const HeadlessWindow& window;
    PageState& page;
    bool bold = false;
  };
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.closeAfterWaits(8);
  auto ui = std::make_unique<UiContext>();
  FontconfigLocator fonts;
  FontOptions withoutBold;
  withoutBold.bold = false;
  ui->loadSharedFonts(fonts, withoutBold);
  const UiContext& context = *ui;
  App app(std::move(ui), std::move(window));
  auto task = std::make_unique<ShowBoldWhenIdle>(w, app.page());
  ShowBoldWhenIdle& t = *task;
  app.addTasks(std::move(task));
  int frames = 0;
  std::vector<bool> boldInFrame;
  app.setPage([&](Ui&, CalcState&, PageState&) {
    ++frames;
    if (!t.bold) return;
    ImGui::Begin("page");
    {
      const TextWeight bold(FontWeight::Bold);
      boldInFrame.push_back(context.fonts().bold && ImGui::GetFont() == context.fonts().bold);
      sizedText("C3", 50);
    }
    ImGui::End();
  });
  EXPECT_EQ(app.run(), 0);
  ASSERT_GE(boldInFrame.size(), 2u);
  EXPECT_FALSE(boldInFrame[0]);
  EXPECT_TRUE(std::all_of(boldInFrame.begin() + 1, boldInFrame.end(), [](bool b) { return b; }));
  EXPECT_EQ(w.renders(), frames - 1) << "every frame but the one that asked is shown";
  EXPECT_EQ(w.idleReleases(), 2);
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

// The page keeps what it laid out until it is built again (its panels' and tiles' layouts). Text that
// the atlas lacked measures as its stand-in glyphs in the frame that asks for it, so once the atlas
// has the characters the page is built again: a kept width is the one the drawn text has.
TEST(FrameLoop, ThePageIsBuiltAgainWhenTheAtlasChanges) {
  auto window = std::make_unique<HeadlessWindow>();
  window->closeAfterWaits(8);
  App app(uiWithSharedFonts(), std::move(window), AppOptions{});
  float kept = -1, drawn = -1;
  app.setPage([&](Ui&, CalcState&, PageState& page) {
    ImGui::Begin("page");
    const char* text = "雾切之刃 Mistsplitter";
    if (kept < 0 || page.rebuildRequested()) kept = textWidth(text, 23);
    drawn = textWidth(text, 23);
    sizedText(text, 23);
    ImGui::End();
  });
  EXPECT_EQ(app.run(), 0);
  ASSERT_GT(drawn, 0);
  EXPECT_FLOAT_EQ(kept, drawn);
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

// Through the loop itself: with no input at all, the bar goes when its time is up and the loop then
// sleeps. ImGui's clock moves only when a frame is drawn, so a loop judging by it alone would wake
// at the bar's time, see it not yet up, and sleep again with the bar on screen.
TEST(FrameLoop, ASnackBarGoesWithNoInputWhileTheLoopRuns) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.closeAfterWaits(40);
  App app(uiWithSharedFonts(), std::move(window));
  app.step();
  app.ui().snackBars().show({"Your build is saved", 0xFF323232, 10.0});
  ASSERT_EQ(app.run(), 0);
  EXPECT_EQ(app.ui().snackBars().current(), nullptr) << "the bar outlived its time";
  EXPECT_EQ(w.waits().back(), -1.0) << "the loop did not go idle once the bar had gone";
  EXPECT_GE(w.time(), 10.0);
  EXPECT_LT(w.time(), 11.0);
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

namespace {

// Animation frames follow each other no faster than the display refreshes, whatever vsync does (a
// display without it returns from every swap at once): the loop waits the rest of the interval.
TEST(FrameLoop, AnimationFramesArePacedAtTheDisplaysRate) {
  struct Case {
    double refreshRate;  // 0: the display does not say
    double interval;
  };
  const Case kCases[] = {{0.0, 1.0 / 60}, {144.0, 1.0 / 144}, {30.0, 1.0 / 30}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.refreshRate);
    auto window = std::make_unique<HeadlessWindow>();
    HeadlessWindow& w = *window;
    w.setInputOnWait(false);
    w.setRefreshRate(c.refreshRate);
    w.setFrameSeconds(0.004);  // drawing takes 4 ms
    w.closeAfterWaits(12);
    App app(uiWithSharedFonts(), std::move(window));
    app.setPage([](Ui& ui, CalcState&, PageState&) { ui.requestAnimationFrame(); });
    EXPECT_EQ(app.run(), 0);
    ASSERT_EQ(w.waits().size(), 12u);
    EXPECT_EQ(w.waits()[0], 0.0) << "the first frame at once";
    for (std::size_t i = 1; i < w.waits().size(); ++i)
      EXPECT_NEAR(w.waits()[i], c.interval - 0.004, 1e-9) << i;
    EXPECT_EQ(w.renders(), 12);
  }
}

// An animation that moves in steps (a spinner) is drawn when its next step is due, not at every
// refresh.
TEST(FrameLoop, AnAnimationInStepsIsDrawnAtEachStep) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.setFrameSeconds(0.004);
  w.closeAfterWaits(8);
  App app(uiWithSharedFonts(), std::move(window));
  app.setPage([](Ui& ui, CalcState&, PageState&) { ui.requestAnimationStep(0.05); });
  EXPECT_EQ(app.run(), 0);
  // The two first frames, then one frame a step.
  const std::vector<double>& waits = w.waits();
  ASSERT_EQ(waits.size(), 8u);
  for (std::size_t i = 2; i < waits.size(); ++i) EXPECT_NEAR(waits[i], 0.05 - 0.004, 1e-9) << i;
  EXPECT_EQ(w.renders(), 8);
}

// A screen that places things by what it measured in the frame before takes some frames to settle
// after a change: the loop draws until the picture stops changing, and no longer.
TEST(FrameLoop, AChangeIsDrawnUntilThePictureStopsChanging) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.closeAfterWaits(20);
  App app(uiWithSharedFonts(), std::move(window));
  // Each frame moves the box halfway to where the frame before measured it should be, in whole
  // pixels: after a change it stands still after a few frames.
  float x = 0, target = 0, drawnAt = -1;
  app.setPage([&](Ui&, CalcState&, PageState&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 100});
    ImGui::Begin("settling", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorPos({x, 10});
    ImGui::Button("box");
    drawnAt = x;
    x += std::ceil((target - x) / 2);
    ImGui::End();
  });
  struct Change : LoopTasks {
    explicit Change(float& t, PageState& p) : target(t), page(p) {}
    void runDue() override {
      if (++runs == 4) page.requestRebuild([this] { target = 100; });
    }
    std::optional<double> secondsUntilNextDue() const override { return 1.0; }
    float& target;
    PageState& page;
    int runs = 0;
  };
  app.addTasks(std::make_unique<Change>(target, app.page()));
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(drawnAt, 100.0f) << "the loop went to sleep before the box stood still";
  // Once still, the loop sleeps until the next deadline again.
  EXPECT_EQ(w.waits().back(), 1.0);
}

// Something that changes every frame without asking for animation frames does not keep the loop
// drawing: it stops after a bounded number of frames.
TEST(FrameLoop, APictureThatNeverSettlesStopsTheLoopAfterABoundedRun) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.closeAfterWaits(60);
  App app(uiWithSharedFonts(), std::move(window));
  app.setPage([](Ui&, CalcState&, PageState&) {
    ImGui::Begin("restless");
    ImGui::Text("frame %d", ImGui::GetFrameCount());
    ImGui::End();
  });
  EXPECT_EQ(app.run(), 0);
  EXPECT_LT(w.renders(), 40);
  EXPECT_EQ(w.waits().back(), -1.0);
}

// ImGui hides a child window that lies out of its parent's view, and keeps it hidden: no frame to
// come shows it, so it keeps the loop drawing no more than an empty page does.
TEST(FrameLoop, AChildWindowOutOfViewKeepsTheLoopNoLonger) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.closeAfterWaits(5);
  App app(uiWithSharedFonts(), std::move(window));
  app.setPage([](Ui&, CalcState&, PageState&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 100});
    ImGui::Begin("scrolling", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::Button("top");
    ImGui::Dummy({10, 400});
    ImGui::BeginChild("below", {200, 50});
    ImGui::TextUnformatted("out of view");
    ImGui::EndChild();
    ImGui::End();
  });
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(w.waits(), (std::vector<double>{0, 0, -1, 0, -1}));
  EXPECT_EQ(w.renders(), 5);
}

// A popup opened after its place in the frame (here by a frame that was itself drawn only to settle
// a change) shows in the next frame: the loop draws that one too.
TEST(FrameLoop, APopupOpenedLateInAFrameIsDrawn) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.setInputOnWait(false);
  w.closeAfterWaits(30);
  App app(uiWithSharedFonts(), std::move(window));
  int framesSinceChange = -1;
  app.setPage([&](Ui&, CalcState&, PageState&) {
    ImGui::Begin("host");
    if (ImGui::BeginPopup("late")) {
      ImGui::TextUnformatted("the late popup");
      ImGui::EndPopup();
    }
    // Opened in the second frame after the change: the one the rebuild asked for is the first.
    if (framesSinceChange >= 0 && ++framesSinceChange == 2) ImGui::OpenPopup("late");
    ImGui::End();
  });
  struct Change : LoopTasks {
    explicit Change(int& f, PageState& p) : frames(f), page(p) {}
    void runDue() override {
      if (++runs == 3) page.requestRebuild([this] { frames = 0; });
    }
    std::optional<double> secondsUntilNextDue() const override { return 1.0; }
    int& frames;
    PageState& page;
    int runs = 0;
  };
  app.addTasks(std::make_unique<Change>(framesSinceChange, app.page()));
  EXPECT_EQ(app.run(), 0);
  ImGuiWindow* popup = nullptr;
  for (ImGuiWindow* win : ImGui::GetCurrentContext()->Windows)
    if (std::string(win->Name).rfind("##Popup_", 0) == 0) popup = win;
  ASSERT_NE(popup, nullptr) << "the popup was never begun";
  EXPECT_TRUE(popup->Active && !popup->Hidden) << "the loop went to sleep before the popup showed";
}

}  // namespace

namespace {

// Once the first screen has been shown and the loop goes idle, the fonts it asked for (its sizes
// and weights, with their characters) are handed over once, for the next start to build beside its
// window; later screens are not.
TEST(FrameLoop, TheFirstScreensFontsAreHandedOverOnceWhenTheLoopFirstIdles) {
  auto window = std::make_unique<HeadlessWindow>();
  HeadlessWindow& w = *window;
  w.closeAfterWaits(16);
  std::vector<FontOptions> handed;
  AppOptions options;
  options.firstScreenFonts = [&handed](const FontOptions& fonts) { handed.push_back(fonts); };
  App app(uiWithSharedFonts(), std::move(window), options);
  app.setPage([&](Ui&, CalcState&, PageState&) {
    ImGui::Begin("page");
    sizedText("伤害 29", 29);
    // A later screen, drawn after the first idle.
    if (!handed.empty()) sizedText("31", 31);
    ImGui::End();
  });
  EXPECT_EQ(app.run(), 0);
  EXPECT_GE(w.idleReleases(), 2) << "idle again after the later screen's fonts came";
  ASSERT_EQ(handed.size(), 1u);
  const auto has = [](const FontOptions& o, int em) {
    return std::any_of(o.sizes.begin(), o.sizes.end(), [em](const SizedFontNeed& s) { return s.em == em; });
  };
  EXPECT_TRUE(has(handed[0], 29));
  EXPECT_FALSE(has(handed[0], 31));
  const auto at29 = std::find_if(handed[0].sizes.begin(), handed[0].sizes.end(),
                                 [](const SizedFontNeed& s) { return s.em == 29; });
  EXPECT_EQ(at29->glyphs, "伤害");
}

}  // namespace
