#include "app/notifications_dialog.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/settings.h"
#include "ui/font_weight.h"
#include "ui/page_state.h"
#include "ui/text_lines.h"
#include "ui/theme_style.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {
constexpr float kPadding = 8.0f;
constexpr float kHeadlineHeight = 50.0f;
constexpr float kBodyHeight = 100.0f;
constexpr float kBodyRadius = 10.0f;
constexpr float kGapBelow = 10.0f;
// The headline's type: bold, the dialog's text size, lines 1.1 of the size apart.
constexpr float kHeadlineSize = 17.0f;
constexpr float kHeadlineLineHeight = 1.1f;
// The most of the history the body shows; a longer one ends in "…". It is server text, and the field
// lays out all it is given again every frame.
constexpr std::size_t kHistoryShownBytes = 64 * 1024;

// The headline in white, its lines wrapped inside the bar's padding and the block centred in the bar;
// a headline taller than the bar shows the lines that fit, the last ending in "…".
void drawHeadline(ImVec2 bar, ImVec2 barSize, std::string_view headline) {
  const TextWeight bold(FontWeight::Bold);
  const float pad = px(kPadding);
  const float lineHeight = px(kHeadlineSize) * kHeadlineLineHeight;
  const auto fit = std::max(1, static_cast<int>(barSize.y / lineHeight));
  const std::vector<std::string> lines = cutToLines(headline, kHeadlineSize, barSize.x - 2 * pad, fit).lines;
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, textWidth(line, kHeadlineSize));
  const float x = bar.x + std::max(pad, (barSize.x - widest) / 2);
  // Each line stands in the middle of its line box.
  float y = bar.y + std::max(0.0f, (barSize.y - lineHeight * static_cast<float>(lines.size())) / 2) +
            leadingAbove(kHeadlineSize, kHeadlineLineHeight);
  ImGui::PushClipRect(bar, ImVec2(bar.x + barSize.x, bar.y + barSize.y), true);
  for (const std::string& line : lines) {
    drawText(ImVec2(x, y), line, kHeadlineSize, kWhite);
    y += lineHeight;
  }
  ImGui::PopClipRect();
}
}  // namespace

void _showSimpleDialogN(DialogStack& dialogs, const Settings& settings) {
  dialogs.push<NotificationsDialog>(!settings.contentServiceUrl.empty());
}

void NotificationsDialog::draw(Ui& ui, CalcState& state, PageState&) {
  const Theme theme = themeForId(ui.themeId());
  const float pad = px(kPadding), headlineH = px(kHeadlineHeight), bodyH = px(kBodyHeight);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  ImGui::TextUnformatted(tr("Notifications"));
  ImGui::Dummy(ImVec2(0.0f, pad));
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawList* draw = ImGui::GetWindowDrawList();

  if (!state.notificationemergency.empty()) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    draw->AddRectFilled(p, ImVec2(p.x + width, p.y + headlineH), toImColor(theme.scheme.primary));
    drawHeadline(p, ImVec2(width, headlineH), state.notificationemergency);
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + headlineH));
    ImGui::Dummy(ImVec2(width, 0.0f));
  }

  // The body: white, bottom corners rounded; a read-only text field keeps it selectable.
  const ImVec2 body = ImGui::GetCursorScreenPos();
  draw->AddRectFilled(body, ImVec2(body.x + width, body.y + bodyH), toImColor(0xFFFFFFFF), px(kBodyRadius),
                      ImDrawFlags_RoundCornersBottom);
  if (!serviceConfigured_) {
    // Nothing was fetched, and nothing will be: say why the box is empty.
    const char* note = tr("The content service is not configured.");
    const float noteW = width - 2 * pad;
    const ImVec2 size = wrappedTextSize(note, 15.0f, noteW);
    drawWrappedText(
        ImVec2(body.x + pad + std::max(0.0f, (noteW - size.x) / 2), body.y + (bodyH - size.y) / 2), note,
        15.0f, noteW, 0xFF616161);
    ImGui::Dummy(ImVec2(width, bodyH + px(kGapBelow)));
    ImGui::PopStyleVar();
    return;
  }
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(pad, pad));
  const ImGuiStyle& style = ImGui::GetStyle();
  // Server text: its characters may be in no translation table.
  const std::string_view shown = utf8Prefix(state.notificationhistory, kHistoryShownBytes);
  needGlyphs(shown);
  std::string history =
      wrapToWidth(shown, width - 2 * pad - style.ScrollbarSize - style.ItemInnerSpacing.x, kBodyText);
  if (shown.size() < state.notificationhistory.size()) history += "…";
  ImGui::InputTextMultiline("##notificationhistory", history.data(), history.size() + 1, ImVec2(width, bodyH),
                            ImGuiInputTextFlags_ReadOnly);
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(width, px(kGapBelow)));
  ImGui::PopStyleVar();
}

}  // namespace vc
