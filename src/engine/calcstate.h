#pragma once
// The calculator state: every input and derived value of one build, default-initialised to the
// default build. Each family of variables is its own struct; CalcState inherits them all so the
// field names stay flat (state.level, state.allatk).
#include <string>

#include "engine/state_frame.h"
#include "engine/state_stats.h"

struct BuildInputs {
  std::string character = "ganyu";
  int level = 80;
  bool operator==(const BuildInputs&) const = default;
};

struct CalcState : BuildInputs, FrameValues, BaseStatValues, AttackValues, CritValues {
  bool operator==(const CalcState&) const = default;
};
