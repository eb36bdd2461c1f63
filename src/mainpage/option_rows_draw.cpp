// Draws option rows through the widget kit: line by line, each line wrapping where the column ends.
// Every control is keyed by its row's name, never by its label (labels repeat and change).
#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "mainpage/option_rows.h"
#include "mainpage/options_cache.h"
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
constexpr float kItemSpacing = 8.0f;  // between the items of a line, as WrapRow spaces them

// One drawn piece of a line: a row, or one chip of a row of choice chips, with what it shows.
struct LineItem {
  const OptionRow* row = nullptr;
  int choice = -1;      // index into row->items for a choice chip
  std::string id;       // the control's key
  std::string text;     // chip label or caption
  std::string tooltip;  // chips
  float width = 0;
  float height = 0;
  float captionWidth = 0;              // slider, dropdown
  ChipLayouts chip;                    // a switch or display chip `width` wide (> 0)
  std::vector<DropdownItem> dropdown;  // its items
  // Slider: the value texts at the stored value and at both ends (what the slider measures).
  struct ValueText {
    int value = 0;
    std::string text;
  };
  std::array<ValueText, 3> valueTexts{};
  const CalcState* state = nullptr;  // a slider with a value label: the state of its other texts
};

// A line: a run of the build's items (and of their slots), and its tallest item.
struct BuiltLine {
  std::size_t first = 0;
  std::size_t count = 0;
  float tallest = 0;
};

// What a block of rows shows, built after a stat pass and drawn again by the redraws that follow.
struct BuiltRows {
  BuildKey key;
  const OptionRow* rows = nullptr;
  std::size_t rowCount = 0;
  RowAlign align = RowAlign::Start;
  std::vector<LineItem> items;  // the first itemCount are this build's
  std::size_t itemCount = 0;
  std::vector<RowSlot> slots;  // one per item, by line
  std::vector<BuiltLine> lines;
  std::vector<float> widths;  // scratch of the layout
};

// A chip's width and height in `avail`: room for the tick a selected chip shows, so a line does not
// move when a chip is switched; a label wider than the column wraps inside its chip.
void sizeChip(LineItem& it, float avail) {
  const ImVec2 oneLine = chipSize(it.text, true);
  it.width = std::min(oneLine.x, avail);
  it.height = oneLine.x <= avail ? oneLine.y : chipSize(it.text, true, it.width).y;
  // What the chip is drawn with, in the width it was given.
  if (it.width > 0) it.chip = {chipLayout(it.text, false, it.width), chipLayout(it.text, true, it.width)};
}

// The height of an item that is not a chip.
float itemHeight(const LineItem& it) {
  switch (it.row->kind) {
    case RowKind::Slider:
    case RowKind::Checkbox:
      return px(24.0f);
    case RowKind::Dropdown:
      return ImGui::GetFrameHeight();
    case RowKind::IntegerField:
    case RowKind::DecimalField:
      return px(50.0f);
    default:
      return it.height;
  }
}

// The slider's value label at a stored value: what the stop would store, as the handler would
// write it.
std::string sliderValueAt(const OptionRow& row, const CalcState& s, int v) {
  CalcState after = s;
  if (row.linkedSlider) {
    row.linkedSlider(after, v);
  } else if (row.count) {
    after.*row.count = v;
  }
  return pieceText(row.valueLabel, after);
}

LineItem& addItem(BuiltRows& b, const OptionRow* row, int choice) {
  // The items of the last build are reused, so their strings keep their room.
  if (b.itemCount == b.items.size()) b.items.emplace_back();
  LineItem& it = b.items[b.itemCount++];
  it.row = row;
  it.choice = choice;
  it.id.assign(row->name);
  it.text.clear();
  it.tooltip.clear();
  it.width = it.height = it.captionWidth = 0;
  it.chip = {};
  it.dropdown.clear();
  it.state = nullptr;
  return it;
}

// The items of one line, appended to the build.
void buildLine(BuiltRows& b, std::span<const OptionRow* const> rows, const CalcState& s, float avail) {
  const bool alone = rows.size() == 1;
  const std::size_t first = b.itemCount;
  for (const OptionRow* row : rows) {
    switch (row->kind) {
      case RowKind::SwitchChip:
      case RowKind::DisplayChip: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        it.tooltip = row->tooltip == TooltipForm::Label ? it.text : tooltipText(*row, s);
        sizeChip(it, avail);
        break;
      }
      case RowKind::ChoiceChips:
        for (int i = 0; i < row->items.count; ++i) {
          LineItem& it = addItem(b, row, i);
          it.text = choiceText(*row, i);
          it.id += '/';
          it.id += it.text;
          sizeChip(it, avail);
        }
        break;
      case RowKind::Slider: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        const float caption = textWidth(it.text, kCaptionSize) + px(kGap);
        it.width = alone ? avail : std::min(avail, caption + px(kInlineSlider));
        it.captionWidth = std::min(caption, it.width - px(kSliderMin));
        if (row->valueLabel.kind == PieceKind::Value) {
          const SliderSpec range = sliderRange(*row, s);
          const int values[] = {s.*row->count, range.min, range.max};
          for (std::size_t i = 0; i < it.valueTexts.size(); ++i)
            it.valueTexts[i] = {values[i], sliderValueAt(*row, s, values[i])};
          it.state = &s;
        }
        break;
      }
      case RowKind::Dropdown: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        it.captionWidth = textWidth(it.text, kCaptionSize) + px(kGap);
        it.width = std::min(std::max(it.captionWidth + px(kDropdownWidth), px(row->boxWidth)), avail);
        for (int i = 0; i < row->items.count; ++i)
          it.dropdown.push_back({row->items.at(i), std::to_string(row->items.at(i))});
        break;
      }
      case RowKind::Checkbox: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        it.width = std::min(px(kCheckboxSize) + textWidth(it.text, kCheckboxFont), avail);
        break;
      }
      case RowKind::IntegerField:
      case RowKind::DecimalField: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        const float w = row->kind == RowKind::IntegerField ? kIntegerFieldWidth : kDecimalFieldWidth;
        it.width = std::min(px(w), avail);
        break;
      }
    }
  }
  BuiltLine line{first, b.itemCount - first, 0.0f};
  b.widths.clear();
  for (std::size_t i = first; i < b.itemCount; ++i) {
    LineItem& it = b.items[i];
    it.height = itemHeight(it);
    line.tallest = std::max(line.tallest, it.height);
    b.widths.push_back(it.width);
  }
  for (const RowSlot& slot : layoutWrapRow(b.widths, avail, px(kItemSpacing), b.align))
    b.slots.push_back(slot);
  b.lines.push_back(line);
}

void build(BuiltRows& b, std::span<const OptionRow> rows, const CalcState& s, float avail) {
  b.itemCount = 0;
  b.slots.clear();
  b.lines.clear();
  std::vector<const OptionRow*> line;
  auto flush = [&] {
    if (line.empty()) return;
    buildLine(b, line, s, avail);
    line.clear();
  };
  for (const OptionRow& row : rows) {
    if (!rowShown(row, s)) continue;
    if (!row.sameLine) flush();
    line.push_back(&row);
  }
  flush();
}

// A caption beside a control, centred on a control `height` high.
void caption(std::string_view text, float height) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  drawText({at.x, at.y + (height - px(kCaptionSize)) * 0.5f}, text, kCaptionSize);
}

void drawItem(PageContext& ctx, CalcState& s, PageState& page, const LineItem& it, const RowColors& colors) {
  const OptionRow& row = *it.row;
  switch (row.kind) {
    case RowKind::SwitchChip:
    case RowKind::DisplayChip: {
      const bool selected = chipSelected(row, s);
      const ChipColors& chipColors = row.chipColors ? *row.chipColors : colors.chip;
      // A chip that toggles a count at its value (a theme) is one choice of a row, without a tick.
      const bool choice = row.handler == HandlerKind::StackToggle;
      bool tapped = false;
      if (it.width > 0) {
        tapped = choice ? choiceChip(it.id, it.text, selected, chipColors, it.tooltip, it.chip)
                        : filterChip(it.id, it.text, selected, chipColors, it.tooltip, it.chip);
      } else {
        // No room at all: the chip takes what is left where it stands.
        tapped = choice ? choiceChip(it.id, it.text, selected, chipColors, it.tooltip)
                        : filterChip(it.id, it.text, selected, chipColors, it.tooltip);
      }
      if (tapped) chipTapped(ctx, s, row, !selected);
      break;
    }
    case RowKind::ChoiceChips: {
      const int value = row.items.at(it.choice);
      if (choiceChip(it.id, it.text, s.*row.count == value, row.chipColors ? *row.chipColors : colors.chip)) {
        choiceTapped(ctx, s, row, value);
      }
      break;
    }
    case RowKind::Slider: {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      caption(it.text, px(24.0f));
      ImGui::SetCursorScreenPos({at.x + std::max(0.0f, it.captionWidth), at.y});
      SliderValueText valueText;
      if (it.state) {
        // One pointer, so the function holds it without allocating.
        valueText = [item = &it](int v) {
          for (const LineItem::ValueText& t : item->valueTexts) {
            if (t.value == v) return t.text;
          }
          return sliderValueAt(*item->row, *item->state, v);
        };
      }
      if (auto v = stopSlider(it.id, sliderRange(row, s), s.*row.count, it.width - it.captionWidth,
                              SliderColors{colors.slider, withOpacity(colors.slider, 0.3f)}, valueText)) {
        sliderMoved(ctx, s, row, *v);
      }
      break;
    }
    case RowKind::Dropdown: {
      // Caption and box, centred in the row's width where that is wider than they are.
      const float own = std::min(it.captionWidth + px(kDropdownWidth), it.width);
      ImVec2 at = ImGui::GetCursorScreenPos();
      at.x += (it.width - own) * 0.5f;
      ImGui::SetCursorScreenPos(at);
      caption(it.text, ImGui::GetFrameHeight());
      ImGui::SetCursorScreenPos({at.x + it.captionWidth, at.y});
      if (auto code =
              dropdown(it.id, it.dropdown, s.*row.count, std::max(px(40.0f), own - it.captionWidth))) {
        dropdownChosen(ctx, s, row, *code);
      }
      break;
    }
    case RowKind::Checkbox: {
      const bool ticked = s.*row.flag;
      if (checkbox(it.id, ticked, it.text, colors.slider)) checkboxChanged(ctx, s, row, !ticked);
      break;
    }
    case RowKind::IntegerField: {
      std::string& text = (page.*row.text).text;
      if (integerField(it.id, it.text, text, static_cast<std::size_t>(row.maxDigits), it.width)) {
        fieldEdited(ctx, s, row, text);
      }
      break;
    }
    case RowKind::DecimalField: {
      std::string& text = (page.*row.text).text;
      if (decimalField(it.id, it.text, text, it.width)) fieldEdited(ctx, s, row, text);
      break;
    }
  }
}

void drawLine(PageContext& ctx, CalcState& s, PageState& page, const BuiltRows& b, const BuiltLine& line,
              const RowColors& colors) {
  SlotPlacer place(std::span(b.slots).subspan(line.first, line.count));
  for (std::size_t i = line.first; i < line.first + line.count; ++i) {
    const LineItem& it = b.items[i];
    place.next();
    // Items of a line stand on its middle (a chip beside a 50-high field).
    if (it.height < line.tallest) {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      ImGui::SetCursorScreenPos({at.x, at.y + (line.tallest - it.height) * 0.5f});
    }
    drawItem(ctx, s, page, it, colors);
  }
  place.next();  // below the last item
  ImGui::Dummy({0.0f, 0.0f});
}

}  // namespace

void drawOptionRows(PageContext& ctx, CalcState& s, PageState& page, std::span<const OptionRow> rows,
                    const RowColors& colors, RowAlign align, const void* cacheKey) {
  const float avail = ImGui::GetContentRegionAvail().x;
  BuiltRows& b = contextCache<BuiltRows>(ImGui::GetID(cacheKey ? cacheKey : rows.data()));
  const BuildKey now = buildKey(ctx, s, avail);
  if (!buildHolds(b.key, now) || b.rows != rows.data() || b.rowCount != rows.size() || b.align != align) {
    b.key = now;
    b.rows = rows.data();
    b.rowCount = rows.size();
    b.align = align;
    build(b, rows, s, avail);
  }
  for (const BuiltLine& line : b.lines) drawLine(ctx, s, page, b, line, colors);
}

BuildKey buildKey(const PageContext& ctx, const CalcState& s, float width) {
  return {ctx.statPass, textGeneration(), &ctx.hooks, &s, width, uiScale()};
}

}  // namespace vc
