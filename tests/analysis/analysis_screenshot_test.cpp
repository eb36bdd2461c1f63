// The dialog drawn by the real window under the test display (the suite runs inside xvfb-run) over the
// main page, for a character with one block, one with two and one without an analysis. The images are
// written to VELLOCREST_SHOT_DIR when it is set, else to the test's temporary directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "analysis/analysis_dialog.h"
#include "app/app.h"
#include "engine/tables_game.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"
#include "support/test_window.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

std::filesystem::path shotDir() {
  const char* dir = std::getenv("VELLOCREST_SHOT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

struct Shot {
  const char* character;
  const char* locale;
  int width, height;
};

class AnalysisScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(AnalysisScreenshot, DrawsTheDialogOverThePage) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const Shot& shot = GetParam();
  // analysis-ganyu.png, analysis-kokomi-ja.png, analysis-ganyu-zh-800.png ...
  const std::string lang = std::string(shot.locale).substr(0, 2);
  const std::filesystem::path png =
      shotDir() / ("analysis-" + std::string(shot.character) + (lang == "en" ? "" : "-" + lang) +
                   (shot.width == 1600 ? std::string() : "-" + std::to_string(shot.width)) + ".png");
  std::filesystem::remove(png);

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start(shot.locale);
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  themes.setThemeId(findCharacter(shot.character)->color);
  RecordingUrlLauncher urls;

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(shot.width, shot.height);
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png.string();
  options.screenshotFrames = 8;
  App app(std::move(ui), std::move(opened.window), options);
  app.ui().attach(&themes, &l10n);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &urls;
  MainPage page(std::move(env));
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  _showSimpleDialogC(app.ui().dialogs());
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(png.string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, shot.width);
  EXPECT_EQ(app.state().character, shot.character);
  EXPECT_EQ(app.ui().dialogs().size(), 1u) << "the dialog stays open until a click";
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 7) {
    colours.insert(static_cast<std::uint32_t>(image->rgba[i]) << 16 | image->rgba[i + 1] << 8 |
                   image->rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, AnalysisScreenshot,
    ::testing::Values(Shot{"ganyu", "en_US.UTF-8", 1600, 1000}, Shot{"tartaglia", "en_US.UTF-8", 1600, 1000},
                      Shot{"zhongli", "en_US.UTF-8", 1600, 1000},
                      Shot{"alhaitham", "zh_CN.UTF-8", 1600, 1000}, Shot{"kokomi", "ja_JP.UTF-8", 1600, 1000},
                      Shot{"ganyu", "zh_CN.UTF-8", 1600, 1000}, Shot{"ganyu", "ja_JP.UTF-8", 1600, 1000},
                      Shot{"ganyu", "en_US.UTF-8", 800, 1000}, Shot{"ganyu", "zh_CN.UTF-8", 800, 1000},
                      Shot{"ganyu", "ja_JP.UTF-8", 800, 1000}, Shot{"tartaglia", "ja_JP.UTF-8", 800, 1000},
                      Shot{"zhongli", "zh_CN.UTF-8", 800, 1000}, Shot{"raiden", "en_US.UTF-8", 1600, 1000},
                      Shot{"raiden", "en_US.UTF-8", 480, 800}, Shot{"yae", "ja_JP.UTF-8", 420, 700}),
    [](const auto& info) {
      return std::string(info.param.character) + "_" + std::string(info.param.locale).substr(0, 2) + "_" +
             std::to_string(info.param.width);
    });

}  // namespace
