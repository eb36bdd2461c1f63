#include "engine/buildcalc.h"

#include "damage/weapon_extra_hits.h"
#include "engine/calcstate.h"
#include "engine/stat_stages.h"

void buildcalc(CalcState& s) {
  runPassFrame(s);

  // The order matters: ER before ATK (ER-to-ATK passives), HP before EM and ATK, DEF before ATK,
  // EM before ATK and reactions; ATK, crit and bonuses before the weapon extra hits.
  stageEnergyRecharge(s);     // 1
  stageHP(s);                 // 2
  stageDEF(s);                // 3
  stageEM(s);                 // 4
  stageATK(s);                // 5
  stageCritShieldHealing(s);  // 6
  // 7  damage bonus by attack type
  // 8  damage bonus by element
  // 9  enemy resistance and its multipliers
  // 10 talent multipliers of the selected character
  // 11 reactions
  // 12 character special values
  weaponextrahits(s);         // 13
}
