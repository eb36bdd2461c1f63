#pragma once
// "Reset Buffs": turns off every party buff and every manual adjust in one step.
#include <span>

namespace vc {

struct CalcState;

// The switches that "Reset Buffs" turns off: the party switches, then the manual adjusts.
std::span<bool CalcState::*const> buffSwitches();

// How many of those switches are on; read on every stat pass, so without a loop.
int buffSwitchesOn(const CalcState& s);

// Sets the party switches and the manual-adjust switches off. Values behind the switches (typed
// adjusts, party-member stats), set flags other than the teammate's Deepwood 4-piece, stacks and
// character options keep what they hold, so turning a switch on again brings its value back.
void resetBuffs(CalcState& s);

}  // namespace vc
