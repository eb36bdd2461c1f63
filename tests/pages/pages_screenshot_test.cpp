// The companion pages drawn by the real window under the test display, on a fake content service:
// each is something more than a blank window. VELLOCREST_SHOT_DIR keeps the pictures; the README's
// are pages-daziz-oder.png and pages-widget.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "app/app.h"
#include "app/pages_wiring.h"
#include "mainpage/page_context.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "pages/video_page.h"
#include "pages/website_page.h"
#include "pages/widget_page.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "support/fake_services.h"
#include "support/test_window.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

// Builds one saved-build record as JSON text by plain concatenation, with no escaping, so every
// string argument must be free of quotes and backslashes. weaponref comes from the constellation
// as cons % 5 + 1: cons 0 gives 1, cons 4 gives 5, and cons 5 wraps back to 1. Any non-negative
// cons therefore lands in 1..5.
std::string shotRecord(const std::string& c, int cons, const std::string& w, const std::string& a,
                       const std::string& b) {
  return R"({"character":")" + c + R"(","Constellation":)" + std::to_string(cons) + R"(,"weapon":")" + w +
         R"(","weaponref":)" + std::to_string(cons % 5 + 1) + R"(,"artifactAselect":")" + a +
         R"(","artifactBselect":")" + b + R"("})";
}

// Shapes a record like one content-service entry: an id plus attributes. buildinfo holds the
// record as a string, so dump() escapes that JSON inside the outer JSON. The title follows the id,
// so id 57 gives "Build 57".
std::string buildEntry(int id, const std::string& c, int cons, const std::string& w, const std::string& a,
                       const std::string& b, bool official) {
  nlohmann::json e{{"id", id},
                   {"attributes",
                    {{"character", c},
                     {"buildinfo", shotRecord(c, cons, w, a, b)},
                     {"official", official},
                     {"CNtitle", "Build " + std::to_string(id)},
                     {"CNinfo", "A steady rotation: skill first, then burst when the energy is full."}}}};
  return e.dump();
}

// Answers every request from the URL alone, always with status 200. A URL containing "d-videos"
// gets seven video entries. Every other URL is treated as a build listing and gets six build
// entries.
HttpResponse fakeService(const HttpRequest& r) {
  if (r.url.find("d-videos") != std::string::npos) {
    std::string data;
    for (int i = 0; i < 7; ++i) {
      nlohmann::json a{{"title", "Rotation guide part " + std::to_string(i + 1)},
                       {"user", "maker" + std::to_string(i)},
                       {"videolink", "https://v.example/" + std::to_string(i)}};
      // Only the even entries (0, 2, 4, 6) carry a build link and a description, so cards with and
      // without them both appear on the page.
      if (i % 2 == 0) {
        a["dbuildlink"] = "https://site/build.html?id=" + std::to_string(i);
        a["description"] = "The build shown in the video, with its weapon and sets.";
      }
      // A comma goes before every entry except the first, which builds the array body by hand.
      data += (i ? "," : "") + nlohmann::json{{"id", i}, {"attributes", a}}.dump();
    }
    // A page count of 3 tells the page that more pages exist beyond this one.
    return {200, R"({"data":[)" + data + R"(],"meta":{"pagination":{"pageCount":3}}})", {}};
  }
  // A URL containing "verified" gets ids 100..105 and a page count of 1. Any other gets ids 57..62
  // and a page count of 5. In both, the even entries are marked official.
  const bool verified = r.url.find("verified") != std::string::npos;
  std::string data;
  // Both arrays are read at the same index i in 0..5, so the loop bound of 6 must match their
  // length.
  const char* chars[] = {"ganyu", "raiden", "hutao", "nahida", "yelan", "xiao"};
  const char* weapons[] = {"amos", "bow", "sword", "catalyst", "polearm", "claymore"};
  for (int i = 0; i < 6; ++i) {
    data += (i ? "," : "") +
            buildEntry(verified ? 100 + i : 57 + i, chars[i], i, weapons[i], "blizzard", "witch", i % 2 == 0);
  }
  return {200,
          R"({"data":[)" + data + R"(],"meta":{"pagination":{"pageCount":)" + (verified ? "1" : "5") + "}}}",
          {}};
}

// Draws the app with `open` run first and writes the screenshot; the picture.
std::optional<Image> shoot(const std::string& name,
                           const std::function<void(PagesWiring&, PageActions&)>& open,
                           const char* locale = "en_US.UTF-8", int themeId = 20, int height = 1000,
                           int width = 1600) {
  // With VELLOCREST_SHOT_DIR set, the picture is kept there; otherwise it goes to the test
  // framework's temporary directory.
  const char* dir = std::getenv("VELLOCREST_SHOT_DIR");
  const std::string png = (dir ? std::string(dir) + "/" : ::testing::TempDir()) + name + ".png";
  // Removing any old file first means readImage fails if this run wrote nothing, instead of
  // returning a picture from an earlier run.
  std::filesystem::remove(png);
  MemoryPreferences prefs;
  // Two saved builds in "items", so pages that list saved builds have cards to draw.
  prefs.setStringList(
      "items", {shotRecord("hutao", 1, "homa", "witch", "witch"), shotRecord("diy", 0, "bow", "x", "y")});
  FakeServices fake(prefs);
  fake.settings.contentServiceUrl = "https://svc";
  // Every address the pages open is set, so their buttons show as they do in use.
  fake.settings.buildPageUrl = "https://site/build.html?id=";
  fake.settings.cookieHelpUrl = "https://site/cookie.html";
  fake.settings.sponsorPageUrl = "https://site/sponsor.html";
  fake.settings.wikiSiteUrl = "https://wiki.example/";
  fake.settings.wishCounterUrl = "https://wish.example/";
  fake.settings.abyssStatsUrl = "https://abyss.example/";
  // Every HTTP request the pages make is answered by fakeService, so nothing leaves the process.
  fake.http.setHandler(fakeService);
  Localization l10n(prefs);
  l10n.start(locale);
  // Declared before the App, so it is destroyed after it and lives through the whole run below.
  ActiveLocalization active(l10n);

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(width, height);
  // Without a window the failure is recorded and nullopt is returned, which the caller's
  // ASSERT_TRUE then stops on.
  if (!opened.window) {
    ADD_FAILURE() << opened.error;
    return std::nullopt;
  }
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  // The file App writes at this path is the one readImage loads once run() returns.
  options.screenshotPath = png;
  options.screenshotFrames = 8;
  App app(std::move(ui), std::move(opened.window), options);
  app.ui().setThemeId(themeId);
  app.addTasks(std::make_unique<HttpTasks>(fake.http));
  // An empty main page, so the picture shows only what open pushes over it.
  app.setPage([](Ui&, CalcState&, PageState&) {});
  PageActions actions;
  auto secrets = std::make_unique<MemoryCredentialStore>();
  // A stored cookie and server "4" give the widget page a cookie to mask and a chosen server to
  // show.
  secrets->secrets["cookie"] = "account_id=42; ltoken=abcdefghij";
  prefs.setString("server", "4");
  // Pictures go to the window's GL context, as in the app.
  GlTextures gl;
  Services services{fake.prefs, fake.settings,  fake.http,  fake.clock,     fake.timers,
                    fake.urls,  fake.clipboard, fake.files, fake.wallClock, gl};
  // The wiring must exist before open runs, because the callbacks reach the routes, env and
  // actions through it. The secret store is moved into it.
  PagesWiring wiring(app, actions, services, std::move(secrets));
  open(wiring, actions);
  // run() must return 0. The image is read only afterwards, once the screenshot has been written.
  EXPECT_EQ(app.run(), 0);
  return readImage(png);
}

// Counts distinct RGB values, ignoring alpha, over every 7th pixel (a stride of 28 bytes). For a
// 1600x1000 picture that is ceil(1,600,000 / 7) = 228,572 samples. The condition i + 3 < size
// keeps all four bytes in range. A blank window yields one colour, so the thresholds the tests use
// (5, 10, 20) reject it.
std::size_t colours(const Image& image) {
  std::set<std::uint32_t> seen;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7)
    seen.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 | image.rgba[i + 1] << 8 | image.rgba[i + 2]);
  return seen.size();
}

TEST(PagesScreenshot, DazizOderShowsItsStripsOfCards) {
  // These shots need a real X display; without DISPLAY the test is skipped, not failed.
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  auto image = shoot("pages-daziz-oder",
                     [](PagesWiring& w, PageActions&) { w.routes().push<DazizOderPage>(w.env()); });
  ASSERT_TRUE(image);
  EXPECT_GT(colours(*image), 20u);
}

TEST(PagesScreenshot, VideoPageShowsAGridOfCards) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  // Each test varies the locale and theme id, so several combinations of language and theme get
  // drawn.
  auto image = shoot(
      "pages-videos", [](PagesWiring& w, PageActions&) { w.routes().push<VideoPage>(w.env()); },
      "zh_CN.UTF-8", 3);
  ASSERT_TRUE(image);
  EXPECT_GT(colours(*image), 10u);
}

TEST(PagesScreenshot, WebsitePageShowsItsTabs) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  auto image = shoot(
      "pages-website", [](PagesWiring& w, PageActions&) { w.routes().push<WebsitePage>(w.env()); },
      "ja_JP.UTF-8", 5);
  ASSERT_TRUE(image);
  EXPECT_GT(colours(*image), 5u);
}

TEST(PagesScreenshot, WidgetPageShowsTheMaskedCookieAndTheServer) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  auto image = shoot(
      "pages-widget", [](PagesWiring& w, PageActions&) { w.routes().push<AppWidgetPage>(w.env()); },
      "en_US.UTF-8", 0);
  ASSERT_TRUE(image);
  EXPECT_GT(colours(*image), 5u);
}

// Two separate runs in one test. The sponsor page is opened through PageActions rather than by
// pushing a route.
TEST(PagesScreenshot, SponsorAndAppIconPages) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  auto icons =
      shoot("pages-app-icon", [](PagesWiring& w, PageActions&) { w.routes().push<AppIconPage>(w.env()); });
  ASSERT_TRUE(icons);
  EXPECT_GT(colours(*icons), 20u);
  auto sponsor = shoot(
      "pages-sponsor", [](PagesWiring&, PageActions& a) { a.openDonatePage(); }, "zh_CN.UTF-8", 5);
  ASSERT_TRUE(sponsor);
  EXPECT_GT(colours(*sponsor), 20u);
}

}  // namespace

namespace {
// Only checks that a picture came back; there is no colour count.
TEST(PagesScreenshot, DazizOderWholePageWhenTheDisplayIsTall) {
  // The 1950 height needs a display at least that tall, so this test runs only on request.
  if (!std::getenv("VELLOCREST_TALL_DISPLAY")) GTEST_SKIP() << "needs a display 2000 high";
  auto image = shoot(
      "pages-daziz-oder-tall", [](PagesWiring& w, PageActions&) { w.routes().push<DazizOderPage>(w.env()); },
      "ja_JP.UTF-8", 8, 1950);
  ASSERT_TRUE(image);
}

// Every page in the three languages at 1600, 1280 and 800 wide (1950 high with
// VELLOCREST_TALL_DISPLAY), to look at after a change of layout; VELLOCREST_SHOT_DIR keeps them.
TEST(PagesScreenshot, EveryPageInEveryLanguageAtThreeWidths) {
  // 6 pages × 3 locales × 3 widths make 54 runs, each with a fresh App and window, so the sweep
  // runs only when asked for.
  if (!std::getenv("VELLOCREST_PAGE_SWEEP")) GTEST_SKIP() << "set VELLOCREST_PAGE_SWEEP to take them";
  struct Page {
    const char* name;
    std::function<void(PagesWiring&, PageActions&)> open;
  };
  const Page pages[] = {
      {"daziz-oder", [](PagesWiring& w, PageActions&) { w.routes().push<DazizOderPage>(w.env()); }},
      {"videos", [](PagesWiring& w, PageActions&) { w.routes().push<VideoPage>(w.env()); }},
      {"website", [](PagesWiring& w, PageActions&) { w.routes().push<WebsitePage>(w.env()); }},
      {"widget", [](PagesWiring& w, PageActions&) { w.routes().push<AppWidgetPage>(w.env()); }},
      {"app-icon", [](PagesWiring& w, PageActions&) { w.routes().push<AppIconPage>(w.env()); }},
      {"sponsor", [](PagesWiring&, PageActions& a) { a.openDonatePage(); }},
  };
  const std::pair<const char*, const char*> locales[] = {
      {"en", "en_US.UTF-8"}, {"zh", "zh_CN.UTF-8"}, {"ja", "ja_JP.UTF-8"}};
  for (const Page& page : pages)
    for (const auto& [tag, locale] : locales)
      for (int width : {1600, 1280, 800}) {
        // With VELLOCREST_TALL_DISPLAY set every shot is 1950 high, otherwise 1000.
        const int height = std::getenv("VELLOCREST_TALL_DISPLAY") ? 1950 : 1000;
        // For example, the Japanese widget page at 800 wide is saved as "pages-widget-ja-800".
        const std::string name = "pages-" + std::string(page.name) + "-" + tag + "-" + std::to_string(width);
        SCOPED_TRACE(name);
        // EXPECT rather than ASSERT, so one failed shot does not stop the rest of the sweep.
        EXPECT_TRUE(shoot(name, page.open, locale, 20, height, width));
      }
}
}  // namespace
