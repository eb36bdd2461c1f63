#define GLFW_INCLUDE_NONE
#include "platform/glfw_window.h"

#include <GLFW/glfw3.h>
#include <gtest/gtest.h>
#include <imgui.h>

#include <cstdlib>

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
