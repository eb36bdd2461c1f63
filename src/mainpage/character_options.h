#pragma once
// The Character tile's controls as data: the reaction row, the talent blocks and the constellation
// blocks, each a table of option rows in page order. The tile (tile_character.cpp) draws the block
// whose character is selected; the tests fire every row of every block.
#include <span>
#include <string_view>
#include <vector>

#include "mainpage/option_rows.h"

namespace vc {

// The rows of one character's block; a character may have several talent blocks (eula has three).
struct OptionBlock {
  std::string_view character;
  std::span<const OptionRow> rows;
};

// "Aggravate On" and "Spread On", each with its own guard.
std::span<const OptionRow> reactionRows();
// 28 blocks of 26 characters, in page order.
std::span<const OptionBlock> talentBlocks();
// 25 blocks, in page order.
std::span<const OptionBlock> constellationBlocks();

// Every translation key of the tile (headings included).
std::vector<std::string_view> characterTileKeys();

}  // namespace vc
