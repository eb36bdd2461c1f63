#pragma once
// The weapon picker's lists: one per weapon type, in the picker's order, each ending with the bare
// weapon of that type ("Custom", whose key is the type key itself).
#include <span>
#include <string_view>
#include <vector>

namespace vc {

struct WeaponListRow {
  std::string_view label;  // translation key, also the English name
  std::string_view key;    // weapon key for weaponstatcontrol
};

struct WeaponList {
  std::string_view type;  // "bow", "sword", "claymore", "polearm", "catalyst"
  std::span<const WeaponListRow> rows;
};

// The five lists in the order bow, sword, claymore, polearm, catalyst.
std::span<const WeaponList> weaponLists();

// The rows the picker offers for a character's weapon type: that type's list, or all five lists in
// order for "diy" (the user-defined character uses every type); none for any other text.
std::vector<WeaponListRow> weaponPickerRows(std::string_view wtype);

// The label of a weapon key; empty for a key no list holds.
std::string_view weaponLabel(std::string_view key);

}  // namespace vc
