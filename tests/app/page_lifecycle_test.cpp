/*
 * Startup tests for initState against a fake content service: one counter hit, the version fetch
 * before the notification fetch, the saved-state restore, the autosave schedule on a test clock,
 * handling and logging of a link passed on the command line, and silence when nothing is
 * configured. The fixture points both service URLs at one fake, so its recorded paths hold every
 * request. Hooks write their names into calls_, which lets tests check which hook ran first. A
 * last test checks counterUrl for each platform.
 */
#include "app/page_lifecycle.h"

#include <gtest/gtest.h>

#include "app/fake_content_service.h"
#include "app/start_counter.h"
#include "engine/calcstate.h"
#include "ui/page_state.h"

using namespace vc;

using std::chrono::milliseconds;
using std::chrono::seconds;

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    // The first test expects this served version to set state_.newversionOn and to ask for a page
    // rebuild.
    service_.version.body = versionBody("3.0");
    service_.start();
    t_.settings.contentServiceUrl = service_.url();
    t_.settings.counterServiceUrl = service_.url();
    // The namespace becomes part of the hit path, as in "/hit/vellocrest/" followed by the
    // platform's counter name.
    t_.settings.counterNamespace = "vellocrest";
    hooks_.fetchsavedstate = [this] { calls_.push_back("fetchsavedstate"); };
    hooks_.autosavetick = [this] { ++autosaves_; };
    hooks_.links.openAppImportUIDPage = [this](const std::string& link) { calls_.push_back(link); };
  }

  FakeContentService service_;
  TestServices t_;
  CalcState state_;
  PageState page_;
  PageHooks hooks_;
  std::vector<std::string> calls_;
  int autosaves_ = 0;
};

TEST_F(StartUp, OneCounterHitAndTheFetchesInOrder) {
  testing::internal::CaptureStderr();
  initState(state_, page_, t_.services, hooks_, std::nullopt);
  // Lets the queued requests finish before their paths are read.
  t_.runUntilIdle();
  testing::internal::GetCapturedStderr();

  const auto paths = service_.paths();
  const std::string hit = "/hit/vellocrest/" + std::string(counterName(runningPlatform()));
  EXPECT_EQ(std::count(paths.begin(), paths.end(), hit), 1);
  // Exactly one hit plus the two fetches found below, so no other request went out.
  EXPECT_EQ(paths.size(), 3u);
  const auto version = std::find(paths.begin(), paths.end(), "/api/version");
  const auto notices = std::find(paths.begin(), paths.end(), "/api/notificaiton");
  ASSERT_NE(version, paths.end());
  ASSERT_NE(notices, paths.end());
  // The iterators compare positions in the request log: the version request came first.
  EXPECT_LT(version, notices);
  EXPECT_EQ(calls_, (std::vector<std::string>{"fetchsavedstate"}));
  EXPECT_TRUE(state_.newversionOn);
  EXPECT_TRUE(page_.takeRebuildRequest());
}

TEST_F(StartUp, AutosaveWaitsTenSecondsThenRunsEveryFive) {
  initState(state_, page_, t_.services, hooks_, std::nullopt);
  struct Step {
    milliseconds at;
    int saves;
  };
  // Times are absolute. The ten-second wait ends at 10000 with no save, and saves follow at 15000,
  // 20000 and 25000. The jump from 25000 to 60000 adds one save, not seven, and the next one comes
  // at 65000, five seconds after the late run.
  const Step kSteps[] = {
      {milliseconds(5000), 0},  {milliseconds(9999), 0},  {milliseconds(10000), 0}, {milliseconds(14999), 0},
      {milliseconds(15000), 1}, {milliseconds(20000), 2}, {milliseconds(24999), 2}, {milliseconds(25000), 3},
      {milliseconds(60000), 4},  // a stalled loop saves once, not in a burst
      {milliseconds(65000), 5},
  };
  milliseconds now{0};
  for (const auto& s : kSteps) {
    SCOPED_TRACE(s.at.count());
    // Advances by the gap since the previous step, so the clock reaches exactly s.at.
    t_.clock.advance(s.at - now);
    now = s.at;
    t_.timers.runDue();
    EXPECT_EQ(autosaves_, s.saves);
  }
  t_.runUntilIdle();
}

TEST_F(StartUp, CommandLineLinkOpensTheImport) {
  // The link follows a flag, and its scheme is in mixed case; the call and the log both expect it
  // lower-cased.
  const char* argv[] = {"vellocrest", "--verbose", "HollowMint://app/import?uid=800000000"};
  testing::internal::CaptureStderr();
  initState(state_, page_, t_.services, hooks_, initialLinkFromArgs(3, argv));
  const std::string err = testing::internal::GetCapturedStderr();
  // The link handler is called before the restore hook.
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0], "hollowmint://app/import?uid=800000000") << "the link comes before the restore";
  EXPECT_EQ(calls_[1], "fetchsavedstate");
  EXPECT_NE(err.find("handle link:hollowmint://app/import?uid=800000000\n"), std::string::npos);
  t_.runUntilIdle();
}

// A link comes from outside: a huge one or one with escape sequences makes one short, inert line.
TEST_F(StartUp, AHostileLinkIsLoggedShortAndEscaped) {
  // Escape and bell sequences inside the link, then 131,000 filler characters.
  const std::string link = "hollowmint://app/import?uid=1\x1b]0;owned\x07\x1b[2J" + std::string(131'000, 'a');
  testing::internal::CaptureStderr();
  initState(state_, page_, t_.services, hooks_, link);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(err.find('\x1b'), std::string::npos);
  EXPECT_EQ(err.find('\x07'), std::string::npos);
  const std::size_t start = err.find("handle link:");
  ASSERT_NE(start, std::string::npos);
  // The logged line, from its prefix to its newline, stays under 300 characters, far below the
  // input's length.
  EXPECT_LT(err.find('\n', start) - start, 300u);
  t_.runUntilIdle();
}

// Default settings set no service URLs: no request is queued, yet autosave still fires once after
// 10 s and another 5 s.
TEST(StartUpNotConfigured, SendsNothingAndStillAutosaves) {
  TestServices t;
  CalcState state;
  PageState page;
  PageHooks hooks;
  int saves = 0;
  hooks.autosavetick = [&] { ++saves; };
  initState(state, page, t.services, hooks, std::nullopt);
  EXPECT_EQ(t.http.pending(), 0u);
  t.clock.advance(seconds(10));
  t.timers.runDue();
  t.clock.advance(seconds(5));
  t.timers.runDue();
  EXPECT_EQ(saves, 1);
}

TEST(Counter, AddressPerPlatform) {
  Settings s;
  // The base ends in a slash, and the expected URLs show no doubled slash before "hit".
  s.counterServiceUrl = "https://count.test/";
  s.counterNamespace = "ns";
  struct Case {
    Platform p;
    const char* url;
  };
  const Case kCases[] = {
      {Platform::Android, "https://count.test/hit/ns/androidcounter"},
      {Platform::IOS, "https://count.test/hit/ns/ioscounter"},
      {Platform::Fuchsia, "https://count.test/hit/ns/fuchiacounter"},
      {Platform::Linux, "https://count.test/hit/ns/linuxcounter"},
      {Platform::MacOS, "https://count.test/hit/ns/macoscounter"},
      {Platform::Windows, "https://count.test/hit/ns/windowscounter"},
      {Platform::Other, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(counterUrl(s, c.p), c.url);
  }
  // With no namespace, the URL is empty even for a platform that has a counter name.
  s.counterNamespace.clear();
  EXPECT_EQ(counterUrl(s, Platform::Linux), "") << "not configured";
}
