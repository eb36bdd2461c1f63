// The stat panels of the third column drawn by the real window under the test display, for the
// default build and for a busy one. Set VELLOCREST_SHOTS to a folder to keep the images (the
// README's pictures come from there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/app.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/preferences.h"
#include "support/busy_build.h"
#include "support/test_window.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

constexpr int kWidth = 480, kHeight = 3000;

std::optional<Image> shoot(const std::string& name, void (*setup)(CalcState&)) {
  const std::string png = ::testing::TempDir() + name;
  std::filesystem::remove(png);
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(kWidth, kHeight);
  if (!opened.window) return std::nullopt;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png;
  options.screenshotFrames = 40;  // the bars grow in over 500 ms
  App app(std::move(ui), std::move(opened.window), options);
  if (setup != nullptr) setup(app.state());
  PageActions actions;
  app.setPage([&](Ui& u, CalcState& s, PageState& p) {
    buildcalc(s);  // as the page does before it draws its panels
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, 0xFFF5E1D1);  // the page's light background
    ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::PopStyleColor();
    PageContext ctx(u, p, actions, {}, kWidth, kHeight, {});
    drawBasicPanel(ctx, s, p);
    drawCritPanel(ctx, s, p);
    drawDamageplusPanel(ctx, s, p);
    drawReactionPanel(ctx, s, p);
    ImGui::End();
  });
  if (app.run() != 0) return std::nullopt;
  if (const char* keep = std::getenv("VELLOCREST_SHOTS")) {
    std::filesystem::copy_file(png, std::filesystem::path(keep) / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  return readImage(png);
}

std::size_t colourCount(const Image& image) {
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4 * 7) {
    colours.insert(static_cast<std::uint32_t>(image.rgba[i]) << 16 | image.rgba[i + 1] << 8 |
                   image.rgba[i + 2]);
  }
  return colours.size();
}

TEST(StatPanelsScreenshot, DefaultAndBusyBuilds) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const auto plain = shoot("stat-panels-default.png", nullptr);
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->width, kWidth);
  EXPECT_GT(colourCount(*plain), 20u);
  const auto busy = shoot("stat-panels-busy.png", busyBuild);
  ASSERT_TRUE(busy);
  // The busy build draws many more sources, each in its own colour.
  EXPECT_GT(colourCount(*busy), colourCount(*plain));
}

}  // namespace
