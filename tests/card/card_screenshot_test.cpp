// The card dialog drawn by the real window under the test display: the painted card goes up as a
// GL texture and shows in the dialog over the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/app.h"
#include "card/card_dialog.h"
#include "card_fixture.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/png.h"
#include "support/fake_services.h"
#include "support/test_window.h"
#include "ui/ui_context.h"

using namespace vc;

TEST(CardScreenshot, DialogShowsTheCardOverThePage) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const std::string png = ::testing::TempDir() + "vellocrest-card.png";
  std::filesystem::remove(png);

  MemoryPreferences prefs;
  FakeServices fake(prefs);
  GlTextures textures;
  Services services{fake.prefs, fake.settings,  fake.http,  fake.clock,     fake.timers,
                    fake.urls,  fake.clipboard, fake.files, fake.wallClock, textures};

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(1600, 1100);
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png;
  options.screenshotFrames = 6;
  {
    App app(std::move(ui), std::move(opened.window), options);
    app.state() = passedState();
    app.state().cardnote = "Spiral Abyss run";
    app.page().cardNoteController.text = "Spiral Abyss run";
    app.setPage([](Ui&, CalcState&, PageState&) {});
    app.ui().dialogs().push<CardDialog>(services);
    ASSERT_EQ(app.run(), 0);
  }

  const std::optional<Image> image = readImage(png);
  ASSERT_TRUE(image);
  // The card's fill (the theme's on-error colour of ganyu) covers a large part of the window.
  const CardLook look = cardLook(themeForId(0), "en", "");
  std::size_t cardPixels = 0;
  for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
    const std::uint32_t rgb = image->rgba[i] << 16 | image->rgba[i + 1] << 8 | image->rgba[i + 2];
    if (rgb == (look.onError & 0xFFFFFF)) ++cardPixels;
  }
  EXPECT_GT(cardPixels, 1090u * 800u / 10);
  if (const char* keep = std::getenv("VELLOCREST_KEEP_SCREENSHOT"))
    std::filesystem::copy_file(png, keep, std::filesystem::copy_options::overwrite_existing);
}

namespace {

struct Shot {
  const char* locale;
  int width, height;
};

class CardDialogScreenshot : public ::testing::TestWithParam<Shot> {};

// The dialog around the card, in each language, 1600 and 800 wide (the card scrolls sideways there):
// card-dialog-1600.png, card-dialog-zh-800.png ... in VELLOCREST_SHOT_DIR when set.
TEST_P(CardDialogScreenshot, DrawsTheDialogAroundTheCard) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const Shot& shot = GetParam();
  const std::string lang = std::string(shot.locale).substr(0, 2);
  const char* dir = std::getenv("VELLOCREST_SHOT_DIR");
  const std::filesystem::path png = std::filesystem::path(dir ? dir : ::testing::TempDir()) /
                                    ("card-dialog" + (lang == "en" ? std::string() : "-" + lang) + "-" +
                                     std::to_string(shot.width) + ".png");
  std::filesystem::remove(png);

  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start(shot.locale);
  ActiveLocalization active(l10n);
  ThemeSwitcher themes(prefs);
  FakeServices fake(prefs);
  GlTextures textures;
  Services services{fake.prefs, fake.settings,  fake.http,  fake.clock,     fake.timers,
                    fake.urls,  fake.clipboard, fake.files, fake.wallClock, textures};

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(shot.width, shot.height);
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png.string();
  options.screenshotFrames = 8;
  {
    App app(std::move(ui), std::move(opened.window), options);
    app.ui().attach(&themes, &l10n);
    app.state() = passedState();
    app.setPage([](Ui&, CalcState&, PageState&) {});
    app.ui().dialogs().push<CardDialog>(services);
    ASSERT_EQ(app.run(), 0);
  }
  const std::optional<Image> image = readImage(png.string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, shot.width);
}

INSTANTIATE_TEST_SUITE_P(Languages, CardDialogScreenshot,
                         ::testing::Values(Shot{"en_US.UTF-8", 1600, 1000}, Shot{"zh_CN.UTF-8", 1600, 1000},
                                           Shot{"ja_JP.UTF-8", 1600, 1000}, Shot{"en_US.UTF-8", 800, 1000},
                                           Shot{"zh_CN.UTF-8", 800, 1000}, Shot{"ja_JP.UTF-8", 800, 1000}),
                         [](const auto& info) {
                           return std::string(info.param.locale).substr(0, 2) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
