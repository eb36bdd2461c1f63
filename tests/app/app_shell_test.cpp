/*
 * Checks how the app shell turns stored preferences into the first frame's theme and language,
 * writes them back, reports load and save failures as snack bars, runs start-up work once and
 * blends a theme change. Most tests build a preferences store, FakeServices over it, an App over a
 * Ui with shared fonts and a HeadlessWindow, then attach an AppShell and drive frames with step().
 * The stored theme can be read right after attachShell, before any step. Every reported failure
 * lands in the Ui's snack-bar queue, whose size the tests count.
 */
#include "app/app_shell.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cerrno>
#include <fstream>
#include <optional>

#include "app/app.h"
#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/shared_fonts_ui.h"
#include "support/temp_dir.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"

using namespace vc;

TEST(AppShell, FirstFrameShowsTheStoredThemeAndLanguage) {
  MemoryPreferences prefs;
  // The theme id is stored as a string and read back as the number 17.
  prefs.setString("selectedThemeId", "17");
  // A bare "ja" wins over the en_US.UTF-8 system locale given to the shell, as the Japanese
  // translation of "Star" shows.
  prefs.setString("locale", "ja");
  FakeServices fake(prefs);
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US.UTF-8"));
  // Loaded synchronously: nothing is waited for before the first frame.
  EXPECT_EQ(app.shell()->themes().themeId(), 17);
  EXPECT_STREQ(tr("Star"), "スター");
  // Only the first step puts theme 17's colours into the ImGui style; its button colour is the
  // grey scheme's primary.
  app.step();
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_Button]),
            toImColor(kGrey.primary()));
}

TEST(AppShell, ThemeAndLocaleSurviveARestartThroughTheFile) {
  TempDir dir;
  const auto file = dir.path() / "vellocrest" / "preferences.json";
  {
    // The first store, shell and Ui are destroyed at the closing brace, so the second run sees
    // only what reached the file.
    FilePreferences prefs(file);
    FakeServices fake(prefs);
    AppShell shell(fake.services, "en_US");
    Ui ui;
    ui.attach(&shell.themes(), &shell.localization());
    // A fresh file gives theme 0 and the system locale en_US reduced to "en".
    EXPECT_EQ(ui.themeId(), 0);
    EXPECT_EQ(ui.locale(), "en");
    ui.setThemeId(20);
    ui.setLocale("zh-CN");
  }
  FilePreferences prefs(file);
  FakeServices fake(prefs);
  // The ja_JP system locale passed here loses to the stored zh-CN.
  AppShell shell(fake.services, "ja_JP");
  EXPECT_EQ(shell.themes().themeId(), 20);
  EXPECT_EQ(shell.localization().locale(), "zh-CN");
  EXPECT_STREQ(tr("Star"), "星级");
}

TEST(AppShell, UnwritablePreferencesReportAndTheAppRunsOn) {
  TempDir dir;
  // A plain file named "blocked" stands where the folder must go, so every save of this store
  // fails.
  std::ofstream(dir.path() / "blocked") << "x";
  FilePreferences prefs(dir.path() / "blocked" / "vellocrest" / "preferences.json");
  FakeServices fake(prefs);
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  // Stderr is captured so the save failure's log line can be checked.
  testing::internal::CaptureStderr();
  app.shell()->themes().setThemeId(4);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("preferences not saved"), std::string::npos) << err;
  EXPECT_FALSE(prefs.lastError().empty());
  // The user hears of it too, once: later failures do not stack up bars.
  ASSERT_TRUE(app.ui().snackBars().current());
  EXPECT_EQ(app.ui().snackBars().current()->text,
            "Could not save your settings and builds: a file is in the way of the folder " +
                (dir.path() / "blocked" / "vellocrest").string());
  // Two more failing writes while the bar is up must leave the queue at one bar.
  testing::internal::CaptureStderr();
  prefs.setString("savedstate", "{}");
  prefs.setString("savedstate", "{}");
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(app.ui().snackBars().size(), 1u);
  // The theme change still holds in memory and in the style though it was never saved.
  app.step();
  EXPECT_EQ(app.shell()->themes().themeId(), 4);
  EXPECT_EQ(ImGui::ColorConvertFloat4ToU32(ImGui::GetStyle().Colors[ImGuiCol_Button]),
            toImColor(kRed.primary()));
}

// The saved builds of a file that could not be read whole are where the red bar says.
TEST(AppShell, AFileMovedAsideShowsOneRedBarNamingWhereItWent) {
  TempDir dir;
  const auto file = dir.path() / "preferences.json";
  // A number among the strings of "items" keeps the file from being read whole, so loading moves
  // it aside and records movedTo.
  std::ofstream(file) << R"({"items": ["b1", 2, "b3"]})";
  // The load logs to stderr; capturing keeps the test output quiet.
  testing::internal::CaptureStderr();
  FilePreferences prefs(file);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(prefs.loadProblem() && prefs.loadProblem()->movedTo);
  FakeServices fake(prefs);
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  app.step();
  ASSERT_EQ(app.ui().snackBars().size(), 1u);
  const SnackBar& bar = *app.ui().snackBars().current();
  EXPECT_EQ(
      bar.text,
      "The settings file is damaged; some settings and saved builds could not be read; it was moved to " +
          prefs.loadProblem()->movedTo->string());
  EXPECT_EQ(bar.background, 0xFFF44336u);
  // The bar's duration is kOneDaySeconds, not a short default.
  EXPECT_EQ(bar.seconds, kOneDaySeconds);
}

namespace {
// A file that could be neither read nor moved (a read-only disk): the store refuses every write.
class RefusingPreferences final : public MemoryPreferences {
 public:
  // Reports a file that could not be read for lack of permission and was not moved aside: movedTo
  // is nullopt.
  std::optional<PrefsLoadProblem> loadProblem() const override {
    return PrefsLoadProblem{PrefsLoadProblem::Kind::Unreadable,
                            "/cfg/preferences.json",
                            "Permission denied",
                            0,
                            EACCES,
                            std::nullopt};
  }

 private:
  // Every persist fails and records a failure, which makes setString return false.
  bool persist() override {
    failure_ = {0, "/cfg", "refused"};
    return false;
  }
};
}  // namespace

TEST(AppShell, AFileLeftInPlaceShowsOneRedBarAndNoSecondOnAWrite) {
  RefusingPreferences prefs;
  FakeServices fake(prefs);
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  // The write fails, yet only the load problem's bar is queued: no save-failure bar follows it.
  EXPECT_FALSE(prefs.setString("savedstate", "{}"));
  app.step();
  ASSERT_EQ(app.ui().snackBars().size(), 1u);
  EXPECT_EQ(
      app.ui().snackBars().current()->text,
      "Settings and saved builds could not be read: no permission to read the file; it is left as it is and "
      "nothing is saved over it: /cfg/preferences.json");
  EXPECT_EQ(app.ui().snackBars().current()->background, 0xFFF44336u);
}

// The autosave fails every 5 s while the folder cannot be written: each failure is told, not only
// the first of a run, and with one bar rather than a queue of them.
TEST(AppShell, EveryFailedSaveIsToldWithOneBar) {
  TempDir dir;
  std::ofstream(dir.path() / "blocked") << "x";
  FilePreferences prefs(dir.path() / "blocked" / "vellocrest" / "preferences.json");
  FakeServices fake(prefs);
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  SnackBarQueue& bars = app.ui().snackBars();
  testing::internal::CaptureStderr();
  for (int tick = 0; tick < 3; ++tick) {
    SCOPED_TRACE(tick);
    prefs.setString("savedstate", "{}");
    // Each tick's first failure shows a bar, even though earlier ticks already reported one.
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_TRUE(bars.current()->text.starts_with("Could not save your settings and builds: "));
    prefs.setString("savedstate", "{}");
    EXPECT_EQ(bars.size(), 1u) << "a failure while the bar is up shows no second one";
    app.step();          // the bar appears
    // Emptying the queue is what lets the next tick's failure show a bar again.
    bars.hideCurrent();  // its time is up, or the user closed it
    ASSERT_EQ(bars.size(), 0u);
  }
  testing::internal::GetCapturedStderr();
}

TEST(AppShell, StartUpRunsOnceBeforeTheFirstFrame) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  // Both services share one base, so the recorded request URLs can be compared as one ordered
  // list.
  fake.settings.contentServiceUrl = "http://127.0.0.1:9";
  fake.settings.counterServiceUrl = "http://127.0.0.1:9";
  fake.settings.counterNamespace = "ns";
  // The notices are asked for after a version that reads as one.
  fake.http.setHandler([](const HttpRequest& r) {
    // Only the version endpoint succeeds; the counter and notice requests get a 500.
    if (r.url.ends_with("/api/version"))
      return HttpResponse{200, R"({"data":{"attributes":{"version":"2.9"}}})", ""};
    return HttpResponse{500, "", ""};
  });
  AppOptions options;
  // The deep link to the widget page must be followed exactly once over three frames.
  options.deepLink = "brightfen://widget/open";
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>(), options);
  app.addTasks(std::make_unique<HttpTasks>(fake.http));
  app.addTasks(std::make_unique<TimerTasks>(fake.timers));
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  int widget = 0;
  app.shell()->hooks().links.openAppWidgetPage = [&] { ++widget; };
  testing::internal::CaptureStderr();
  // Three steps give the version reply time to arrive and start the notices request; start-up run
  // twice would repeat requests or widget calls.
  app.step();
  app.step();
  app.step();
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(widget, 1);
  std::vector<std::string> urls;
  for (const auto& r : fake.http.requests()) urls.push_back(r.url);
  EXPECT_EQ(urls, (std::vector<std::string>{"http://127.0.0.1:9/api/version",
                                            "http://127.0.0.1:9/hit/ns/linuxcounter",
                                            "http://127.0.0.1:9/api/notificaiton"}));
  // The only timer left is the autosave delay.
  EXPECT_EQ(fake.timers.size(), 1u) << "the 10 s autosave delay";
}

TEST(AppShell, AChangeOfThemeBlendsItsColoursOver200Milliseconds) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  App app(uiWithSharedFonts(), std::make_unique<HeadlessWindow>());
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  app.step();
  const ImVec4 from = ImGui::GetStyle().Colors[ImGuiCol_Button];
  const ImVec4 to = ImGui::ColorConvertU32ToFloat4(toImColor(kRed.primary()));
  // Theme 4's button colour is kRed's primary, as the unwritable-preferences test also checks.
  app.shell()->themes().setThemeId(4);

  struct Case {
    int advanceMs;
    float share;  // of the way from the old colour to the new one
    bool stillBlending;
  };
  // Advances add up: at 0, 50, 150 and 210 ms the shares are 0, 0.25, 0.75 and 1, a linear blend
  // over 200 ms that stops at the new colour once the time is past.
  const Case kCases[] = {{0, 0.0f, true}, {50, 0.25f, true}, {100, 0.75f, true}, {60, 1.0f, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.share);
    fake.clock.advance(Millis(c.advanceMs));
    app.step();
    const ImVec4 now = ImGui::GetStyle().Colors[ImGuiCol_Button];
    EXPECT_NEAR(now.x, from.x + (to.x - from.x) * c.share, 1e-4);
    EXPECT_NEAR(now.y, from.y + (to.y - from.y) * c.share, 1e-4);
    EXPECT_NEAR(now.z, from.z + (to.z - from.z) * c.share, 1e-4);
    // While the blend runs the loop draws the next frame at once instead of waiting for input.
    if (c.stillBlending) {
      // A zero wait timeout makes the loop draw the next frame at once.
      EXPECT_EQ(app.waitTimeout(), 0.0);
    }
  }
  app.step();
  app.step();
  // The two extra steps let the ended blend settle; a negative timeout is what counts here as
  // waiting idle for input.
  EXPECT_LT(app.waitTimeout(), 0.0);  // idle again once the blend has ended
}

TEST(AppShell, ClosingTheWindowRunsTheClosingStepOnce) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  auto window = std::make_unique<HeadlessWindow>();
  // The window reports a close after three waits, so run() returns without outside help.
  window->closeAfterWaits(3);
  App app(uiWithSharedFonts(), std::move(window));
  app.attachShell(std::make_unique<AppShell>(fake.services, "en_US"));
  int closings = 0;
  int framesAtClosing = -1;
  app.shell()->hooks().closing = [&] {
    ++closings;
    // Records how many frames were drawn when the closing hook ran.
    framesAtClosing = static_cast<int>(app.framesDrawn());
  };
  testing::internal::CaptureStderr();
  EXPECT_EQ(app.run(), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(closings, 1);
  // Equal counts mean no frame was drawn after the closing hook.
  EXPECT_EQ(framesAtClosing, static_cast<int>(app.framesDrawn())) << "after the last frame";
}
