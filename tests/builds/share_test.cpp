// Share Build against a content service on 127.0.0.1: the request byte for byte, every kind of
// reply, the token's safety rules, and the share-link dialog as the user drives it.
#include "builds/share.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "app/headless_ui.h"
#include "builds/actions.h"
#include "engine/calcstate.h"
#include "platform/clipboard.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/url_launcher.h"
#include "support/http_test_server.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"
#include "ui/ui.h"
#include "ui/widgets.h"

using namespace vc;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// 256 copies of 'c'. The expected Authorization header is "Bearer " followed by it, and the
// console test looks for its first 16 characters in everything printed.
const std::string kToken(256, 'c');  // a stand-in of the real token's form: 256 hex digits

// What the fake service saw of one upload.
struct SeenUpload {
  std::string method;
  std::string path;
  std::string contentType;
  // The Authorization header as received, so the upload test can check the exact "Bearer " form.
  std::string authorization;
  // The raw request body, compared byte for byte with the JSON the program builds.
  std::string body;
};

// The content service: records each upload and answers with the reply the test set.
class FakeShareService {
 public:
  // The handler reads these reply settings on each request, so a test can change them between two
  // shares (for example to 401) and the next upload gets the new reply.
  int status = 200;
  // The id 42 here becomes the link by being appended to the build page address, giving
  // ".../build.html?id=42".
  std::string body = R"({"data":{"id":42,"attributes":{}},"meta":{}})";
  // With a 300 ms total limit on the client, a delay of 1500 makes the client give up before the
  // reply comes.
  int delayMs = 0;
  // Sent as the Location header; with status 307 it points at /elsewhere, which the client must
  // not request.
  std::string location;  // set: a redirect there

  FakeShareService() {
    // The handler may run on a thread other than the test's, so each append to seen_ is made under
    // mutex_. seen() takes the same lock.
    server_.server().Post(kSharePath, [this](const httplib::Request& req, httplib::Response& res) {
      {
        // The lock covers only the append. The sleep below runs after it is released, so seen() is
        // not blocked for the length of a delay.
        std::lock_guard lock(mutex_);
        seen_.push_back({req.method, req.path, req.get_header_value("content-type"),
                         req.get_header_value("Authorization"), req.body});
      }
      // The sleep comes before the status is set, so a delayed request still counts as seen even
      // when the client has already timed out.
      if (delayMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
      res.status = status;
      if (!location.empty()) res.set_header("Location", location);
      // The content type is always JSON, even for a garbage or empty body. The program must
      // therefore judge a reply by what it holds, not by its header.
      res.set_content(body, "application/json");
    });
    // This route answers with id 7. If a redirect were followed, its path would show up in paths()
    // and the link could carry 7.
    server_.server().Post("/elsewhere", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"data":{"id":7}})", "application/json");
    });
    // Routes are registered before the server starts, so the first request cannot arrive before
    // its handler exists.
    server_.start();
  }
  // The server's address plus an optional path, e.g. url("/elsewhere") as the redirect target.
  std::string url(const std::string& path = "") const { return server_.url(path); }
  // Returns a copy taken under the lock, so the caller can read it while the server keeps running.
  std::vector<SeenUpload> seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  std::vector<std::string> paths() const { return server_.paths(); }

 private:
  TestHttpServer server_;
  mutable std::mutex mutex_;
  std::vector<SeenUpload> seen_;
};

// The program's side: real HTTP, the other facilities doubles.
struct Sharer {
  // The limits go to the real curl client. The three settings are filled so sharebuild gets past
  // its setup checks. The reply's id is appended to buildPageUrl.
  explicit Sharer(const std::string& serviceUrl, HttpLimits limits = {}) : http(limits) {
    settings.contentServiceUrl = serviceUrl;
    settings.uploadToken = kToken;
    settings.buildPageUrl = "https://builds.test/build.html?id=";
  }
  // Built afresh on each call, so a setting changed after construction, such as contentServiceUrl,
  // holds for the next share.
  ShareContext context() { return {settings, http, clipboard, urls, ui}; }
  void share(const CalcState& s = {}) {
    sharebuild(s, context());
    // Pumps the client until nothing is pending or 20 seconds pass, so a hung server ends the wait
    // rather than the test run.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (http.pending() > 0 && std::chrono::steady_clock::now() < giveUp) {
      http.wait(20);
      http.poll();
    }
  }
  // Null when no dialog is open or the top one is not a share-link dialog.
  const ShareLinkDialog* dialog() { return dynamic_cast<const ShareLinkDialog*>(ui.dialogs().top()); }
  // Empty text when no snack bar is showing.
  std::string bar() const { return ui.snackBars().current() ? ui.snackBars().current()->text : ""; }

  Settings settings;
  CurlHttpClient http;
  MemoryClipboard clipboard;
  RecordingUrlLauncher urls;
  Ui ui;
};

TEST(ShareBuild, SendsTheRecordSaveBuildStoresByteForByte) {
  FakeShareService service;
  Sharer sharer(service.url());
  CalcState s;
  s.character = "hutao";
  s.level = 90;
  MemoryPreferences prefs;
  SnackBarQueue saved;
  testing::internal::CaptureStdout();
  // Saving the same build first gives the stored entry that the upload's buildinfo must equal.
  savebuild(prefs, s, saved, 0xFF2196F3);
  testing::internal::GetCapturedStdout();
  // The last entry in the saved list is the one savebuild just added.
  const std::string entry = prefs.getStringList(kSavedBuildsKey)->back();

  testing::internal::CaptureStderr();
  // The first press is not pumped, so the loading bar can be checked while that request is still
  // pending.
  sharebuild(s, sharer.context());
  // While the request runs: the blue loading bar, until closed.
  ASSERT_NE(sharer.ui.snackBars().current(), nullptr);
  EXPECT_EQ(sharer.bar(), "Loading.....");
  EXPECT_EQ(sharer.ui.snackBars().current()->background, kLoadingBlue);
  EXPECT_EQ(sharer.ui.snackBars().current()->seconds, kOneDaySeconds);
  EXPECT_TRUE(sharer.ui.snackBars().current()->closeAction);
  // share() pumps until both requests are answered, which is why two uploads are seen.
  sharer.share(s);  // a second press; waits for both replies
  testing::internal::GetCapturedStderr();

  const auto seen = service.seen();
  ASSERT_EQ(seen.size(), 2u);
  const SeenUpload& up = seen[0];
  EXPECT_EQ(up.method, "POST");
  EXPECT_EQ(up.path, "/api/dbuilds/");
  EXPECT_EQ(up.contentType, "application/json; charset=UTF-8");
  EXPECT_EQ(up.authorization, "Bearer " + kToken);
  // dump() of a JSON string gives it quoted and escaped, so the record is nested as text, not as
  // an object.
  EXPECT_EQ(up.body, R"({"data":{"character":"hutao","buildinfo":)" + nlohmann::json(entry).dump() + "}}");
  // Parsing back checks that the escaped text decodes to exactly the saved entry.
  const auto body = nlohmann::ordered_json::parse(up.body);
  EXPECT_EQ(body["data"]["buildinfo"].get<std::string>(), entry);

  // Each press uploads anew and opens its own dialog.
  EXPECT_EQ(sharer.ui.dialogs().size(), 2u);
  // Once both replies have arrived, neither the loading bar nor any other bar remains.
  EXPECT_EQ(sharer.ui.snackBars().size(), 0u) << "the loading bar went";
}

TEST(ShareBuild, EachReplyEndsInALinkOrOneRedBar) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    int delayMs;
    const char* link;  // the dialog's link; null: no dialog
    const char* bar;   // the red bar's start; null: no bar
  };
  const Case kCases[] = {
      {"200 with id 42", 200, R"({"data":{"id":42}})", 0, "https://builds.test/build.html?id=42", nullptr},
      {"201 stored it too", 201, R"({"data":{"id":"43"}})", 0, "https://builds.test/build.html?id=43",
       nullptr},
      {"401", 401, R"({"error":{"status":401}})", 0, nullptr, "Failed to post 401"},
      {"500", 500, "", 0, nullptr, "Failed to post 500"},
      {"an id that is a path", 200, R"({"data":{"id":"../x"}})", 0, nullptr,
       "Failed to post 200 (the reply holds no build id)"},
      {"a negative id", 200, R"({"data":{"id":-1}})", 0, nullptr,
       "Failed to post 200 (the reply holds no build id)"},
      {"a fractional id", 200, R"({"data":{"id":4.5}})", 0, nullptr,
       "Failed to post 200 (the reply holds no build id)"},
      {"garbage", 200, "<html>oops</html>", 0, nullptr, "Failed to post 200 (the reply holds no build id)"},
      {"no data", 200, R"({"id":42})", 0, nullptr, "Failed to post 200 (the reply holds no build id)"},
      {"no reply within the time", 200, R"({"data":{"id":42}})", 1500, nullptr,
       "Failed to post (no answer within 0.3 s)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh service per case keeps one case's replies and records out of the next.
    FakeShareService service;
    service.status = c.status;
    service.body = c.body;
    service.delayMs = c.delayMs;
    HttpLimits limits;
    // 300 ms is well above the time a prompt local reply takes, yet below the 1500 ms delay case,
    // whose message names 0.3 s.
    limits.totalTimeoutMs = 300;
    Sharer sharer(service.url(), limits);
    testing::internal::CaptureStderr();
    sharer.share();
    const std::string err = testing::internal::GetCapturedStderr();
    // Every text contains the empty string, so for an empty body a control byte the output should
    // not hold is searched for instead.
    EXPECT_THAT(err, Not(HasSubstr(c.body.empty() ? std::string("\x01") : c.body)))
        << "no body on the console";
    if (c.link) {
      ASSERT_NE(sharer.dialog(), nullptr);
      EXPECT_EQ(sharer.dialog()->link(), c.link);
      EXPECT_EQ(sharer.ui.snackBars().size(), 0u);
    } else {
      EXPECT_EQ(sharer.ui.dialogs().size(), 0u);
      // The loading bar is replaced, not stacked: exactly one bar remains, and it is the red one.
      ASSERT_EQ(sharer.ui.snackBars().size(), 1u) << "the loading bar went";
      EXPECT_THAT(sharer.bar(), ::testing::StartsWith(c.bar));
      EXPECT_EQ(sharer.ui.snackBars().current()->background, kErrorRed);
      EXPECT_EQ(sharer.ui.snackBars().current()->seconds, kOneDaySeconds);
    }
  }
}

TEST(ShareBuild, ARedirectIsNotFollowedWithTheToken) {
  FakeShareService service;
  service.status = 307;
  service.location = service.url("/elsewhere");
  Sharer sharer(service.url());
  testing::internal::CaptureStderr();
  sharer.share();
  testing::internal::GetCapturedStderr();
  // Only the share path was requested: the 307 reply ended the exchange, and its status reached
  // the red bar.
  EXPECT_EQ(service.paths(), std::vector<std::string>{"/api/dbuilds/"});
  EXPECT_EQ(sharer.ui.dialogs().size(), 0u);
  EXPECT_EQ(sharer.bar(), "Failed to post 307");
}

TEST(ShareBuild, TheConsoleNeverShowsTheTokenNorABody) {
  FakeShareService service;
  service.body = R"({"data":{"id":42},"echo":"secret-reply-marker"})";
  Sharer sharer(service.url());
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  sharer.share();
  // The second share gets a 401; the third is refused by address before any request is sent.
  service.status = 401;
  sharer.share();
  // Plain http to another machine: the output must still hold no token, although nothing was sent.
  sharer.settings.contentServiceUrl = "http://example.com";
  sharer.share();
  const std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  EXPECT_THAT(out, Not(HasSubstr(kToken.substr(0, 16))));
  EXPECT_THAT(out, Not(HasSubstr("secret-reply-marker")));
  // "buildinfo" appears only in the request body, so its absence shows the body was not printed.
  EXPECT_THAT(out, Not(HasSubstr("buildinfo")));
  EXPECT_THAT(out, HasSubstr("status 200"));
  EXPECT_THAT(out, HasSubstr("status 401"));
}

TEST(ShareBuild, SettingsThatMayNotCarryTheTokenSendNothing) {
  struct Case {
    const char* name;
    std::string url;
    std::string token;
    std::string page;
    const char* bar;
  };
  const std::string ok = "https://content.test";
  const std::string page = "https://builds.test/build.html?id=";
  const Case kCases[] = {
      {"plain http to another machine", "http://content.test", kToken, page, "The build was not sent"},
      {"loopback as user information", "http://127.0.0.1@content.test", kToken, page,
       "The build was not sent"},
      {"not http at all", "ftp://127.0.0.1/", kToken, page, "The build was not sent"},
      {"no address", "", kToken, page, "Sharing is not set up"},
      {"no token", ok, "", page, "Sharing is not set up"},
      {"no build page", ok, kToken, "", "Sharing is not set up"},
      {"a token with a line break", ok, "abc\r\nX-Injected: 1", page, "The build was not sent"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.contentServiceUrl = c.url;
    settings.uploadToken = c.token;
    settings.buildPageUrl = c.page;
    // The fake client records every request, so an empty list proves nothing left the program.
    FakeHttpClient http;
    MemoryClipboard clipboard;
    RecordingUrlLauncher urls;
    Ui ui;
    testing::internal::CaptureStderr();
    sharebuild(CalcState{}, {settings, http, clipboard, urls, ui});
    testing::internal::GetCapturedStderr();
    // The checks run before any request, and each refusal ends in one red bar.
    EXPECT_TRUE(http.requests().empty());
    ASSERT_EQ(ui.snackBars().size(), 1u);
    EXPECT_THAT(ui.snackBars().current()->text, ::testing::StartsWith(c.bar));
    EXPECT_EQ(ui.snackBars().current()->background, kErrorRed);
  }
}

TEST(ShareBuild, TheTokenGoesOnlyToHttpsOrThisMachine) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // Rule shown by these cases: https to any host without user information, or http only to
  // 127.x.x.x, localhost or [::1]. Look-alike names, the short form 127.1, user information and
  // other schemes are refused. The scheme is matched whatever its case.
  const Case kCases[] = {
      {"https://content.test", true},
      {"HTTPS://content.test/base/", true},
      {"http://127.0.0.1:8080", true},
      {"http://127.5.6.7/", true},
      {"http://localhost:1234/x", true},
      {"http://[::1]:80/", true},
      {"http://content.test", false},
      {"http://10.0.0.1", false},
      {"http://127.0.0.1.test/", false},
      {"http://localhost.test/", false},
      {"http://127.1/", false},
      {"https://user@content.test", false},
      {"http://127.0.0.1@evil.test", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(tokenMayGoTo(c.url), c.allowed) << c.url;
}

TEST(ShareBuild, TheRequestNeverFollowsRedirectsAndTrimsTheBase) {
  Settings settings;
  settings.contentServiceUrl = "https://content.test/";
  settings.uploadToken = kToken;
  const HttpRequest r = shareRequest(CalcState{}, settings);
  // The base's trailing slash is trimmed, so the path joins with one slash, not two.
  EXPECT_EQ(r.url, "https://content.test/api/dbuilds/");
  EXPECT_FALSE(r.followRedirects);
}

// The share-link dialog as the user sees it.
class ShareLinkDialogTest : public ::testing::Test {
 protected:
  // The empty draw callback leaves the dialog as the only content. One frame runs so its items
  // exist before clicks and measurements.
  void open(const std::string& link) {
    h.setDraw([](Ui&) {});
    h.watch(state, page);
    h.ui().dialogs().push<ShareLinkDialog>(link, clipboard, urls);
    h.frame();
  }
  HeadlessUi h;
  CalcState state;
  PageState page;
  MemoryClipboard clipboard;
  RecordingUrlLauncher urls;
};

TEST_F(ShareLinkDialogTest, CopyLinkPutsExactlyTheLinkOnTheClipboard) {
  const std::string link = "https://builds.test/build.html?id=42";
  open(link);
  ASSERT_TRUE(h.click("Copy Link"));
  EXPECT_EQ(clipboard.text(), link);
  const SnackBar* bar = h.ui().snackBars().current();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text, "Copied to your clipboard !");
  // The copied bar lasts 4 seconds and has no close button or action, unlike the loading and error
  // bars.
  EXPECT_EQ(bar->seconds, 4.0);
  EXPECT_FALSE(bar->closeAction);
  EXPECT_FALSE(bar->action.has_value());
  EXPECT_EQ(h.ui().dialogs().size(), 1u) << "the dialog stays open";
}

TEST_F(ShareLinkDialogTest, OpenLinkReachesTheLauncherAndClosingLeavesTheLabel) {
  const std::string link = "https://builds.test/build.html?id=42";
  page.labelText = "user1";
  open(link);
  ASSERT_TRUE(h.click("Open Link"));
  EXPECT_EQ(urls.launched(), std::vector<std::string>{link});
  EXPECT_EQ(h.ui().dialogs().size(), 1u);
  // Escape closes the dialog without touching the page's label.
  h.pressKey(ImGuiKey_Escape);
  EXPECT_TRUE(h.ui().dialogs().empty());
  EXPECT_EQ(page.labelText, "user1");
}

TEST_F(ShareLinkDialogTest, ALinkTheLauncherCannotOpenShowsTheRedBar) {
  // The launcher refuses a file: address, so nothing is launched; the red bar names the link and
  // the reason, and the dialog stays open.
  open("file:///tmp/build.html?id=42");
  testing::internal::CaptureStderr();
  ASSERT_TRUE(h.click("Open Link"));
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(urls.launched().empty());
  const SnackBar* bar = h.ui().snackBars().current();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->text, "Could not launch file:///tmp/build.html?id=42: not a web address");
  EXPECT_EQ(bar->background, kErrorRed);
  EXPECT_EQ(h.ui().dialogs().size(), 1u);
}

// The buttons' icons are white and 24 across, left of their labels: the link figure spans 95 % of
// its box's width, the copy figure 85 % of its height.
TEST_F(ShareLinkDialogTest, TheButtonIconsAreWhiteAnd24Across) {
  open("https://builds.test/build.html?id=42");
  struct Case {
    const char* label;
    float across;  // of the opaque white figure, in the box's widths
    bool wide;     // measured sideways, else up and down
  };
  const Case kCases[] = {{"Open Link", 0.95f, true}, {"Copy Link", 0.85f, false}};
  // GetDrawData reads the current context, so it must be the headless UI's.
  ImGui::SetCurrentContext(h.context());
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const auto button = h.item(c.label);
    const auto label = h.text(c.label);
    ASSERT_TRUE(button && label);
    // Start past any coordinate, so the first vertex that counts sets both ends.
    float lo = 1e9f, hi = -1e9f;
    const ImDrawData* dd = ImGui::GetDrawData();
    for (int l = 0; dd && l < dd->CmdListsCount; ++l) {
      for (const ImDrawVert& v : dd->CmdLists[l]->VtxBuffer) {
        // Only white vertices inside the button and more than 4 px left of the label's start are
        // counted: the icon, not its text.
        if (v.col != IM_COL32_WHITE || !button->rect.Contains(v.pos) || v.pos.x >= label->pos.x - px(4.0f))
          continue;  // the label starts 8 past the icon's box
        lo = std::min(lo, c.wide ? v.pos.x : v.pos.y);
        hi = std::max(hi, c.wide ? v.pos.x : v.pos.y);
      }
    }
    // The outline's stroke and its smoothed edge add up to 3 pixels to the figure.
    EXPECT_GE(hi - lo, c.across * px(24.0f));
    // For Open Link the span must lie between 0.95 x 24 = 22.8 and 26.3 scaled pixels. The extra
    // 3.5 covers the stroke with half a pixel to spare.
    EXPECT_LE(hi - lo, c.across * px(24.0f) + 3.5f);
  }
}

// The link is a line of 1.1 x 15 at size 15; the buttons stand 10 under it and 10 apart, their labels
// at the size of button text, in the middle of the button.
TEST_F(ShareLinkDialogTest, TheLinkAndTheButtonsStandTheStatedGapsApart) {
  const std::string link = "https://builds.test/build.html?id=42";
  open(link);
  const auto field = h.item("##sharelink");
  const auto openButton = h.item("Open Link");
  const auto copyButton = h.item("Copy Link");
  ASSERT_TRUE(field && openButton && copyButton);
  // The field is the link's line: the face's box at 15 less its share of the difference (at another
  // size the line would come out more than a pixel off).
  EXPECT_NEAR(field->rect.GetHeight(), 1.1f * 15.0f, 0.5f);
  EXPECT_NEAR(openButton->rect.Min.y - field->rect.Max.y, 10.0f, 0.5f);
  EXPECT_NEAR(copyButton->rect.Min.y - openButton->rect.Max.y, 10.0f, 0.5f);
  for (const UiItem& button : {*openButton, *copyButton}) {
    SCOPED_TRACE(button.label);
    const auto label = h.text(button.shownLabel());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->em, kBodyText);
    // The label's vertical middle must sit within half a pixel of the button's.
    EXPECT_NEAR(label->pos.y + label->size / 2, button.rect.GetCenter().y, 0.5f);
  }
}

}  // namespace
