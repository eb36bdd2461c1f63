// The weapon extra hits at the end of the normal-attack panel, for every character: three values
// the stat pass computed, each row under its weapon's own switch or key.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Suffix;

// Compares the equipped weapon key by value. It gates every row whose weapon has no passive switch
// of its own in the state.
bool weaponIs(const C& s, std::string_view key) {
  return s.weapon == key;
}
// ":(" a R + b "%)", R the refinement.
template <int A, int Base>
std::string refinementPercent(const C& s, Translate) {
  // The printed percentage is A × refinement + Base, computed in int, so the text has no decimals.
  // refinementPercent<15, 65> gives ":(80%)" at refinement 1 and ":(140%)" at refinement 5.
  return ":(" + std::to_string(A * s.weaponref + Base) + "%)";
}

// Each row reads three results the stat pass stored, in the order non-crit, expectation, crit; the
// table only chooses which to show. The three Skyward Harp, Blade and Spine rows are gated by
// their passive switches, and every other row by the weapon key. Snowtomb (rows 6 and 7) and
// Dragon Spine (rows 10 and 11) each show a plain row and a cryo row under the same key. Rows 5, 9
// and 11 write their label out in full, with an extra text field in place of computed(...).
constexpr HitRow kWeaponRows[] = {
    P(1, lit("Echoing Ballad Physical AoE", ":(125%)"), &C::skywardharpprocdmgnoncrit,
      &C::skywardharpprocdmgexp, &C::skywardharpprocdmgcrit)
        .when([](const C& s) { return s.skywardharppassive1On; }),
    P(2, computed("Sky-Piercing Fang additional ATK", refinementPercent<5, 15>),
      &C::skywardbladeprocdmgnoncrit, &C::skywardbladeprocdmgexp, &C::skywardbladeprocdmgcrit)
        .when([](const C& s) { return s.skywardbladepassive2On; }),
    P(3, computed("Black Wing Vacuum Blade AoE", refinementPercent<15, 25>), &C::skywardspineprocdmgnoncrit,
      &C::skywardspineprocdmgexp, &C::skywardspineprocdmgcrit)
        .when([](const C& s) { return s.skywardspinepassive2On; }),
    P(4, computed("Vacuum Blade", refinementPercent<20, 60>), &C::skywardprideprocdmgnoncrit,
      &C::skywardprideprocdmgexp, &C::skywardprideprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "skywardpride"); }),
    P(5, {"Skyward Atlas", Computed, {}, "Physical DMG", refinementPercent<40, 120>},
      &C::skywardatlasprocdmgnoncrit, &C::skywardatlasprocdmgexp, &C::skywardatlasprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "skywardatlas"); }),
    P(6, computed("Everfrost Icicle", refinementPercent<15, 65>), &C::snowtombprocdmgnoncrit,
      &C::snowtombprocdmgexp, &C::snowtombprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "snowtomb"); })
        .gap(5),
    P(7, computed("Everfrost Icicle(Affected by Cryo)", refinementPercent<40, 160>),
      &C::snowtombcryoprocdmgnoncrit, &C::snowtombcryoprocdmgexp, &C::snowtombcryoprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "snowtomb"); }),
    P(8, computed("a huge onrush of tuna", refinementPercent<25, 75>), &C::sealordprocdmgnoncrit,
      &C::sealordprocdmgexp, &C::sealordprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "sealord"); }),
    P(9, {"The Viridescent Hunt", Computed, {}, "DMG", refinementPercent<10, 30>},
      &C::theviridescenthuntprocdmgnoncrit, &C::theviridescenthuntprocdmgexp,
      &C::theviridescenthuntprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "theviridescenthunt"); }),
    P(10, computed("Dragon Spine", refinementPercent<15, 65>), &C::dragonspineprocdmgnoncrit,
      &C::dragonspineprocdmgexp, &C::dragonspineprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "dragonspine"); }),
    P(11, {"Dragon Spine", Computed, {}, "Cryo", refinementPercent<40, 160>},
      &C::dragonspinecryoprocdmgnoncrit, &C::dragonspinecryoprocdmgexp, &C::dragonspinecryoprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "dragonspine"); }),
    P(12, computed("Crescent Pike", refinementPercent<5, 15>), &C::crescentpikeprocdmgnoncrit,
      &C::crescentpikeprocdmgexp, &C::crescentpikeprocdmgcrit)
        .when([](const C& s) { return weaponIs(s, "crescentpike"); }),
};

}  // namespace

// Returns a view over the file-level static array, which lives for the whole program.
std::span<const HitRow> weaponExtraHitRows() {
  return kWeaponRows;
}

}  // namespace vc
