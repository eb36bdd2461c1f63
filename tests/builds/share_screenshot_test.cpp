// The share-link dialog drawn by the real window under the test display (the suite runs inside
// xvfb-run) over the main page, in each language and in a narrow window, with the copied bar below
// it. The images are written to VELLOCREST_SHOT_DIR when it is set, else to the test's temporary
// directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "builds/share.h"
#include "mainpage/main_page.h"
#include "platform/clipboard.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"
#include "support/screenshot_app.h"
#include "ui/themes.h"

using namespace vc;

namespace {

struct Shot {
  const char* locale;
  int width, height;
};

class ShareLinkScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(ShareLinkScreenshot, DrawsTheDialogOverThePage) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const Shot& shot = GetParam();
  const std::string lang = std::string(shot.locale).substr(0, 2);
  // share-link-1600.png, share-link-zh-1600.png ...
  const std::filesystem::path png = shotDir() / ("share-link" + (lang == "en" ? std::string() : "-" + lang) +
                                                 "-" + std::to_string(shot.width) + ".png");

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start(shot.locale);
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  RecordingUrlLauncher urls;
  MemoryClipboard clipboard;

  std::unique_ptr<App> appPtr = openScreenshotApp(png, shot.width, shot.height);
  ASSERT_TRUE(appPtr);
  App& app = *appPtr;
  app.ui().attach(&themes, &l10n);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &urls;
  MainPage page(std::move(env));
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  app.ui().dialogs().push<ShareLinkDialog>("https://vellocrest.example/build.html?id=1234567", clipboard,
                                           urls);
  copiedsnackbar(app.ui().snackBars());
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(png.string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, shot.width);
  EXPECT_EQ(app.ui().dialogs().size(), 1u) << "the dialog stays open until a click outside it";
  EXPECT_GT(sampledColours(*image), 20u);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShareLinkScreenshot,
                         ::testing::Values(Shot{"en_US.UTF-8", 1600, 1000}, Shot{"zh_CN.UTF-8", 1600, 1000},
                                           Shot{"ja_JP.UTF-8", 1600, 1000}, Shot{"en_US.UTF-8", 800, 1000},
                                           Shot{"zh_CN.UTF-8", 800, 1000}, Shot{"ja_JP.UTF-8", 800, 1000},
                                           Shot{"en_US.UTF-8", 420, 700}),
                         [](const auto& info) {
                           return std::string(info.param.locale).substr(0, 2) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
