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
#include "ui/ui_context.h"

namespace vc {
namespace {

constexpr float kCaptionSize = 14.0f;
constexpr float kCaptionGap = 10.0f;  // between a caption and its slider or dropdown
constexpr float kSliderHeight = 24.0f;
constexpr float kSliderMin = 140.0f;     // the least a slider's track is given beside its caption
constexpr float kInlineSlider = 220.0f;  // a slider sharing its line with other controls
constexpr float kStackedGap = 4.0f;      // between a caption that takes its own line and its slider
constexpr float kDropdownWidth = 50.0f;
constexpr float kIntegerFieldWidth = 100.0f;
constexpr float kDecimalFieldWidth = 100.0f;
constexpr float kFieldTextSize = 15.0f;
constexpr float kCheckboxSize = 30.0f;  // the box and the gap before its caption
constexpr float kCheckboxFont = 15.0f;

// One drawn piece of a line: a row, or one chip of a row of choice chips, with what it shows.
struct LineItem {
  const OptionRow* row = nullptr;
  int choice = -1;      // index into row->items for a choice chip
  std::string id;       // the control's key
  std::string text;     // chip label or caption
  std::string tooltip;  // chips
  float width = 0;
  float height = 0;
  float captionWidth = 0;              // slider, dropdown: the caption and the gap after it
  float captionHeight = 0;             // a slider whose caption stands on lines of its own above it
  float down = 0;                      // below the top of its run, to stand on the run's middle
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

// A line: a run of the build's items (and of their slots).
struct BuiltLine {
  std::size_t first = 0;
  std::size_t count = 0;
  bool gapAbove = false;
  int columnLines = 0;   // > 0: starts a column of this many lines
  float besideX = -1;    // a column that stands beside the line before: its left, from the rows' left
  float extent = 0;      // from the rows' left to the right end of its widest run
  float lastRunEnd = 0;  // from the rows' left to the right end of its last run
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

// A chip's width and height in `avail`: a chip that can show a tick (a selected filter chip) has its
// room, so a line does not move when the chip is switched; a choice chip never shows one and takes
// no more than its label. A label wider than the column wraps inside its chip.
void sizeChip(LineItem& it, float avail, bool tick) {
  const ImVec2 oneLine = chipSize(it.text, tick);
  it.width = std::min(oneLine.x, avail);
  it.height = oneLine.x <= avail ? oneLine.y : chipSize(it.text, tick, it.width).y;
  // What the chip is drawn with, in the width it was given.
  if (it.width > 0) it.chip = {chipLayout(it.text, false, it.width), chipLayout(it.text, true, it.width)};
}

// A chip that toggles a count at its value (a theme) is one choice of a row: it shows no tick.
bool drawnAsChoice(const OptionRow& row) {
  return row.handler == HandlerKind::StackToggle;
}

// The height of an item that is not a chip.
float itemHeight(const LineItem& it) {
  switch (it.row->kind) {
    case RowKind::Slider:
      return it.captionHeight > 0 ? it.captionHeight + px(kStackedGap + kSliderHeight) : px(kSliderHeight);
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
  it.width = it.height = it.captionWidth = it.captionHeight = it.down = 0;
  it.chip = {};
  it.dropdown.clear();
  it.state = nullptr;
  return it;
}

// The items of one line, appended to the build.
void buildLine(BuiltRows& b, std::span<const OptionRow* const> rows, const CalcState& s, float avail,
               bool gapAbove) {
  const bool alone = rows.size() == 1;
  const std::size_t first = b.itemCount;
  for (const OptionRow* row : rows) {
    switch (row->kind) {
      case RowKind::SwitchChip:
      case RowKind::DisplayChip: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        it.tooltip = row->tooltip == TooltipForm::Label ? it.text : tooltipText(*row, s);
        sizeChip(it, avail, !drawnAsChoice(*row));
        break;
      }
      case RowKind::ChoiceChips:
        for (int i = 0; i < row->items.count; ++i) {
          LineItem& it = addItem(b, row, i);
          it.text = choiceText(*row, i);
          it.id += '/';
          it.id += it.text;
          sizeChip(it, avail, false);
        }
        break;
      case RowKind::Slider: {
        LineItem& it = addItem(b, row, -1);
        appendLabelText(it.text, row->label, s);
        const float caption = textWidth(it.text, kCaptionSize) + px(kCaptionGap);
        it.width = alone ? avail : std::min(avail, caption + px(kInlineSlider));
        if (caption + px(kSliderMin) <= it.width) {
          it.captionWidth = caption;
        } else {
          // No room for the track beside the caption: the caption takes the line, wrapping where it
          // must, and the slider stands under it.
          it.width = avail;
          it.captionHeight = wrappedTextSize(it.text, kCaptionSize, avail).y;
        }
        if (row->valueLabel.kind == PieceKind::Value) {
          const SliderRange range = sliderRange(*row, s);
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
        it.captionWidth = textWidth(it.text, kCaptionSize) + px(kCaptionGap);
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
  b.widths.clear();
  for (std::size_t i = first; i < b.itemCount; ++i) {
    LineItem& it = b.items[i];
    it.height = itemHeight(it);
    b.widths.push_back(it.width);
  }
  const std::size_t slot0 = b.slots.size();
  for (const RowSlot& slot : layoutWrapRow(b.widths, avail, px(kWrapSpacing), b.align))
    b.slots.push_back(slot);
  // The items of each run (the line as it wraps) stand on its middle: a chip beside a 50-high field.
  for (std::size_t i = first, runStart = first; i <= b.itemCount; ++i) {
    if (i < b.itemCount && b.slots[slot0 + i - first].line == b.slots[slot0 + runStart - first].line)
      continue;
    float tallest = 0;
    for (std::size_t j = runStart; j < i; ++j) tallest = std::max(tallest, b.items[j].height);
    for (std::size_t j = runStart; j < i; ++j) b.items[j].down = (tallest - b.items[j].height) * 0.5f;
    runStart = i;
  }
  BuiltLine line{first, b.itemCount - first, gapAbove, rows.front()->columnLines};
  const int lastRun = b.slots.empty() ? 0 : b.slots.back().line;
  for (std::size_t i = first; i < b.itemCount; ++i) {
    const RowSlot& slot = b.slots[slot0 + i - first];
    const float end = slot.x + b.items[i].width;
    line.extent = std::max(line.extent, end);
    if (slot.line == lastRun) line.lastRunEnd = std::max(line.lastRunEnd, end);
  }
  b.lines.push_back(line);
}

// A column stands beside the last run of the line before it where its widest run fits after that run.
void placeColumns(BuiltRows& b, float avail) {
  if (b.align != RowAlign::Start) return;
  for (std::size_t i = 1; i < b.lines.size(); ++i) {
    BuiltLine& line = b.lines[i];
    if (line.columnLines <= 0) continue;
    const std::size_t end = std::min(b.lines.size(), i + static_cast<std::size_t>(line.columnLines));
    float width = 0;
    for (std::size_t j = i; j < end; ++j) width = std::max(width, b.lines[j].extent);
    const float x = b.lines[i - 1].lastRunEnd + px(kWrapSpacing);
    if (x + width <= avail) {
      for (std::size_t j = i; j < end; ++j) b.lines[j].besideX = x;
    }
  }
}

void build(BuiltRows& b, std::span<const OptionRow> rows, const CalcState& s, float avail) {
  b.itemCount = 0;
  b.slots.clear();
  b.lines.clear();
  std::vector<const OptionRow*> line;
  auto flush = [&] {
    if (line.empty()) return;
    buildLine(b, line, s, avail, !line.front()->rightUnder);
    line.clear();
  };
  for (const OptionRow& row : rows) {
    if (!rowShown(row, s)) continue;
    if (!row.sameLine) flush();
    line.push_back(&row);
  }
  flush();
  placeColumns(b, avail);
}

// A caption beside a control, centred on a control `height` high; a right click offers "Copy".
void caption(std::string_view text, float height) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float line = textLineHeight(kCaptionSize);
  const ImVec2 pos(at.x, at.y + (height - line) * 0.5f);
  drawText(pos, text, kCaptionSize);
  offerCopy(pos, {pos.x + textWidth(text, kCaptionSize), pos.y + line}, text);
}

void drawItem(PageContext& ctx, CalcState& s, PageState& page, const LineItem& it, const RowColors& colors) {
  const OptionRow& row = *it.row;
  switch (row.kind) {
    case RowKind::SwitchChip:
    case RowKind::DisplayChip: {
      const bool selected = chipSelected(row, s);
      const ChipColors& chipColors = row.chipColors ? *row.chipColors : colors.chip;
      const bool choice = drawnAsChoice(row);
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
      if (it.captionHeight > 0) {
        drawWrappedText(at, it.text, kCaptionSize, it.width);
        const ImVec2 size = wrappedTextSize(it.text, kCaptionSize, it.width);
        offerCopy(at, {at.x + size.x, at.y + size.y}, it.text);
        ImGui::SetCursorScreenPos({at.x, at.y + it.captionHeight + px(kStackedGap)});
      } else {
        caption(it.text, px(kSliderHeight));
        ImGui::SetCursorScreenPos({at.x + it.captionWidth, at.y});
      }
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
      // Caption and box, centred in the row's width where that is wider than they are; the box
      // narrower only where the column is.
      const float full = px(kDropdownWidth);
      const float box =
          it.width >= it.captionWidth + full ? full : std::max(px(40.0f), it.width - it.captionWidth);
      ImVec2 at = ImGui::GetCursorScreenPos();
      at.x += std::max(0.0f, (it.width - it.captionWidth - box) * 0.5f);
      ImGui::SetCursorScreenPos(at);
      caption(it.text, ImGui::GetFrameHeight());
      ImGui::SetCursorScreenPos({at.x + it.captionWidth, at.y});
      if (auto code = dropdown(it.id, it.dropdown, s.*row.count, box)) {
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
      if (integerField(it.id, it.text, text, static_cast<std::size_t>(row.maxDigits), it.width,
                       kFieldTextSize)) {
        fieldEdited(ctx, s, row, text);
      }
      break;
    }
    case RowKind::DecimalField: {
      std::string& text = (page.*row.text).text;
      if (decimalField(it.id, it.text, text, it.width, kFieldTextSize)) fieldEdited(ctx, s, row, text);
      break;
    }
  }
}

// Where a drawn line stands: the top of its last run and its bottom.
struct DrawnLine {
  float lastRunTop = 0;
  float bottom = 0;
};

// Draws a line from the cursor.
DrawnLine drawLine(PageContext& ctx, CalcState& s, PageState& page, const BuiltRows& b, const BuiltLine& line,
                   const RowColors& colors) {
  const std::span<const RowSlot> slots = std::span(b.slots).subspan(line.first, line.count);
  SlotPlacer place(slots);
  DrawnLine drawn;
  for (std::size_t i = line.first; i < line.first + line.count; ++i) {
    const LineItem& it = b.items[i];
    place.next();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    if (slots[i - line.first].line == slots.back().line) drawn.lastRunTop = at.y;
    if (it.down > 0) ImGui::SetCursorScreenPos({at.x, at.y + it.down});
    drawItem(ctx, s, page, it, colors);
  }
  place.next();  // the bottom of the line, which ends like one item
  drawn.bottom = ImGui::GetCursorScreenPos().y;
  ImGui::Dummy({0.0f, 0.0f});
  return drawn;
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
  const float left = ImGui::GetCursorScreenPos().x;
  DrawnLine before;        // the last line that stands at the left
  float columnBottom = 0;  // of the column that stands beside it
  for (std::size_t i = 0; i < b.lines.size(); ++i) {
    const BuiltLine& line = b.lines[i];
    const bool beside = line.besideX >= 0;
    if (beside && line.columnLines > 0) {
      // Level with the last run of the line before, after it.
      ImGui::SetCursorScreenPos({left + line.besideX, before.lastRunTop});
    } else if (i > 0) {
      // The first line follows what stands above the rows as any item would.
      itemGap(line.gapAbove ? kOptionLineGap : 0.0f);
      if (beside) ImGui::SetCursorScreenPos({left + line.besideX, ImGui::GetCursorScreenPos().y});
    }
    const DrawnLine drawn = drawLine(ctx, s, page, b, line, colors);
    if (!beside) {
      before = drawn;
      continue;
    }
    columnBottom = drawn.bottom;
    const bool columnEnds =
        i + 1 == b.lines.size() || b.lines[i + 1].besideX < 0 || b.lines[i + 1].columnLines > 0;
    if (columnEnds) {
      // The rows go on under the taller of the column and the line it stands beside.
      ImGui::SetCursorScreenPos({left, std::max(before.bottom, columnBottom)});
      ImGui::Dummy({0.0f, 0.0f});
    }
  }
}

BuildKey buildKey(const PageContext& ctx, const CalcState& s, float width) {
  const UiContext* ui = currentUiContext();
  return {ctx.statPass, textGeneration(), ui ? ui->fontGeneration() : 0u, &ctx.hooks, &s, width, uiScale()};
}

}  // namespace vc
