// The card dialog drawn by the real window under the test display: the painted card goes up as a
// GL texture and shows in the dialog over the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "card/card_dialog.h"
#include "card_fixture.h"
#include "support/fake_services.h"
#include "support/screenshot_app.h"

using namespace vc;

namespace {

// The fakes, with textures a window can draw.
struct CardServices {
  MemoryPreferences prefs;
  FakeServices fake{prefs};
  GlTextures textures;
  Services services{fake.prefs, fake.settings,  fake.http,  fake.clock,     fake.timers,
                    fake.urls,  fake.clipboard, fake.files, fake.wallClock, textures};
};

}  // namespace

TEST(CardScreenshot, DialogShowsTheCardOverThePage) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  ShotSetup setup{std::filesystem::path(::testing::TempDir()) / "vellocrest-card.png"};
  setup.height = 1100;
  setup.frames = 6;
  setup.mainPage = false;
  CardServices card;  // outlives the dialog that draws with its textures
  ShotApp window(setup);
  ASSERT_TRUE(window.opened());
  App& app = window.app();
  app.state() = passedState();
  app.state().cardnote = "Spiral Abyss run";
  app.page().cardNoteController.text = "Spiral Abyss run";
  app.ui().dialogs().push<CardDialog>(card.services);
  const std::optional<Image> image = window.run();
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
    std::filesystem::copy_file(setup.png, keep, std::filesystem::copy_options::overwrite_existing);
}

namespace {

struct Shot {
  const char* locale;
  int width, height;
};

class CardDialogScreenshot : public ::testing::TestWithParam<Shot> {};

// The dialog around the card, in each language, 1600 and 800 wide (the card scrolls sideways there):
// card-dialog.png, card-dialog-zh-800.png ... in VELLOCREST_SHOT_DIR when set.
TEST_P(CardDialogScreenshot, DrawsTheDialogAroundTheCard) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const Shot& shot = GetParam();
  ShotSetup setup{shotPath("card-dialog", shot.locale, shot.width), shot.locale, shot.width, shot.height};
  setup.mainPage = false;
  CardServices card;
  ShotApp window(setup);
  ASSERT_TRUE(window.opened());
  window.app().state() = passedState();
  window.app().ui().dialogs().push<CardDialog>(card.services);
  ASSERT_TRUE(window.run());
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
