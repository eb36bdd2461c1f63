// Cost of the talent lookups and of the talent-multiplier stage, both run on every stat pass.
#include <benchmark/benchmark.h>

#include "engine/calcstate.h"
#include "engine/stage_talents.h"
#include "engine/talent_tables.h"

using namespace vc;

namespace {

void BM_TalentLookupByTable(benchmark::State& state) {
  int level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(tartagliatalentlvtoratio.at("Riptide Blast DMG", level));
    level = level % 15 + 1;
  }
}
BENCHMARK(BM_TalentLookupByTable);

void BM_TalentLookupByName(benchmark::State& state) {
  int level = 1;
  for (auto _ : state) {
    benchmark::DoNotOptimize(talentratio("baizhutalentlvtoratio", "Seamless Shield Healing Fix", level));
    level = level % 15 + 1;
  }
}
BENCHMARK(BM_TalentLookupByName);

// The stage for a character early and one late in the dispatch order, with the most rows.
void BM_StageTalentMultipliers(benchmark::State& state, const char* character) {
  CalcState s;
  s.character = character;
  for (auto _ : state) {
    stageTalentMultipliers(s);
    benchmark::DoNotOptimize(s.normalatk1hitratio);
  }
}
BENCHMARK_CAPTURE(BM_StageTalentMultipliers, ganyu, "ganyu");
BENCHMARK_CAPTURE(BM_StageTalentMultipliers, raiden, "raiden");
BENCHMARK_CAPTURE(BM_StageTalentMultipliers, tartaglia, "tartaglia");
BENCHMARK_CAPTURE(BM_StageTalentMultipliers, yae, "yae");
BENCHMARK_CAPTURE(BM_StageTalentMultipliers, baizhu, "baizhu");

}  // namespace
