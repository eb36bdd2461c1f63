#pragma once
// The "Manual Adjusts" tile's eleven switched amounts and the "diy" tile's five multipliers as data:
// each item is a chip and the number field beside it. The tiles (tile_manual_adjusts.cpp) draw these
// rows; the tests fire the same rows.
#include <span>
#include <string_view>
#include <vector>

#include "mainpage/option_rows.h"

namespace vc {

// A chip and its field, drawn as one item that stays together on its line.
struct ChipFieldItem {
  OptionRow chip;
  OptionRow field;
};

// The eleven adjustments in their order (the pairs of a line follow each other).
std::span<const ChipFieldItem> manualAdjustItems();
// How many items each line of the tile holds: two on the first five, one on the last.
inline constexpr int kManualAdjustLines = 6;

// The five multipliers of the user-defined character, one line each.
std::span<const ChipFieldItem> diyItems();

std::vector<std::string_view> manualAdjustsKeys();
std::vector<std::string_view> diyKeys();

}  // namespace vc
