// What an option row shows (its composed label, selected state, slider range) and what its handler
// writes, apart from drawing (option_rows_draw.cpp), so the tables can be tested without a window.
#include "mainpage/option_rows.h"

#include <string>

#include "damage/format.h"
#include "platform/localization.h"

namespace vc {

// Picks the formatter from damage/format.h that matches the form.
std::string numberText(double v, NumberForm form) {
  switch (form) {
    case NumberForm::Whole:
      return formatWhole(v);
    case NumberForm::OneDecimal:
      return formatFixed(v, 1);
    case NumberForm::TwoDecimals:
      return formatFixed(v, 2);
    case NumberForm::Shortest:
      return formatShortest(v);
  }
  // Reached only for a value outside the four enumerators, since each case returns; it gives an
  // empty string.
  return {};
}

namespace {

// Key pieces are translated, Literal pieces are copied as written, and Value pieces are computed
// from the state and formatted.
void appendPieceText(std::string& out, const LabelPiece& piece, const CalcState& s) {
  switch (piece.kind) {
    case PieceKind::Key: {
      // tr() takes a terminated key: copy it to the stack rather than into a new string.
      char key[256];
      // A key of up to 255 characters fits in the buffer together with its terminator; a key of
      // 256 or more goes through a temporary std::string.
      if (piece.text.size() < sizeof key) {
        piece.text.copy(key, piece.text.size());
        key[piece.text.size()] = '\0';
        out += tr(key);
      } else {
        out += tr(std::string(piece.text));
      }
      return;
    }
    case PieceKind::Literal:
      out += piece.text;
      return;
    case PieceKind::Value:
      // A Value piece without a function adds nothing rather than calling a null pointer.
      if (piece.value) out += numberText(piece.value(s), piece.form);
      return;
  }
}

}  // namespace

std::string pieceText(const LabelPiece& piece, const CalcState& s) {
  std::string out;
  appendPieceText(out, piece, s);
  return out;
}

// Only the first `count` pieces are read, and they are joined with no separator: label(key("Bonus
// atk"), lit("%:")) gives the translation followed by "%:".
void appendLabelText(std::string& out, const Label& label, const CalcState& s) {
  for (const LabelPiece& p : label.parts()) appendPieceText(out, p, s);
}

std::string labelText(const Label& label, const CalcState& s) {
  std::string out;
  appendLabelText(out, label, s);
  return out;
}

bool rowShown(const OptionRow& row, const CalcState& s) {
  return !row.shownWhen || row.shownWhen(s);
}

// The checks run in order: flag, then count equal to selectedAt, then kind. A SwitchChip that has
// neither a flag nor a count reads as unselected.
bool chipSelected(const OptionRow& row, const CalcState& s) {
  if (row.flag) return s.*row.flag;
  if (row.count) return s.*row.count == row.selectedAt;
  return row.kind == RowKind::DisplayChip;
}

// Without itemTexts, the text is the item's value: items {0, 5, 3} give "0", "5" and "10".
std::string choiceText(const OptionRow& row, int i) {
  return row.itemTexts ? std::string(row.itemTexts[i]) : std::to_string(row.items.at(i));
}

// FirstKey shows the first piece alone, whatever its kind. An empty label falls through to
// labelText, which gives an empty string.
std::string tooltipText(const OptionRow& row, const CalcState& s) {
  if (row.tooltip == TooltipForm::FirstKey && !row.label.empty()) return pieceText(row.label.pieces[0], s);
  if (row.tooltip == TooltipForm::Own) return labelText(row.ownTooltip, s);
  return labelText(row.label, s);
}

SliderRange sliderRange(const OptionRow& row, const CalcState& s) {
  return row.rangeSwitch && s.*row.rangeSwitch ? row.altRange : row.range;
}

// A Value-kind valueLabel wins; otherwise the count is written as a decimal number, and a row
// without a count gives an empty string.
std::string sliderValueText(const OptionRow& row, const CalcState& s) {
  if (row.valueLabel.kind == PieceKind::Value) return pieceText(row.valueLabel, s);
  return row.count ? std::to_string(s.*row.count) : std::string();
}

// ---- Handlers -----------------------------------------------------------------------------------

void chipTapped(RebuildRequester& r, CalcState& s, const OptionRow& row, bool reported) {
  // `reported` is the chip's new state; drawItem passes the opposite of its selected state.
  switch (row.handler) {
    case HandlerKind::DisplayNothing:
      displayOnlyChip(r, DisplayOnly::Nothing);
      return;
    case HandlerKind::DisplayRebuild:
      displayOnlyChip(r, DisplayOnly::Rebuild);
      return;
    case HandlerKind::LinkedSetter:
      if (row.linkedChip) setLinked(r, [&s, f = row.linkedChip, reported] { f(s, reported); });
      return;
    case HandlerKind::StackToggle:
      if (row.count) toggleStack(r, s.*row.count, row.selectedAt);
      return;
    // Both ValueSetter and ConstantSetter store `reported` in the flag; a row without a flag
    // writes nothing.
    default:
      if (row.flag) setValue(r, s.*row.flag, reported);
      return;
  }
}

void choiceTapped(RebuildRequester& r, CalcState& s, const OptionRow& row, int value) {
  if (row.handler == HandlerKind::LinkedSetter && row.linkedSlider) {
    setLinked(r, [&s, f = row.linkedSlider, value] { f(s, value); });
    return;
  }
  // Without a linked setter, a row with no count ignores the tap.
  if (!row.count) return;
  if (row.handler == HandlerKind::StackToggle) {
    toggleStack(r, s.*row.count, value);
  } else {
    setConstant(r, s.*row.count, value);
  }
}

void sliderMoved(RebuildRequester& r, CalcState& s, const OptionRow& row, int stopValue) {
  if (row.handler == HandlerKind::LinkedSetter && row.linkedSlider) {
    setLinked(r, [&s, f = row.linkedSlider, stopValue] { f(s, stopValue); });
  } else if (row.count) {
    setValue(r, s.*row.count, stopValue);
  }
}

void dropdownChosen(RebuildRequester& r, CalcState& s, const OptionRow& row, int code) {
  if (row.count) setValue(r, s.*row.count, code);
}

void checkboxChanged(RebuildRequester& r, CalcState& s, const OptionRow& row, bool ticked) {
  if (row.flag) setValue(r, s.*row.flag, ticked);
}

// The kind must match its member pointer, count for IntegerField and real for DecimalField; any
// other kind is ignored.
void fieldEdited(RebuildRequester& r, CalcState& s, const OptionRow& row, std::string_view text) {
  if (row.kind == RowKind::IntegerField && row.count) {
    setIntegerFromField(r, s.*row.count, text);
  } else if (row.kind == RowKind::DecimalField && row.real) {
    setDecimalFromField(r, s.*row.real, text);
  }
}

// Only Key pieces are kept, from the label first and then ownTooltip; repeats are kept and `keys`
// is never cleared.
void collectKeys(std::span<const OptionRow> rows, std::vector<std::string_view>& keys) {
  for (const OptionRow& row : rows) {
    for (const LabelPiece& p : row.label.parts()) {
      if (p.kind == PieceKind::Key) keys.push_back(p.text);
    }
    for (const LabelPiece& p : row.ownTooltip.parts()) {
      if (p.kind == PieceKind::Key) keys.push_back(p.text);
    }
  }
}

}  // namespace vc
