// Draws option rows through the widget kit: line by line, each line wrapping where the column ends.
// Every control is keyed by its row's name, never by its label (labels repeat and change).
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mainpage/option_rows.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"

namespace vc {
namespace {

constexpr float kCaptionSize = 14.0f;
constexpr float kGap = 8.0f;
constexpr float kSliderMin = 140.0f;     // the least a slider's track is given
constexpr float kInlineSlider = 220.0f;  // a slider sharing its line with other controls
constexpr float kDropdownWidth = 70.0f;
constexpr float kIntegerFieldWidth = 110.0f;
constexpr float kDecimalFieldWidth = 100.0f;
constexpr float kCheckboxSize = 30.0f;  // the box and the gap before its caption
constexpr float kCheckboxFont = 15.0f;

// One drawn piece of a line: a row, or one chip of a row of choice chips.
struct LineItem {
  const OptionRow* row;
  int choice = -1;   // index into row->items for a choice chip
  std::string text;  // chip label or caption, composed once per frame
  float width = 0;
};

float chipItemWidth(std::string_view text, float avail) {
  // Room for the tick a selected chip shows, so a line does not move when a chip is switched; a
  // label wider than the column wraps inside its chip.
  return std::min(chipSize(text, true).x, avail);
}

std::vector<LineItem> lineItems(std::span<const OptionRow* const> rows, const CalcState& s, float avail) {
  std::vector<LineItem> items;
  const bool alone = rows.size() == 1;
  for (const OptionRow* row : rows) {
    switch (row->kind) {
      case RowKind::SwitchChip:
      case RowKind::DisplayChip: {
        std::string text = labelText(row->label, s);
        const float w = chipItemWidth(text, avail);
        items.push_back({row, -1, std::move(text), w});
        break;
      }
      case RowKind::ChoiceChips:
        for (int i = 0; i < row->items.count; ++i) {
          std::string text = choiceText(*row, i);
          const float w = chipItemWidth(text, avail);
          items.push_back({row, i, std::move(text), w});
        }
        break;
      case RowKind::Slider: {
        std::string text = labelText(row->label, s);
        const float caption = textWidth(text, kCaptionSize) + px(kGap);
        const float w = alone ? avail : std::min(avail, caption + px(kInlineSlider));
        items.push_back({row, -1, std::move(text), w});
        break;
      }
      case RowKind::Dropdown: {
        std::string text = labelText(row->label, s);
        const float w = textWidth(text, kCaptionSize) + px(kGap + kDropdownWidth);
        items.push_back({row, -1, std::move(text), std::min(w, avail)});
        break;
      }
      case RowKind::Checkbox: {
        std::string text = labelText(row->label, s);
        const float w = px(kCheckboxSize) + textWidth(text, kCheckboxFont);
        items.push_back({row, -1, std::move(text), std::min(w, avail)});
        break;
      }
      case RowKind::IntegerField:
        items.push_back({row, -1, labelText(row->label, s), std::min(px(kIntegerFieldWidth), avail)});
        break;
      case RowKind::DecimalField:
        items.push_back({row, -1, labelText(row->label, s), std::min(px(kDecimalFieldWidth), avail)});
        break;
    }
  }
  return items;
}

float itemHeight(const LineItem& it) {
  switch (it.row->kind) {
    case RowKind::SwitchChip:
    case RowKind::DisplayChip:
    case RowKind::ChoiceChips:
      return chipSize(it.text, true, it.width).y;
    case RowKind::Slider:
    case RowKind::Checkbox:
      return px(24.0f);
    case RowKind::Dropdown:
      return ImGui::GetFrameHeight();
    case RowKind::IntegerField:
    case RowKind::DecimalField:
      return px(50.0f);
  }
  return 0;
}

// A caption beside a control, centred on a control `height` high.
void caption(std::string_view text, float height) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  drawText({at.x, at.y + (height - px(kCaptionSize)) * 0.5f}, text, kCaptionSize);
}

void drawItem(PageContext& ctx, CalcState& s, PageState& page, const LineItem& it, const RowColors& colors) {
  const OptionRow& row = *it.row;
  const std::string id(row.name);
  switch (row.kind) {
    case RowKind::SwitchChip:
    case RowKind::DisplayChip: {
      const bool selected = chipSelected(row, s);
      const ChipColors& chipColors = row.chipColors ? *row.chipColors : colors.chip;
      // A chip that toggles a count at its value (a theme) is one choice of a row, without a tick.
      const bool choice = row.handler == HandlerKind::StackToggle;
      if (choice ? choiceChip(id, it.text, selected, chipColors, tooltipText(row, s), it.width)
                 : filterChip(id, it.text, selected, chipColors, tooltipText(row, s), it.width)) {
        chipTapped(ctx, s, row, !selected);
      }
      break;
    }
    case RowKind::ChoiceChips: {
      const int value = row.items.at(it.choice);
      if (choiceChip(id + "/" + it.text, it.text, s.*row.count == value,
                     row.chipColors ? *row.chipColors : colors.chip)) {
        choiceTapped(ctx, s, row, value);
      }
      break;
    }
    case RowKind::Slider: {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      const float captionW = std::min(textWidth(it.text, kCaptionSize) + px(kGap), it.width - px(kSliderMin));
      caption(it.text, px(24.0f));
      ImGui::SetCursorScreenPos({at.x + std::max(0.0f, captionW), at.y});
      SliderValueText valueText;
      if (row.valueLabel.kind == PieceKind::Value) {
        // The label shows what the stop would store, as the handler would write it.
        valueText = [&row, &s](int v) {
          CalcState after = s;
          if (row.linkedSlider) {
            row.linkedSlider(after, v);
          } else if (row.count) {
            after.*row.count = v;
          }
          return pieceText(row.valueLabel, after);
        };
      }
      if (auto v = stopSlider(id, sliderRange(row, s), s.*row.count, it.width - captionW,
                              SliderColors{colors.slider, withOpacity(colors.slider, 0.3f)}, valueText)) {
        sliderMoved(ctx, s, row, *v);
      }
      break;
    }
    case RowKind::Dropdown: {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      const float captionW = textWidth(it.text, kCaptionSize) + px(kGap);
      caption(it.text, ImGui::GetFrameHeight());
      ImGui::SetCursorScreenPos({at.x + captionW, at.y});
      std::vector<DropdownItem> items;
      for (int i = 0; i < row.items.count; ++i)
        items.push_back({row.items.at(i), std::to_string(row.items.at(i))});
      if (auto code = dropdown(id, items, s.*row.count, std::max(px(40.0f), it.width - captionW))) {
        dropdownChosen(ctx, s, row, *code);
      }
      break;
    }
    case RowKind::Checkbox: {
      const bool ticked = s.*row.flag;
      if (checkbox(id, ticked, it.text, colors.slider)) checkboxChanged(ctx, s, row, !ticked);
      break;
    }
    case RowKind::IntegerField: {
      std::string& text = (page.*row.text).text;
      if (integerField(id, it.text, text, static_cast<std::size_t>(row.maxDigits), it.width)) {
        fieldEdited(ctx, s, row, text);
      }
      break;
    }
    case RowKind::DecimalField: {
      std::string& text = (page.*row.text).text;
      if (decimalField(id, it.text, text, it.width)) fieldEdited(ctx, s, row, text);
      break;
    }
  }
}

void drawLine(PageContext& ctx, CalcState& s, PageState& page, std::span<const OptionRow* const> rows,
              const RowColors& colors, RowAlign align) {
  const float avail = ImGui::GetContentRegionAvail().x;
  std::vector<LineItem> items = lineItems(rows, s, avail);
  std::vector<float> widths;
  widths.reserve(items.size());
  for (const LineItem& it : items) widths.push_back(it.width);
  float tallest = 0;
  for (const LineItem& it : items) tallest = std::max(tallest, itemHeight(it));
  WrapRow wrap(std::move(widths), align);
  for (const LineItem& it : items) {
    wrap.next();
    // Items of a line stand on its middle (a chip beside a 50-high field).
    const float h = itemHeight(it);
    if (h < tallest) {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      ImGui::SetCursorScreenPos({at.x, at.y + (tallest - h) * 0.5f});
    }
    drawItem(ctx, s, page, it, colors);
  }
  wrap.next();  // below the last item
  ImGui::Dummy({0.0f, 0.0f});
}

}  // namespace

void drawOptionRows(PageContext& ctx, CalcState& s, PageState& page, std::span<const OptionRow> rows,
                    const RowColors& colors, RowAlign align) {
  std::vector<const OptionRow*> line;
  auto flush = [&] {
    if (line.empty()) return;
    drawLine(ctx, s, page, line, colors, align);
    line.clear();
  };
  for (const OptionRow& row : rows) {
    if (!rowShown(row, s)) continue;
    if (!row.sameLine) flush();
    line.push_back(&row);
  }
  flush();
}

}  // namespace vc
