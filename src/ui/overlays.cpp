#include "ui/overlays.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string_view>

#include "platform/log_text.h"
#include "ui/text_lines.h"
#include "ui/widgets.h"

namespace vc {

namespace {
// Kept in the window's own storage, so it holds for that window of that context only.
const ImGuiID kBarsOverKey = ImHashStr("snackbars-over");

// The lowest popup open now, modal or not (a dialog, a picker, a dropdown's list): a snack bar stays
// behind it, under a dialog's dimming, and never covers what the user opened to choose from.
ImGuiWindow* lowestPopup() {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  for (const ImGuiPopupData& p : g.OpenPopupStack) {
    if (p.Window && !p.Window->StateStorage.GetBool(kBarsOverKey)) return p.Window;
  }
  return nullptr;
}
}  // namespace

std::string fitTextLines(std::string_view text, float wrapWidth, int maxLines) {
  // Most texts are one line that fits: as they are, without laying out lines (a redraw of many
  // cards allocates nothing for their short titles).
  if (text.size() < 256 && text.find('\n') == std::string_view::npos &&
      ImGui::CalcTextSize(text.data(), text.data() + text.size()).x <= wrapWidth)
    return std::string(text);
  const TextLines fitted = cutToLinesInCurrentFont(text, wrapWidth, maxLines);
  std::string shown;
  for (std::size_t i = 0; i < fitted.lines.size(); ++i) {
    if (i) shown += '\n';
    shown += fitted.lines[i];
  }
  return shown;
}

namespace {
const ImGuiID kRoomKeptKey = ImHashStr("room-for-bar");
}  // namespace

void keepRoomForBar(float barReach) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  if (barReach <= 0.0f || w->SkipItems) return;
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const float barTop = vp->WorkPos.y + vp->WorkSize.y - barReach;
  const float covered = w->InnerRect.Max.y - barTop;
  w->StateStorage.SetInt(kRoomKeptKey, ImGui::GetFrameCount());
  if (covered <= 0.0f || w->DC.CursorMaxPos.y <= barTop) return;
  // And a focus ring's width, so that the ring of the last control clears the bar too.
  ImGui::Dummy({0.0f, covered + px(8.0f)});
}

bool innerWindowKeptRoomForBar() {
  const int frame = ImGui::GetFrameCount();
  for (const ImGuiWindow* child : ImGui::GetCurrentWindow()->DC.ChildWindows) {
    if (child->StateStorage.GetInt(kRoomKeptKey, -1) == frame) return true;
  }
  return false;
}

void letSnackBarsOver() {
  ImGui::GetCurrentWindow()->StateStorage.SetBool(kBarsOverKey, true);
}

DrawnSnackBar drawSnackBar(const SnackBar& bar) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  const float width = std::min(vp->WorkSize.x - px(24.0f), px(720.0f));
  ImGui::SetNextWindowPos({vp->WorkPos.x + vp->WorkSize.x * 0.5f, vp->WorkPos.y + vp->WorkSize.y - px(12.0f)},
                          ImGuiCond_Always, {0.5f, 1.0f});
  ImGui::SetNextWindowSize({width, 0.0f});
  ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(bar.background));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, px(6.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, px(ImVec2(16.0f, 12.0f)));
  constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                      ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
                                      ImGuiWindowFlags_AlwaysAutoResize;
  ImGui::Begin("##snackbar", nullptr, kFlags);
  setKeyboardWindowRank(2);  // read after the page and its speed dial
  // What the keys focus behind it is scrolled clear of it; closed with the focus on it, the focus
  // goes back where it came from.
  floatOverPage();
  passingWindow();
  if (ImGuiWindow* popup = lowestPopup()) {
    ImGui::BringWindowToDisplayBehind(ImGui::GetCurrentWindow(), popup);
  } else {
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
  }
  // Room on the right for the buttons.
  const float actionW = bar.action ? ImGui::CalcTextSize(bar.action->label.c_str()).x + px(24.0f) : 0.0f;
  const float closeW = bar.closeAction ? px(44.0f) : 0.0f;
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kWhite));
  const float wrapAt = width - px(16.0f) - actionW - closeW;
  const std::string shown = fitTextLines(bar.text, wrapAt - ImGui::GetCursorPosX(), kSnackBarMaxLines);
  // A bar may quote outside text, whose characters may be in no translation table.
  needGlyphs(shown);
  ImGui::TextUnformatted(shown.c_str(), shown.c_str() + shown.size());
  SnackPress pressed = SnackPress::None;
  ImGui::PushStyleColor(ImGuiCol_Button, toImColor(0));
  if (bar.action) {
    ImGui::SameLine(width - actionW - closeW);
    ImGui::PushStyleColor(ImGuiCol_Text, toImColor(0xFF90CAF9));
    ImGui::PushID("snackaction");
    if (ImGui::Button(bar.action->label.c_str())) pressed = SnackPress::Action;
    ImGui::PopID();
    ImGui::PopStyleColor();
  }
  if (bar.closeAction) {
    ImGui::SameLine(width - closeW);
    if (ImGui::Button("×##snackclose")) pressed = SnackPress::Close;
  }
  ImGui::PopStyleColor(2);
  // A bar first drawn is measured in a frame that does not show it.
  const float reach =
      ImGui::GetCurrentWindow()->Hidden ? 0.0f : vp->WorkPos.y + vp->WorkSize.y - ImGui::GetWindowPos().y;
  ImGui::End();
  ImGui::PopStyleVar(2);
  ImGui::PopStyleColor();
  return {pressed, reach};
}

bool beginDialog(const char* id, float width) {
  const ImGuiViewport* vp = ImGui::GetMainViewport();
  // Placed every frame, not only when it appears: a dialog follows the window when it is resized,
  // and one whose content grows or shrinks stays centred.
  ImGui::SetNextWindowPos(vp->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
  // However wide or tall it asks to be, it keeps a margin inside the window; content taller than
  // that scrolls.
  const ImVec2 room(std::max(vp->Size.x - 2 * px(kDialogMargin), px(kDialogMargin)),
                    std::max(vp->Size.y - 2 * px(kDialogMargin), px(kDialogMargin)));
  if (width > 0) ImGui::SetNextWindowSize({px(width), 0.0f});
  ImGui::SetNextWindowSizeConstraints({0.0f, 0.0f}, room);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, px(10.0f));
  const bool open = ImGui::BeginPopupModal(id, nullptr,
                                           ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize |
                                               ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
  ImGui::PopStyleVar();
  if (!open) return false;
  // Only the topmost popup is dismissed: a dialog opened above this one, or a popup of its own (a
  // dropdown's list), takes the click or the key instead.
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const bool topmost = g.OpenPopupStack.Size <= g.BeginPopupStack.Size;
  const bool outside =
      ImGui::IsMouseClicked(ImGuiMouseButton_Left) &&
      !ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows | ImGuiHoveredFlags_AllowWhenBlockedByPopup |
                              ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
      !ImGui::IsAnyItemActive();
  if ((topmost && outside) || takeEscapeHere()) {
    ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return false;
  }
  return true;
}

void endDialog() {
  ImGui::EndPopup();
}

void dialogTitle(std::string_view title) {
  sizedText(title, kDialogTitleSize);
  itemGap(kDialogTitleGap);
}

}  // namespace vc
