#pragma once
// The sub-stat editor's rows and what its controls do to the state, apart from drawing: one table of
// ten rows (label, kind, maximum, arrow step) shared by the five artifacts, whose variables differ.
#include <span>
#include <string>
#include <string_view>

#include "engine/calcstate.h"

namespace vc {

enum class SubstatKind { Percent, Flat };

struct SubstatRow {
  std::string_view id;      // names the row's variables: "stat" n id ("stat3CRpercent")
  std::string_view label;   // translation key
  std::string_view suffix;  // untranslated, between the label and the value
  SubstatKind kind;
  double max;   // the slider's end and the right arrow's bound
  double step;  // one arrow press
};

inline constexpr int kSubstatRowCount = 10;
inline constexpr int kMaxSelectedSubstats = 4;

// The rows in the editor's order (flat HP before flat ATK).
std::span<const SubstatRow, kSubstatRowCount> substatRows();

// The variables of one row of artifact `piece` (1 flower ... 5 circlet): its flag and its value, a
// real for percent rows and an integer for flat rows.
struct SubstatVars {
  bool CalcState::*on;
  double CalcState::*real;
  int CalcState::*integer;
};
SubstatVars substatVars(int piece, int row);

// The row's value as a real (a flat value converted).
double substatValue(const CalcState& s, int piece, int row);
// The value as the row shows it: shortest real with a decimal ("5.8", "0.0"), plain digits for flat rows.
std::string substatValueText(const CalcState& s, int piece, int row);
// Label, suffix and value with no spaces: "ATK%:5.8", "HP:299" (in English).
std::string substatRowText(const CalcState& s, int piece, int row);

// How many of the artifact's ten flags are set.
int selectedSubstats(const CalcState& s, int piece);

// The checkbox: a tick is refused while four flags of the artifact are set (false: nothing
// written); an untick is always taken. True when the flag was written.
bool tickSubstat(CalcState& s, int piece, int row, bool ticked);
// An arrow: +1 right, -1 left. A percent row steps by 0.1 and rounds to one decimal; a flat row by
// 1. The bound is tested first and the step stops at it, so a value off the grid from a record
// never crosses it (a value above max from a record still steps down by 0.1).
void stepSubstat(CalcState& s, int piece, int row, int direction);
// The slider at position x: a percent row stores x rounded to one decimal, a flat row x cut toward
// zero; both kept within 0..max.
void slideSubstat(CalcState& s, int piece, int row, double x);

// x rounded to one decimal place as it is shown (ties away from zero on the exact binary value),
// read back as a real.
double roundToTenth(double x);

}  // namespace vc
