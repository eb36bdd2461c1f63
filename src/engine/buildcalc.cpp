#include "engine/buildcalc.h"

#include "engine/calcstate.h"
#include "engine/pass_keys.h"
#include "engine/stage_talents.h"
#include "engine/stat_stages.h"
#include "engine/weapon_extra_hits.h"

namespace vc {

void buildcalc(CalcState& s) {
  // The keys are resolved once, after the frame has installed a default weapon.
  const PassKeys k = runPassFrame(s);

  // The order matters: ER before ATK (ER-to-ATK passives), HP before EM and ATK, DEF before ATK,
  // EM before ATK and reactions; ATK, crit and bonuses before the weapon extra hits.
  stageEnergyRecharge(s, k);     // 1
  stageHP(s, k);                 // 2
  stageDEF(s, k);                // 3
  stageEM(s, k);                 // 4
  stageATK(s, k);                // 5
  stageCritShieldHealing(s, k);  // 6
  stageAttackTypeBonus(s, k);    // 7
  stageElementBonus(s, k);       // 8
  stageEnemyResistance(s, k);    // 9
  stageTalentMultipliers(s, k);  // 10
  stageReactions(s, k);          // 11
  stageCharacterValues(s, k);    // 12
  weaponextrahits(s, k);         // 13
}

// A stage run on its own takes the keys of the state as it stands.
void stageEnergyRecharge(CalcState& s) {
  stageEnergyRecharge(s, resolvePassKeys(s));
}
void stageHP(CalcState& s) {
  stageHP(s, resolvePassKeys(s));
}
void stageDEF(CalcState& s) {
  stageDEF(s, resolvePassKeys(s));
}
void stageEM(CalcState& s) {
  stageEM(s, resolvePassKeys(s));
}
void stageATK(CalcState& s) {
  stageATK(s, resolvePassKeys(s));
}
void stageCritShieldHealing(CalcState& s) {
  stageCritShieldHealing(s, resolvePassKeys(s));
}
void stageAttackTypeBonus(CalcState& s) {
  stageAttackTypeBonus(s, resolvePassKeys(s));
}
void stageElementBonus(CalcState& s) {
  stageElementBonus(s, resolvePassKeys(s));
}
void stageEnemyResistance(CalcState& s) {
  stageEnemyResistance(s, resolvePassKeys(s));
}
void stageTalentMultipliers(CalcState& s) {
  stageTalentMultipliers(s, resolvePassKeys(s));
}
void stageReactions(CalcState& s) {
  stageReactions(s, resolvePassKeys(s));
}
void stageCharacterValues(CalcState& s) {
  stageCharacterValues(s, resolvePassKeys(s));
}
void weaponextrahits(CalcState& s) {
  weaponextrahits(s, resolvePassKeys(s));
}

}  // namespace vc
