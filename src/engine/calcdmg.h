#pragma once
// The damage of one hit in one crit mode, from the state that the last stat pass left. Reads the
// state, writes nothing, keeps nothing between calls.
#include "engine/hit.h"
#include "engine/resistance.h"  // enemyresvtores: the one RES-to-multiplier rule

namespace vc {

struct CalcState;

double calcDMG(const CalcState& s, const HitList& hits, const BonusList& bonuses, Element element,
               AttackType attackType, CritMode mode, const DamageOptions& options = {});

}  // namespace vc
