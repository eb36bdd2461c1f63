// The four stat panel models (legend items and segments of every block) for a build with every
// source the panels list switched on. The page rebuild frame that draws them is in
// bench_mainpage.cpp.
#include <benchmark/benchmark.h>

#include "../tests/support/stat_panel_builds.h"
#include "damage/stat_panels.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

namespace {

CalcState everySourceOn() {
  CalcState s;
  switchEverySourceOn(s);
  everyStackAtMax(s);
  buildcalc(s);
  return s;
}

void BM_StatPanelModels(benchmark::State& st) {
  const CalcState s = everySourceOn();
  std::size_t items = 0;
  for (auto _ : st) {
    StatPanel panels[] = {basicPanel(s, 10), critPanel(s, 10), damageplusPanel(s, 10), reactionPanel(s, 10)};
    benchmark::DoNotOptimize(panels);
    items = 0;
    for (const StatPanel& p : panels) {
      for (const PanelSection& sec : p.sections) items += sec.block ? sec.block->items.size() : 0;
    }
  }
  st.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_StatPanelModels)->Unit(benchmark::kMicrosecond);

}  // namespace
