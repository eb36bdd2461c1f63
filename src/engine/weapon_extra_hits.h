#pragma once
// The last stage of the stat pass: the damage of every weapon extra hit, through the damage formula.
#include <span>
#include <string_view>

#include "engine/state_extrahits.h"

namespace vc {

struct CalcState;

// One extra hit: P = perRef x R + base percent of ATK as Physical damage with no attack-type bonus.
// `weapon` empty: computed on every pass. bonusCut lowers the damage-bonus sum by
// (bonusCutPerRef x R + bonusCutBase) percent.
struct WeaponExtraHit {
  std::string_view name;
  std::string_view weapon;
  int perRef;
  int base;
  int bonusCutPerRef;
  int bonusCutBase;
  double WeaponExtraHitValues::*noncrit;
  double WeaponExtraHitValues::*exp;
  double WeaponExtraHitValues::*crit;
};

std::span<const WeaponExtraHit> weaponExtraHits();

void weaponextrahits(CalcState& s);
// With the keys the pass resolved.
struct PassKeys;
void weaponextrahits(CalcState& s, const PassKeys& k);

}  // namespace vc
