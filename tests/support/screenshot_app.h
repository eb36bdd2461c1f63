#pragma once
// Screenshot tests: the application in a real window under the test display (the suite runs inside
// xvfb-run) that writes its last frame to a PNG and stops, and where such images go.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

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

inline bool haveTestDisplay() {
  return std::getenv("DISPLAY") != nullptr;
}

// VELLOCREST_SHOT_DIR when set, else the test's temporary directory.
inline std::filesystem::path shotDir() {
  const char* dir = std::getenv("VELLOCREST_SHOT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

// The picture of a screen in a language and a width: "<name>[-zh|-ja][-<width>].png" in shotDir(),
// English and 1600 left out of the name (the README's pictures are the English ones at 1600):
// share-link.png, share-link-ja.png, share-link-zh-800.png ...
inline std::filesystem::path shotPath(std::string_view name, std::string_view locale, int width) {
  const std::string_view lang = locale.substr(0, 2);
  std::string file(name);
  if (lang != "en") file += "-" + std::string(lang);
  if (width != 1600) file += "-" + std::to_string(width);
  return shotDir() / (file + ".png");
}

// How many colours every seventh pixel shows: a blank or failed frame has very few.
inline std::size_t sampledColours(const Image& image) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7) {
    colours.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 | image.rgba[i + 1] << 8 |
                   image.rgba[i + 2]);
  }
  return colours.size();
}

struct ShotSetup {
  std::filesystem::path png;
  const char* locale = "en_US.UTF-8";
  int width = 1600;
  int height = 1000;
  int themeId = 0;  // the theme, and so the main page's character
  int frames = 8;   // the picture is the last of them
  bool mainPage = true;
};

// The application on the test display in a language and a theme, with the application's fonts and
// the main page behind (unless the setup leaves it out). A test sets the state up and opens what it
// shows, then run() writes the picture.
class ShotApp {
 public:
  explicit ShotApp(const ShotSetup& setup)
      : setup_(setup), l10n_(prefs_), active_((l10n_.start(setup.locale), l10n_)) {
    themes_.setThemeId(setup.themeId);
    std::filesystem::remove(setup.png);
    auto ui = std::make_unique<UiContext>();  // the window binds its backends to this context
    WindowResult opened = openTestWindow(setup.width, setup.height);
    EXPECT_TRUE(opened.window) << opened.error;
    if (!opened.window) return;
    FontconfigLocator fonts;
    ui->loadFonts(fonts, FontOptions{});
    AppOptions options;
    options.screenshotPath = setup.png.string();
    options.screenshotFrames = setup.frames;
    app_ = std::make_unique<App>(std::move(ui), std::move(opened.window), options);
    app_->ui().attach(&themes_, &l10n_);
    if (!setup.mainPage) {
      app_->setPage([](Ui&, CalcState&, PageState&) {});
      return;
    }
    PageEnvironment env;
    env.themeId = [this] { return themes_.themeId(); };
    env.setThemeId = [this](int id) { themes_.setThemeId(id); };
    env.urls = &urls_;
    page_ = std::make_unique<MainPage>(std::move(env));
    app_->setPage([this](Ui& u, CalcState& s, PageState& p) { page_->draw(u, s, p); });
  }

  // False (and a test failure) when no window opened.
  bool opened() const { return app_ != nullptr; }
  App& app() { return *app_; }
  MainPage& page() { return *page_; }
  RecordingUrlLauncher& urls() { return urls_; }
  Localization& l10n() { return l10n_; }

  // Runs the frames and returns the picture written: the window's size and more than `minColours`
  // colours (not blank); none (and a test failure) when it was not written.
  std::optional<Image> run(std::size_t minColours = 20) {
    EXPECT_EQ(app_->run(), 0);
    std::optional<Image> image = readImage(setup_.png.string());
    EXPECT_TRUE(image) << setup_.png;
    if (!image) return std::nullopt;
    EXPECT_EQ(image->width, setup_.width);
    EXPECT_EQ(image->height, setup_.height);
    EXPECT_GT(sampledColours(*image), minColours);
    return image;
  }

 private:
  ShotSetup setup_;
  MemoryPreferences prefs_;
  Localization l10n_;
  ActiveLocalization active_;
  ThemeSwitcher themes_{prefs_};
  RecordingUrlLauncher urls_;
  std::unique_ptr<MainPage> page_;  // outlives the app that draws it
  std::unique_ptr<App> app_;
};

}  // namespace vc
