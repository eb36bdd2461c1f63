/*
 * Tests how version strings compare, how the notice language is chosen from the translation of
 * "Star", and the start-up fetch, which asks the content service for the published version and,
 * only when the reply reads as a version, for the notices. The fetch tests run fetchserverversion
 * against a local FakeContentService through TestServices. They drain the fetch with runUntilIdle,
 * then check the CalcState fields, the number of rebuild callbacks, the paths asked and the lines
 * on stderr. Stderr is captured around each fetch because the version and the notices' Chinese
 * headline are logged there.
 */
#include "app/version_notices.h"

#include <gtest/gtest.h>

#include "app/fake_content_service.h"
#include "engine/calcstate.h"
#include "platform/localization.h"

using namespace vc;

TEST(Versions, ComparedAsDottedIntegers) {
  struct Case {
    const char* a;
    const char* b;
    std::optional<int> result;
  };
  // Components compare as numbers, so "2.10" comes after "2.9". Missing components count as zero
  // ("3" equals "3.0"), leading zeros are ignored, and a 20-digit component still compares as
  // larger. An empty text or component, letters, a suffix, a leading space or sign, or a trailing
  // dot gives no result.
  const Case kCases[] = {
      {"2.9", "2.10", -1}, {"2.10", "2.9", 1},   {"2.9", "2.9", 0},   {"2.9", "3.0", -1},
      {"3", "3.0", 0},     {"2.9", "2.9.1", -1}, {"02.09", "2.9", 0}, {"2.9", "12345678901234567890", -1},
      {"2.9", "", {}},     {"2.9", "2..9", {}},  {"2.9", "v3", {}},   {"2.9", "3.0-beta", {}},
      {"2.9", " 3.0", {}}, {"2.9", "3.", {}},    {"2.9", "-1", {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
    EXPECT_EQ(compareVersions(c.a, c.b), c.result);
  }
}

// `vellocrest --version` and the update check name the same version of this build.
TEST(Versions, ProgramVersionIsTheOneCompared) {
  // The default appversion of CalcState must be the compile-time VELLOCREST_VERSION.
  EXPECT_EQ(CalcState{}.appversion, VELLOCREST_VERSION);
}

TEST(Notices, LanguageFollowsTheTranslationOfStar) {
  MemoryPreferences prefs;
  Localization l(prefs);
  struct Case {
    const char* locale;
    NoticeLanguage lang;
  };
  const Case kCases[] = {
      {"en", NoticeLanguage::English}, {"zh-CN", NoticeLanguage::Chinese}, {"ja", NoticeLanguage::Japanese}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    l.setLocale(c.locale);
    // The language comes from the translated text of "Star" in each locale. A text that matches
    // none of the known translations, such as "Sterne", gives None.
    EXPECT_EQ(noticeLanguageFor(l.tr("Star")), c.lang);
  }
  EXPECT_EQ(noticeLanguageFor("Sterne"), NoticeLanguage::None);
}

class VersionFetch : public ::testing::Test {
 protected:
  // Total HTTP time is limited to 500 ms, so a case whose reply is held back ends quickly.
  VersionFetch() : t_(quickLimits()) {}
  static HttpLimits quickLimits() {
    HttpLimits l;
    l.totalTimeoutMs = 500;
    return l;
  }
  // SetUp runs after the members are built, so service_.url() is available here. The address is
  // given with a trailing slash.
  void SetUp() override { t_.settings.contentServiceUrl = service_.url() + "/"; }

  // Runs one fetch to the end; returns what went to stderr.
  std::string fetch() {
    // The service is started here, after a test has set its canned replies on service_.
    service_.start();
    // The fetch takes its notice language from the localization active when it is called;
    // ActiveLocalization makes localization_ that one.
    ActiveLocalization active(localization_);
    testing::internal::CaptureStderr();
    fetchserverversion(state_, t_.services, [this] { ++rebuilds_; });
    t_.runUntilIdle();
    return testing::internal::GetCapturedStderr();
  }

  // Builds a notices body with fixed Chinese and Japanese texts and the given English headline and
  // body.
  static std::string enNotices(const char* headline, const char* body) {
    return noticesBody(
        std::string(R"("emergencycn":"头条","historycn":"正文","emergencyjp":"見出し","historyjp":"本文",)") +
        R"("emergencyen":")" + headline + R"(","historyen":")" + body + R"(")");
  }

  FakeContentService service_;
  TestServices t_;
  MemoryPreferences localePrefs_;
  Localization localization_{localePrefs_};
  CalcState state_;
  int rebuilds_ = 0;
};

// The notices are asked for only after a version that was answered and reads as one; a text that
// does not is kept and ends the fetch.
TEST_F(VersionFetch, PublishedVersionAgainstOurs) {
  struct Case {
    const char* name;
    CannedReply reply;
    std::string serverversion;
    bool newversionOn;
    const char* logged;  // the one line about the version: the version itself or why it was not used
    bool notices;        // the notices were asked for and applied
  };
  // Only a reply of status 200 whose JSON has a text version is used. A text that is no version is
  // stored but asks for no notices. Every other failure keeps the default "2.9" and logs why.
  const Case kCases[] = {
      {"newer", {200, versionBody("3.0")}, "3.0", true, "3.0", true},
      {"equal", {200, versionBody("2.9")}, "2.9", false, "2.9", true},
      {"older", {200, versionBody("2.8")}, "2.8", false, "2.8", true},
      {"2.10 is after 2.9", {200, versionBody("2.10")}, "2.10", true, "2.10", true},
      {"not a version", {200, versionBody("three")}, "three", false, "three", false},
      {"garbage body",
       {200, "<html>busy</html>"},
       "2.9",
       false,
       "Failed to load {url}/api/version: the reply is not the expected JSON",
       false},
      {"wrong shape",
       {200, R"({"data":{"attributes":{"version":3.0}}})"},
       "2.9",
       false,
       "Failed to load {url}/api/version: the reply is not the expected JSON",
       false},
      {"server error",
       {500, versionBody("9.9")},
       "2.9",
       false,
       "Failed to load {url}/api/version: HTTP status 500",
       false},
      {"no answer within the timeout",
       {200, versionBody("9.9"), 1500},
       "2.9",
       false,
       "Failed to load {url}/api/version: ",
       false},
  };
  // Each case gets its own service, services and state, so requests and replies never carry over
  // between cases.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeContentService service;
    service.version = c.reply;
    service.notices.body = enNotices("Maintenance", "Details");
    service.start();
    TestServices t(quickLimits());
    t.settings.contentServiceUrl = service.url();
    CalcState s;
    int rebuilds = 0;
    ActiveLocalization active(localization_);
    testing::internal::CaptureStderr();
    fetchserverversion(s, t.services, [&] { ++rebuilds; });
    t.runUntilIdle();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.serverversion, c.serverversion);
    EXPECT_EQ(s.newversionOn, c.newversionOn);
    EXPECT_EQ(s.notificationemergency, c.notices ? "Maintenance" : "");
    EXPECT_EQ(s.notificationhistory, c.notices ? "Details" : "");
    // When the notices come there are two rebuilds, one per reply applied. A version text that
    // does not read as one is stored with no rebuild.
    EXPECT_EQ(rebuilds, c.notices ? 2 : 0) << "one per reply applied";
    // One line for the version, then the Chinese headline of the notices when they came.
    std::string logged = c.logged;
    // "{url}" is replaced by the service's real address; 5 is the length of "{url}".
    if (auto at = logged.find("{url}"); at != std::string::npos) logged.replace(at, 5, service.url());
    // Only the start of stderr is compared, so the timeout case passes whatever reason the
    // transport gives after the colon.
    EXPECT_EQ(err.substr(0, logged.size()), logged);
    // Everything after the first line must be exactly the Chinese headline line, or nothing when
    // no notices were applied.
    EXPECT_EQ(err.substr(err.find('\n') + 1), c.notices ? "头条\n" : "");
    // The notices path is asked only after the version path, and only when the version read as
    // one.
    const std::vector<std::string> asked = c.notices
                                               ? std::vector<std::string>{"/api/version", "/api/notificaiton"}
                                               : std::vector<std::string>{"/api/version"};
    EXPECT_EQ(service.paths(), asked);
  }
}

TEST(Versions, ATextThatIsNoVersionIsKeptAndChangesNothingElse) {
  CalcState s;
  s.newversionOn = true;
  // A text that is no version makes applyServerVersion return false. The text is still kept, and
  // newversionOn stays as it was.
  EXPECT_FALSE(applyServerVersion(s, "three"));
  EXPECT_EQ(s.serverversion, "three");
  EXPECT_TRUE(s.newversionOn);
  // "2.9" reads as a version and is not newer than this build ("equal" above), so the flag is
  // cleared.
  EXPECT_TRUE(applyServerVersion(s, "2.9"));
  EXPECT_FALSE(s.newversionOn);
}

TEST_F(VersionFetch, NoticesInTheStartLanguage) {
  struct Case {
    const char* locale;
    const char* headline;
    const char* body;
  };
  const Case kCases[] = {
      {"en", "Maintenance", "Details"},
      {"zh-CN", "头条", "正文"},
      {"ja", "見出し", "本文"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.locale);
    FakeContentService service;
    service.notices.body = enNotices("Maintenance", "Details");
    service.start();
    TestServices t;
    t.settings.contentServiceUrl = service.url();
    CalcState s;
    // The locale is set before ActiveLocalization takes it, and before the fetch starts.
    localization_.setLocale(c.locale);
    ActiveLocalization active(localization_);
    testing::internal::CaptureStderr();
    fetchserverversion(s, t.services, [] {});
    // Switching later keeps the notices of the language active at the fetch.
    localization_.setLocale(c.locale == std::string("ja") ? "en" : "ja");
    t.runUntilIdle();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.notificationemergency, c.headline);
    EXPECT_EQ(s.notificationhistory, c.body);
  }
}

TEST_F(VersionFetch, AbsentNoticesReadAsEmpty) {
  // Only a Chinese headline is given and the English body is null. Both notices read as empty, and
  // the earlier "old" is replaced.
  service_.notices.body = noticesBody(R"("emergencycn":"头条","historyen":null)");
  state_.notificationemergency = "old";
  fetch();
  EXPECT_EQ(state_.notificationemergency, "");
  EXPECT_EQ(state_.notificationhistory, "");
}

TEST_F(VersionFetch, BadNoticesKeepTheVersionAndChangeNothingElse) {
  struct Case {
    const char* name;
    CannedReply reply;
    const char* logged;
  };
  // In every case the version "3.1" is accepted first, and the notices reply then fails in a
  // different way.
  const Case kCases[] = {
      {"server error", {503, "{}"}, "Failed to load {url}/api/notificaiton: HTTP status 503"},
      {"not JSON",
       {200, "oops"},
       "Failed to load {url}/api/notificaiton: the reply is not the expected JSON"},
      {"no attributes",
       {200, R"({"data":null})"},
       "Failed to load {url}/api/notificaiton: the reply is not the expected JSON"},
      {"a notice that is not text",
       {200, noticesBody(R"("emergencyen":5)")},
       "Failed to load {url}/api/notificaiton: the reply is not the expected JSON"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeContentService service;
    service.version.body = versionBody("3.1");
    service.notices = c.reply;
    service.start();
    TestServices t;
    t.settings.contentServiceUrl = service.url();
    CalcState s;
    s.notificationemergency = "kept";
    testing::internal::CaptureStderr();
    fetchserverversion(s, t.services, [] {});
    t.runUntilIdle();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.serverversion, "3.1");
    EXPECT_TRUE(s.newversionOn);
    EXPECT_EQ(s.notificationemergency, "kept");
    std::string logged = c.logged;
    logged.replace(logged.find("{url}"), 5, service.url());
    // Stderr is exactly the version line and then one failure line. No headline follows.
    EXPECT_EQ(err, "3.1\n" + logged + "\n") << "the version, then one line for the notices";
  }
}

TEST_F(VersionFetch, NotConfiguredSendsNothing) {
  // With no service address the fetch sends no request, leaves the state equal to a default
  // CalcState and never calls the rebuild callback.
  t_.settings.contentServiceUrl.clear();
  fetch();
  EXPECT_TRUE(service_.paths().empty());
  EXPECT_EQ(state_, CalcState{});
  EXPECT_EQ(rebuilds_, 0);
}

TEST_F(VersionFetch, ServerTextReachesTheLogEscaped) {
  // The Chinese headline starts with ESC and BEL control characters, which are followed by 5000
  // 'x's.
  service_.notices.body = noticesBody(R"("emergencycn":"\u001b]0;owned\u0007\u001b[2J)" +
                                      std::string(5000, 'x') + R"(","historycn":"")");
  const std::string err = fetch();
  EXPECT_EQ(err.find('\x1b'), std::string::npos);
  EXPECT_EQ(err.find('\x07'), std::string::npos);
  // In the log, ESC is shown as the text \x1B and BEL as \x07.
  EXPECT_NE(err.find("\\x1B]0;owned\\x07"), std::string::npos);
  // The long headline is cut, so all of stderr stays under 600 bytes.
  EXPECT_LT(err.size(), 600u) << "cut to a sane length";
}
