#pragma once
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
