#pragma once
// The real window: GLFW 3.3, an OpenGL 3.3 core context and ImGui's GLFW and OpenGL 3 backends.
#include <memory>
#include <string>

#include "platform/window.h"

struct GLFWwindow;

namespace vc {

struct WindowResult {
  std::unique_ptr<Window> window;  // null on failure
  std::string error;               // why it failed, for the user
  GLFWwindow* handle = nullptr;    // the same window, for the clipboard; owned by `window`
};

// Opens a hidden window titled `title`; the current ImGui context gets its backends bound to it.
// Fails cleanly (no window, a message) when there is no display or no suitable OpenGL.
WindowResult openGlfwWindow(const std::string& title, int width, int height);

// The same in two steps, so work that needs no ImGui context (building the font atlas) can run on
// another thread while the window and its GL context are created: the first touches nothing of
// ImGui, the second binds the current ImGui context's backends. On failure `opened` holds no window
// and says why.
WindowResult openGlfwWindowUnbound(const std::string& title, int width, int height);
void bindImGuiBackends(WindowResult& opened);

// The content scale of the primary monitor (1 when unknown): a new window's scale, known before it
// exists.
float glfwDesktopScale();

}  // namespace vc
