#pragma once
// The damage of one hit in one crit mode, from the state that the last stat pass left. Reads the
// state, writes nothing, keeps nothing between calls.
#include "damage/hit.h"
#include "engine/resistance.h"  // enemyresvtores: the one RES-to-multiplier rule

struct CalcState;

double calcDMG(const CalcState& s, const HitList& hits, const BonusList& bonuses, Element element,
               AttackType attackType, CritMode mode, const DamageOptions& options = {});
