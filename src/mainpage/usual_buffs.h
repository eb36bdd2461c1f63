#pragma once
// The "Usual Buffs" tile of the Options panel: what the rest of the party adds — resonances, team
// debuffs and set effects, one row per supported party member, and the party buffs of teammates'
// weapons with their refinements.
#include <span>
#include <string_view>
#include <vector>

#include "mainpage/option_rows.h"

namespace vc {

struct BuffGroup {
  const char* heading = nullptr;  // translation key of the heading drawn above the group, if any
  std::string_view hiddenFor{};   // the character whose own row this is: hidden while selected
  bool centred = false;           // member rows centre their controls
  std::vector<OptionRow> controls;
  bool gapAfter = true;  // a 10-high gap follows the group, also while it is hidden
};

std::span<const BuffGroup> usualBuffGroups();
// The groups shown for the state, in order.
std::vector<const BuffGroup*> shownBuffGroups(const CalcState& s);
// Every translation key of the tile.
std::vector<std::string_view> usualBuffKeys();

}  // namespace vc
