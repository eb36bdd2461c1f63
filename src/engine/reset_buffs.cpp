/*
 * Keeps a single list of member pointers to the bool switches that "Reset Buffs" clears, and uses
 * it three ways. buffSwitches hands it out as a span, buffSwitchesOn counts how many are set, and
 * resetBuffs writes false through each. Because all three read the same array, a switch added to
 * the list is counted and cleared with no further change. The static_assert must be updated with
 * it.
 */
#include "engine/reset_buffs.h"

#include <cstddef>
#include <iterator>
#include <utility>

#include "engine/calcstate.h"

namespace vc {

namespace {

// Every switch that "Reset Buffs" turns off: the party switches, then the manual adjusts.
constexpr bool CalcState::*kBuffSwitches[] = {
    // Party switches.
    &CalcState::vsetOn,
    &CalcState::pyro2On,
    &CalcState::hydro2On,
    &CalcState::cryo2On,
    &CalcState::geo2On,
    &CalcState::dendro2On,
    &CalcState::dendro2p1On,
    &CalcState::dendro2p2On,
    &CalcState::zhonglieOn,
    &CalcState::dragonslayerOn,
    &CalcState::bennetqOn,
    &CalcState::bennetc1On,
    &CalcState::kujoeOn,
    &CalcState::kujouc6On,
    &CalcState::kazuhatOn,
    &CalcState::superconductOn,
    &CalcState::tena4pOn,
    &CalcState::nob4pOn,
    &CalcState::raideneOn,
    &CalcState::goroue1On,
    &CalcState::goroue3On,
    &CalcState::goroutalentOn,
    &CalcState::gorouc6On,
    &CalcState::shenheepressOn,
    &CalcState::shenheeholdOn,
    &CalcState::shenheqOn,
    &CalcState::yunjinqOn,
    &CalcState::yunjinc2On,
    &CalcState::monaqOn,
    &CalcState::faruzanqOn,
    &CalcState::faruzantalentOn,
    &CalcState::faruzanc6On,
    &CalcState::mikasOn,
    &CalcState::mikac6On,
    &CalcState::elegyfortheendbuffOn,
    &CalcState::freedomswornbuffOn,
    &CalcState::nahidaconstellation2On1,
    &CalcState::nahidaconstellation2On2,
    &CalcState::allthingsareoftheearthOn,
    &CalcState::deepwood4On,
    // Manual adjusts.
    &CalcState::manualatkOn,
    &CalcState::manualbasicatkOn,
    &CalcState::manualatkpercentOn,
    &CalcState::manualhppercentOn,
    &CalcState::manualdefpercentOn,
    &CalcState::manualERpercentOn,
    &CalcState::manualCRpercentOn,
    &CalcState::manualCDpercentOn,
    &CalcState::manualEMOn,
    &CalcState::manualDMGpercentOn,
    &CalcState::manualresdebuffOn,
};
// Pins the list at 40 party switches plus 11 manual adjusts, so an entry added or dropped without
// updating this count fails to compile.
static_assert(std::size(kBuffSwitches) == 40 + 11);

}  // namespace

std::span<bool CalcState::*const> buffSwitches() {
  return kBuffSwitches;
}

int buffSwitchesOn(const CalcState& s) {
  // The index sequence expands into one fold over every entry at compile time. Each switch adds 0
  // or 1 to a sum that starts at 0, so all off gives 0 and all on gives 51.
  return [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (0 + ... + static_cast<int>(s.*kBuffSwitches[I]));
  }
  (std::make_index_sequence<std::size(kBuffSwitches)>{});
}

void resetBuffs(CalcState& s) {
  // Writes only the switches themselves, in list order. The values they gate are not touched.
  for (const auto sw : kBuffSwitches) s.*sw = false;
}

}  // namespace vc
