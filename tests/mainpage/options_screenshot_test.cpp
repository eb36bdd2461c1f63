// The Options panel's Character tile drawn by the real window under the test display, in a column as
// wide as the page's third column at 1600 x 1000, for characters with long and computed labels. The
// pictures are written to $VELLOCREST_SHOT_DIR when set (the README's pictures come from there).
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/app.h"
#include "engine/buildcalc.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/preferences.h"
#include "support/test_window.h"
#include "ui/overlays.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

constexpr int kShotColumn = 400;

std::string shotPath(const std::string& name) {
  if (const char* dir = std::getenv("VELLOCREST_SHOT_DIR"); dir && *dir) return std::string(dir) + "/" + name;
  return ::testing::TempDir() + name;
}

void shoot(const char* character, const char* locale, const std::string& file, bool manualAdjusts = false) {
  const std::string full = ::testing::TempDir() + "vellocrest-options-full.png";
  std::filesystem::remove(full);
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  l10n.setLocale(locale);
  ActiveLocalization active(l10n);

  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(1600, 1000);
  ASSERT_TRUE(opened.window) << opened.error;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = full;
  options.screenshotFrames = 4;
  App app(std::move(ui), std::move(opened.window), options);
  app.state().character = character;
  PageActions hooks;
  app.setPage([&](Ui& u, CalcState& s, PageState& p) {
    buildcalc(s);
    PageContext ctx(u, p, hooks, ThemeColors{}, 1600.0f, 1000.0f, {});
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({static_cast<float>(kShotColumn), 1000.0f});
    ImGui::PushStyleColor(ImGuiCol_WindowBg,
                          ImGui::ColorConvertU32ToFloat4(IM_COL32(0xFF, 0xEB, 0xEE, 0xFF)));
    ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
    drawOptionsPanel(ctx, s, p);
    // The Manual Adjusts tile starts closed; its content is drawn below the panel to be seen.
    if (manualAdjusts) drawManualAdjustsTile(ctx, s, p);
    ImGui::End();
    ImGui::PopStyleColor();
  });
  ASSERT_EQ(app.run(), 0);

  const std::optional<Image> image = readImage(full);
  ASSERT_TRUE(image);
  Image column;
  column.width = kShotColumn;
  column.height = image->height;
  for (int y = 0; y < image->height; ++y) {
    const auto row = image->rgba.begin() + static_cast<std::ptrdiff_t>(y) * image->width * 4;
    column.rgba.insert(column.rgba.end(), row, row + kShotColumn * 4);
  }
  ASSERT_TRUE(writePng(file, column));
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < column.rgba.size(); i += 4 * 5) {
    colours.insert(static_cast<std::uint32_t>(column.rgba[i]) << 16 | column.rgba[i + 1] << 8 |
                   column.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 10u) << "the tile draws chips and text";
}

TEST(OptionsScreenshot, CharacterTileForNahidaAndBaizhuAndTheManualAdjustsAndDiyTiles) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  shoot("nahida", "en", shotPath("options_character_nahida.png"));
  shoot("baizhu", "en", shotPath("options_character_baizhu.png"));
  // The README's other pictures, drawn when they are asked for.
  if (std::getenv("VELLOCREST_SHOT_DIR")) {
    shoot("yelan", "ja", shotPath("options_character_yelan_ja.png"));
    shoot("diy", "en", shotPath("options_manual_adjusts_diy.png"), true);
  }
}

}  // namespace
