// The Options panel's "Manual Adjusts" tile (eleven switched amounts, two to a line) and the "diy"
// tile (the user-defined character's five multipliers, one to a line). Each item is a chip and its
// field, kept together on their line.
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainpage/manual_adjusts.h"
#include "mainpage/options_cache.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "ui/widgets.h"

namespace vc {
namespace {

constexpr float kGap = 10.0f;
// Between lines, and under the last: the fields' boxes would touch the line below's otherwise.
constexpr float kLineGap = 10.0f;
// A manual adjust's field is as wide as its label asks, at least this; a multiplier's is 100 wide and its
// label fits itself to it.
constexpr float kManualFieldWidth = 90.0f;
constexpr float kDiyFieldWidth = 100.0f;
constexpr float kPairBox = 280.0f;  // the second item of the first four lines, so its pair stays together

const RowColors kRed{};  // red shade 300 selected, red shade 200 behind

// What an item shows, composed after a stat pass and drawn again by the redraws that follow.
struct BuiltItem {
  std::string chipId;
  std::string chipLabel;
  std::string fieldId;
  std::string fieldLabel;
  float chipRoom = 0;  // the chip and its tick's room; a label too long for it wraps inside the chip
  float fieldPixels = 0;
  float box = 0;
  float height = 0;
};

struct BuiltLine {
  BuildKey key;
  const ChipFieldItem* items = nullptr;
  std::vector<BuiltItem> built;
  std::vector<RowSlot> slots;
};

void build(BuiltLine& b, std::span<const ChipFieldItem> items, const CalcState& s, float fieldWidth,
           bool widenForLabel, RowAlign align, bool pairBox, float avail) {
  b.built.resize(items.size());
  std::vector<float> widths;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const ChipFieldItem& it = items[i];
    BuiltItem& out = b.built[i];
    out.chipId.assign(it.chip.name);
    out.fieldId.assign(it.field.name);
    out.chipLabel.clear();
    appendLabelText(out.chipLabel, it.chip.label, s);
    out.fieldLabel.clear();
    appendLabelText(out.fieldLabel, it.field.label, s);
    // In window pixels.
    out.fieldPixels = px(fieldWidth);
    if (widenForLabel) {
      out.fieldPixels = std::max(out.fieldPixels, textWidth(out.fieldLabel, kFieldLabelSize) + px(12.0f));
    }
    // The field keeps its width; where the column is too narrow for both, the chip's label wraps.
    const float fieldPart = px(kGap) + out.fieldPixels + px(kGap);
    out.chipRoom = std::min(chipSize(out.chipLabel, true).x, std::max(avail - fieldPart, px(60.0f)));
    out.height = std::max(px(50.0f), chipSize(out.chipLabel, true, out.chipRoom).y);
    float w = out.chipRoom + fieldPart;
    if (pairBox && i == 1) w = std::max(w, std::min(px(kPairBox), avail));
    out.box = w;
    widths.push_back(w);
  }
  b.slots = layoutWrapRow(widths, avail, 0.0f, align);
}

void drawItem(PageContext& ctx, CalcState& s, PageState& page, const ChipFieldItem& it, const BuiltItem& b) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  // The chip and the 50-high field stand centred on each other.
  const bool selected = chipSelected(it.chip, s);
  const float chipH = chipSize(b.chipLabel, selected, b.chipRoom).y;
  ImGui::SetCursorScreenPos({at.x, at.y + (b.height - chipH) * 0.5f});
  if (filterChip(b.chipId, b.chipLabel, selected, kRed.chip, {}, b.chipRoom))
    chipTapped(ctx, s, it.chip, !selected);
  const float fieldX = at.x + b.chipRoom + px(kGap);
  ImGui::SetCursorScreenPos({fieldX, at.y + (b.height - px(50.0f)) * 0.5f});
  std::string& text = (page.*it.field.text).text;
  const bool edited = it.field.kind == RowKind::IntegerField
                          ? integerField(b.fieldId, b.fieldLabel, text,
                                         static_cast<std::size_t>(it.field.maxDigits), b.fieldPixels)
                          : decimalField(b.fieldId, b.fieldLabel, text, b.fieldPixels);
  if (edited) fieldEdited(ctx, s, it.field, text);
  ImGui::SetCursorScreenPos(at);
  ImGui::Dummy({b.box, b.height});
}

void drawLine(PageContext& ctx, CalcState& s, PageState& page, std::span<const ChipFieldItem> items,
              float fieldWidth, bool widenForLabel, RowAlign align, bool pairBox) {
  const float avail = ImGui::GetContentRegionAvail().x;
  BuiltLine& b = contextCache<BuiltLine>(ImGui::GetID(items.data()));
  const BuildKey now = buildKey(ctx, s, avail);
  if (!buildHolds(b.key, now) || b.items != items.data()) {
    b.key = now;
    b.items = items.data();
    build(b, items, s, fieldWidth, widenForLabel, align, pairBox, avail);
  }
  SlotPlacer place(b.slots);
  for (std::size_t i = 0; i < items.size(); ++i) {
    place.next();
    drawItem(ctx, s, page, items[i], b.built[i]);
  }
  place.next();
  ImGui::Dummy({0.0f, 0.0f});
}

}  // namespace

void drawManualAdjustsTile(PageContext& ctx, CalcState& state, PageState& page) {
  const auto items = manualAdjustItems();
  for (int line = 0; line < kManualAdjustLines; ++line) {
    const std::size_t first = static_cast<std::size_t>(line) * 2;
    const std::size_t n = std::min<std::size_t>(2, items.size() - first);
    // Lines 1 to 3 centred, 4 to 6 from the left, with a gap before lines 5 and 6.
    if (line > 0) itemGap(kLineGap + (line >= 4 ? kGap : 0.0f));
    drawLine(ctx, state, page, items.subspan(first, n), kManualFieldWidth, true,
             line < 3 ? RowAlign::Centre : RowAlign::Start, line < 4);
  }
  itemGap(kLineGap);
}

void drawDiyTile(PageContext& ctx, CalcState& state, PageState& page) {
  for (const ChipFieldItem& it : diyItems()) {
    drawLine(ctx, state, page, std::span(&it, 1), kDiyFieldWidth, false, RowAlign::Centre, false);
    itemGap(kLineGap);
  }
}

}  // namespace vc
