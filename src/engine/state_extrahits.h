#pragma once

namespace vc {

// Damage of the weapons' extra hits (Physical, scaled by ATK), pre-computed by the last stage of the
// stat pass: non-crit, expected and crit per hit. The weapon-bound ones are written only while their
// weapon is selected and otherwise keep their last values.
struct WeaponExtraHitValues {
  double skywardharpprocdmgnoncrit = 0.0;
  double skywardharpprocdmgexp = 0.0;
  double skywardharpprocdmgcrit = 0.0;
  double skywardprideprocdmgnoncrit = 0.0;
  double skywardprideprocdmgexp = 0.0;
  double skywardprideprocdmgcrit = 0.0;
  double skywardatlasprocdmgnoncrit = 0.0;
  double skywardatlasprocdmgexp = 0.0;
  double skywardatlasprocdmgcrit = 0.0;
  double sealordprocdmgnoncrit = 0.0;
  double sealordprocdmgexp = 0.0;
  double sealordprocdmgcrit = 0.0;
  double theviridescenthuntprocdmgnoncrit = 0.0;
  double theviridescenthuntprocdmgexp = 0.0;
  double theviridescenthuntprocdmgcrit = 0.0;
  double crescentpikeprocdmgnoncrit = 0.0;
  double crescentpikeprocdmgexp = 0.0;
  double crescentpikeprocdmgcrit = 0.0;
  double dragonspineprocdmgnoncrit = 0.0;
  double dragonspineprocdmgexp = 0.0;
  double dragonspineprocdmgcrit = 0.0;
  double dragonspinecryoprocdmgnoncrit = 0.0;
  double dragonspinecryoprocdmgexp = 0.0;
  double dragonspinecryoprocdmgcrit = 0.0;
  double snowtombprocdmgnoncrit = 0.0;
  double snowtombprocdmgexp = 0.0;
  double snowtombprocdmgcrit = 0.0;
  double snowtombcryoprocdmgnoncrit = 0.0;
  double snowtombcryoprocdmgexp = 0.0;
  double snowtombcryoprocdmgcrit = 0.0;
  double skywardbladeprocdmgnoncrit = 0.0;
  double skywardbladeprocdmgexp = 0.0;
  double skywardbladeprocdmgcrit = 0.0;
  double skywardspineprocdmgnoncrit = 0.0;
  double skywardspineprocdmgexp = 0.0;
  double skywardspineprocdmgcrit = 0.0;
  bool operator==(const WeaponExtraHitValues&) const = default;
};

}  // namespace vc
