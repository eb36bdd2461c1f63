// The type of the companion pages in the three languages: every text at its size (the em, in
// window pixels) and weight. Sizes the pages state: section titles 20 bold, the build card's
// constellation 50 bold, number 10 and refinement 40 bold, the site buttons 30 bold, the widget
// page's "Save" 16, the sponsor page's title 25 semi-bold (drawn bold), appeal 18 and button 30
// bold. The rest takes the usual sizes: title bars 20, body text and buttons 14, a video's author
// smaller (12).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/pages_fixture.h"

using namespace vc;

namespace {

struct Shown {
  std::string text;
  float size;
  bool bold = false;
};

// What each page shows, made once the language is chosen, as the pages translate their texts.
std::vector<Shown> expectedType(FixturePage page) {
  switch (page) {
    case FixturePage::DazizOder:
      return {
          {tr("Daziz Oder"), 20},
          {tr("ALL"), 14},
          {tr("See verified builds"), 20, true},
          {tr("See Your Saved builds"), 20, true},
          {tr("See how everyone builds their characters"), 20, true},
          {"C3", 50, true},
          {"R4", 40, true},
          {"#100", 10},
          {"C1", 50, true},
          {"R1", 40, true},
          {"#0", 10},
          {"C5", 50, true},
          {"R2", 40, true},
          {"#57", 10},
          {"C6", 50, true},
          {"R5", 40, true},
          {"冰冻队 Freeze", 14, true},
          {"A steady rotation: skill first, then burst when the energy is full.", 14},
          {tr("Open Link"), 14},
          {tr("Copy Panel"), 14},
          {tr("Delete Panel"), 14},
          {"1/1", 14},
      };
    case FixturePage::Videos:
      return {
          {tr("Recommended Video"), 20},
          {"1/1", 14},
          {"Rotation guide", 14},
          {"maker", 12},
          {"The build shown in the video, with its weapon and sets.", 14},
          {tr("Open Video"), 14},
          {tr("Open Build"), 14},
      };
    case FixturePage::Website:
      return {{tr("Solmere toolbox"), 20}, {"Amber project", 30, true}};
    case FixturePage::Widget:
      return {{tr("Setup Widget"), 20},
              {tr("Save"), 16},
              {"Cookie", 14},
              {"USA", 14},
              {tr("How to obtain cookie"), 14}};
    case FixturePage::AppIcon:
      return {{tr("Change App Icon"), 20}};
    case FixturePage::Sponsor:
      return {{tr("Sponsor the Project"), 25, true},
              {tr(kSponsorAppeal), 18},
              {tr("Open Sponsor page"), 30, true}};
  }
  return {};
}

TEST(PageType, EveryTextAtItsSizeAndWeightInEveryLanguage) {
  for (const char* locale : kFixtureLocales) {
    for (const FixturePageInfo& page : kFixturePages) {
      SCOPED_TRACE(std::string(locale) + " " + page.name);
      PageFixture f(locale, {1600, 2600});
      ASSERT_EQ(f.l10n.locale(), locale);
      f.open(page.page);
      for (const Shown& want : expectedType(page.page)) {
        SCOPED_TRACE(want.text);
        const UiText* drawn = f.shown(want.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->bold, want.bold);
        EXPECT_FLOAT_EQ(drawn->em, want.size);
      }
    }
  }
}

}  // namespace
