// The Options panel's "Manual Adjusts" tile (eleven switched amounts, two to a line) and the "diy"
// tile (the user-defined character's five multipliers, one to a line). Each item is a chip and its
// field, kept together on their line.
#include <imgui.h>

#include <algorithm>
#include <vector>

#include "mainpage/manual_adjusts.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "ui/widgets.h"

namespace vc {
namespace {

constexpr float kGap = 10.0f;
constexpr float kManualFieldWidth = 90.0f;
constexpr float kDiyFieldWidth = 100.0f;
constexpr float kFieldLabelSize = 11.0f;  // the kit's field label
constexpr float kPairBox = 280.0f;  // the second item of the first four lines, so its pair stays together

const RowColors kRed{};  // red shade 300 selected, red shade 200 behind

// A field is as wide as its kind asks, or wider where its small label needs the room (in window pixels).
float fieldPixels(const ChipFieldItem& it, const CalcState& s, float fieldWidth) {
  return std::max(px(fieldWidth), textWidth(labelText(it.field.label, s), kFieldLabelSize) + px(12.0f));
}

float itemWidth(const ChipFieldItem& it, const CalcState& s, float fieldWidth) {
  return chipWidth(labelText(it.chip.label, s)) + px(14.0f) + px(kGap) + fieldPixels(it, s, fieldWidth) +
         px(kGap);
}

void drawItem(PageContext& ctx, CalcState& s, PageState& page, const ChipFieldItem& it, float fieldWidth,
              float boxWidth) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const std::string chipLabel = labelText(it.chip.label, s);
  // The chip stands centred on the 50-high field.
  ImGui::SetCursorScreenPos({at.x, at.y + px(11.0f)});
  const bool selected = chipSelected(it.chip, s);
  const std::string chipId(it.chip.name);
  if (filterChip(chipId, chipLabel, selected, kRed.chip)) chipTapped(ctx, s, it.chip, !selected);
  const float fieldX = at.x + chipWidth(chipLabel) + px(14.0f) + px(kGap);
  ImGui::SetCursorScreenPos({fieldX, at.y});
  const std::string fieldId(it.field.name);
  const std::string fieldLabel = labelText(it.field.label, s);
  std::string& text = (page.*it.field.text).text;
  const bool edited =
      it.field.kind == RowKind::IntegerField
          ? integerField(fieldId, fieldLabel, text, static_cast<std::size_t>(it.field.maxDigits),
                         fieldPixels(it, s, fieldWidth))
          : decimalField(fieldId, fieldLabel, text, fieldPixels(it, s, fieldWidth));
  if (edited) fieldEdited(ctx, s, it.field, text);
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({boxWidth, px(50.0f)});
}

void drawLine(PageContext& ctx, CalcState& s, PageState& page, std::span<const ChipFieldItem> items,
              float fieldWidth, RowAlign align, bool pairBox) {
  std::vector<float> widths;
  for (std::size_t i = 0; i < items.size(); ++i) {
    float w = itemWidth(items[i], s, fieldWidth);
    if (pairBox && i == 1) w = std::max(w, px(kPairBox));
    widths.push_back(w);
  }
  const std::vector<float> boxes = widths;
  WrapRow wrap(widths, align, 0.0f);
  for (std::size_t i = 0; i < items.size(); ++i) {
    wrap.next();
    drawItem(ctx, s, page, items[i], fieldWidth, boxes[i]);
  }
  wrap.next();
  ImGui::Dummy({0.0f, 0.0f});
}

}  // namespace

void drawManualAdjustsTile(PageContext& ctx, CalcState& state, PageState& page) {
  const auto items = manualAdjustItems();
  for (int line = 0; line < kManualAdjustLines; ++line) {
    const std::size_t first = static_cast<std::size_t>(line) * 2;
    const std::size_t n = std::min<std::size_t>(2, items.size() - first);
    // Lines 1 to 3 centred, 4 to 6 from the left, with a gap before lines 5 and 6.
    if (line >= 4) ImGui::Dummy({0.0f, px(kGap)});
    drawLine(ctx, state, page, items.subspan(first, n), kManualFieldWidth,
             line < 3 ? RowAlign::Centre : RowAlign::Start, line < 4);
  }
}

void drawDiyTile(PageContext& ctx, CalcState& state, PageState& page) {
  for (const ChipFieldItem& it : diyItems()) {
    drawLine(ctx, state, page, std::span(&it, 1), kDiyFieldWidth, RowAlign::Centre, false);
  }
}

}  // namespace vc
