#pragma once

namespace vc {

// How the enemy's resistance and DEF reduction enter the damage of a hit. One rule each, shared by
// the stat pass, the damage formula and the panel analysis.
struct CalcState;

// The damage multiplier of an enemy resistance in integer percent: below 0 the enemy takes half the
// negative resistance as extra damage, 0 to 75 is linear, 76 to 799 hyperbolic, and 800 or more
// (immune) takes nothing. 75 gives 0.25, 76 gives 1 / 4.04.
double enemyresvtores(int res);

// The DEF reduction, in percent, that enters a DEF multiplier: enemydefdebuff bounded to 0..100.
// Party sources can add up to more than 100, which would make the multiplier's denominator shrink
// below the character's own term and then go to zero or negative; the stored total stays as it is
// for display.
double clampedDefReduction(const CalcState& s);

}  // namespace vc
