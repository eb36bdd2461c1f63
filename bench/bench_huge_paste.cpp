// A pasted record with a 20 MiB value refused: reading it, building the message, and the frames that
// show the red bar. Each should cost about what reading the text costs, nothing that grows with
// drawing it.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

#include "builds/actions.h"
#include "builds/record.h"
#include "page_rig.h"

using namespace vc;

namespace {

const std::string& hugeRecord() {
  static const std::string text = "{\"character\":\"" + std::string(20u << 20, 'A') + "\"}";
  return text;
}

}  // namespace

static void BM_readRecordHugeCharacter(benchmark::State& st) {
  for (auto _ : st) benchmark::DoNotOptimize(readRecord(hugeRecord()));
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * hugeRecord().size()));
}
BENCHMARK(BM_readRecordHugeCharacter)->Unit(benchmark::kMillisecond);

// The whole refusal as the page runs it: the paste, then the frames until the bar has settled.
static void BM_pasteHugeRecordRefused(benchmark::State& st) {
  BenchPageRig rig;
  const PasteContext ctx{rig.state, rig.pageState, rig.ui.snackBars(), {}, ""};
  for (auto _ : st) {
    pastebuild(hugeRecord(), PasteSource::ButtonRow, ctx);
    for (int i = 0; i < 3; ++i) {
      newBenchFrame(rig.ctx, rig.size);
      rig.ui.drawOverlays(rig.state, rig.pageState);
      ImGui::Render();
    }
    st.PauseTiming();
    rig.ui.snackBars().hideCurrent();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_pasteHugeRecordRefused)->Unit(benchmark::kMillisecond)->Iterations(3);
