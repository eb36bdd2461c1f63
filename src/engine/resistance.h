#pragma once

namespace vc {

// How the enemy's resistance and DEF reduction enter the damage of a hit. One rule each, shared by
// the stat pass, the damage formula and the panel analysis.
struct CalcState;

// The damage multiplier of an enemy resistance in integer percent: below 0 the enemy takes half the
// negative resistance as extra damage, 0 to 75 is linear, 76 to 799 hyperbolic, and 800 or more
// (immune) takes nothing. 75 gives 0.25, 76 gives 1 / 4.04.
// Inline: the stat pass prices eight resistances on every pass.
inline double enemyresvtores(int res) {
  if (res < 0) return 1.0 - (res / 2.0) / 100.0;
  if (res <= 75) return 1.0 - res / 100.0;
  if (res < 800) return 1.0 / ((4 * res) / 100.0 + 1.0);
  return 0.0;
}

// The DEF reduction, in percent, that enters a DEF multiplier: enemydefdebuff bounded to 0..100.
// Party sources can add up to more than 100, which would make the multiplier's denominator shrink
// below the character's own term and then go to zero or negative; the stored total stays as it is
// for display.
double clampedDefReduction(const CalcState& s);

}  // namespace vc
