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
