#pragma once
// The calculator state: every input and derived value of one build, default-initialised to the
// default build. Each family of variables is its own struct; CalcState inherits them all so the
// field names stay flat (state.level, state.allatk).
#include "engine/state_bonus.h"
#include "engine/state_charvalues.h"
#include "engine/state_enemy.h"
#include "engine/state_extrahits.h"
#include "engine/state_frame.h"
#include "engine/state_inputs.h"
#include "engine/state_options.h"
#include "engine/state_reactions.h"
#include "engine/state_stats.h"
#include "engine/state_switches.h"
#include "engine/state_talents.h"
#include "engine/state_weapon.h"

namespace vc {

struct CalcState : BuildInputs,
                   OptionInputs,
                   SwitchInputs,
                   FrameValues,
                   BaseStatValues,
                   AttackValues,
                   CritValues,
                   AttackTypeBonusValues,
                   ElementBonusValues,
                   EnemyResValues,
                   TalentMultipliers,
                   ReactionValues,
                   CharacterSpecialValues,
                   WeaponValues,
                   WeaponExtraHitValues {
  bool operator==(const CalcState&) const = default;
};

}  // namespace vc
