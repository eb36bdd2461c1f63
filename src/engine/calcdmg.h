#pragma once
// The damage of one hit in one crit mode, from the state that the last stat pass left. Reads the
// state, writes nothing, keeps nothing between calls.
#include <optional>
#include <span>

#include "engine/hit.h"
#include "engine/resistance.h"  // enemyresvtores: the one RES-to-multiplier rule

namespace vc {

struct CalcState;

// Any contiguous list of parts and bonuses will do (a HitList, or an array on the stack where the stat
// pass must not allocate).
double calcDMG(const CalcState& s, std::span<const HitPart> hits,
               std::span<const std::optional<double>> bonuses, Element element, AttackType attackType,
               CritMode mode, const DamageOptions& options = {});

// The same hit in all three crit modes at once, each equal to calcDMG's answer for that mode: the
// terms no crit mode changes are worked out once.
struct CritModeDamage {
  double noncrit;
  double exp;
  double crit;
};
CritModeDamage calcDMGEveryMode(const CalcState& s, std::span<const HitPart> hits,
                                std::span<const std::optional<double>> bonuses, Element element,
                                AttackType attackType, const DamageOptions& options = {});

}  // namespace vc
