// The import dialog with its cards, drawn by the real window under the test display over the main
// page, in English and Japanese. The images go to VELLOCREST_SHOT_DIR when it is set, else to the
// test's temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "builds/uid_dialog.h"
#include "mainpage/main_page.h"
#include "platform/localization.h"
#include "platform/review.h"
#include "support/fake_services.h"
#include "support/screenshot_app.h"
#include "ui/themes.h"

using namespace vc;
using Json = nlohmann::ordered_json;

namespace {

// A showcase of five characters, each fully equipped.
Showcase fiveCharacters() {
  Json list = Json::array();
  for (long long id : {10000052LL, 10000037LL, 10000073LL, 10000046LL, 10000060LL}) {
    Json equip = Json::array();
    for (int p = 0; p < 5; ++p) {
      equip.push_back({{"flat",
                        {{"icon", "UI_RelicIcon_15020_4"},
                         {"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_HP_PERCENT"}}},
                         {"reliquarySubstats", Json::array()}}}});
    }
    equip.push_back({{"weapon", {{"level", 90}}}, {"flat", {{"icon", "UI_EquipIcon_Bow_Amos"}}}});
    list.push_back({{"avatarId", id},
                    {"propMap", {{"4001", {{"val", "90"}}}}},
                    {"skillLevelMap", {{"a", 9}, {"b", 9}, {"c", 9}}},
                    {"equipList", equip}});
  }
  std::string error;
  return *parseShowcase(Json{{"avatarInfoList", list}}.dump(), error);
}

class UidImportScreenshot : public ::testing::TestWithParam<const char*> {};

TEST_P(UidImportScreenshot, DrawsTheDialogWithItsCards) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const std::string lang = std::string(GetParam()).substr(0, 2);
  const std::filesystem::path png =
      shotDir() / ("uid-import" + (lang == "en" ? std::string() : "-" + lang) + ".png");

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start(GetParam());
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  FakeServices fake(prefs);
  RecordingReviewService review;
  UidSession session;
  session.record = fiveCharacters();
  session.cards = filluidcharacters(*session.record);

  std::unique_ptr<App> appPtr = openScreenshotApp(png, 1600, 1000);
  ASSERT_TRUE(appPtr);
  App& app = *appPtr;
  app.ui().attach(&themes, &l10n);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &fake.urls;
  MainPage page(std::move(env));
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  app.state().uid = "812345678";
  app.ui().dialogs().push<UidImportDialog>(UidDialogContext{session, fake.services, review, {}, {}},
                                           app.state(), app.page());
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(png.string());
  ASSERT_TRUE(image);
  EXPECT_GT(sampledColours(*image), 20u);
}

INSTANTIATE_TEST_SUITE_P(Languages, UidImportScreenshot, ::testing::Values("en_US.UTF-8", "ja_JP.UTF-8"),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
