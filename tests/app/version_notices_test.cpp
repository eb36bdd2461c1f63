#include "app/version_notices.h"

#include <gtest/gtest.h>

#include "app/fake_content_service.h"
#include "engine/calcstate.h"
#include "platform/localization.h"

TEST(Versions, ComparedAsDottedIntegers) {
  struct Case {
    const char* a;
    const char* b;
    std::optional<int> result;
  };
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
    EXPECT_EQ(noticeLanguageFor(l.tr("Star")), c.lang);
  }
  EXPECT_EQ(noticeLanguageFor("Sterne"), NoticeLanguage::None);
}

class VersionFetch : public ::testing::Test {
 protected:
  VersionFetch() : t_(quickLimits()) {}
  static HttpLimits quickLimits() {
    HttpLimits l;
    l.totalTimeoutMs = 500;
    return l;
  }
  void SetUp() override { t_.settings.contentServiceUrl = service_.url() + "/"; }

  // Runs one fetch to the end; returns what went to stderr.
  std::string fetch() {
    service_.start();
    ActiveLocalization active(localization_);
    testing::internal::CaptureStderr();
    fetchserverversion(state_, t_.services, [this] { ++rebuilds_; });
    t_.runUntilIdle();
    return testing::internal::GetCapturedStderr();
  }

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

TEST_F(VersionFetch, PublishedVersionAgainstOurs) {
  struct Case {
    const char* name;
    CannedReply reply;
    std::string serverversion;
    bool newversionOn;
    const char* logged;  // the one diagnostic line, when the reply is not used
  };
  const Case kCases[] = {
      {"newer", {200, versionBody("3.0")}, "3.0", true, nullptr},
      {"equal", {200, versionBody("2.9")}, "2.9", false, nullptr},
      {"older", {200, versionBody("2.8")}, "2.8", false, nullptr},
      {"2.10 is after 2.9", {200, versionBody("2.10")}, "2.10", true, nullptr},
      {"garbage body", {200, "<html>busy</html>"}, "2.9", false, "version reply is not the expected JSON"},
      {"wrong shape",
       {200, R"({"data":{"attributes":{"version":3.0}}})"},
       "2.9",
       false,
       "version reply is not the expected JSON"},
      {"not a version", {200, versionBody("three")}, "2.9", false, "version reply is not the expected JSON"},
      {"server error", {500, versionBody("9.9")}, "2.9", false, "Failed to load 500"},
      {"no answer within the timeout", {200, versionBody("9.9"), 1500}, "2.9", false, "Failed to load 0"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    FakeContentService service;
    service.version = c.reply;
    service.notices.body = enNotices("Maintenance", "Details");
    service.start();
    TestServices t(quickLimits());
    t.settings.contentServiceUrl = service.url();
    CalcState s;
    ActiveLocalization active(localization_);
    testing::internal::CaptureStderr();
    fetchserverversion(s, t.services, [] {});
    t.runUntilIdle();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.serverversion, c.serverversion);
    EXPECT_EQ(s.newversionOn, c.newversionOn);
    // The notices are handled on their own, whatever became of the version.
    EXPECT_EQ(s.notificationemergency, "Maintenance");
    EXPECT_EQ(s.notificationhistory, "Details");
    if (c.logged) {
      EXPECT_NE(err.find(std::string(c.logged) + "\n"), std::string::npos) << err;
    }
    EXPECT_EQ(service.paths(), (std::vector<std::string>{"/api/version", "/api/notificaiton"}));
  }
}

TEST_F(VersionFetch, NoticesInTheStartLanguage) {
  service_.notices.body = enNotices("Maintenance", "Details");
  localization_.setLocale("ja");
  fetch();
  EXPECT_EQ(state_.notificationemergency, "見出し");
  EXPECT_EQ(state_.notificationhistory, "本文");
  EXPECT_EQ(rebuilds_, 2);
}

TEST_F(VersionFetch, AbsentNoticesReadAsEmpty) {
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
  const Case kCases[] = {
      {"server error", {503, "{}"}, "Failed to load notices 503"},
      {"not JSON", {200, "oops"}, "notices reply is not the expected JSON"},
      {"no attributes", {200, R"({"data":null})"}, "notices reply is not the expected JSON"},
      {"a notice that is not text",
       {200, noticesBody(R"("emergencyen":5)")},
       "notices reply is not the expected JSON"},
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
    EXPECT_NE(err.find(std::string(c.logged) + "\n"), std::string::npos) << err;
  }
}

TEST_F(VersionFetch, NotConfiguredSendsNothing) {
  t_.settings.contentServiceUrl.clear();
  fetch();
  EXPECT_TRUE(service_.paths().empty());
  EXPECT_EQ(state_, CalcState{});
  EXPECT_EQ(rebuilds_, 0);
}
