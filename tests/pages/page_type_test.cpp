// The type of the companion pages' headings, card figures and large buttons, in the three languages:
// each is drawn in the bold weight at its size, and the texts beside them stay regular.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "pages/website_page.h"
#include "platform/localization.h"
#include "platform/review.h"
#include "support/fake_services.h"

using namespace vc;

namespace {

std::string typeRecord(const std::string& character, int cons, int refinement) {
  return nlohmann::json{{"character", character},     {"Constellation", cons},
                        {"weapon", "amos"},           {"weaponref", refinement},
                        {"artifactAselect", "witch"}, {"artifactBselect", "blizzard"}}
      .dump();
}

// One verified build (C3, R4, a Chinese title) and one shared build (C5, R2).
HttpResponse typeService(const HttpRequest& r) {
  const bool verified = r.url.find("filters[verified]") != std::string::npos;
  nlohmann::json a{{"character", verified ? "ganyu" : "raiden"},
                   {"buildinfo", verified ? typeRecord("ganyu", 3, 4) : typeRecord("raiden", 5, 2)}};
  if (verified) a["CNtitle"] = "冰冻队 Freeze";
  const nlohmann::json list{{"data", {{{"id", verified ? 100 : 57}, {"attributes", a}}}},
                            {"meta", {{"pagination", {{"pageCount", 1}}}}}};
  return {200, list.dump(), {}};
}

struct Shown {
  std::string text;
  float size;
  bool bold;
};

struct PageCase {
  const char* name;
  std::function<void(PageRoutes&, const PagesEnv&, ReviewService&)> open;
  // Made once the language is chosen, as the pages translate their texts.
  std::function<std::vector<Shown>()> texts;
};

const PageCase kPages[] = {
    {"Daziz Oder", [](PageRoutes& r, const PagesEnv& env, ReviewService&) { r.push<DazizOderPage>(env); },
     [] {
       return std::vector<Shown>{
           {tr("See verified builds"), 20, true},
           {tr("See Your Saved builds"), 20, true},
           {tr("See how everyone builds their characters"), 20, true},
           {"C3", 50, true},
           {"R4", 40, true},
           {"C5", 50, true},
           {"R2", 40, true},
           {"冰冻队 Freeze", 14, true},
           {"#100", 10, false},
           {tr("Copy Panel"), 15, false},
       };
     }},
    {"toolbox", [](PageRoutes& r, const PagesEnv& env, ReviewService&) { r.push<WebsitePage>(env); },
     [] {
       return std::vector<Shown>{{"Amber project", 30, true}, {tr("Solmere toolbox"), 20, false}};
     }},
    {"sponsor",
     [](PageRoutes& r, const PagesEnv& env, ReviewService& review) { r.push<DonatePage>(env, review); },
     [] {
       return std::vector<Shown>{{tr("Sponsor the Project"), 25, true},  // semi-bold: the bold face
                                 {tr("Open Sponsor page"), 30, true},
                                 {tr(kSponsorAppeal), 18, false}};
     }},
};

TEST(PageType, HeadingsFiguresAndLargeButtonsAreBoldAtTheirSizes) {
  MemoryPreferences prefs;
  prefs.setStringList("items", {typeRecord("hutao", 1, 1)});
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    ASSERT_TRUE(l10n.setLocale(locale) || l10n.locale() == locale);
    for (const PageCase& page : kPages) {
      SCOPED_TRACE(std::string(locale) + " " + page.name);
      FakeServices fake(prefs);
      fake.settings.contentServiceUrl = "https://svc";
      fake.http.setHandler(typeService);
      DesktopReviewService review(fake.urls, "");
      PageRoutes routes;
      HeadlessUi::Options options;
      options.displaySize = {1600, 2600};
      HeadlessUi h(options);
      h.setDraw([&](Ui& ui) { routes.draw(ui); });
      page.open(routes, pagesEnv(fake.services), review);
      h.frame();
      fake.http.poll();
      h.frame();
      for (const Shown& want : page.texts()) {
        SCOPED_TRACE(want.text);
        const UiText* drawn = nullptr;
        for (const UiText& t : h.texts())
          if (t.text == want.text) drawn = &t;
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->bold, want.bold);
        EXPECT_FLOAT_EQ(drawn->em, want.size);
      }
    }
  }
}

}  // namespace
