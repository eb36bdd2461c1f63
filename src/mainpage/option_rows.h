#pragma once
// The vocabulary the Options panel's tiles are written in: a control row names its kind, its label
// as pieces (translation keys, literal glue, values from the state with their number form), the
// state variables it shows and writes, and the handler kind that writes them. A tile is then a table
// of rows; the same table draws the tile, drives its tests and lists its translation keys.
//
//   constexpr OptionRow kGanyuConstellation[] = {
//       switchChip("Constellation1: Enemy Cryo Res -15%", VC_VAR(ganyuc1On)),
//   };
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calcstate.h"
#include "ui/handlers.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

class PageContext;

// The name of a state variable and its member pointer, for the rows' (name, pointer) pairs: the
// name is the control's stable ID.
#define VC_VAR(v) #v, &CalcState::v

// ---- Labels -------------------------------------------------------------------------------------

// How a value inside a label is written.
enum class NumberForm {
  Whole,        // rounded to a whole number, no point (25)
  OneDecimal,   // exactly one decimal (12.0)
  TwoDecimals,  // exactly two decimals (7.35)
  Shortest,     // the shortest text that reads back to the real, with ".0" on a whole one (4.5, 8.0)
};

enum class PieceKind { Key, Literal, Value };

struct LabelPiece {
  PieceKind kind = PieceKind::Literal;
  std::string_view text;  // the translation key or the literal text
  double (*value)(const CalcState&) = nullptr;
  NumberForm form = NumberForm::Whole;
};

// A translation key, shown as its translation.
constexpr LabelPiece key(std::string_view k) {
  return {PieceKind::Key, k, nullptr, NumberForm::Whole};
}
// Glue shown exactly as written (": ", " +", "%").
constexpr LabelPiece lit(std::string_view text) {
  return {PieceKind::Literal, text, nullptr, NumberForm::Whole};
}
// A value read or computed from the state when the page is built.
constexpr LabelPiece val(double (*value)(const CalcState&), NumberForm form) {
  return {PieceKind::Value, {}, value, form};
}

inline constexpr std::size_t kMaxLabelPieces = 13;

// Pieces shown one after another with nothing in between.
struct Label {
  std::array<LabelPiece, kMaxLabelPieces> pieces{};
  std::size_t count = 0;

  constexpr Label() = default;
  // A label of one translation key.
  constexpr Label(const char* k) : Label(std::string_view(k)) {}
  constexpr Label(std::string_view k) : count(1) { pieces[0] = key(k); }

  constexpr bool empty() const { return count == 0; }
  constexpr std::span<const LabelPiece> parts() const { return {pieces.data(), count}; }
};

template <class... P>
constexpr Label label(P... parts) {
  static_assert(sizeof...(P) <= kMaxLabelPieces, "a label has at most kMaxLabelPieces pieces");
  Label l;
  ((l.pieces[l.count++] = parts), ...);
  return l;
}

// The label as shown: keys translated, values written in their form.
std::string labelText(const Label& label, const CalcState& s);
// The same, appended to `out` (a build reuses its strings).
void appendLabelText(std::string& out, const Label& label, const CalcState& s);
std::string pieceText(const LabelPiece& piece, const CalcState& s);
std::string numberText(double v, NumberForm form);

// ---- Rows ---------------------------------------------------------------------------------------

enum class RowKind {
  SwitchChip,    // a filter chip showing and writing a switch
  DisplayChip,   // looks like a switch chip; always selected or mirrors a switch another control writes
  ChoiceChips,   // a row of chips labelled with numbers; the selected one equals the count
  Slider,        // a caption, then a slider with integer stops
  Dropdown,      // a caption, then a dropdown of numbers
  Checkbox,      // a check box, then its caption
  IntegerField,  // a digits-only field of at most maxDigits characters
  DecimalField,  // a field of a number with at most two decimals
};

// The handler kinds of the main page's controls (ui/handlers.h).
enum class HandlerKind {
  ValueSetter,     // the control's new value into its variable
  ConstantSetter,  // chip k stores k
  StackToggle,     // chip k stores k, or 0 when the count already holds k
  DisplayRebuild,  // writes nothing, only requests a rebuild
  DisplayNothing,  // does nothing at all, not even a rebuild
  LinkedSetter,    // several writes, in the order the row's function makes them
};

enum class TooltipForm {
  Label,     // the tooltip repeats the label
  FirstKey,  // the tooltip shows the label's first key alone (no value)
  Own,       // the tooltip has a label of its own (ownTooltip)
};

// Values of a row of choice chips or of a dropdown's items: first, first + step ... (count of them).
struct IntItems {
  int first = 0;
  int step = 1;
  int count = 0;
  constexpr int at(int i) const { return first + i * step; }
};

struct OptionRow {
  RowKind kind = RowKind::SwitchChip;
  std::string_view name;  // the stable ID: the variable's name (suffixed where two controls share one)
  Label label;            // chip label; caption of a slider, dropdown or check box; field label
  HandlerKind handler = HandlerKind::ValueSetter;

  bool CalcState::*flag = nullptr;    // chip, check box; display chip: the switch it mirrors (null: on)
  int CalcState::*count = nullptr;    // choice chips, slider, dropdown, integer field
  double CalcState::*real = nullptr;  // decimal field
  TextController PageState::*text = nullptr;  // fields: the page's text controller
  int maxDigits = 0;                          // integer field

  IntItems items{};                        // choice chips, dropdown
  SliderRange range{};                     // slider
  bool CalcState::*rangeSwitch = nullptr;  // slider: while this switch is on the range is altRange
  SliderRange altRange{};
  LabelPiece valueLabel{};  // slider: its value indicator when not the stored count (empty text: count)

  void (*linkedChip)(CalcState&, bool reported) = nullptr;    // linked setter of a chip
  void (*linkedSlider)(CalcState&, int stopValue) = nullptr;  // linked setter of a slider
  bool (*shownWhen)(const CalcState&) = nullptr;              // null: always shown
  TooltipForm tooltip = TooltipForm::Label;
  bool sameLine = false;  // continues the line of the row before

  // Choice chips whose texts are not their values ("0.1s" for 1; "1" for 0): one text per item.
  const std::string_view* itemTexts = nullptr;
  // A chip without a switch that is selected while `count` holds `selectedAt` (a theme, a full
  // stack); as a stack toggle it writes that value, or 0 when the count already holds it.
  int selectedAt = 0;
  Label ownTooltip;                        // TooltipForm::Own
  const ChipColors* chipColors = nullptr;  // colours of its own; null: the table's
  // Dropdown: the width of the row its caption and box stand centred in (0: theirs).
  float boxWidth = 0;
  bool rightUnder = false;  // starts a line right under the line before, without the gap between them
  // Starts a column of its line and the lines after it (`columnLines` in all) that stands beside the
  // last run of the line before, their tops level and a wrap spacing between, where it fits; under
  // that line otherwise.
  int columnLines = 0;

  // Modifiers, for the tables.
  constexpr OptionRow inLine() const {
    OptionRow r = *this;
    r.sameLine = true;
    return r;
  }
  constexpr OptionRow linked(void (*writes)(CalcState&, bool)) const {
    OptionRow r = *this;
    r.handler = HandlerKind::LinkedSetter;
    r.linkedChip = writes;
    return r;
  }
  constexpr OptionRow linked(void (*writes)(CalcState&, int)) const {
    OptionRow r = *this;
    r.handler = HandlerKind::LinkedSetter;
    r.linkedSlider = writes;
    return r;
  }
  constexpr OptionRow rangeWhile(bool CalcState::*on, SliderRange alt) const {
    OptionRow r = *this;
    r.rangeSwitch = on;
    r.altRange = alt;
    return r;
  }
  constexpr OptionRow showingValue(LabelPiece v) const {
    OptionRow r = *this;
    r.valueLabel = v;
    return r;
  }
  constexpr OptionRow tooltipKeyOnly() const {
    OptionRow r = *this;
    r.tooltip = TooltipForm::FirstKey;
    return r;
  }
  constexpr OptionRow onlyWhen(bool (*shown)(const CalcState&)) const {
    OptionRow r = *this;
    r.shownWhen = shown;
    return r;
  }
  constexpr OptionRow texts(const std::string_view* itemTexts) const {
    OptionRow r = *this;
    r.itemTexts = itemTexts;
    return r;
  }
  constexpr OptionRow selectedWhile(int CalcState::*c, int value) const {
    OptionRow r = *this;
    r.count = c;
    r.selectedAt = value;
    return r;
  }
  constexpr OptionRow withTooltip(Label own) const {
    OptionRow r = *this;
    r.tooltip = TooltipForm::Own;
    r.ownTooltip = own;
    return r;
  }
  constexpr OptionRow centredIn(float width) const {
    OptionRow r = *this;
    r.boxWidth = width;
    return r;
  }
  constexpr OptionRow underWithoutGap() const {
    OptionRow r = *this;
    r.rightUnder = true;
    return r;
  }
  constexpr OptionRow besideWhereItFits(int lines) const {
    OptionRow r = *this;
    r.columnLines = lines;
    return r;
  }
  constexpr OptionRow colored(const ChipColors* c) const {
    OptionRow r = *this;
    r.chipColors = c;
    return r;
  }
};

// ---- Builders -----------------------------------------------------------------------------------

constexpr OptionRow baseRow(RowKind kind, std::string_view name, Label l) {
  OptionRow r;
  r.kind = kind;
  r.name = name;
  r.label = l;
  return r;
}
constexpr OptionRow switchChip(Label l, std::string_view name, bool CalcState::*on) {
  OptionRow r = baseRow(RowKind::SwitchChip, name, l);
  r.flag = on;
  return r;
}
// `mirrors` null: always selected.
constexpr OptionRow displayChip(Label l, std::string_view name, bool CalcState::*mirrors = nullptr,
                                HandlerKind handler = HandlerKind::DisplayRebuild) {
  OptionRow r = baseRow(RowKind::DisplayChip, name, l);
  r.flag = mirrors;
  r.handler = handler;
  return r;
}
constexpr OptionRow choiceChips(std::string_view name, int CalcState::*count, IntItems items,
                                HandlerKind handler = HandlerKind::ConstantSetter) {
  OptionRow r = baseRow(RowKind::ChoiceChips, name, {});
  r.count = count;
  r.items = items;
  r.handler = handler;
  return r;
}
constexpr OptionRow slider(Label caption, std::string_view name, int CalcState::*count, SliderRange range) {
  OptionRow r = baseRow(RowKind::Slider, name, caption);
  r.count = count;
  r.range = range;
  return r;
}
constexpr OptionRow dropdown(Label caption, std::string_view name, int CalcState::*count, IntItems items) {
  OptionRow r = baseRow(RowKind::Dropdown, name, caption);
  r.count = count;
  r.items = items;
  return r;
}
constexpr OptionRow checkbox(Label caption, std::string_view name, bool CalcState::*on) {
  OptionRow r = baseRow(RowKind::Checkbox, name, caption);
  r.flag = on;
  return r;
}
constexpr OptionRow integerField(Label l, std::string_view name, int CalcState::*amount,
                                 TextController PageState::*text, int maxDigits) {
  OptionRow r = baseRow(RowKind::IntegerField, name, l);
  r.count = amount;
  r.text = text;
  r.maxDigits = maxDigits;
  return r;
}
constexpr OptionRow decimalField(Label l, std::string_view name, double CalcState::*value,
                                 TextController PageState::*text) {
  OptionRow r = baseRow(RowKind::DecimalField, name, l);
  r.real = value;
  r.text = text;
  return r;
}

// ---- What a row shows ---------------------------------------------------------------------------

bool rowShown(const OptionRow& row, const CalcState& s);
// A chip's selected state: its switch, or its count at `selectedAt`; a display chip without either
// is always selected.
bool chipSelected(const OptionRow& row, const CalcState& s);
std::string tooltipText(const OptionRow& row, const CalcState& s);
// The slider's range as the state has it now.
SliderRange sliderRange(const OptionRow& row, const CalcState& s);
std::string sliderValueText(const OptionRow& row, const CalcState& s);

// ---- What a row's handler writes ----------------------------------------------------------------
// Each takes what the control reported and writes inside one rebuild request (or none, for the
// display chips that do nothing).

void chipTapped(RebuildRequester& r, CalcState& s, const OptionRow& row, bool reported);
void choiceTapped(RebuildRequester& r, CalcState& s, const OptionRow& row, int value);
void sliderMoved(RebuildRequester& r, CalcState& s, const OptionRow& row, int stopValue);
void dropdownChosen(RebuildRequester& r, CalcState& s, const OptionRow& row, int code);
void checkboxChanged(RebuildRequester& r, CalcState& s, const OptionRow& row, bool ticked);
// A field's text after an edit (the field keeps the text in its controller).
void fieldEdited(RebuildRequester& r, CalcState& s, const OptionRow& row, std::string_view text);

// ---- Drawing ------------------------------------------------------------------------------------

// Between the lines of option rows (logical pixels).
inline constexpr float kOptionLineGap = 10.0f;

struct RowColors {
  ChipColors chip{};
  std::uint32_t slider = 0xFF9E9E9E;
};

// The text of choice chip i of a row.
std::string choiceText(const OptionRow& row, int i);

// Draws the rows that are shown, line by line: a row marked inLine() joins the line of the row before,
// and a line wraps where the column ends, its runs kWrapRunSpacing apart. Lines stand kOptionLineGap apart (a
// row marked underWithoutGap() right under the line before; lines marked besideWhereItFits() beside the
// line before where they fit); the rows end like one item, so a gap drawn after them (itemGap) is exactly
// its size. What the rows show is built after a stat pass and kept
// for the redraws that follow, under `cacheKey` in the current ID scope (the rows' address when
// null: give a key of its own where the rows are not a lasting table).
void drawOptionRows(PageContext& ctx, CalcState& s, PageState& page, std::span<const OptionRow> rows,
                    const RowColors& colors, RowAlign align = RowAlign::Start,
                    const void* cacheKey = nullptr);

// The translation keys of the rows' labels, for the completeness check.
void collectKeys(std::span<const OptionRow> rows, std::vector<std::string_view>& keys);

}  // namespace vc
