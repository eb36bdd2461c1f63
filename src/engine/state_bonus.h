#pragma once

namespace vc {

// Damage bonuses in percentage points (15 means +15 %): per attack type, for every hit, for the
// amos "Frostflake Bloom" hit, and per element with the parts the stat panel shows.

// Bonus by attack type; the damage formula picks one by the hit's attack type and always adds
// allDMGpercent.
struct AttackTypeBonusValues {
  double allnormalatkDMGpercent = 0.0;
  double allchargedatkDMGpercent = 0.0;
  double allplungeatkDMGpercent = 0.0;
  double allelementalskillDMGpercent = 0.0;
  double allelementalburstDMGpercent = 0.0;
  double allDMGpercent = 0.0;
  // Extra bonus of the "Frostflake Bloom" hit: the bloom counts more flight-time stacks than the arrow.
  double amosfrostflakebloomDMGpercent = 0.0;
  bool operator==(const AttackTypeBonusValues&) const = default;
};

// Bonus by element. Per element: the character's ascension bonus at its level, the goblet main value
// at the goblet's rarity and level (whatever main stat it has), what the goblet adds when its main
// stat is this element, and the total. The weapon's secondary-stat values of Physical to Geo belong
// to the weapon catalogue; Dendro has no weapon curve and is declared here.
struct ElementBonusValues {
  double clevelPhysicalDMGpercent = 0.0;
  double clevelPyroDMGpercent = 0.0;
  double clevelHydroDMGpercent = 0.0;
  double clevelCryoDMGpercent = 0.0;
  double clevelElectroDMGpercent = 0.0;
  double clevelAnemoDMGpercent = 0.0;
  double clevelGeoDMGpercent = 0.0;
  double clevelDendroDMGpercent = 0.0;

  double weaponDendroDMGpercent = 0.0;

  double stat4mainPhysicalDMGpercent = 0.0;
  double stat4mainPyroDMGpercent = 0.0;
  double stat4mainHydroDMGpercent = 0.0;
  double stat4mainCryoDMGpercent = 0.0;
  double stat4mainElectroDMGpercent = 0.0;
  double stat4mainAnemoDMGpercent = 0.0;
  double stat4mainGeoDMGpercent = 0.0;
  double stat4mainDendroDMGpercent = 0.0;

  double stat4PhysicalDMGpercentfrommain = 0.0;
  double stat4PyroDMGpercentfrommain = 0.0;
  double stat4HydroDMGpercentfrommain = 0.0;
  double stat4CryoDMGpercentfrommain = 0.0;
  double stat4ElectroDMGpercentfrommain = 0.0;
  double stat4AnemoDMGpercentfrommain = 0.0;
  double stat4GeoDMGpercentfrommain = 0.0;
  double stat4DendroDMGpercentfrommain = 0.0;

  double allPhysicalDMGpercent = 0.0;
  double allPyroDMGpercent = 0.0;
  double allHydroDMGpercent = 0.0;
  double allCryoDMGpercent = 0.0;
  double allElectroDMGpercent = 0.0;
  double allAnemoDMGpercent = 0.0;
  double allGeoDMGpercent = 0.0;
  double allDendroDMGpercent = 0.0;
  bool operator==(const ElementBonusValues&) const = default;
};

}  // namespace vc
