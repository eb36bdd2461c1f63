#include "engine/buildcalc.h"

#include "engine/calcstate.h"
#include "engine/stage_talents.h"
#include "engine/stat_stages.h"
#include "engine/weapon_extra_hits.h"

namespace vc {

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
  stageAttackTypeBonus(s);    // 7
  stageElementBonus(s);       // 8
  stageEnemyResistance(s);    // 9
  stageTalentMultipliers(s);  // 10
  stageReactions(s);          // 11
  stageCharacterValues(s);    // 12
  weaponextrahits(s);         // 13
}

}  // namespace vc
