#pragma once
// The "Weapon" tile of the Options panel: one block of chips per weapon with passive options, shown
// while its weapon is selected (four blocks follow a switch that only choosing their weapon turns
// on). Weapons without a block show the tile's first line alone.
#include <span>
#include <string_view>
#include <vector>

#include "mainpage/option_rows.h"

namespace vc {

struct WeaponBlock {
  int number;  // 1 to 53, the tile's order
  std::string_view key;
  std::string_view otherKey{};       // a second weapon that shares the block
  bool CalcState::*guard = nullptr;  // shown while this switch is on, instead of by key
  std::vector<OptionRow> rows;
};

std::span<const WeaponBlock> weaponBlocks();
// The blocks shown for the state, in the tile's order (one or none).
std::vector<const WeaponBlock*> shownWeaponBlocks(const CalcState& s);
// Every translation key of the tile.
std::vector<std::string_view> weaponOptionKeys();

}  // namespace vc
