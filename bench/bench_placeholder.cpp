/*
 * Measures the cost of constructing a default CalcState, kept from being optimized away.
 */
#include <benchmark/benchmark.h>

#include "engine/calcstate.h"

using namespace vc;

static void BM_DefaultState(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(CalcState{});
}
BENCHMARK(BM_DefaultState);
