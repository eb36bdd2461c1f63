#include "engine/weapon_extra_hits.h"

#include <algorithm>
#include <array>

#include "engine/calcdmg.h"
#include "engine/calcstate.h"
#include "engine/pass_keys.h"
#include "engine/stat_terms.h"

namespace vc {

namespace {

using V = WeaponExtraHitValues;

// clang-format off
constexpr WeaponExtraHit kExtraHits[] = {
  // name                           weapon                P per R, base  bonus cut   non-crit / expected / crit
  {"skywardharp",                  "",                    0, 125,         0, 0, &V::skywardharpprocdmgnoncrit, &V::skywardharpprocdmgexp, &V::skywardharpprocdmgcrit},
  {"skywardpride",                 "skywardpride",       20,  60,         0, 0, &V::skywardprideprocdmgnoncrit, &V::skywardprideprocdmgexp, &V::skywardprideprocdmgcrit},
  {"skywardatlas",                 "skywardatlas",       40, 120,         3, 9, &V::skywardatlasprocdmgnoncrit, &V::skywardatlasprocdmgexp, &V::skywardatlasprocdmgcrit},
  {"sealord",                      "sealord",            25,  75,         0, 0, &V::sealordprocdmgnoncrit, &V::sealordprocdmgexp, &V::sealordprocdmgcrit},
  {"theviridescenthunt",           "theviridescenthunt", 10,  30,         0, 0, &V::theviridescenthuntprocdmgnoncrit, &V::theviridescenthuntprocdmgexp, &V::theviridescenthuntprocdmgcrit},
  {"crescentpike",                 "crescentpike",        5,  15,         0, 0, &V::crescentpikeprocdmgnoncrit, &V::crescentpikeprocdmgexp, &V::crescentpikeprocdmgcrit},
  {"dragonspine",                  "dragonspine",        15,  65,         0, 0, &V::dragonspineprocdmgnoncrit, &V::dragonspineprocdmgexp, &V::dragonspineprocdmgcrit},
  {"dragonspine, Cryo variant",    "dragonspine",        40, 160,         0, 0, &V::dragonspinecryoprocdmgnoncrit, &V::dragonspinecryoprocdmgexp, &V::dragonspinecryoprocdmgcrit},
  {"snowtomb",                     "snowtomb",           15,  65,         0, 0, &V::snowtombprocdmgnoncrit, &V::snowtombprocdmgexp, &V::snowtombprocdmgcrit},
  {"snowtomb, Cryo variant",       "snowtomb",           40, 160,         0, 0, &V::snowtombcryoprocdmgnoncrit, &V::snowtombcryoprocdmgexp, &V::snowtombcryoprocdmgcrit},
  {"skywardblade",                 "",                    5,  15,         0, 0, &V::skywardbladeprocdmgnoncrit, &V::skywardbladeprocdmgexp, &V::skywardbladeprocdmgcrit},
  {"skywardspine",                 "",                   15,  25,         0, 0, &V::skywardspineprocdmgnoncrit, &V::skywardspineprocdmgexp, &V::skywardspineprocdmgcrit},
};
// clang-format on

// The weapon of each hit by its key's position; kAnyWeapon for a hit of every pass.
constexpr int kAnyWeapon = -2;
constexpr auto kHitWeapons = [] {
  std::array<int, std::size(kExtraHits)> at{};
  for (std::size_t i = 0; i < at.size(); ++i) {
    at[i] = kExtraHits[i].weapon.empty() ? kAnyWeapon : keyPosition(kWeaponKeys, kExtraHits[i].weapon);
  }
  return at;
}();
static_assert(std::find(kHitWeapons.begin(), kHitWeapons.end(), kNoKey) == kHitWeapons.end());

}  // namespace

std::span<const WeaponExtraHit> weaponExtraHits() {
  return kExtraHits;
}

void weaponextrahits(CalcState& s, const PassKeys& k) {
  const int r = s.weaponref;
  // The hits write only their own values, none of which the formula reads.
  const HitPricer pricer(s, Element::physical, AttackType::other);
  forEachFixedRow<kExtraHits>([&](auto i) {
    constexpr const WeaponExtraHit& hit = kExtraHits[i];
    if constexpr (kHitWeapons[i] != kAnyWeapon) {
      if (kHitWeapons[i] != k.weapon) return;
    }
    // Through the formula, so the extra hits follow every hit's rules: the crit-rate clamp, Mika's
    // Physical CRIT DMG, the bounded DEF reduction.
    // On the stack: the pass allocates nothing.
    const HitPart hits[] = {BaseSectionItem(hit.perRef * r + hit.base, StatWord::allatk)};
    const int cut = hit.bonusCutPerRef * r + hit.bonusCutBase;
    const std::optional<double> cutBonus[] = {-static_cast<double>(cut)};
    const std::span<const std::optional<double>> bonuses =
        cut != 0 ? std::span<const std::optional<double>>(cutBonus)
                 : std::span<const std::optional<double>>();
    const CritModeDamage d = pricer.everyMode(hits, bonuses);
    s.*hit.crit = d.crit;
    s.*hit.noncrit = d.noncrit;
    s.*hit.exp = d.exp;
  });
}

}  // namespace vc
