// One stat pass over the default build, and over a build with every switch of the state on.
#include <benchmark/benchmark.h>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"

namespace {

// Every boolean the pass reads, switched on: party buffs, sets, manual adjusts and the selected
// character's own options, so every conditional term is evaluated and counted.
void switchEverythingOn(CalcState& s) {
  static constexpr bool CalcState::*kSwitches[] = {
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
      &CalcState::tsuba2On,
      &CalcState::tenacity2On,
      &CalcState::tenacity4On,
      &CalcState::glow2On,
      &CalcState::husk2On,
      &CalcState::husk4On,
      &CalcState::troupe2On,
      &CalcState::glideddream2On,
      &CalcState::glideddream4On,
      &CalcState::flower2On,
      &CalcState::gladiator2On,
      &CalcState::reminiscenceofshime2On,
      &CalcState::echo2On,
      &CalcState::vermillion2On,
      &CalcState::vermillion4On,
      &CalcState::royal4On,
      &CalcState::pale4On,
      &CalcState::nymph4On,
      &CalcState::bolide2On,
      &CalcState::oceanhued2On,
      &CalcState::maiden2On,
      &CalcState::maiden4On,
      &CalcState::hpbelow50On,
      &CalcState::nilouc6On,
      &CalcState::niloudancingpetalsOn,
  };
  for (bool CalcState::*on : kSwitches) s.*on = true;
  static constexpr bool CalcState::*kSubStats[] = {
      &CalcState::stat1atkpercentOn, &CalcState::stat1hppercentOn, &CalcState::stat1defpercentOn,
      &CalcState::stat1EMOn,         &CalcState::stat1ERpercentOn, &CalcState::stat1CRpercentOn,
      &CalcState::stat1CDpercentOn,  &CalcState::stat1hpOn,        &CalcState::stat1defOn};
  for (bool CalcState::*on : kSubStats) s.*on = true;
}

void BM_BuildcalcDefault(benchmark::State& st) {
  CalcState s;
  buildcalc(s);
  for (auto _ : st) {
    buildcalc(s);
    benchmark::DoNotOptimize(s.allatk);
  }
}
BENCHMARK(BM_BuildcalcDefault);

void BM_BuildcalcEverySwitchOn(benchmark::State& st) {
  CalcState s;
  s.character = "nilou";
  buildcalc(s);
  switchEverythingOn(s);
  buildcalc(s);
  for (auto _ : st) {
    buildcalc(s);
    benchmark::DoNotOptimize(s.allatk);
  }
}
BENCHMARK(BM_BuildcalcEverySwitchOn);

}  // namespace
