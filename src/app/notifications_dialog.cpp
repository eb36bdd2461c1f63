#include "app/notifications_dialog.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"
#include "ui/ui.h"

namespace vc {

namespace {
constexpr float kPadding = 8.0f;
constexpr float kHeadlineHeight = 50.0f;
constexpr float kBodyHeight = 100.0f;
constexpr float kBodyRadius = 10.0f;
constexpr float kGapBelow = 10.0f;
constexpr float kWidth = 420.0f;

// The body field does not wrap lines by itself: break them at the box width so a long notice
// scrolls only up and down. Words longer than a line are cut where the line is full.
std::string wrapToWidth(std::string_view text, float width) {
  ImFont* font = ImGui::GetFont();
  const float scale = ImGui::GetFontSize() / font->FontSize;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  const char* s = text.data();
  const char* const end = s + text.size();
  while (true) {
    const char* eol = std::find(s, end, '\n');
    while (s < eol) {
      const char* brk = font->CalcWordWrapPositionA(scale, s, eol, width);
      if (brk <= s) {  // not even one character fits: take one anyway
        brk = s + 1;
        while (brk < eol && (static_cast<unsigned char>(*brk) & 0xC0) == 0x80) ++brk;
      }
      out.append(s, brk);
      s = brk;
      while (s < eol && (*s == ' ' || *s == '\t')) ++s;
      if (s < eol) out += '\n';
    }
    if (eol == end) break;
    out += '\n';
    s = eol + 1;
  }
  return out;
}
}  // namespace

void _showSimpleDialogN(PageState& page) {
  page.notificationsDialogOpen = true;
}

void drawNotificationsDialog(Ui& ui, const CalcState& state, PageState& page, const Theme& theme) {
  if (page.notificationsDialogOpen && !ImGui::IsPopupOpen(kNotificationsDialogId)) {
    ImGui::OpenPopup(kNotificationsDialogId);
  }
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
  ImGui::SetNextWindowSize(ImVec2(kWidth, 0.0f));
  if (!ImGui::BeginPopupModal(
          kNotificationsDialogId, nullptr,
          ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoTitleBar)) {
    return;
  }
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  ImGui::TextUnformatted(tr("Notifications"));
  ImGui::Dummy(ImVec2(0.0f, kPadding));
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawList* draw = ImGui::GetWindowDrawList();

  if (!state.notificationemergency.empty()) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    draw->AddRectFilled(p, ImVec2(p.x + width, p.y + kHeadlineHeight), toImColor(theme.scheme.primary));
    const char* text = state.notificationemergency.c_str();
    const ImVec2 size = ImGui::CalcTextSize(text, nullptr, false, width - 2 * kPadding);
    ImGui::SetCursorScreenPos(ImVec2(p.x + (width - size.x) / 2, p.y + (kHeadlineHeight - size.y) / 2));
    ImGui::PushStyleColor(ImGuiCol_Text, toImColor(0xFFFFFFFF));
    ImGui::PushTextWrapPos(p.x + width - kPadding - ImGui::GetWindowPos().x);
    ImGui::TextUnformatted(text);
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + kHeadlineHeight));
    ImGui::Dummy(ImVec2(width, 0.0f));
  }

  // The body: white, bottom corners rounded; a read-only text field keeps it selectable.
  const ImVec2 body = ImGui::GetCursorScreenPos();
  draw->AddRectFilled(body, ImVec2(body.x + width, body.y + kBodyHeight), toImColor(0xFFFFFFFF), kBodyRadius,
                      ImDrawFlags_RoundCornersBottom);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(kPadding, kPadding));
  const ImGuiStyle& style = ImGui::GetStyle();
  std::string history = wrapToWidth(state.notificationhistory,
                                    width - 2 * kPadding - style.ScrollbarSize - style.ItemInnerSpacing.x);
  ImGui::InputTextMultiline("##notificationhistory", history.data(), history.size() + 1,
                            ImVec2(width, kBodyHeight), ImGuiInputTextFlags_ReadOnly);
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(width, kGapBelow));
  ImGui::PopStyleVar();

  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  const bool clickedOutside =
      ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
      !ImGui::IsMouseHoveringRect(pos, ImVec2(pos.x + size.x, pos.y + size.y), /*clip=*/false);
  if (clickedOutside || ImGui::IsKeyPressed(ImGuiKey_Escape)) {
    ImGui::CloseCurrentPopup();
    page.notificationsDialogOpen = false;
    // The dialog gives no result, so this changes nothing; kept so every dialog closes alike.
    page._setLabel(std::nullopt);
    ui.requestAnimationFrame();  // one more frame to take the dialog off the screen
  }
  ImGui::EndPopup();
}

}  // namespace vc
