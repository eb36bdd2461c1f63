// The page drawn by the real window under the test display (scripts/test.sh runs the suite inside
// xvfb-run): 1600 x 1000, and something is on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/app.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

TEST(PageScreenshot, DrawsThePageAt1600By1000) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const std::string png = ::testing::TempDir() + "vellocrest-page.png";
  std::filesystem::remove(png);

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  themes.setThemeId(20);  // nahida
  RecordingUrlLauncher urls;

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openGlfwWindow("Vellocrest", 1600, 1000);
  ASSERT_TRUE(opened.window) << opened.error;
  static FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png;
  options.screenshotFrames = 6;
  App app(std::move(ui), std::move(opened.window), options);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &urls;
  MainPage page(std::move(env));
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(png);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1600);
  EXPECT_EQ(image->height, 1000);
  EXPECT_EQ(app.state().character, "nahida");
  // Not blank: the app bar, the column backgrounds, the panels and text give many colours.
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 7) {
    colours.insert(static_cast<std::uint32_t>(image->rgba[i]) << 16 | image->rgba[i + 1] << 8 |
                   image->rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u);
}

}  // namespace
