#pragma once
// A content service and hit counter on 127.0.0.1 for start-up tests, with replies set per test,
// and the services bundle that points the program at it.
#include <atomic>
#include <chrono>
#include <string>

#include "platform/services.h"
#include "support/http_test_server.h"

namespace vc {

struct CannedReply {
  int status = 200;
  std::string body;
  int delayMs = 0;
};

inline std::string versionBody(const std::string& v) {
  return R"({"data":{"id":1,"attributes":{"version":")" + v + R"("}},"meta":{}})";
}

inline std::string noticesBody(const std::string& attrs) {
  return R"({"data":{"id":1,"attributes":{)" + attrs + "}}}";
}

class FakeContentService {
 public:
  CannedReply version{200, versionBody("2.9")};
  CannedReply notices{200, noticesBody(R"("emergencycn":"","historycn":"","emergencyen":"","historyen":"",)"
                                       R"("emergencyjp":"","historyjp":"")")};
  CannedReply hit{200, R"({"count":1})"};

  FakeContentService() {
    auto serve = [](const CannedReply& c, httplib::Response& res) {
      if (c.delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(c.delayMs));
      res.status = c.status;
      res.set_content(c.body, "application/json");
    };
    auto& s = server_.server();
    s.Get("/api/version",
          [this, serve](const httplib::Request&, httplib::Response& res) { serve(version, res); });
    s.Get("/api/notificaiton",
          [this, serve](const httplib::Request&, httplib::Response& res) { serve(notices, res); });
    s.Get(R"(/hit/.*)", [this, serve](const httplib::Request&, httplib::Response& res) { serve(hit, res); });
  }
  void start() { server_.start(); }
  std::string url() const { return server_.url(); }
  std::vector<std::string> paths() const { return server_.paths(); }

 private:
  TestHttpServer server_;
};

// Everything a start-up needs, faked except HTTP, which talks to the fake service for real.
struct TestServices {
  MemoryPreferences prefs;
  Settings settings;
  CurlHttpClient http;
  FakeClock clock;
  Timers timers{clock};
  RecordingUrlLauncher urls;
  MemoryClipboard clipboard;
  ScriptedFileDialogs files;
  FakeWallClock wallClock;
  RecordingTextures textures;
  Services services{prefs, settings, http, clock, timers, urls, clipboard, files, wallClock, textures};

  explicit TestServices(HttpLimits limits = {}) : http(limits) {}

  // Polls as the frame loop does until every request has been answered.
  void runUntilIdle() {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (http.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
      http.wait(20);
      http.poll();
    }
  }
};

}  // namespace vc
