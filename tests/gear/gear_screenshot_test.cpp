// The gear dialogs drawn by the real window under the test display, over the page at 1600 x 1000:
// the weapon picker of the user-defined character, the set picker of slot A and the goblet's
// sub-stat editor with four rows ticked. The images land in the test's temporary folder (the
// README's pictures are taken from there).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/gear_hooks.h"
#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

namespace vc {
namespace {

struct Shot {
  const char* file;
  int themeId;
  std::function<void(CalcState&)> setup;
  std::function<void(PageActions&)> open;
};

void takeShot(const Shot& shot) {
  const std::string png = ::testing::TempDir() + shot.file;
  std::filesystem::remove(png);
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  themes.setThemeId(shot.themeId);
  RecordingUrlLauncher urls;

  auto ui = std::make_unique<UiContext>();
  // The test display resets when its last client leaves; the window of the shot before may just have.
  WindowResult opened = openGlfwWindow("Vellocrest", 1600, 1000);
  for (int i = 0; i < 20 && !opened.window; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    opened = openGlfwWindow("Vellocrest", 1600, 1000);
  }
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png;
  options.screenshotFrames = 8;
  App app(std::move(ui), std::move(opened.window), options);
  PageEnvironment env;
  env.themeId = [&] { return themes.themeId(); };
  env.setThemeId = [&](int id) { themes.setThemeId(id); };
  env.urls = &urls;
  MainPage page(std::move(env));
  connectGearEditors(page.hooks(), app.ui().dialogs());
  if (shot.setup) shot.setup(app.state());
  shot.open(page.hooks());
  app.setPage([&](Ui& u, CalcState& s, PageState& p) { page.draw(u, s, p); });
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(png);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 1600);
  EXPECT_EQ(image->height, 1000);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4 * 7)
    colours.insert(static_cast<std::uint32_t>(image->rgba[i]) << 16 | image->rgba[i + 1] << 8 |
                   image->rgba[i + 2]);
  EXPECT_GT(colours.size(), 20u);
  EXPECT_FALSE(app.ui().dialogs().empty());  // still open when the picture was taken
}

bool haveDisplay() {
  return std::getenv("DISPLAY") != nullptr;
}

TEST(GearScreenshot, WeaponPickerOfTheCustomCharacter) {
  if (!haveDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  takeShot({"vellocrest-weapon-picker-diy.png", 17, {}, [](PageActions& h) { h.showWeaponPicker(); }});
}

TEST(GearScreenshot, SetPickerOfSlotA) {
  if (!haveDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  takeShot({"vellocrest-set-picker-a.png", 0, {}, [](PageActions& h) { h.showSetPicker('A'); }});
}

TEST(GearScreenshot, GobletEditorWithFourRowsTicked) {
  if (!haveDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  takeShot({"vellocrest-goblet-editor.png", 0,
            [](CalcState& s) {
              s.stat4atkpercentOn = true;
              s.stat4atkpercent = 5.8;
              s.stat4CRpercentOn = true;
              s.stat4CRpercent = 3.9;
              s.stat4CDpercentOn = true;
              s.stat4CDpercent = 21.0;
              s.stat4EMOn = true;
              s.stat4EM = 40;
            },
            [](PageActions& h) { h.showArtifactEditor(4); }});
}

}  // namespace
}  // namespace vc
