// Import by UID against fake profile services: what is sent, what the replies leave, stale replies,
// the countdown's throttle, and the review that follows a success.
#include "builds/uid_import.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/calcstate.h"
#include "platform/review.h"
#include "support/fake_services.h"
#include "support/http_test_server.h"
#include "ui/snack_bars.h"

using namespace vc;
using Json = nlohmann::ordered_json;

namespace {

// A reply of `n` fully equipped entries of raiden (10000052).
std::string reply(int n) {
  // Each entry gets level "90", raiden's id and a Santika weapon icon. The pieces have no
  // sub-stats.
  Json list = Json::array();
  for (int i = 0; i < n; ++i) {
    Json equip = Json::array();
    for (int p = 0; p < 5; ++p) {
      equip.push_back({{"flat",
                        {{"icon", "UI_RelicIcon_15020_4"},
                         {"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_CHARGE_EFFICIENCY"}}},
                         {"reliquarySubstats", Json::array()}}}});
    }
    equip.push_back({{"weapon", {{"level", 90}}}, {"flat", {{"icon", "UI_EquipIcon_Pole_Santika"}}}});
    list.push_back({{"avatarId", 10000052},
                    {"propMap", {{"4001", {{"val", "90"}}}}},
                    {"skillLevelMap", {{"a", 9}, {"b", 9}, {"c", 9}}},
                    {"equipList", equip}});
  }
  return Json{{"avatarInfoList", list}}.dump();
}

// Holds the fake services and the state that a lookup reads and writes, and counts how many times
// a countdown is started.
struct Rig {
  MemoryPreferences prefs;
  FakeServices fake{prefs};
  CalcState state;
  UidSession session;
  SnackBarQueue snacks;
  RecordingReviewService review;
  int countdowns = 0;

  Rig() { fake.settings.profileServiceUrl = "http://profile.test"; }
  UidLookupContext ctx() { return {state, session, fake.services, snacks, review}; }
  // Every countdown start must ask for 100 seconds. Polling right after the lookup delivers the
  // fake reply before tap returns, so callers can check the cards at once.
  bool tap(const std::string& uid, bool countingDown = false) {
    state.uid = uid;
    testing::internal::CaptureStdout();
    const bool sent = uidlookup(ctx(), countingDown, [this](int s) {
      EXPECT_EQ(s, 100);
      ++countdowns;
    });
    fake.http.poll();
    testing::internal::GetCapturedStdout();
    return sent;
  }
  // Counts the cards that hold a value.
  int cardCount() const {
    int n = 0;
    for (const auto& c : session.cards) n += c.has_value();
    return n;
  }
};

// Lookups through the real HTTP client, to a profile service on 127.0.0.1.
struct LiveRig {
  // The real HTTP client is wired with the fake clock, timers, preferences and the rest, so only
  // the network is live.
  explicit LiveRig(const std::string& url) { fake.settings.profileServiceUrl = url; }
  UidLookupContext ctx() { return {state, session, services, snacks, review}; }
  // Until every reply has been handled.
  void settle() {
    // Stops after ten seconds even if a reply never comes, so a hung server cannot stall the run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (http.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
      http.wait(20);
      http.poll();
    }
  }
  MemoryPreferences prefs;
  FakeServices fake{prefs};
  CurlHttpClient http;
  Services services{prefs,     fake.settings,  http,       fake.clock,     fake.timers,
                    fake.urls, fake.clipboard, fake.files, fake.wallClock, fake.textures};
  CalcState state;
  UidSession session;
  SnackBarQueue snacks;
  RecordingReviewService review;
};

}  // namespace

// A 200 with eight entries gives eight cards, stores the UID and starts one countdown. The next
// reply replaces the cards, and a failure leaves them alone.
TEST(UidImport, TheRequestItsRepliesAndTheCards) {
  Rig rig;
  std::string answer = reply(8);
  int status = 200;
  rig.fake.http.setHandler([&](const HttpRequest&) { return HttpResponse{status, answer, ""}; });
  ASSERT_TRUE(rig.tap("812345678"));
  ASSERT_EQ(rig.fake.http.requests().size(), 1u);
  const HttpRequest& r = rig.fake.http.requests()[0];
  EXPECT_EQ(r.method, "GET");
  EXPECT_EQ(r.url, "http://profile.test/api/uid/812345678/");
  ASSERT_EQ(r.headers.size(), 1u);
  EXPECT_EQ(r.headers[0], (std::pair<std::string, std::string>{"user-agent", "Vellocrest2.9linux"}));
  EXPECT_TRUE(r.digest) << "the reply is read on the HTTP client's thread, not the frame loop";
  EXPECT_EQ(rig.prefs.getString(kUidPrefKey), "812345678");
  EXPECT_EQ(rig.countdowns, 1);
  EXPECT_EQ(rig.cardCount(), 8);
  // The loading bar is gone once the reply has been handled, so no bar is left in the queue.
  EXPECT_EQ(rig.snacks.size(), 0u) << "the loading bar went with the reply";

  answer = reply(3);
  ASSERT_TRUE(rig.tap("812345679"));
  EXPECT_EQ(rig.cardCount(), 3);

  status = 404;
  ASSERT_TRUE(rig.tap("812345670"));
  EXPECT_EQ(rig.cardCount(), 3) << "a failure keeps the last cards";
  ASSERT_TRUE(rig.snacks.current());
  EXPECT_EQ(rig.snacks.current()->text, "Failed to get 404");
  // A session record still exists after the failed lookup.
  EXPECT_TRUE(rig.session.record);
}

// Only a 200 brings a showcase: another status, a 2xx one too, keeps the cards and names itself.
TEST(UidImport, AStatusOtherThan200IsAFailure) {
  // Each status gets a fresh rig whose first lookup succeeds with two cards, so the failing lookup
  // has cards to keep.
  for (const int status : {201, 204, 299, 302, 500}) {
    SCOPED_TRACE(status);
    Rig rig;
    int answer = 200;
    rig.fake.http.setHandler([&](const HttpRequest&) { return HttpResponse{answer, reply(2), ""}; });
    ASSERT_TRUE(rig.tap("812345678"));
    ASSERT_EQ(rig.cardCount(), 2);
    answer = status;
    ASSERT_TRUE(rig.tap("812345679"));
    EXPECT_EQ(rig.cardCount(), 2);
    ASSERT_TRUE(rig.snacks.current());
    EXPECT_EQ(rig.snacks.current()->text, "Failed to get " + std::to_string(status));
  }
}

TEST(UidImport, NothingIsSentWithoutAService) {
  Rig rig;
  // With an empty service URL nothing is sent and no countdown starts. The UID is not stored
  // either.
  rig.fake.settings.profileServiceUrl = "";
  EXPECT_FALSE(rig.tap("812345678"));
  EXPECT_TRUE(rig.fake.http.requests().empty());
  EXPECT_EQ(rig.countdowns, 0);
  ASSERT_TRUE(rig.snacks.current());
  EXPECT_EQ(rig.snacks.current()->text, "No profile service is set up: nothing was sent.");
  EXPECT_FALSE(rig.prefs.getString(kUidPrefKey));
}

// What reaches a profile service on 127.0.0.1 for each UID the state may hold: the UID is one path
// segment, whatever it holds (the stored "uid" preference is read back unchecked); an empty one is
// still looked up and leaves the stored UID as it was.
TEST(UidImport, EachTapSendsTheUidAsOnePathSegment) {
  TestHttpServer server;
  server.server().Get(R"(/api/uid/.*)",
                      [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
  server.start();
  struct Case {
    const char* uid;
    const char* target;
  };
  // Reserved characters are percent-encoded, so the whole UID stays one segment. An empty UID
  // gives an empty segment, "//".
  const Case kCases[] = {
      {"812345678", "/api/uid/812345678/"},
      {"", "/api/uid//"},
      {"1/../../admin?x=1#y", "/api/uid/1%2F..%2F..%2Fadmin%3Fx%3D1%23y/"},
      {"1 2%", "/api/uid/1%202%25/"},
  };
  LiveRig rig(server.url());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.uid);
    // The stored UID is reset before each case, so the check after the lookup shows whether that
    // lookup stored anything.
    rig.prefs.setString(kUidPrefKey, "700000001");
    rig.state.uid = c.uid;
    testing::internal::CaptureStdout();
    const bool sent = uidlookup(rig.ctx(), false, {});
    rig.settle();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(sent);
    ASSERT_FALSE(server.targets().empty());
    EXPECT_EQ(server.targets().back(), c.target);
    EXPECT_EQ(rig.prefs.getString(kUidPrefKey), *c.uid ? c.uid : "700000001");
    ASSERT_TRUE(rig.snacks.current());
    EXPECT_EQ(rig.snacks.current()->text, "Failed to get 404");
    // The bar is hidden so that the next case checks its own bar.
    rig.snacks.hideCurrent();
  }
  EXPECT_EQ(server.targets().size(), std::size(kCases));
}

// All three taps send a request, including the repeated UID, but only the first one starts a
// countdown.
TEST(UidImport, ATapWhileCountingDownLooksUpAgainAndLeavesTheCountdown) {
  Rig rig;
  rig.fake.http.setHandler([](const HttpRequest&) { return HttpResponse{200, reply(1), ""}; });
  EXPECT_TRUE(rig.tap("812345678"));
  EXPECT_TRUE(rig.tap("812345678", /*countingDown=*/true)) << "the same UID again";
  EXPECT_TRUE(rig.tap("812345679", /*countingDown=*/true));
  EXPECT_EQ(rig.countdowns, 1) << "a tap while counting down does not restart it";
  ASSERT_EQ(rig.fake.http.requests().size(), 3u);
  EXPECT_EQ(rig.fake.http.requests()[1].url, "http://profile.test/api/uid/812345678/");
}

TEST(UidImport, OnlyTheLatestLookupsReplyCounts) {
  TestHttpServer server;
  // UID "1" is held back for 400 ms, so its reply of eight entries arrives after the reply to "2",
  // which has two.
  server.server().Get(R"(/api/uid/(\d+)/)", [](const httplib::Request& req, httplib::Response& res) {
    // The first lookup is answered last.
    if (req.matches[1] == "1") std::this_thread::sleep_for(std::chrono::milliseconds(400));
    res.set_content(reply(req.matches[1] == "1" ? 8 : 2), "application/json");
  });
  server.start();
  LiveRig rig(server.url());
  testing::internal::CaptureStdout();
  rig.state.uid = "1";
  uidlookup(rig.ctx(), false, {});
  rig.state.uid = "2";
  uidlookup(rig.ctx(), true, {});
  rig.settle();
  testing::internal::GetCapturedStdout();
  int cards = 0;
  for (const auto& c : rig.session.cards) cards += c.has_value();
  EXPECT_EQ(cards, 2) << "the reply to the older lookup, arriving last, changes nothing";
}

TEST(UidImport, TheUidFieldAndLinks) {
  // Non-digits are dropped and only the first ten digits are kept. A valid UID has one to ten
  // digits and nothing else.
  EXPECT_EQ(filterUidText("8a1-2 3"), "8123");
  EXPECT_EQ(filterUidText("123456789012"), "1234567890");
  struct Case {
    const char* uid;
    bool valid;
  };
  const Case kCases[] = {{"812345678", true}, {"1", true},    {"1234567890", true},
                         {"", false},         {"abc", false}, {"12345678901", false},
                         {"12 3", false}};
  for (const auto& c : kCases) EXPECT_EQ(isValidUid(c.uid), c.valid) << c.uid;
}

// The review is asked for 10 s after inappreview runs. It is skipped only when a stored date that
// can be read lies less than 365 days back.
TEST(UidImport, AReviewIsAskedForOnceAYear) {
  struct Case {
    const char* name;
    std::optional<std::string> stored;
    LocalDateTime now;
    bool asked;
  };
  const Case kCases[] = {
      {"never asked", std::nullopt, {2026, 12, 14, 10, 0, 0}, true},
      {"364 days ago", "2025-12-15T10:00:00", {2026, 12, 14, 10, 0, 0}, false},
      {"365 days ago", "2025-12-14T10:00:00", {2026, 12, 14, 10, 0, 0}, true},
      {"an unreadable date counts as none", "last year", {2026, 12, 14, 10, 0, 0}, true},
      {"an impossible date counts as none", "2025-13-45T10:00:00", {2026, 12, 14, 10, 0, 0}, true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    MemoryPreferences prefs;
    if (c.stored) prefs.setString(kLastReviewDateKey, *c.stored);
    FakeClock clock;
    Timers timers(clock);
    FakeWallClock wall(c.now);
    RecordingReviewService review;
    inappreview(prefs, wall, timers, review);
    // 9999 ms is one millisecond short of the delay, and the next millisecond makes the timer due.
    clock.advance(Millis(9'999));
    timers.runDue();
    EXPECT_EQ(review.requests, 0) << "not before 10 s";
    clock.advance(Millis(1));
    timers.runDue();
    EXPECT_EQ(review.requests, c.asked ? 1 : 0);
    if (c.asked) {
      // The time of asking is stored so that the next year's check can measure from it.
      EXPECT_EQ(prefs.getString(kLastReviewDateKey), "2026-12-14T10:00:00");
    }
  }
  // The desktop has no store to ask.
  RecordingUrlLauncher urls;
  // A desktop review service with an empty string reports that it is not available.
  EXPECT_FALSE(DesktopReviewService(urls, "").isAvailable());
}

// No reply: the bar opens with "Failed to get " and says why in plain words; the client's own text
// goes to the console only.
TEST(UidImport, NoReplySaysWhyInPlainWords) {
  Rig rig;
  const std::string library =
      "Operation timed out after 30001 milliseconds with 30 out of 1000000 bytes received";
  // The failure kind and the limit in milliseconds are what the plain-words message is built from:
  // 30000 ms reads as "30 s". The library's own text appears only in the console.
  rig.fake.http.setHandler([&](const HttpRequest&) {
    HttpResponse r;
    r.error = library;
    r.failure = HttpFailure::TimedOut;
    r.limitMs = 30'000;
    return r;
  });
  rig.state.uid = "812345678";
  testing::internal::CaptureStdout();
  uidlookup(rig.ctx(), false, [](int) {});
  rig.fake.http.poll();
  const std::string console = testing::internal::GetCapturedStdout();
  ASSERT_TRUE(rig.snacks.current());
  EXPECT_EQ(rig.snacks.current()->text, "Failed to get (no answer within 30 s)");
  EXPECT_NE(console.find(library), std::string::npos);
}
