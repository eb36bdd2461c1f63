#pragma once

namespace vc {

// The stretches of one stat pass, in the order buildcalc runs them. Each reads the state and writes
// its own derived values; none is called from outside buildcalc except by tests.
struct CalcState;

// Frame: default weapon on a change of character, the keep-weapon latch, anybuffOn, the early talent
// values and enemydefdebuff.
void runPassFrame(CalcState& s);

void stageEnergyRecharge(CalcState& s);
void stageHP(CalcState& s);
void stageDEF(CalcState& s);
void stageEM(CalcState& s);
void stageATK(CalcState& s);
// CRIT Rate, The Catch's burst CRIT Rate, CRIT DMG, shield strength, healing.
void stageCritShieldHealing(CalcState& s);
// DMG bonus per attack type, the bonus of every hit and the Frostflake Bloom bonus.
void stageAttackTypeBonus(CalcState& s);
// DMG bonus per element with its character, weapon and goblet parts.
void stageElementBonus(CalcState& s);
// Enemy RES after reductions and the RES multipliers.
void stageEnemyResistance(CalcState& s);
// EM bonuses, reaction multipliers and damages, the Aggravate and Spread additions.
void stageReactions(CalcState& s);
// Ganyu's Qilin HP, Raiden's energy restoration, Zhongli's shield and Kokomi's heals.
void stageCharacterValues(CalcState& s);

}  // namespace vc
