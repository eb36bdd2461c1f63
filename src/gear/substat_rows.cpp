/*
 * Holds the editor's ten-row table and, for each of the five artifacts, a table of pointers to
 * CalcState members. Every operation looks up a row's limits in kRows and its variables in kVars
 * by piece and row, then reads or writes through the member pointers. Percent rows set only the
 * double pointer and flat rows only the int pointer, so callers test real first. The arrows and
 * the slider round percent values to one decimal through the formatted text and keep them within
 * 0..max; ticks are capped at four flags per artifact.
 */
#include "gear/substat_rows.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "damage/format.h"
#include "platform/localization.h"

namespace vc {

namespace {

using enum SubstatKind;

// The columns are id, label key, suffix, kind, max and step. Flat rows list a step of 1, but
// stepSubstat moves them by 1 without reading it.
constexpr SubstatRow kRows[kSubstatRowCount] = {
    {"atkpercent", "ATK", "%:", Percent, 34.8, 0.1},
    {"hppercent", "HP", "%:", Percent, 34.8, 0.1},
    {"defpercent", "DEF", "%:", Percent, 43.8, 0.1},
    {"CRpercent", "Critical Rate", "%:", Percent, 23.4, 0.1},
    {"CDpercent", "Critical Damage", "%:", Percent, 46.8, 0.1},
    {"EM", "Elemental Mastery", ":", Flat, 138, 1},
    {"ERpercent", "Energy Recharge", "%:", Percent, 39, 0.1},
    {"hp", "HP", ":", Flat, 1794, 1},
    {"atk", "ATK", ":", Flat, 114, 1},
    {"def", "DEF", ":", Flat, 138, 1},
};

using S = CalcState;

// Each artifact's variables in the rows' order.
#define VC_SUBSTAT_VARS(n)                                                                                \
  std::array<SubstatVars, kSubstatRowCount> {                                                             \
    {                                                                                                     \
      {&S::stat##n##atkpercentOn, &S::stat##n##atkpercent, nullptr},                                      \
          {&S::stat##n##hppercentOn, &S::stat##n##hppercent, nullptr},                                    \
          {&S::stat##n##defpercentOn, &S::stat##n##defpercent, nullptr},                                  \
          {&S::stat##n##CRpercentOn, &S::stat##n##CRpercent, nullptr},                                    \
          {&S::stat##n##CDpercentOn, &S::stat##n##CDpercent, nullptr},                                    \
          {&S::stat##n##EMOn, nullptr, &S::stat##n##EM},                                                  \
          {&S::stat##n##ERpercentOn, &S::stat##n##ERpercent, nullptr},                                    \
          {&S::stat##n##hpOn, nullptr, &S::stat##n##hp}, {&S::stat##n##atkOn, nullptr, &S::stat##n##atk}, \
          {&S::stat##n##defOn, nullptr, &S::stat##n##def},                                                \
    }                                                                                                     \
  }

// Indexed by piece - 1, so piece must be 1 to 5 and row 0 to 9.
constexpr std::array<SubstatVars, kSubstatRowCount> kVars[] = {
    VC_SUBSTAT_VARS(1), VC_SUBSTAT_VARS(2), VC_SUBSTAT_VARS(3), VC_SUBSTAT_VARS(4), VC_SUBSTAT_VARS(5),
};
#undef VC_SUBSTAT_VARS

}  // namespace

std::span<const SubstatRow, kSubstatRowCount> substatRows() {
  return std::span<const SubstatRow, kSubstatRowCount>(kRows);
}

SubstatVars substatVars(int piece, int row) {
  return kVars[piece - 1][static_cast<std::size_t>(row)];
}

// The value is read back from formatOneDecimal's text, so it equals what the row shows; if the
// text does not parse, from_chars leaves v at 0.0.
double roundToTenth(double x) {
  const std::string text = formatOneDecimal(x);
  double v = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

double substatValue(const CalcState& s, int piece, int row) {
  const SubstatVars v = substatVars(piece, row);
  return v.real ? s.*v.real : static_cast<double>(s.*v.integer);
}

std::string substatValueText(const CalcState& s, int piece, int row) {
  const SubstatVars v = substatVars(piece, row);
  return v.real ? formatShortest(s.*v.real) : std::to_string(s.*v.integer);
}

std::string substatRowText(const CalcState& s, int piece, int row) {
  const SubstatRow& r = kRows[row];
  std::string text = tr(std::string(r.label));
  text += r.suffix;
  text += substatValueText(s, piece, row);
  return text;
}

int selectedSubstats(const CalcState& s, int piece) {
  int n = 0;
  for (const SubstatVars& v : kVars[piece - 1]) n += s.*v.on ? 1 : 0;
  return n;
}

bool tickSubstat(CalcState& s, int piece, int row, bool ticked) {
  // Only a tick is checked against the cap. With four flags set, ticking any row returns false and
  // writes nothing, even a row that is already ticked.
  if (ticked && selectedSubstats(s, piece) >= kMaxSelectedSubstats) return false;
  s.*substatVars(piece, row).on = ticked;
  return true;
}

void stepSubstat(CalcState& s, int piece, int row, int direction) {
  const SubstatRow& r = kRows[row];
  const SubstatVars v = substatVars(piece, row);
  if (v.real) {
    double& value = s.*v.real;
    // The bound is tested first, then the step may not cross it: a value with two decimals from a
    // record would otherwise step past it (0.05 - 0.1 rounds to -0.1).
    if (direction > 0 && value < r.max) value = std::min(roundToTenth(value + r.step), r.max);
    // A value above max from a record, such as 50.0 on the 46.8 row, cannot step up, and the left
    // arrow takes it to 49.9.
    if (direction < 0 && value > 0.0) value = std::max(roundToTenth(value - r.step), 0.0);
  } else {
    int& value = s.*v.integer;
    const int max = static_cast<int>(r.max);
    // A flat row at 1794 on the 1794 row ignores the right arrow; 2000 from a record steps down to
    // 1999.
    if (direction > 0 && value < max) value = std::min(value + 1, max);
    if (direction < 0 && value > 0) value = std::max(value - 1, 0);
  }
}

void slideSubstat(CalcState& s, int piece, int row, double x) {
  const SubstatRow& r = kRows[row];
  const SubstatVars v = substatVars(piece, row);
  // The value is clamped before and after rounding, so the slider can never store a value outside
  // 0..max.
  x = std::clamp(x, 0.0, r.max);
  if (v.real) {
    s.*v.real = std::clamp(roundToTenth(x), 0.0, r.max);
  } else {
    // The cast cuts toward zero: 137.9 on the EM row stores 137.
    s.*v.integer = static_cast<int>(x);
  }
}

}  // namespace vc
