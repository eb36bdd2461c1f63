#include "platform/clipboard.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <imgui.h>

namespace vc {

std::optional<std::string> GlfwClipboard::text() {
  const char* t = glfwGetClipboardString(window_);
  if (!t) return std::nullopt;
  return std::string(t);
}

void GlfwClipboard::setText(std::string_view text) {
  // GLFW takes a C string: an embedded NUL would cut the text there anyway.
  const std::string copy(text);
  glfwSetClipboardString(window_, copy.c_str());
}

namespace {

const char* imguiGetClipboard(void* userData) {
  // ImGui keeps the pointer only until the next call; the loop thread is the only caller.
  static std::string last;
  last = static_cast<Clipboard*>(userData)->text().value_or(std::string());
  return last.c_str();
}

void imguiSetClipboard(void* userData, const char* text) {
  static_cast<Clipboard*>(userData)->setText(text ? text : "");
}

}  // namespace

void connectImGuiClipboard(Clipboard& clipboard) {
  ImGuiIO& io = ImGui::GetIO();
  io.ClipboardUserData = &clipboard;
  io.GetClipboardTextFn = imguiGetClipboard;
  io.SetClipboardTextFn = imguiSetClipboard;
}

}  // namespace vc
