#include "ui/overlays.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "platform/localization.h"
#include "ui/widgets.h"

namespace vc {

void SnackBarHost::show(SnackBar bar) {
  current_ = std::move(bar);
  shownAt_.reset();
}

void SnackBarHost::draw(double now) {
  if (!current_) return;
  if (!shownAt_) {
    shownAt_ = now;
    if (wakeAfter) wakeAfter(current_->seconds);
  }
  if (now - *shownAt_ >= current_->seconds) {
    current_.reset();
    return;
  }
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const float width = std::min(vp->WorkSize.x - px(24.0f), px(720.0f));
  ImGui::SetNextWindowPos({vp->WorkPos.x + vp->WorkSize.x * 0.5f, vp->WorkPos.y + vp->WorkSize.y - px(12.0f)},
                          ImGuiCond_Always, {0.5f, 1.0f});
  ImGui::SetNextWindowSize({width, 0.0f});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(current_->background));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, px(6.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, px(ImVec2(16.0f, 12.0f)));
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                      ImGuiWindowFlags_AlwaysAutoResize;
  ImGui::Begin("##snackbar", nullptr, kFlags);
  ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kWhite));
  ImGui::PushTextWrapPos(width - px(current_->closeAction ? 60.0f : 16.0f));
  ImGui::TextUnformatted(current_->text.c_str());
  ImGui::PopTextWrapPos();
  bool close = false;
  if (current_->closeAction) {
    ImGui::SameLine(width - px(44.0f));
    ImGui::PushStyleColor(ImGuiCol_Button, toImColor(0));
    close = ImGui::Button("×##snackclose");
    ImGui::PopStyleColor();
  }
  ImGui::PopStyleColor();
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
  if (close) current_.reset();
}

void openDialog(const char* id) {
  ImGui::OpenPopup(id);
}

bool beginDialog(const char* id, float width) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Appearing, {0.5f, 0.5f});
  if (width > 0) ImGui::SetNextWindowSize({px(width), 0.0f});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, px(10.0f));
  const bool open = ImGui::BeginPopupModal(
      id, nullptr,
      ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings);
  ImGui::PopStyleVar();
  if (!open) return false;
  // A click outside the dialog or Escape dismisses it.
  // A popup of its own (a dropdown's list) open above it takes the click instead.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const bool topmost = g.OpenPopupStack.Size <= g.BeginPopupStack.Size;
  const bool outside =
      topmost && ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
      !ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByPopup |
                              ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
      !ImGui::IsAnyItemActive();
  if (outside || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) {
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return false;
  }
  return true;
}

void endDialog() {
  ImGui::EndPopup();
}

void closeDialog() {
  ImGui::CloseCurrentPopup();
}

}  // namespace vc
