#include "ui/ui_context.h"

#include <imgui.h>

namespace vc {

UiContext::UiContext() : ctx_(ImGui::CreateContext()) {
  ImGui::SetCurrentContext(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  // The page fills the window, so there is no window layout worth keeping between runs.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // Lets code that only has the ImGui context find the scale (currentUiScale).
  io.UserData = this;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 0.0f;
  style.WindowBorderSize = 0.0f;
  style.FrameRounding = 4.0f;
  style.GrabRounding = 4.0f;
  style.FramePadding = ImVec2(8.0f, 5.0f);
  style.ItemSpacing = ImVec2(10.0f, 8.0f);
}

UiContext::~UiContext() {
  ImGui::DestroyContext(ctx_);
}

void UiContext::loadFonts(FontLocator& locator, const FontOptions& options) {
  ImGui::SetCurrentContext(ctx_);
  ImGuiIO& io = ImGui::GetIO();
  io.Fonts->Clear();
  loadUiFonts(*io.Fonts, locator, options, fonts_);
  io.FontDefault = fonts_.font;
}

void UiContext::scaleStyle(float scale) {
  ImGui::SetCurrentContext(ctx_);
  if (scale != 1.0f) ImGui::GetStyle().ScaleAllSizes(scale);
  scale_ = scale;
}

float currentUiScale() {
  const ImGuiContext* ctx = ImGui::GetCurrentContext();
  if (!ctx) return 1.0f;
  const auto* ui = static_cast<const UiContext*>(ImGui::GetIO().UserData);
  return ui ? ui->scale() : 1.0f;
}

}  // namespace vc
