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

}  // namespace vc
