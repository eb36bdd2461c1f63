// Selectable texts: a right click on a text offers "Copy", which hands the text to ImGui's clipboard
// hook (the app's GLFW backend connects it to the desktop's clipboard; the test harness reads it).
//
// One small menu serves every text: the text that was right-clicked is remembered per ImGui context,
// and the first selectable text drawn in a later frame draws the menu (at its popup level, so a
// text inside a dialog gets its menu above the dialog).
#include <imgui_internal.h>

#include <string>
#include <unordered_map>

#include "platform/localization.h"
#include "ui/widgets.h"

namespace vc {

namespace {

struct CopyMenu {
  std::string text;
  int drawnFrame = -1;
};

CopyMenu& copyMenu() {
  // Keyed by context: the harness runs several contexts in one process.
  static std::unordered_map<ImGuiContext*, CopyMenu> menus;
  return menus[ImGui::GetCurrentContext()];
}

ImGuiID copyMenuId() {
  static const ImGuiID id = ImHashStr("vc.copy-menu");
  return id;
}

// Draws the menu once a frame while it is open at the current popup level.
void drawCopyMenu() {
  // Every selectable text asks, every frame: the popup test first, it is the cheap one.
  const ImGuiID id = copyMenuId();
  if (!ImGui::IsPopupOpen(id, ImGuiPopupFlags_None)) return;
  CopyMenu& menu = copyMenu();
  const int frame = ImGui::GetFrameCount();
  if (menu.drawnFrame == frame) return;
  menu.drawnFrame = frame;
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  if (ImGui::BeginPopupEx(id, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoTitleBar |
                                  ImGuiWindowFlags_NoSavedSettings)) {
    if (ImGui::Selectable(labelWithId(tr("Copy"), "###copy"))) ImGui::SetClipboardText(menu.text.c_str());
    ImGui::EndPopup();
  }
  ImGui::PopStyleColor();
}

bool hoveredHere(ImVec2 min, ImVec2 max) {
  return ImGui::IsWindowHovered() && ImGui::IsMouseHoveringRect(min, max);
}

}  // namespace

void offerCopy(ImVec2 min, ImVec2 max, std::string_view text) {
  drawCopyMenu();
  if (text.empty() || !ImGui::IsMouseReleased(ImGuiMouseButton_Right) || !hoveredHere(min, max)) return;
  copyMenu().text.assign(text);
  ImGui::OpenPopupEx(copyMenuId());
  drawCopyMenu();
}

void offerCopy(std::string_view text) {
  offerCopy(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(), text);
}

void selectableText(std::string_view text, float size, std::uint32_t argb, float lineHeight) {
  sizedText(text, size, argb, lineHeight);
  offerCopy(text);
}

}  // namespace vc
