#pragma once
// The main page drawn by the real window under the test display (scripts/test.sh runs the suite
// inside xvfb-run), 1600 x 1000, its last frame written to a PNG: into $VELLOCREST_SHOT_DIR when set
// (the README's pictures come from there), else into the test's temporary folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "app/app.h"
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

namespace vc {

inline std::string screenshotPath(const std::string& name) {
  if (const char* dir = std::getenv("VELLOCREST_SHOT_DIR")) return std::string(dir) + "/" + name;
  return ::testing::TempDir() + name;
}

inline bool haveTestDisplay() {
  return std::getenv("DISPLAY") != nullptr;
}

struct PageShot {
  std::string file;  // name of the picture (screenshotPath)
  int themeId = 0;
  int frames = 6;
  // Before the first frame: state changes, hooks, dialogs to open.
  std::function<void(App&, MainPage&)> prepare;
  // After the picture is written, while the app still lives.
  std::function<void(App&)> check;
};

// The picture written: the window's 1600 x 1000 and not blank (the app bar, the column backgrounds,
// the panels and text give many colours).
inline void expectWindowPicture(const std::string& png) {
  const std::optional<Image> image = readImage(png);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1600);
  EXPECT_EQ(image->height, 1000);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 7) {
    colours.insert(static_cast<std::uint32_t>(image->rgba[i]) << 16 | image->rgba[i + 1] << 8 |
                   image->rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 20u);
}

// Takes the picture; it has the window's size and many colours (it is not blank).
inline void takePageShot(const PageShot& shot) {
  const std::string png = screenshotPath(shot.file);
  std::filesystem::remove(png);

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  themes.setThemeId(shot.themeId);
  RecordingUrlLauncher urls;

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(1600, 1000);
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png;
  options.screenshotFrames = shot.frames;
  App app(std::move(ui), std::move(opened.window), options);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &urls;
  MainPage page(std::move(env));
  if (shot.prepare) shot.prepare(app, page);
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  ASSERT_EQ(app.run(), 0);

  expectWindowPicture(png);
  if (shot.check) shot.check(app);
}

}  // namespace vc
