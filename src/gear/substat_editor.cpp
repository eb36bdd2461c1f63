#include "gear/substat_editor.h"

#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "engine/calcstate.h"
#include "gear/picker_list.h"
#include "gear/substat_rows.h"
#include "platform/localization.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kBlockWidth = 400.0f;   // the text-and-slider block, which sets the dialog's width
constexpr float kBoxWidth = 40.0f;      // the checkbox's column
constexpr float kTextSize = kBodyText;  // no size is given: the dialog's body text
constexpr float kRowHeight = 64.0f;

// What the editor hands the label setter: any text rebuilds the page; nothing shows it.
constexpr const char* kChanged = "user1";

}  // namespace

float SubstatEditor::width() const {
  return gearDialogWidth(kBoxWidth + kBlockWidth);
}

void SubstatEditor::draw(Ui&, CalcState& state, PageState& page) {
  dialogTitle(tr("Set artifact stats:"));

  const float avail = ImGui::GetContentRegionAvail().x;
  const float scale = std::min(1.0f, avail / px(kBoxWidth + kBlockWidth));
  const float rowH = px(kRowHeight);
  const float gap = ImGui::GetStyle().ItemSpacing.y;
  ImGui::BeginChild("rows", {avail, gearScrollHeight((rowH + gap) * kSubstatRowCount, rowH)}, false,
                    ImGuiWindowFlags_NavFlattened);

  const float boxW = px(kBoxWidth) * scale;
  const float blockW = ImGui::GetContentRegionAvail().x - boxW;
  for (int r = 0; r < kSubstatRowCount; ++r) {
    const SubstatRow& row = substatRows()[r];
    const SubstatVars vars = substatVars(piece_, r);
    IdScope scope(row.id.data());
    const ImVec2 top = ImGui::GetCursorPos();

    // A tap on the row away from its controls rebuilds the page and writes nothing.
    // The controls drawn over it take their own clicks; keyboard navigation skips it for them.
    ImGui::PushItemFlag(ImGuiItemFlags_NoNav, true);
    if (ImGui::InvisibleButton("row", {boxW + blockW, rowH}, ImGuiButtonFlags_AllowItemOverlap))
      page._setLabel(kChanged);
    ImGui::SetItemAllowOverlap();
    ImGui::PopItemFlag();

    // Checkbox, centred in its column.
    ImGui::SetCursorPos({top.x + (boxW - px(18.0f)) / 2, top.y + (rowH - px(18.0f)) / 2});
    const bool on = state.*vars.on;
    if (checkbox(WidgetId("tick"), on) && tickSubstat(state, piece_, r, !on)) page._setLabel(kChanged);

    // First line: left arrow, the row's text, right arrow, spaced evenly.
    const std::string text = substatRowText(state, piece_, r);
    const float arrow = ImGui::GetFrameHeight();
    const float textW = std::min(textWidth(text, kTextSize), blockW - 2 * arrow);
    const float space = std::max(0.0f, (blockW - 2 * arrow - textW) / 4);
    const float x = top.x + boxW;
    const float lineY = top.y + px(4.0f);
    ImGui::SetCursorPos({x + space, lineY});
    if (ImGui::ArrowButton("left", ImGuiDir_Left)) {
      stepSubstat(state, piece_, r, -1);
      page._setLabel(kChanged);
    }
    ImGui::SetCursorPos({x + 2 * space + arrow, lineY + (arrow - textLineHeight(kTextSize)) / 2});
    sizedText(text, kTextSize);
    ImGui::SetCursorPos({x + 3 * space + arrow + textW, lineY});
    if (ImGui::ArrowButton("right", ImGuiDir_Right)) {
      stepSubstat(state, piece_, r, +1);
      page._setLabel(kChanged);
    }

    // Second line: the slider over 0..max; a value from a record above max stands at the end.
    ImGui::SetCursorPos({x, lineY + arrow + px(6.0f)});
    const double value = substatValue(state, piece_, r);
    const std::string valueText = substatValueText(state, piece_, r);
    if (auto moved = realSlider(WidgetId("slider"), {0.0, row.max}, std::clamp(value, 0.0, row.max),
                                valueText, blockW, {}, row.kind == SubstatKind::Percent ? "000.0" : "0000")) {
      slideSubstat(state, piece_, r, *moved);
      page._setLabel(kChanged);
    }
    ImGui::SetCursorPos({top.x, top.y + rowH + gap});
  }
  ImGui::EndChild();
}

}  // namespace vc
