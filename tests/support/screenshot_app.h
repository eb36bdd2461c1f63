#pragma once
// Screenshot tests: the application in a real window under the test display (the suite runs inside
// xvfb-run) that writes its frame to a PNG and stops, and where such images go.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/app.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/png.h"
#include "support/test_window.h"
#include "ui/ui_context.h"

namespace vc {

// VELLOCREST_SHOT_DIR when set, else the test's temporary directory.
inline std::filesystem::path shotDir() {
  const char* dir = std::getenv("VELLOCREST_SHOT_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir());
}

// An App in a window of this size with the application's fonts that draws `frames` frames, writes the
// last one to `png` and returns from run(); null (and a test failure) when no window opens.
inline std::unique_ptr<App> openScreenshotApp(const std::filesystem::path& png, int width, int height,
                                              int frames = 8) {
  std::filesystem::remove(png);
  auto ui = std::make_unique<UiContext>();
  WindowResult opened = openTestWindow(width, height);
  EXPECT_TRUE(opened.window) << opened.error;
  if (!opened.window) return nullptr;
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  AppOptions options;
  options.screenshotPath = png.string();
  options.screenshotFrames = frames;
  return std::make_unique<App>(std::move(ui), std::move(opened.window), options);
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

}  // namespace vc
