#pragma once

namespace vc {

// The stretches of one stat pass, in the order buildcalc runs them. Each reads the state and writes
// its own derived values; none is called from outside buildcalc except by tests.
//
// Each stage takes the keys buildcalc resolved for the pass. The one-argument forms, for tests that
// run a stage on its own, resolve them from the state as it stands.
struct CalcState;
struct PassKeys;

// Frame: default weapon on a change of character, the keep-weapon latch, anybuffOn, the early talent
// values and enemydefdebuff. Returns the keys of the pass, resolved once the default weapon is in.
PassKeys runPassFrame(CalcState& s);

void stageEnergyRecharge(CalcState& s, const PassKeys& k);
void stageHP(CalcState& s, const PassKeys& k);
void stageDEF(CalcState& s, const PassKeys& k);
void stageEM(CalcState& s, const PassKeys& k);
void stageATK(CalcState& s, const PassKeys& k);
// CRIT Rate, The Catch's burst CRIT Rate, CRIT DMG, shield strength, healing.
void stageCritShieldHealing(CalcState& s, const PassKeys& k);
// DMG bonus per attack type, the bonus of every hit and the Frostflake Bloom bonus.
void stageAttackTypeBonus(CalcState& s, const PassKeys& k);
// DMG bonus per element with its character, weapon and goblet parts.
void stageElementBonus(CalcState& s, const PassKeys& k);
// Enemy RES after reductions and the RES multipliers.
void stageEnemyResistance(CalcState& s, const PassKeys& k);
// EM bonuses, reaction multipliers and damages, the Aggravate and Spread additions.
void stageReactions(CalcState& s, const PassKeys& k);
// Ganyu's Qilin HP, Raiden's energy restoration, Zhongli's shield and Kokomi's heals.
void stageCharacterValues(CalcState& s, const PassKeys& k);

void stageEnergyRecharge(CalcState& s);
void stageHP(CalcState& s);
void stageDEF(CalcState& s);
void stageEM(CalcState& s);
void stageATK(CalcState& s);
void stageCritShieldHealing(CalcState& s);
void stageAttackTypeBonus(CalcState& s);
void stageElementBonus(CalcState& s);
void stageEnemyResistance(CalcState& s);
void stageReactions(CalcState& s);
void stageCharacterValues(CalcState& s);

}  // namespace vc
