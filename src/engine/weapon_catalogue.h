#pragma once
// The weapon catalogue: choosing a weapon installs its base-ATK and secondary-stat curves and sets
// the passive switches of the chosen weapon, switching off those of every other weapon.
#include <span>
#include <string_view>

#include "engine/state_weapon.h"

namespace vc {

struct CalcState;

// Which curve holder of the state a secondary stat fills.
using WeaponCurveSlot = WeaponCurveHolder WeaponValues::*;

struct WeaponCatalogueEntry {
  std::string_view key;
  std::string_view type;  // weapon type under which the weapon picker lists it
  WeaponCurve baseAtk;
  WeaponCurveSlot secondary;
  WeaponCurve secondaryCurve;
};

// The catalogue in its own order: 68 keys ("favoniuswarbow" and "favoniussword" share one curve set).
std::span<const WeaponCatalogueEntry> weaponCatalogue();
const WeaponCatalogueEntry* findWeapon(std::string_view key);
inline bool hasWeapon(std::string_view key) {
  return findWeapon(key) != nullptr;
}

// Makes key the selected weapon. Every key is accepted: a key the catalogue lacks (compared exactly,
// case-sensitive) leaves base ATK 0 at every level, no secondary stat and every passive switch off.
// Changes only `weapon` and the WeaponValues of the state; requests no rebuild.
void weaponstatcontrol(CalcState& s, std::string_view key);

}  // namespace vc
