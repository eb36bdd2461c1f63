#define GLFW_INCLUDE_NONE
#include "platform/glfw_window.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <array>
#include <cstdlib>
#include <optional>

#include "platform/fonts.h"
#include "ui/ui_context.h"

using namespace vc;

// The loop skips a frame after a wake that brought nothing: the window tells a bare wake (a reply, a
// timer) from an event that changes what is drawn (here a resize).
TEST(GlfwWindowEvents, ABareWakeIsNoEventAndAResizeIs) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  UiContext ui;
  WindowResult opened = openGlfwWindow("events", 320, 240);
  ASSERT_TRUE(opened.window) << opened.error;
  Window& w = *opened.window;
  for (int i = 0; i < 5; ++i) w.waitEvents(0.02);  // whatever mapping the window brought
  w.wake();
  EXPECT_FALSE(w.waitEvents(5.0));
  EXPECT_FALSE(w.waitEvents(0.01));
  glfwSetWindowSize(opened.handle, 400, 300);
  bool seen = false;
  for (int i = 0; i < 50 && !seen; ++i) seen = w.waitEvents(0.05);
  EXPECT_TRUE(seen);
}

// Opened in two steps (the app builds its fonts meanwhile): the first touches no ImGui context, the
// second binds the backends of the context made in between, and the window then draws.
TEST(GlfwWindowEvents, AWindowOpenedUnboundTakesTheBackendsLater) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  ImGuiContext* outer = ImGui::GetCurrentContext();
  ImGui::SetCurrentContext(nullptr);
  EXPECT_GT(glfwDesktopScale(), 0.0f);
  WindowResult opened = openGlfwWindowUnbound("two steps", 320, 240);
  ASSERT_TRUE(opened.window) << opened.error;
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
  {
    UiContext ui;
    bindImGuiBackends(opened);
    ASSERT_TRUE(opened.window) << opened.error;
    ImGuiIO& io = ImGui::GetIO();
    EXPECT_NE(io.BackendPlatformName, nullptr);
    EXPECT_NE(io.BackendRendererName, nullptr);
    Window& w = *opened.window;
    w.newFrame();
    ImGui::NewFrame();
    ImGui::Begin("w");
    ImGui::TextUnformatted("drawn");
    ImGui::End();
    ImGui::Render();
    w.render(ImGui::GetDrawData());
    const std::optional<Image> shot = w.capture();
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 320);
    w.present();
    opened.window.reset();  // unbinds while its context still exists
  }
  ImGui::SetCurrentContext(outer);
}

// The font atlas goes to the GPU as one byte of coverage per pixel, read as white with that alpha:
// fills (drawn through the atlas's white pixel) keep their colour, and text is blended in its own
// colour with no tint.
TEST(GlfwWindowEvents, TheFontTextureDrawsFillsAndTextInTheirOwnColours) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  UiContext ui;
  WindowResult opened = openGlfwWindow("fonts", 200, 100);
  ASSERT_TRUE(opened.window) << opened.error;
  Window& w = *opened.window;
  std::optional<Image> shot;
  for (int frame = 0; frame < 2; ++frame) {
    w.newFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({200, 100});
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0.2f, 0.4f, 0.6f, 1.0f));
    ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1.0f, 1.0f, 0.0f, 1.0f));
    ImGui::Begin("fill", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::SetCursorPos({10, 40});
    ImGui::TextUnformatted("Text WWW");
    ImGui::End();
    ImGui::PopStyleColor(2);
    ImGui::Render();
    w.render(ImGui::GetDrawData());
    shot = w.capture();
    w.present();
  }
  ASSERT_TRUE(shot);
  auto pixel = [&](int x, int y) {
    const unsigned char* p = &shot->rgba[(static_cast<size_t>(y) * shot->width + x) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  const auto fill = pixel(150, 10);
  EXPECT_NEAR(fill[0], 51, 2);
  EXPECT_NEAR(fill[1], 102, 2);
  EXPECT_NEAR(fill[2], 153, 2);
  // Text: yellow blended over the fill by coverage; blue falls as red and green rise, nothing else.
  int textPixels = 0;
  for (int y = 35; y < 70; ++y) {
    for (int x = 5; x < 120; ++x) {
      const auto c = pixel(x, y);
      if (c == fill) continue;
      ++textPixels;
      const double t = (c[0] - 51) / (255.0 - 51);
      EXPECT_NEAR(c[1], 102 + t * (255 - 102), 3) << x << "," << y;
      EXPECT_NEAR(c[2], 153 - t * 153, 3) << x << "," << y;
    }
  }
  EXPECT_GT(textPixels, 20);
  EXPECT_LT(textPixels, 115 * 35 / 2) << "glyphs drawn as solid boxes";
}

// Going idle, the window makes the renderer let go of the last frame's geometry: what the window
// shows is untouched, and the frame after draws the same picture into the window again.
TEST(GlfwWindowEvents, ReleasingIdleMemoryLeavesThePictureAndTheNextFrame) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  UiContext ui;
  WindowResult opened = openGlfwWindow("idle", 200, 100);
  ASSERT_TRUE(opened.window) << opened.error;
  Window& w = *opened.window;
  auto frame = [&] {
    w.newFrame();
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({200, 100});
    ImGui::Begin("idle", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::TextUnformatted("Idle WWW");
    ImGui::End();
    ImGui::Render();
    w.render(ImGui::GetDrawData());
  };
  frame();
  frame();
  const std::optional<Image> drawn = w.capture();
  ASSERT_TRUE(drawn);
  w.releaseIdleMemory();
  const std::optional<Image> kept = w.capture();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->rgba, drawn->rgba);
  w.present();
  frame();
  const std::optional<Image> next = w.capture();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->rgba, drawn->rgba);
}

// The atlas's pixels are needed in memory only until they are on the GPU: gone after the first
// frame's upload, and after the upload of a rebuilt atlas.
TEST(GlfwWindowEvents, TheAtlasPixelsLeaveMemoryOnceUploaded) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  UiContext ui;
  FontconfigLocator fonts;
  ui.loadFonts(fonts, FontOptions{});
  WindowResult opened = openGlfwWindow("atlas", 200, 100);
  ASSERT_TRUE(opened.window) << opened.error;
  Window& w = *opened.window;
  const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  auto frame = [&] {
    w.newFrame();
    ImGui::NewFrame();
    ImGui::Begin("atlas");
    ImGui::TextUnformatted("drawn");
    ImGui::End();
    ImGui::Render();
    w.render(ImGui::GetDrawData());
    w.present();
  };
  EXPECT_NE(atlas.TexPixelsAlpha8, nullptr) << "built, not yet uploaded";
  frame();
  EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
  EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
  EXPECT_NE(atlas.TexID, nullptr);

  FontOptions more;
  more.sizes = {{30, false, ""}};
  ui.loadFonts(fonts, more);
  ASSERT_NE(atlas.TexPixelsAlpha8, nullptr);
  w.fontsChanged();
  EXPECT_EQ(atlas.TexPixelsAlpha8, nullptr);
  EXPECT_EQ(atlas.TexPixelsRGBA32, nullptr);
  frame();
}
