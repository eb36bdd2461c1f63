#pragma once
// One companion page in the headless harness on a fake content service, in a chosen language and
// window size: every page shows all it can (cards of the three kinds, videos with and without a
// build, configured sites, a stored cookie, the sponsor button).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "pages/video_page.h"
#include "pages/website_page.h"
#include "pages/widget_page.h"
#include "platform/credential_store.h"
#include "platform/localization.h"
#include "platform/review.h"
#include "support/fake_services.h"

namespace vc {

inline std::string fixtureRecord(const std::string& character, int cons, int refinement) {
  return nlohmann::json{{"character", character},     {"Constellation", cons},
                        {"weapon", "amos"},           {"weaponref", refinement},
                        {"artifactAselect", "witch"}, {"artifactBselect", "blizzard"}}
      .dump();
}

// Verified: ganyu C3 R4 with a Chinese title, official, then five C6 R5 builds. Shared: raiden C5
// R2, then five C6 R5 builds. Both strips hold more cards than a wide window shows. Videos: one
// with a build link and a description, one without either.
inline HttpResponse fixtureService(const HttpRequest& r) {
  if (r.url.find("d-videos") != std::string::npos) {
    const nlohmann::json withBuild{
        {"title", "Rotation guide"},
        {"user", "maker"},
        {"videolink", "https://v.example/1"},
        {"dbuildlink", "https://site/build.html?id=7"},
        {"description", "The build shown in the video, with its weapon and sets."}};
    const nlohmann::json plain{
        {"title", "Team guide"}, {"user", "other"}, {"videolink", "https://v.example/2"}};
    const nlohmann::json list{
        {"data", {{{"id", 1}, {"attributes", withBuild}}, {{"id", 2}, {"attributes", plain}}}},
        {"meta", {{"pagination", {{"pageCount", 1}}}}}};
    return {200, list.dump(), {}};
  }
  const bool verified = r.url.find("filters[verified]") != std::string::npos;
  nlohmann::json a{{"character", verified ? "ganyu" : "raiden"},
                   {"buildinfo", verified ? fixtureRecord("ganyu", 3, 4) : fixtureRecord("raiden", 5, 2)}};
  if (verified) {
    a["CNtitle"] = "冰冻队 Freeze";
    a["CNinfo"] = "A steady rotation: skill first, then burst when the energy is full.";
    a["official"] = true;
  }
  nlohmann::json data{{{"id", verified ? 100 : 57}, {"attributes", a}}};
  const char* more[] = {"ayaka", "hutao", "nahida", "yelan", "xiao"};
  for (int i = 0; i < 5; ++i) {
    data.push_back({{"id", (verified ? 101 : 58) + i},
                    {"attributes", {{"character", more[i]}, {"buildinfo", fixtureRecord(more[i], 6, 5)}}}});
  }
  const nlohmann::json list{{"data", data}, {"meta", {{"pagination", {{"pageCount", 1}}}}}};
  return {200, list.dump(), {}};
}

enum class FixturePage { DazizOder, Videos, Website, Widget, AppIcon, Sponsor };

struct FixturePageInfo {
  FixturePage page;
  const char* name;
};
inline constexpr FixturePageInfo kFixturePages[] = {
    {FixturePage::DazizOder, "Daziz Oder"}, {FixturePage::Videos, "videos"},
    {FixturePage::Website, "toolbox"},      {FixturePage::Widget, "widget"},
    {FixturePage::AppIcon, "app icon"},     {FixturePage::Sponsor, "sponsor"},
};

// The languages the pages are drawn in.
inline constexpr const char* kFixtureLocales[] = {"en", "zh-CN", "ja"};

class PageFixture {
 public:
  PageFixture(const char* locale, ImVec2 display) : h(options(display)) {
    prefs.setStringList("items", {fixtureRecord("hutao", 1, 1)});
    l10n.start("en_US.UTF-8");
    l10n.setLocale(locale);
    fake.settings.contentServiceUrl = "https://svc";
    fake.settings.buildPageUrl = "https://site/build.html?id=";
    fake.settings.cookieHelpUrl = "https://site/cookie.html";
    fake.settings.sponsorPageUrl = "https://site/sponsor.html";
    fake.settings.wikiSiteUrl = "https://wiki.example/";
    fake.settings.wishCounterUrl = "https://wish.example/";
    fake.settings.abyssStatsUrl = "https://abyss.example/";
    fake.http.setHandler(fixtureService);
    secrets.secrets["cookie"] = "account_id=42; ltoken=abcdefghij";
    prefs.setString("server", "4");
    env = pagesEnv(fake.services);
    env.credentials = &secrets;
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
  }

  // Opens the page and lets its requests and the cookie's lookup answer.
  void open(FixturePage page) {
    switch (page) {
      case FixturePage::DazizOder:
        routes.push<DazizOderPage>(env);
        break;
      case FixturePage::Videos:
        routes.push<VideoPage>(env);
        break;
      case FixturePage::Website:
        routes.push<WebsitePage>(env);
        break;
      case FixturePage::Widget:
        routes.push<AppWidgetPage>(env);
        break;
      case FixturePage::AppIcon:
        routes.push<AppIconPage>(env);
        break;
      case FixturePage::Sponsor:
        routes.push<DonatePage>(env, review);
        break;
    }
    h.frame();
    fake.http.poll();
    secrets.poll();
    h.frame();
  }

  // The last text drawn that reads `text` exactly (read across the line ends of a wrapped text).
  const UiText* shown(const std::string& text) const {
    const UiText* found = nullptr;
    for (const UiText& t : h.texts())
      if (t.reads(text)) found = &t;
    return found;
  }

  MemoryPreferences prefs;
  Localization l10n{prefs};
  ActiveLocalization active{l10n};
  FakeServices fake{prefs};
  MemoryCredentialStore secrets;
  DesktopReviewService review{fake.urls, ""};
  PagesEnv env;
  PageRoutes routes;
  HeadlessUi h;

 private:
  static HeadlessUi::Options options(ImVec2 display) {
    HeadlessUi::Options o;
    o.displaySize = display;
    return o;
  }
};

}  // namespace vc
