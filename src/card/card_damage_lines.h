#pragma once
// The damage box's lines: for the selected character, one or two damage lines computed from the
// state when the card is built (the formula, not the last pass), a heal line for kokomi and baizhu,
// and nilou's reaction line. This is the one place the card takes its damage lines from.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "damage/rows.h"

namespace vc {

struct CalcState;

struct CardBar {
  double width = 0;
  double height = 10;
  std::uint32_t argb = 0;
};

// Drawn top to bottom: the label, the bars (stacked at one place, back to front), then either the
// values row and a gap of 10, or (valuesAfterGap) a gap of 10 and the values row.
struct CardLine {
  std::string label;
  std::vector<CardBar> bars;
  std::optional<std::array<ResultColumn, 3>> values;
  ThreeValues raw;  // the three values behind the columns (zeros without a values row)
  bool valuesAfterGap = false;
  bool gapAfter = true;
  double gapAbove = 0;
};

// A character's lines, aligned with one another (centred, or at the left).
struct CardLineGroup {
  bool centred = true;
  std::vector<CardLine> lines;
};

// The lines of `character` (none for "diy" or an unknown key).
std::vector<CardLineGroup> cardDamageLines(const CalcState& s);

// Every translation key the labels use, for the completeness check.
std::vector<std::string_view> cardDamageLineKeys();

inline constexpr std::uint32_t kAccentGreen400 = 0xFF00E676;
inline constexpr std::uint32_t kGreen500 = 0xFF4CAF50;

}  // namespace vc
