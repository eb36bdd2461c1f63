// The gear dialogs over the page in the real window under the test display, in each language, 1600
// and 800 wide: the weapon picker of the user-defined character, the set picker of slot A and the
// goblet's sub-stat editor with four rows ticked. The README's pictures are the English ones at 1600
// (VELLOCREST_SHOT_DIR=docs): gear-weapon-picker.png, gear-set-picker.png, gear-substat-editor.png.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/gear_hooks.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/main_page.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"
#include "support/screenshot_app.h"
#include "ui/themes.h"

namespace vc {
namespace {

struct GearShot {
  const char* file;  // the picture's name before its language and width
  const char* character;
  std::function<void(CalcState&)> setup;
  std::function<void(PageActions&)> open;
};

void fourGobletRows(CalcState& s) {
  s.stat4atkpercentOn = true;
  s.stat4atkpercent = 5.8;
  s.stat4CRpercentOn = true;
  s.stat4CRpercent = 3.9;
  s.stat4CDpercentOn = true;
  s.stat4CDpercent = 21.0;
  s.stat4EMOn = true;
  s.stat4EM = 40;
}

const GearShot kDialogs[] = {
    {"gear-weapon-picker", "diy", {}, [](PageActions& h) { h.showWeaponPicker(); }},
    {"gear-set-picker", "ganyu", {}, [](PageActions& h) { h.showSetPicker('A'); }},
    {"gear-substat-editor", "ganyu", fourGobletRows, [](PageActions& h) { h.showArtifactEditor(4); }},
};

struct GearShotAt {
  int dialog;  // index in kDialogs
  const char* locale;
  int width, height;
};

class GearScreenshot : public ::testing::TestWithParam<GearShotAt> {};

TEST_P(GearScreenshot, DrawsTheDialogOverThePage) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const GearShotAt& shot = GetParam();
  const GearShot& dialog = kDialogs[shot.dialog];
  // gear-set-picker.png (English, 1600), gear-set-picker-ja-800.png ...
  const std::string lang = std::string(shot.locale).substr(0, 2);
  const bool readme = lang == "en" && shot.width == 1600;
  const std::filesystem::path png =
      shotDir() /
      (std::string(dialog.file) +
       (readme ? std::string() : (lang == "en" ? "" : "-" + lang) + "-" + std::to_string(shot.width)) +
       ".png");

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start(shot.locale);
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  themes.setThemeId(findCharacter(dialog.character)->color);
  RecordingUrlLauncher urls;

  std::unique_ptr<App> appPtr = openScreenshotApp(png, shot.width, shot.height);
  ASSERT_TRUE(appPtr);
  App& app = *appPtr;
  app.ui().attach(&themes, &l10n);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &urls;
  MainPage page(std::move(env));
  connectGearEditors(page.hooks(), app.ui().dialogs());
  if (dialog.setup) dialog.setup(app.state());
  dialog.open(page.hooks());
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(png.string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, shot.width);
  EXPECT_EQ(image->height, shot.height);
  EXPECT_FALSE(app.ui().dialogs().empty()) << "the dialog stays open";
  EXPECT_GT(sampledColours(*image), 20u);
}

std::vector<GearShotAt> allShots() {
  std::vector<GearShotAt> shots;
  for (int d = 0; d < static_cast<int>(std::size(kDialogs)); ++d) {
    for (const char* locale : {"en_US.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
      shots.push_back({d, locale, 1600, 1000});
      shots.push_back({d, locale, 800, 1000});
    }
  }
  return shots;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GearScreenshot, ::testing::ValuesIn(allShots()), [](const auto& info) {
  std::string name = kDialogs[info.param.dialog].file;
  std::replace(name.begin(), name.end(), '-', '_');
  return name + "_" + std::string(info.param.locale).substr(0, 2) + "_" + std::to_string(info.param.width);
});

}  // namespace
}  // namespace vc
