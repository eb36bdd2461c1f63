// The rating request against a real HTTP server on 127.0.0.1: what it asks, what it stores and
// whether the card may open, for good, bad and missing answers.
#include "card/rating.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/calcstate.h"
#include "platform/http.h"
#include "support/http_test_server.h"

using namespace vc;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// The default build's query: every value 0, reals as 0.0.
std::string defaultQuery(std::string_view cid) {
  std::string q = "cid=" + std::string(cid);
  const char* subs[] = {"atkpercent", "hppercent", "defpercent", "EM", "ERpercent",
                        "CRpercent",  "CDpercent", "atk",        "hp", "def"};
  const bool real[] = {true, true, true, false, true, true, true, false, false, false};
  const char* heads[5] = {"&fstar=5&flv=20", "&pstar=5&plv=20", "&sstar=5&slv=20&artifact3mainstatcat=2",
                          "&gstar=5&glv=20&artifact4mainstatcat=8", "&cstar=5&clv=20&artifact5mainstatcat=6"};
  for (int n = 1; n <= 5; ++n) {
    q += heads[n - 1];
    for (int i = 0; i < 10; ++i) q += "&stat" + std::to_string(n) + subs[i] + (real[i] ? "=0.0" : "=0");
  }
  return q;
}

void runUntilIdle(CurlHttpClient& http) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (http.pending() > 0 && std::chrono::steady_clock::now() < end) {
    http.wait(20);
    http.poll();
  }
}

struct Outcome {
  bool opened = false;
  CalcState state;
  std::vector<std::string> targets;
};

Outcome rate(int status, std::string body, CalcState s = {}, std::chrono::milliseconds delay = {}) {
  TestHttpServer server;
  std::vector<std::string> targets;
  std::mutex m;
  server.server().Get("/", [&](const httplib::Request& req, httplib::Response& res) {
    {
      std::lock_guard lock(m);
      targets.push_back(req.target);
    }
    if (delay.count()) std::this_thread::sleep_for(delay);
    res.status = status;
    res.set_content(body, "application/json");
  });
  server.start();
  CurlHttpClient http;
  RatingRequest rating;
  Outcome o;
  EXPECT_TRUE(rating.fetchstat(s, http, server.url(), [&] { o.opened = true; }));
  runUntilIdle(http);
  o.state = s;
  std::lock_guard lock(m);
  o.targets = targets;
  return o;
}

std::vector<std::string> texts(const CalcState& s) {
  return {s.allpt, s.stat1pt, s.stat2pt, s.stat3pt, s.stat4pt, s.stat5pt, s.ratingresult};
}

}  // namespace

TEST(RatingRequest, SendsTheDefaultBuildAsSixtyFourParametersInOrder) {
  const Outcome o = rate(200, R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1})");
  ASSERT_EQ(o.targets.size(), 1u);
  EXPECT_EQ(o.targets[0], "/?" + defaultQuery("10000037"));
  EXPECT_EQ(ratingParameters(CalcState{})->size(), 64u);
}

TEST(RatingRequest, SendsSwitchedOffSubStatsAsZeroAndSwitchedOnOnesAsTheyAre) {
  CalcState s;
  s.stat1atkpercent = 5.8;  // off: not counted, not sent
  s.stat2CRpercent = 3.9;
  s.stat2CRpercentOn = true;
  s.stat5EM = 23;
  s.stat5EMOn = true;
  s.stat4def = 19;  // off
  const QueryParams p = *ratingParameters(s);
  auto value = [&](std::string_view key) {
    for (const auto& [k, v] : p)
      if (k == key) return v;
    return std::string("absent");
  };
  EXPECT_EQ(value("stat1atkpercent"), "0.0");
  EXPECT_EQ(value("stat2CRpercent"), "3.9");
  EXPECT_EQ(value("stat5EM"), "23");
  EXPECT_EQ(value("stat4def"), "0");
}

TEST(RatingRequest, StoresAValidAnswerRoundedHalfUp) {
  const Outcome o = rate(
      200,
      R"({"allpt":312.6,"stat1pt":60,"stat2pt":61.4,"stat3pt":70.5,"stat4pt":55,"stat5pt":65.7,"result":"A+"})");
  EXPECT_TRUE(o.opened);
  EXPECT_THAT(texts(o.state), ElementsAre("313", "60", "61", "71", "55", "66", "A+"));
}

TEST(RatingRequest, AnswerWithoutGradeStoresAnEmptyGrade) {
  const Outcome o = rate(
      200, R"({"allpt":187.6,"stat1pt":40.2,"stat2pt":35.0,"stat3pt":37.9,"stat4pt":37.4,"stat5pt":37.1})");
  EXPECT_TRUE(o.opened);
  EXPECT_THAT(texts(o.state), ElementsAre("188", "40", "35", "38", "37", "37", ""));
}

TEST(RatingRequest, EveryFailureOpensTheCardWithZeroPointsAndADash) {
  struct Case {
    const char* name;
    int status;
    const char* body;
  };
  const Case cases[] = {
      {"non-JSON", 200, "<html>busy</html>"},
      {"not an object", 200, "[1,2]"},
      {"missing key", 200, R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1})"},
      {"text number", 200, R"({"allpt":"1","stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1})"},
      {"bad result", 200,
       R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1,"result":5})"},
      {"404", 404, R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1})"},
      {"500", 500, "oops"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcState before;
    before.stat1pt = before.stat2pt = before.stat3pt = before.stat4pt = before.stat5pt =
        "40";  // a previous answer
    const Outcome o = rate(c.status, c.body, before);
    EXPECT_TRUE(o.opened);
    EXPECT_THAT(texts(o.state), ElementsAre("0", "0", "0", "0", "0", "0", "-"));
  }
}

TEST(RatingRequest, RefusedConnectionOpensTheCardAsAFailure) {
  CurlHttpClient http;
  RatingRequest rating;
  CalcState s;
  bool opened = false;
  rating.fetchstat(s, http, "http://127.0.0.1:1", [&] { opened = true; });
  runUntilIdle(http);
  EXPECT_TRUE(opened);
  EXPECT_THAT(texts(s), ElementsAre("0", "0", "0", "0", "0", "0", "-"));
}

TEST(RatingRequest, ASlowServiceTimesOutAndTheCardStillOpens) {
  TestHttpServer server;
  server.server().Get("/", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    res.set_content("{}", "application/json");
  });
  server.start();
  CurlHttpClient http(HttpLimits{.connectTimeoutMs = 10'000, .totalTimeoutMs = 200});
  RatingRequest rating;
  CalcState s;
  bool opened = false;
  rating.fetchstat(s, http, server.url(), [&] { opened = true; });
  runUntilIdle(http);
  EXPECT_TRUE(opened);
  EXPECT_EQ(s.ratingresult, "-");
}

TEST(RatingRequest, UnconfiguredServiceAndCustomCharacterOpenAtOnceWithoutARequest) {
  for (const auto& [host, character] : {std::pair{"", "ganyu"}, std::pair{"http://127.0.0.1:9", "diy"}}) {
    SCOPED_TRACE(character);
    FakeHttpClient http;
    RatingRequest rating;
    CalcState s;
    s.character = character;
    bool opened = false;
    EXPECT_TRUE(rating.fetchstat(s, http, host, [&] { opened = true; }));
    EXPECT_TRUE(opened);
    EXPECT_TRUE(http.requests().empty());
    EXPECT_EQ(s.ratingresult, "-");
    EXPECT_EQ(s.allpt, "0");
  }
  EXPECT_FALSE(ratingParameters([] {
    CalcState s;
    s.character = "diy";
    return s;
  }()));
}

TEST(RatingRequest, APressWhilePendingIsIgnoredAndAChangedBuildIsAskedAgain) {
  FakeHttpClient http;
  http.setHandler([](const HttpRequest&) {
    return HttpResponse{
        200, R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1,"result":"B"})", ""};
  });
  RatingRequest rating;
  CalcState s;
  int opened = 0;
  EXPECT_TRUE(rating.fetchstat(s, http, "http://rate.test", [&] { ++opened; }));
  EXPECT_FALSE(rating.fetchstat(s, http, "http://rate.test", [&] { ++opened; }));
  s.stat1hp = 299;
  s.stat1hpOn = true;  // changed while the answer is on its way
  http.poll();
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(http.requests().size(), 2u);
  EXPECT_THAT(http.requests()[1].url, HasSubstr("&stat1hp=299&"));
  http.poll();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(s.ratingresult, "B");
  EXPECT_FALSE(rating.pending());
  EXPECT_EQ(http.requests()[0].totalTimeoutMs, kRatingTimeoutMs);
}

TEST(RatingRequest, TheConsoleShowsTheAddressWithoutCredentialsAndNeverTheBody) {
  FakeHttpClient http;
  http.setHandler([](const HttpRequest&) {
    return HttpResponse{
        200,
        R"({"allpt":1,"stat1pt":1,"stat2pt":1,"stat3pt":1,"stat4pt":1,"stat5pt":1,"result":"SECRET-GRADE"})",
        ""};
  });
  RatingRequest rating;
  CalcState s;
  ::testing::internal::CaptureStderr();
  rating.fetchstat(s, http, "https://user:pa55@rate.test", [] {});
  http.poll();
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(console, HasSubstr("https://rate.test/?cid=10000037&"));
  EXPECT_THAT(console, HasSubstr("status 200"));
  EXPECT_THAT(console, ::testing::Not(HasSubstr("pa55")));
  EXPECT_THAT(console, ::testing::Not(HasSubstr("SECRET-GRADE")));
  EXPECT_THAT(http.requests()[0].url, ::testing::StartsWith("https://user:pa55@rate.test/?"));
}

// Every character that means something in a query, and every byte of a non-ASCII one, goes out as
// %XX, in names and values alike; letters, digits and - _ . ~ go as they are.
TEST(RatingUrl, EscapesEveryReservedAndNonAsciiByte) {
  struct Case {
    const char* name;
    std::string text;
    const char* encoded;
  };
  const Case kCases[] = {
      {"ampersand", "a&b", "a%26b"},
      {"equals", "a=b", "a%3Db"},
      {"question mark", "a?b", "a%3Fb"},
      {"hash", "a#b", "a%23b"},
      {"space", "a b", "a%20b"},
      {"percent", "100%", "100%25"},
      {"plus", "a+b", "a%2Bb"},
      {"slash", "a/b", "a%2Fb"},
      {"two-byte character", "\xC3\xA9", "%C3%A9"},
      {"three-byte character", "\xE7\x94\x98", "%E7%94%98"},
      {"unreserved stay", "Az09-_.~", "Az09-_.~"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ratingUrl("https://rate.test/", {{"k", c.text}}),
              std::string("https://rate.test/?k=") + c.encoded);
    EXPECT_EQ(ratingUrl("https://rate.test", {{c.text, "v"}, {"n", "1"}}),
              std::string("https://rate.test/?") + c.encoded + "=v&n=1");
  }
}
