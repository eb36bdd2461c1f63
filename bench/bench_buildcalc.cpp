// One stat pass over the default build, over a build with every switch of the state on, and over
// every character's build in turn.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "alloc_counter.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/reset_buffs.h"
#include "engine/tables_game.h"

using namespace vc;

namespace {

// Every boolean the pass reads, switched on: party buffs, sets, manual adjusts and the selected
// character's own options, so every conditional term is evaluated and counted.
void switchEverythingOn(CalcState& s) {
  // The buffs and manual adjusts, then the set flags and the selected character's options.
  for (bool CalcState::*on : buffSwitches()) s.*on = true;
  static constexpr bool CalcState::*kSwitches[] = {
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
  const std::uint64_t before = gAllocations.load();
  for (auto _ : st) {
    buildcalc(s);
    benchmark::DoNotOptimize(s.allatk);
  }
  // Heap allocations per pass (target: none).
  st.counters["allocs"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_BuildcalcDefault);

void BM_BuildcalcEverySwitchOn(benchmark::State& st) {
  CalcState s;
  s.character = "nilou";
  buildcalc(s);
  switchEverythingOn(s);
  buildcalc(s);
  const std::uint64_t before = gAllocations.load();
  for (auto _ : st) {
    buildcalc(s);
    benchmark::DoNotOptimize(s.allatk);
  }
  st.counters["allocs"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_BuildcalcEverySwitchOn);

// One pass each over the builds of every character in turn, with its default weapon: the keys and
// branches change from one pass to the next, as they do when a user flips between builds.
void BM_BuildcalcAcrossCharacters(benchmark::State& st) {
  std::vector<CalcState> builds;
  for (const CharacterInfo& c : characterinfo()) {
    CalcState& s = builds.emplace_back();
    s.character = std::string(c.key);
    buildcalc(s);
  }
  std::size_t i = 0;
  const std::uint64_t before = gAllocations.load();
  for (auto _ : st) {
    CalcState& s = builds[i];
    buildcalc(s);
    benchmark::DoNotOptimize(s.allatk);
    i = i + 1 == builds.size() ? 0 : i + 1;
  }
  st.counters["allocs"] =
      static_cast<double>(gAllocations.load() - before) / static_cast<double>(st.iterations());
}
BENCHMARK(BM_BuildcalcAcrossCharacters);

}  // namespace
