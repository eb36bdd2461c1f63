#pragma once
// The vocabulary the Options panel's tables are written in. A control is one row of a table: its
// kind, its label as pieces (translation keys, literal text and numbers computed from the state),
// the state variable it shows and writes (a member pointer into the calculator state), and its
// handler kind. One routine composes every label, one applies every handler and one draws every
// row, so a tile's file holds only its table.
#include <functional>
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

// What a number piece of a label may read: the state, the weapon's refinement rank r and the
// count n of the block the control belongs to.
struct LabelArgs {
  const CalcState& s;
  int r = 1;
  int n = 0;
};

enum class PieceKind {
  Key,         // a translation key, shown translated
  Text,        // literal text, shown as it stands
  Whole,       // an integer
  Shortest,    // a real in the shortest form that reads back, always with a decimal point
  OneDecimal,  // a real rounded to one decimal, ties away from zero
  NoDecimals,  // a real rounded to a whole number, ties away from zero
  Custom,      // a number whose form depends on the state
};

struct LabelPiece {
  PieceKind kind = PieceKind::Text;
  std::string_view text{};
  int (*whole)(const LabelArgs&) = nullptr;
  double (*real)(const LabelArgs&) = nullptr;
  std::string (*custom)(const LabelArgs&) = nullptr;
};

constexpr LabelPiece key(std::string_view k) {
  return {PieceKind::Key, k};
}
constexpr LabelPiece text(std::string_view t) {
  return {PieceKind::Text, t};
}
constexpr LabelPiece whole(int (*f)(const LabelArgs&)) {
  return {PieceKind::Whole, {}, f};
}
constexpr LabelPiece shortest(double (*f)(const LabelArgs&)) {
  return {PieceKind::Shortest, {}, nullptr, f};
}
constexpr LabelPiece oneDecimal(double (*f)(const LabelArgs&)) {
  return {PieceKind::OneDecimal, {}, nullptr, f};
}
constexpr LabelPiece noDecimals(double (*f)(const LabelArgs&)) {
  return {PieceKind::NoDecimals, {}, nullptr, f};
}
constexpr LabelPiece custom(std::string (*f)(const LabelArgs&)) {
  return {PieceKind::Custom, {}, nullptr, nullptr, f};
}

using Label = std::vector<LabelPiece>;

// The pieces joined with nothing between them; keys pass through tr().
std::string composeLabel(std::span<const LabelPiece> pieces, const LabelArgs& args);
// The number texts of the labels.
std::string numberText(double value, PieceKind form);

enum class ControlKind {
  FilterChip,    // a switch chip with its label as tooltip
  ChoiceChips,   // a row of numbered chips, untranslated, no tooltip
  ThemeChip,     // one choice chip with a composed label and a tooltip
  Dropdown,      // caption ":" and a dropdown of integers
  IntegerField,  // caption ":" and a digits-only field
};

enum class HandlerKind {
  DisplayOnly,       // writes nothing, requests a rebuild
  DisplayNoRebuild,  // writes nothing, not even a rebuild
  ValueSetter,       // the reported value into the variable
  ConstantSetter,    // the chip's k
  StackToggle,       // the chip's k, or 0 when the variable holds k
  Linked,            // the writes of `linked`
};

struct ChoiceItem {
  std::string_view text;
  int k;
};

struct OptionControl {
  ControlKind kind = ControlKind::FilterChip;
  // Keys the control's widget: stable whatever the label shows.
  std::string_view id;
  // Filter and theme chips: the label; dropdowns and fields: the caption (":" follows).
  Label label;
  HandlerKind handler = HandlerKind::DisplayOnly;
  // Filter chip: the switch it shows (and writes, unless display-only). None: it shows `count` == k,
  // or, without a count, always selected.
  bool CalcState::*flag = nullptr;
  // Choice chips, theme chip, dropdown and field: the integer shown and written.
  int CalcState::*count = nullptr;
  int k = 0;
  // Choice chips and dropdown items, in order.
  std::vector<ChoiceItem> items;
  // Linked setters: every write, given the chip's new state (0 or 1) or the chosen chip's k.
  void (*linked)(CalcState&, int value) = nullptr;
  // Integer field: its text controller and the most digits it takes.
  TextController PageState::*field = nullptr;
  std::size_t maxLen = 0;
  // Row number within its group: controls of one row share a wrap.
  int line = 1;
  // Tooltip when it differs from the label.
  Label tooltip;
};

// Items 1 to last, as dropdowns show them.
std::vector<ChoiceItem> numberItems(int first, int last);

// Whether a filter chip (or choice item k of a row) is shown selected.
bool isSelected(const OptionControl& c, const CalcState& s);
bool isChoiceSelected(const OptionControl& c, const CalcState& s, int k);

// The handlers: a filter chip tapped (its new state), a choice or theme chip tapped (its k), a
// dropdown item chosen (its code), a field's text changed. Each writes through a rebuild request.
void onFilterChip(RebuildRequester& r, CalcState& s, const OptionControl& c, bool newState);
void onChoiceChip(RebuildRequester& r, CalcState& s, const OptionControl& c, int k);
void onDropdown(RebuildRequester& r, CalcState& s, const OptionControl& c, int code);
void onFieldText(RebuildRequester& r, CalcState& s, const OptionControl& c, std::string_view text);

// Every translation key of the controls' labels, tooltips and captions.
void collectKeys(std::span<const OptionControl> controls, std::vector<std::string>& out);

// The colours of a control's chips; none: the kit's.
using ColorsFor = std::function<ChipColors(const OptionControl&)>;

// Draws the controls, one wrap per line number (a new wrap wherever the line changes; a row of
// choice chips is always a wrap of its own), each wrap followed by `gap` logical pixels.
void drawControls(PageContext& ctx, CalcState& s, PageState& page,
                  std::span<const OptionControl* const> controls, const LabelArgs& args,
                  const ColorsFor& colorsFor = {}, float gap = 10.0f, RowAlign align = RowAlign::Start);

}  // namespace vc
