#pragma once
// What the weapon catalogue (weaponstatcontrol) writes: the weapon curve tables of the chosen weapon,
// the weapon stat values it resets, and the passive switches it sets.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/tables_lookup.h"

namespace vc {

// The curves a weapon curve table can hold, keyed by the weapon level grid 1, 5, 10 ... 90.
// Empty has no value at any level; Zero is 0 at every level (base ATK of a weapon the catalogue
// does not know). B1..B11 are base-ATK curves, S1..S28 secondary-stat curves.
// clang-format off
enum class WeaponCurve : std::uint8_t {
  Empty,
  Zero,
  B1, B2, B3, B4, B5, B6, B7, B8, B9, B10, B11,
  S1, S2, S3, S4, S5, S6, S7, S8, S9, S10, S11, S12, S13, S14,
  S15, S16, S17, S18, S19, S20, S21, S22, S23, S24, S25, S26, S27, S28,
};
// clang-format on

// The constant table behind a curve.
LookupTable weaponCurveTable(WeaponCurve curve);
// Its values at the weapon levels 1, 5, 10 ... 90; null for Empty or a value outside the enumeration.
const double* weaponCurveValues(WeaponCurve curve);
// The same by the curve's value, for the stat pass to read without a call (null for Empty).
inline constexpr std::size_t kWeaponCurveCount = static_cast<std::size_t>(WeaponCurve::S28) + 1;
extern const std::array<const double*, kWeaponCurveCount> kWeaponCurveValues;

// A weapon curve holder of the state. Choosing a weapon replaces the curve it holds; readers look it
// up at `weaponlv` on every use.
struct WeaponCurveHolder {
  WeaponCurve curve = WeaponCurve::Empty;

  LookupTable table() const { return weaponCurveTable(curve); }
  std::optional<double> find(int weaponlv) const { return table().find(weaponlv); }
  bool has(int weaponlv) const { return table().has(weaponlv); }
  double at(int weaponlv, double fallback = 0.0) const { return table().at(weaponlv, fallback); }
  int atInt(int weaponlv, int fallback = 0) const { return table().atInt(weaponlv, fallback); }
  bool empty() const { return curve == WeaponCurve::Empty; }
  // find() for the stat pass, by the position of `weaponlv` on the weapon-level grid (-1: off it).
  std::optional<double> findAt(int levelIndex) const {
    const auto c = static_cast<std::size_t>(curve);
    if (c >= kWeaponCurveCount || levelIndex < 0) return std::nullopt;
    const double* v = kWeaponCurveValues[c];
    if (v == nullptr) return std::nullopt;
    return v[levelIndex];
  }
  bool operator==(const WeaponCurveHolder&) const = default;
};

struct WeaponValues {
  // Curve holders; before any weapon is chosen they hold the curves of the default weapon "amos".
  WeaponCurveHolder weapontoatk{WeaponCurve::B9};  // integer base ATK
  WeaponCurveHolder weapontoatkpercent{WeaponCurve::S17};
  WeaponCurveHolder weapontoHPpercent;
  WeaponCurveHolder weapontodefpercent;
  WeaponCurveHolder weapontoERpercent;
  WeaponCurveHolder weapontoEM;  // integer
  WeaponCurveHolder weapontoCRpercent;
  WeaponCurveHolder weapontoCDpercent;
  WeaponCurveHolder weapontoPhysicalDMGpercent;
  // No weapon has an elemental DMG% secondary stat: these stay empty.
  WeaponCurveHolder weapontoPyroDMGpercent;
  WeaponCurveHolder weapontoHydroDMGpercent;
  WeaponCurveHolder weapontoCryoDMGpercent;
  WeaponCurveHolder weapontoElectroDMGpercent;
  WeaponCurveHolder weapontoAnemoDMGpercent;
  WeaponCurveHolder weapontoGeoDMGpercent;
  WeaponCurveHolder weapontoDendroDMGpercent;  // never replaced

  // Secondary-stat values at `weaponlv`; choosing a weapon zeroes them, the stat pass derives them.
  double weaponhppercent = 0.0;
  double weaponhpfromsub = 0.0;
  double weaponatkpercent = 0.0;
  double weaponatkfromsub = 0.0;
  double weapondefpercent = 0.0;
  double weapondeffromsub = 0.0;
  double weaponERpercent = 0.0;
  double weaponCRpercent = 0.0;
  double weaponCDpercent = 0.0;
  int weaponEM = 0;
  double weaponPhysicalDMGpercent = 0.0;
  double weaponPyroDMGpercent = 0.0;
  double weaponHydroDMGpercent = 0.0;
  double weaponCryoDMGpercent = 0.0;
  double weaponElectroDMGpercent = 0.0;
  double weaponAnemoDMGpercent = 0.0;
  double weaponGeoDMGpercent = 0.0;

  // Passive switches: each belongs to one weapon and starts as choosing "amos" leaves it, so a run
  // that starts without choosing a weapon carries no passive of another weapon.
  bool amospassive1On = true;
  bool amospassive2On = true;
  bool skywardharppassive1On = false;
  bool prototypecrescentpassiveOn = false;
  bool rustpassiveOn = false;
  bool jadecutterpassiveOn = false;
  bool thunderingpulsepassive1On = false;
  bool thunderingpulsepassive2On = false;
  bool foliarpassive2On = false;
  bool magicguidepassiveOn = false;
  bool mistsplitterreforgedpassive1On = false;
  bool mistsplitterreforgedpassive2On = false;
  bool skywardbladepassive1On = false;
  bool skywardbladepassive2On = false;
  bool amenomakageuchipassiveOn = false;
  bool blackclifflongswordpassiveOn = false;
  bool theblackswordpassiveOn = false;
  bool engulfinglightningpassive1On = false;
  bool engulfinglightningpassive2On = false;
  bool hunterpassive2On = false;
  bool khajmaxstackOn = false;
  int khajstack = 3;            // set to 3 by choosing "khaj", never reset by choosing another weapon
  bool wolfpassive2On = false;  // only the main page's chip turns it on
  bool skywardspinepassive1On = false;
  bool skywardspinepassive2On = false;
  bool primordialjadewingedspearpassive1On = false;
  bool primordialjadewingedspearpassive2On = false;
  bool deathmatchpassive1On = false;
  bool deathmatchpassive2On = false;
  bool dragonsbanepassiveOn = false;
  bool brokenpinespassive2On = false;
  bool reedseapassive1On = false;
  bool reedseapassive2On = false;
  bool reedseapassive3On = false;

  bool operator==(const WeaponValues&) const = default;
};

}  // namespace vc
