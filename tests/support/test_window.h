#pragma once
// A real window on the test display for screenshot tests. The display (Xvfb) resets when its last
// client leaves, so a window opened right after another one closed may find it unreachable for a
// moment: the opening is retried for up to two seconds.
#include <chrono>
#include <thread>

#include "platform/glfw_window.h"

namespace vc {

inline WindowResult openTestWindow(int width, int height) {
  WindowResult opened = openGlfwWindow("Vellocrest", width, height);
  for (int i = 0; i < 20 && !opened.window; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    opened = openGlfwWindow("Vellocrest", width, height);
  }
  return opened;
}

}  // namespace vc
