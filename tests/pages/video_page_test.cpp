// The video page: its pager over the page count, its card variants and links, and thumbnails
// fetched from a real HTTP server.
#include "pages/video_page.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stb_image_write.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "pages/website_page.h"
#include "support/drawn_glyphs.h"
#include "support/fake_services.h"
#include "support/http_test_server.h"

using namespace vc;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Builds one list entry as JSON text with its id and attributes. The optional build link and
// description are left out as keys when absent, not written as null. The entry is returned already
// serialized so videoEnvelope can splice entries together.
std::string video(int id, std::optional<std::string> buildlink, std::optional<std::string> description,
                  std::string videolink = "https://v.example/1") {
  nlohmann::json a{{"title", "Video " + std::to_string(id)}, {"user", "maker"}, {"videolink", videolink}};
  if (buildlink) a["dbuildlink"] = *buildlink;
  if (description) a["description"] = *description;
  return nlohmann::json{{"id", id}, {"attributes", a}}.dump();
}

// Wraps entries as a list reply with its page count. For example, two entries and a count of 3
// give {"data":[e1,e2],"meta":{"pagination":{"pageCount":3}}}, and no entries give "data":[].
std::string videoEnvelope(const std::vector<std::string>& entries, int pageCount) {
  std::string data;
  // The comma goes before every entry except the first, because data is empty only until the first
  // append.
  for (const auto& e : entries) data += (data.empty() ? "" : ",") + e;
  return R"({"data":[)" + data + R"(],"meta":{"pagination":{"pageCount":)" + std::to_string(pageCount) +
         "}}}";
}

// Fixture for the video page over fake services. Its HTTP handler reads pageCount and videos when
// each request is answered, so a test may change them before calling open().
class VideoPageTest : public ::testing::Test {
 protected:
  VideoPageTest() {
    fake.settings.contentServiceUrl = "https://svc";
    fake.http.setHandler([this](const HttpRequest& r) -> HttpResponse {
      // Requests without "sort[0]" (the page-count request) get an empty list with the same page
      // count. Requests that carry it are list requests and get the current videos.
      if (r.url.find("sort[0]") == std::string::npos) return {200, videoEnvelope({}, pageCount), {}};
      return {200, videoEnvelope(videos, pageCount), {}};
    });
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
  }
  // The first frame lets the page send its requests, poll delivers the fake replies, and the
  // second frame draws them. The returned page is owned by routes.
  VideoPage& open() {
    VideoPage& p = routes.push<VideoPage>(pagesEnv(fake.services));
    h.frame();
    fake.http.poll();
    h.frame();
    return p;
  }
  // An ASSERT inside a void helper only leaves the helper, so a missing label is reported but the
  // test goes on. The poll and frame then answer and draw any request the click sent.
  void click(const char* label) {
    ASSERT_TRUE(h.click(label)) << label;
    fake.http.poll();
    h.frame();
  }
  // Counts only list requests, identified by "sort[0]" in the URL, so the page-count request is
  // left out.
  std::size_t listRequests() const {
    std::size_t n = 0;
    for (const auto& r : fake.http.requests()) n += r.url.find("sort[0]") != std::string::npos;
    return n;
  }

  MemoryPreferences prefs;
  FakeServices fake{prefs};
  PageRoutes routes;
  HeadlessUi h;
  int pageCount = 3;
  std::vector<std::string> videos{video(1, std::nullopt, std::nullopt)};
};

// Trace: opening gives one list request at 1/3. "previous" on page 1 adds none. Two "next" clicks
// reach page 3 with three list requests, and the third "next" at the last page adds none. Four
// requests in all, including the single page-count request.
TEST_F(VideoPageTest, PagerFollowsThePageCountAskedOnce) {
  VideoPage& page = open();
  EXPECT_TRUE(h.showsText("1/3"));
  click("previous");
  EXPECT_EQ(listRequests(), 1u);
  click("next");
  EXPECT_TRUE(h.showsText("2/3"));
  EXPECT_THAT(fake.http.requests().back().url, HasSubstr("pagination[page]=2&"));
  click("next");
  click("next");
  EXPECT_EQ(page.page, 3);
  EXPECT_EQ(listRequests(), 3u);
  // The page count was asked once, at opening.
  EXPECT_EQ(fake.http.requests().size(), 4u);
}

// With one page, neither button moves the page or sends a list request beyond the one made at
// opening.
TEST_F(VideoPageTest, APageCountOfOneKeepsBothButtonsDisabled) {
  pageCount = 1;
  VideoPage& page = open();
  click("next");
  click("previous");
  EXPECT_EQ(page.page, 1);
  EXPECT_EQ(listRequests(), 1u);
}

// Only entries with a build link get an "Open Build" button, and a description shows only beside a
// build link. Video 2's description therefore stays hidden. The launched URLs show the clicks
// reach the first card's buttons.
TEST_F(VideoPageTest, CardsShowTheirBuildPartsOnlyWithABuildLink) {
  videos = {video(1, "https://site/build.html?id=7", std::nullopt, "https://v.example/a"),
            video(2, std::nullopt, "only a description", "https://v.example/b"),
            video(3, "https://site/build.html?id=8", "shown with its build", "https://v.example/c")};
  open();
  EXPECT_EQ(h.items("Open Video").size(), 3u);
  EXPECT_EQ(h.items("Open Build").size(), 2u);
  EXPECT_FALSE(h.showsText("only a description"));
  EXPECT_TRUE(h.showsText("shown with its build"));
  click("Open Build");
  click("Open Video");
  EXPECT_THAT(fake.urls.launched(), ElementsAre("https://site/build.html?id=7", "https://v.example/a"));
}

// Each card's buttons show their labels inside them in every frame, also once their glyphs are
// copied from an earlier frame: read back from the triangles the window draws.
TEST_F(VideoPageTest, EveryCardsButtonsShowTheirLabels) {
  videos = {video(1, "https://site/build.html?id=7", "with its build"),
            video(2, "https://site/build.html?id=8", std::nullopt), video(3, std::nullopt, std::nullopt)};
  open();
  // Frames after the first are checked too, since the labels must still be drawn when glyphs come
  // from an earlier frame.
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    h.frame();
    const ImDrawData* data = ImGui::GetDrawData();
    // Collects the glyphs drawn inside a button's rectangle from every command list of the frame.
    // The expected strings carry no space between the two words.
    const auto shownIn = [&](const UiItem& button) {
      std::string drawn;
      for (int l = 0; l < data->CmdListsCount; ++l)
        drawn += drawnGlyphsIn(*data->CmdLists[l], *ImGui::GetIO().Fonts, button.rect);
      return drawn;
    };
    const auto videoButtons = h.items("Open Video");
    const auto buildButtons = h.items("Open Build");
    ASSERT_EQ(videoButtons.size(), 3u);
    ASSERT_EQ(buildButtons.size(), 2u);
    for (const UiItem& b : videoButtons) EXPECT_EQ(shownIn(b), "OpenVideo");
    for (const UiItem& b : buildButtons) EXPECT_EQ(shownIn(b), "OpenBuild");
  }
}

// A link that is no web address gets a disabled button, whatever the launcher would say of it.
TEST_F(VideoPageTest, ButtonsOfAnAddressThatIsNoWebLinkAreDisabled) {
  // The first card's file: addresses must give disabled buttons, while the https card's stay
  // enabled.
  videos = {video(1, "file:///home/u/build.html", std::nullopt, "file:///etc/passwd"),
            video(2, "https://site/build.html?id=8", std::nullopt, "https://v.example/b")};
  open();
  const auto openVideo = h.items("Open Video");
  const auto openBuild = h.items("Open Build");
  ASSERT_EQ(openVideo.size(), 2u);
  ASSERT_EQ(openBuild.size(), 2u);
  EXPECT_TRUE(openVideo[0].disabled);
  EXPECT_TRUE(openBuild[0].disabled);
  EXPECT_FALSE(openVideo[1].disabled);
  EXPECT_FALSE(openBuild[1].disabled);
  ::testing::internal::CaptureStderr();
  // This click reaches the first, disabled "Open Video"; stderr is captured only to keep whatever
  // the click prints off the console.
  click("Open Video");
  ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fake.urls.launched().empty());
}

// Page 2 is asked, then page 3, and page 3's answer comes first: the grid shows page 3, and page
// 2's late answer changes nothing.
TEST_F(VideoPageTest, TheNewestPageWinsWhateverOrderTheRepliesCome) {
  // Each page answers with one video numbered page×100, so the grid text shows whose reply landed:
  // page 2 gives "Video 200", page 3 gives "Video 300".
  fake.http.setHandler([](const HttpRequest& r) -> HttpResponse {
    if (r.url.find("sort[0]") == std::string::npos) return {200, videoEnvelope({}, 3), {}};
    const int page = r.url.find("pagination[page]=2&") != std::string::npos   ? 2
                     : r.url.find("pagination[page]=3&") != std::string::npos ? 3
                                                                              : 1;
    return {200, videoEnvelope({video(page * 100, std::nullopt, std::nullopt)}, 3), {}};
  });
  VideoPage& page = open();
  // No poll between the clicks, so both list requests are still pending when the replies are
  // released.
  ASSERT_TRUE(h.click("next"));
  ASSERT_TRUE(h.click("next"));
  ASSERT_EQ(page.page, 3);
  ASSERT_EQ(fake.http.pending(), 2u);
  // Delivers page 3's reply before page 2's, the reverse of the order they were sent.
  fake.http.setNewestFirst(true);
  fake.http.poll();
  h.frame();
  EXPECT_EQ(page.status(), VideoPage::Status::Loaded);
  EXPECT_TRUE(h.showsText("Video 300"));
  EXPECT_FALSE(h.showsText("Video 200"));
}

// A list that got no reply says why in plain words after "Failed to load".
TEST_F(VideoPageTest, AListWithoutAReplySaysWhyInPlainWords) {
  // A failed reply carrying the raw transport error plus a failure kind and host. The page is
  // expected to build its message from the kind and host, while the raw text reaches only stderr.
  fake.http.setHandler([](const HttpRequest&) {
    HttpResponse r;
    r.error = "Failed to connect to svc port 443 after 3 ms: Couldn't connect to server";
    r.failure = HttpFailure::NoConnection;
    r.host = "svc";
    return r;
  });
  ::testing::internal::CaptureStderr();
  open();
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(h.showsText("Failed to load (could not connect to svc)"));
  EXPECT_FALSE(h.showsText("Couldn't"));
  EXPECT_THAT(console, HasSubstr("Couldn't connect to server"));
}

TEST_F(VideoPageTest, AFailedListSaysSoAndRetries) {
  // Status 0, empty body and an error text. The page must report Failed and fall back to a page
  // count of 1, and Retry must send a second list request.
  fake.http.setHandler([](const HttpRequest&) { return HttpResponse{0, "", "timed out"}; });
  VideoPage& page = open();
  EXPECT_EQ(page.status(), VideoPage::Status::Failed);
  EXPECT_EQ(page.pageCount, 1);
  EXPECT_TRUE(h.showsText("Failed to load"));
  click("Retry");
  EXPECT_EQ(listRequests(), 2u);
}

// Below 320 there is still one column. 641 gives 2, and 1600 gives 4 rather than 5, so the count
// is not plain division by 320.
TEST(VideoGrid, FitsAsManyCellsOf320AsTheRowHolds) {
  EXPECT_EQ(VideoPage::columnsFor(319), 1);
  EXPECT_EQ(VideoPage::columnsFor(641), 2);
  EXPECT_EQ(VideoPage::columnsFor(1600), 4);
}

// Encodes a w×h RGBA picture, every byte 200, into memory. stb passes the output in chunks to the
// callback, which appends them to out. The row stride is w*4.
std::string png(int w, int h) {
  std::vector<unsigned char> rgba(static_cast<std::size_t>(w) * h * 4, 200);
  std::string out;
  stbi_write_png_to_func(
      [](void* ctx, void* data, int size) {
        static_cast<std::string*>(ctx)->append(static_cast<const char*>(data),
                                               static_cast<std::size_t>(size));
      },
      &out, w, h, 4, rgba.data(), w * 4);
  return out;
}

// Uses a real HTTP server: a valid 32×18 PNG, a 5000×2 PNG, text served as image/png, and an
// unregistered path. An ftp address fails at once and is expected to send no request.
TEST(NetworkImagesTest, LoadsAThumbnailAndRefusesHugeOrBrokenPictures) {
  TestHttpServer server;
  const std::string small = png(32, 18), huge = png(5000, 2);
  server.server().Get("/small.png", [&](const httplib::Request&, httplib::Response& r) {
    r.set_content(small, "image/png");
  });
  server.server().Get(
      "/huge.png", [&](const httplib::Request&, httplib::Response& r) { r.set_content(huge, "image/png"); });
  server.server().Get("/text.png", [](const httplib::Request&, httplib::Response& r) {
    r.set_content("not a picture", "image/png");
  });
  server.start();
  CurlHttpClient http;
  RecordingTextures textures;
  {
    PageRequests requests(http);
    NetworkImages images(requests, textures);
    const std::string urls[] = {server.url("/small.png"), server.url("/huge.png"), server.url("/text.png"),
                                server.url("/missing.png")};
    // Each address's first status is Loading; the server later counts exactly these four paths.
    for (const auto& u : urls) EXPECT_EQ(images.status(u), NetworkImages::Status::Loading);
    EXPECT_EQ(images.status("ftp://x/y.png"), NetworkImages::Status::Failed);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Runs the client until no request is running, bounded by ten seconds so a stuck request fails
    // the test instead of hanging it.
    while (requests.running() > 0 && std::chrono::steady_clock::now() < deadline) {
      http.wait(50);
      http.poll();
    }
    ASSERT_EQ(images.status(urls[0]), NetworkImages::Status::Ready);
    EXPECT_EQ(images.texture(urls[0])->width, 32);
    EXPECT_EQ(images.texture(urls[0])->height, 18);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(images.status(urls[i]), NetworkImages::Status::Failed) << urls[i];
    // Only the small picture is uploaded; the huge, broken and missing ones never reach the
    // texture recorder.
    EXPECT_EQ(textures.uploads(), 1);
    // Each address is asked once.
    EXPECT_EQ(server.paths().size(), 4u);
  }
  // The inner scope has destroyed the images and requests, and every uploaded texture must be
  // released with them.
  EXPECT_EQ(textures.live(), 0u);  // freed with the page
}

TEST(WebsiteBanners, WidthsComeFromTheScreenHeight) {
  const auto tabs = websiteTabs();
  ASSERT_EQ(tabs.size(), 3u);
  struct Case {
    float panelWidth, screenHeight, first, others;
  } cases[] = {{900, 800, 700, 400}, {400, 800, 400, 400}, {300, 90, 0, 45}};
  for (const Case& c : cases) {
    EXPECT_EQ(bannerWidth(tabs[0], c.screenHeight, c.panelWidth), c.first);
    EXPECT_EQ(bannerWidth(tabs[1], c.screenHeight, c.panelWidth), c.others);
    EXPECT_EQ(bannerWidth(tabs[2], c.screenHeight, c.panelWidth), c.others);
  }
}

// The website page over fake services whose settings a test fills in before opening it.
struct WebsiteRig {
  // Draws the page routes each frame; settings must be filled in before open() pushes the page.
  WebsiteRig() {
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
  }
  WebsitePage& open() {
    WebsitePage& page = routes.push<WebsitePage>(pagesEnv(fake.services));
    h.frame();
    return page;
  }
  MemoryPreferences prefs;
  FakeServices fake{prefs};
  PageRoutes routes;
  HeadlessUi h;
};

TEST(WebsitePageTest, EveryOpeningStartsOnTheFirstTabAndButtonsOpenTheirSite) {
  WebsiteRig rig;
  rig.fake.settings.wikiSiteUrl = "https://wiki.example/";
  rig.fake.settings.wishCounterUrl = "https://wish.example/";
  rig.fake.settings.wishCounterName = "Tally Wishbook";
  rig.open();
  HeadlessUi& h = rig.h;
  EXPECT_TRUE(h.showsText("Amber project"));
  ASSERT_TRUE(h.click("Wish Counter"));
  h.frame();
  ASSERT_TRUE(h.click("Tally Wishbook"));
  EXPECT_THAT(rig.fake.urls.launched(), ElementsAre("https://wish.example/"));
  // Pops the page and draws without it, so the reopening below builds a new page, which must start
  // on the first tab again.
  rig.routes.pop();
  h.frame();
  rig.open();
  h.frame();
  EXPECT_TRUE(h.showsText("Amber project"));
  EXPECT_FALSE(h.showsText("Tally Wishbook"));
}

// A tab whose settings lack the site's address or its banner says which, under the greyed button
// and in the banner's grey box; a site whose address is no web address gets a disabled button too,
// and the launcher is never asked.
TEST(WebsitePageTest, ATabSaysWhatItsSettingsLack) {
  // One row per settings state of the Wish Counter tab; siteNote is the note expected under its
  // button, if any.
  struct Case {
    const char* name;
    std::string site;
    std::string banner;
    const char* siteNote;  // null: none
    bool bannerNote;
  };
  const char* const kNoAddress = "This site's address is not configured.";
  const char* const kNoWebAddress = "This site's address in the settings is not a web address.";
  const char* const kNoBanner = "This site's banner picture is not configured.";
  const Case kCases[] = {
      {"nothing set", "", "", kNoAddress, true},
      {"no web address", "file:///etc/passwd", "", kNoWebAddress, true},
      {"no banner", "https://wish.example/", "", nullptr, true},
      {"both set", "https://wish.example/", "https://wish.example/banner.png", nullptr, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh rig per case, so no settings or page state carry from one case to the next.
    WebsiteRig rig;
    Settings& settings = rig.fake.settings;
    settings.wikiSiteUrl = "https://wiki.example/";
    settings.wikiBannerUrl = "https://wiki.example/banner.png";
    settings.wishCounterUrl = c.site;
    settings.wishCounterBannerUrl = c.banner;
    settings.wishCounterName = "Tally Wishbook";
    rig.open();
    HeadlessUi& h = rig.h;
    ASSERT_TRUE(h.item("Amber project"));
    EXPECT_FALSE(h.item("Amber project")->disabled);
    // The fully configured first tab must show none of the notes.
    for (const char* note : {kNoAddress, kNoWebAddress, kNoBanner}) EXPECT_FALSE(h.showsText(note)) << note;
    ASSERT_TRUE(h.click("Wish Counter"));
    h.frame();
    const auto button = h.item("Tally Wishbook");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->disabled, c.siteNote != nullptr);
    if (c.siteNote) {
      const auto note = h.text(c.siteNote);
      ASSERT_TRUE(note);
      EXPECT_GT(note->pos.y, button->rect.Max.y) << "under the button";
      EXPECT_LT(note->pos.y, 1000.0f) << "on the screen";
    }
    // Only the expected site note may appear; the other address note must be absent.
    for (const char* note : {kNoAddress, kNoWebAddress}) {
      if (note != c.siteNote) {
        EXPECT_FALSE(h.showsText(note)) << note;
      }
    }
    const auto bannerNote = h.text(kNoBanner);
    EXPECT_EQ(bannerNote.has_value(), c.bannerNote);
    if (bannerNote) {
      EXPECT_LT(bannerNote->pos.y, button->rect.Min.y) << "in the box above the button";
    }
    // h.click must find the button even when it is disabled. The launcher is asked only in the
    // cases with no site note.
    ASSERT_TRUE(h.click("Tally Wishbook"));
    EXPECT_EQ(rig.fake.urls.launched().empty(), c.siteNote != nullptr);
  }
}

// Each drag is 800 wide. Right to left moves to the next tab and stops at the last, left to right
// moves back, and a 60-wide drag changes nothing.
TEST(WebsitePageTest, SwipingTheBodySidewaysMovesBetweenTabs) {
  WebsiteRig rig;
  WebsitePage& page = rig.open();
  HeadlessUi& h = rig.h;
  h.drag({1200, 500}, {400, 500});
  h.frame();
  EXPECT_EQ(page.tab(), 1);
  h.drag({1200, 500}, {400, 500});
  h.drag({1200, 500}, {400, 500});  // no tab after the last
  h.frame();
  EXPECT_EQ(page.tab(), 2);
  h.drag({400, 500}, {1200, 500});
  h.frame();
  EXPECT_EQ(page.tab(), 1);
  h.drag({400, 500}, {460, 500});  // too short
  h.frame();
  EXPECT_EQ(page.tab(), 1);
}

}  // namespace
