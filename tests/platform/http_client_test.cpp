/*
 * Tests of CurlHttpClient against a local server whose routes the fixture sets up: a plain reply,
 * a failing status, a slow reply, an oversized body, a cut-off body, redirects that loop, stay on
 * the host, change host or change scheme, and a POST echo. Each test queues requests with get() or
 * send(), then drives the client with wait() and poll() until pending() reaches zero, and expects
 * callbacks to run only inside poll(). Result records the last reply and how often the callback
 * fired, so a test checks both arrival and single delivery.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/http.h"
#include "support/http_test_server.h"

using namespace vc;

namespace {

// Drives the client as the frame loop would, until every reply is delivered.
void runUntilIdle(CurlHttpClient& http) {
  // The 20 s deadline bounds the loop, so a request that never finishes shows up as a failed
  // call-count check instead of a hung run.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (http.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
    // Waiting before each poll keeps the loop from spinning while replies are in flight; poll()
    // then delivers whatever has finished.
    http.wait(20);
    http.poll();
  }
}

// calls counts deliveries, so a cancelled request shows 0 and a reply delivered twice shows 2;
// reply keeps only the latest.
struct Result {
  std::optional<HttpResponse> reply;
  int calls = 0;
};

// The callback holds r by reference, so r must outlive every request it is given to, until that
// request is delivered or cancelled.
HttpCallback capture(Result& r) {
  return [&r](const HttpResponse& resp) {
    r.reply = resp;
    ++r.calls;
  };
}

}  // namespace

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = server_.server();
    s.Get("/ok", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"a":1})", "application/json");
    });
    s.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("boom", "text/plain");
    });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1500));
      res.set_content("late", "text/plain");
    });
    s.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    // Promises 1000 bytes, sends 3 and hangs up.
    s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
      // The provider writes 3 bytes and returns false, so the server ends the reply short of the
      // 1000 bytes it declared.
      res.set_content_provider(1000, "text/plain", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("abc", 3);
        return false;
      });
    });
    // Redirects to itself, so the client keeps following until its redirect limit stops it.
    s.Get("/loop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/loop"); });
    s.Get("/here", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    // The same server under another host name.
    s.Get("/away", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect("http://localhost:" + std::to_string(server_.port()) + "/ok");
    });
    s.Get("/ftp",
          [](const httplib::Request&, httplib::Response& res) { res.set_redirect("ftp://127.0.0.1/x"); });
    // Joining Authorization, Content-Type and the body with '|' lets one string show that all
    // three arrived.
    s.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
      res.set_content(
          req.get_header_value("Authorization") + "|" + req.get_header_value("Content-Type") + "|" + req.body,
          "text/plain");
    });
    server_.start();
  }

  TestHttpServer server_;
};

TEST_F(HttpClientTest, RepliesArriveOnlyFromPoll) {
  CurlHttpClient http;
  Result r;
  http.get(server_.url("/ok"), capture(r));
  EXPECT_EQ(r.calls, 0) << "a reply must not be delivered inside send()";
  runUntilIdle(http);
  ASSERT_EQ(r.calls, 1);
  EXPECT_EQ(r.reply->status, 200);
  EXPECT_EQ(r.reply->body, R"({"a":1})");
}

// Every failure says why in words a log line can carry: the status, or the client's reason; and
// a failure without a reply also in plain words for the player, without the library's text.
TEST_F(HttpClientTest, StatusAndFailures) {
  // status 0 marks a failure with no HTTP reply; reason only has to be a substring, and plain is
  // checked only when set.
  struct Case {
    const char* name;
    std::string url;
    HttpLimits limits;
    int status;
    const char* reason;  // in failureReason()
    bool token = false;
    const char* plain = nullptr;  // plainReason(), for a failure without a reply
  };
  HttpLimits quick;
  quick.totalTimeoutMs = 300;
  HttpLimits small;
  small.maxReplyBytes = 1000;
  // quick allows 300 ms against the 1500 ms sleep of /slow, so it times out and reads "0.3 s";
  // small caps replies at 1000 bytes against the 4096 of /big.
  const Case kCases[] = {
      {"server error keeps its status", server_.url("/fail"), {}, 500, "HTTP status 500"},
      {"unknown path", server_.url("/nothing"), {}, 404, "HTTP status 404"},
      {"no answer within the total timeout", server_.url("/slow"), quick, 0, "timed out", false,
       "no answer within 0.3 s"},
      {"nothing listens", "http://127.0.0.1:1/x", {}, 0, "onnect", false, "could not connect to 127.0.0.1"},
      {"reply cut off", server_.url("/cut"), {}, 0, "", false, "the reply was cut off"},
      {"reply larger than the cap", server_.url("/big"), small, 0, "larger than 1000 bytes", false,
       "the reply was too large"},
      {"not an http address",
       "file:///etc/passwd",
       {},
       0,
       "not an http or https address",
       false,
       "not a web address"},
      {"empty address", "", {}, 0, "not an http or https address"},
      {"redirect loop",
       server_.url("/loop"),
       {},
       0,
       "redirects",
       false,
       "sent on to an address that is not followed"},
      {"redirect loop with a token",
       server_.url("/loop"),
       {},
       0,
       "too many redirects",
       true,
       "sent on to an address that is not followed"},
      {"redirect to another scheme", server_.url("/ftp"), {}, 0, "ftp"},
      {"redirect to another scheme with a token", server_.url("/ftp"), {}, 0, "non-http", true},
      {"token kept from another host", server_.url("/away"), {}, 0, "another host", true},
      {"redirect on the same host with a token", server_.url("/here"), {}, 200, "HTTP status 200", true},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CurlHttpClient http(c.limits);
    Result r;
    HttpRequest req;
    req.url = c.url;
    // With an Authorization header, a redirect to another host fails, while a same-host redirect
    // still reaches 200; the check after the loop shows that without a token /away is followed.
    if (c.token) req.headers = {{"Authorization", "Bearer t0k"}};
    http.send(req, capture(r));
    runUntilIdle(http);
    ASSERT_EQ(r.calls, 1);
    EXPECT_EQ(r.reply->status, c.status);
    EXPECT_THAT(failureReason(*r.reply), testing::HasSubstr(c.reason));
    if (c.plain) {
      EXPECT_EQ(plainReason(*r.reply), c.plain);
      // The plain text must not contain the library's own error text.
      EXPECT_THAT(plainReason(*r.reply), testing::Not(testing::HasSubstr(r.reply->error)));
    }
  }
  // Without a token a redirect to another host is followed as usual.
  CurlHttpClient http;
  Result r;
  http.get(server_.url("/away"), capture(r));
  runUntilIdle(http);
  ASSERT_TRUE(r.reply);
  EXPECT_EQ(r.reply->status, 200);
}

// A request that hangs costs no polling: the client sleeps on its sockets and wakes the loop once,
// when the reply is ready.
TEST_F(HttpClientTest, AReplyWakesTheLoopOnceAndNothingPollsMeanwhile) {
  CurlHttpClient http;
  // Atomic because the client may call the wake from a thread other than the test's.
  std::atomic<int> wakes = 0;
  ASSERT_TRUE(http.setWake([&] { ++wakes; }));
  Result r;
  http.get(server_.url("/slow"), capture(r));
  EXPECT_EQ(http.pending(), 1u);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The loop only sleeps and never polls, so the one wake has to come from the client itself.
  while (wakes == 0 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(wakes, 1);
  EXPECT_EQ(http.poll(), 1);
  ASSERT_EQ(r.calls, 1);
  EXPECT_EQ(r.reply->body, "late");
  EXPECT_EQ(http.pending(), 0u);
  // wakes is declared after http and so is destroyed first; clearing the wake keeps the client
  // from calling into a dead counter.
  http.setWake({});
}

TEST_F(HttpClientTest, PostSendsBodyAndHeaders) {
  CurlHttpClient http;
  HttpRequest req;
  req.method = "POST";
  req.url = server_.url("/echo");
  // The lower-case header name still arrives as Content-Type, since HTTP header names match
  // regardless of case.
  req.headers = {{"content-type", "application/json; charset=UTF-8"}, {"Authorization", "Bearer t0k"}};
  req.body = R"({"data":{"character":"ganyu"}})";
  Result r;
  http.send(req, capture(r));
  runUntilIdle(http);
  ASSERT_TRUE(r.reply);
  EXPECT_EQ(r.reply->body, "Bearer t0k|application/json; charset=UTF-8|" + req.body);
}

TEST_F(HttpClientTest, CancelledRequestNeverCallsBack) {
  CurlHttpClient http;
  Result r;
  const RequestId id = http.get(server_.url("/slow"), capture(r));
  Result other;
  http.get(server_.url("/ok"), capture(other));
  // Both requests are queued before the cancel, so the test shows that cancelling one leaves the
  // other to be delivered.
  http.cancel(id);
  runUntilIdle(http);
  EXPECT_EQ(r.calls, 0);
  EXPECT_EQ(other.calls, 1);
}

TEST(HttpUrl, OnlyHttpAndHttps) {
  struct Case {
    const char* url;
    bool ok;
  };
  // The scheme matches in any case ("HTTPS"); an empty host, a space or a newline makes the URL
  // fail.
  const Case kCases[] = {
      {"http://127.0.0.1:8080/api", true},
      {"https://example.test/a?b=c", true},
      {"HTTPS://example.test", true},
      {"ftp://example.test", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"https://", false},
      {"https://exa mple.test", false},
      {"https://a.test/\nx", false},
      {"", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(isHttpUrl(c.url), c.ok);
  }
}

TEST_F(HttpClientTest, ARequestMayCarryAShorterTimeoutThanTheClient) {
  CurlHttpClient http;  // 30 s for the whole transfer
  HttpRequest req;
  req.url = server_.url("/slow");
  // 300 ms overrides the client's 30 s; the 1400 ms bound is below the server's 1500 ms sleep, so
  // a pass proves the request's own timeout ended the transfer.
  req.totalTimeoutMs = 300;
  Result r;
  const auto start = std::chrono::steady_clock::now();
  http.send(req, capture(r));
  runUntilIdle(http);
  ASSERT_EQ(r.calls, 1);
  EXPECT_EQ(r.reply->status, 0);
  EXPECT_FALSE(r.reply->error.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1400));
}
