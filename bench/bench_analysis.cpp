// The Panel Analysis dialog for "alhaitham" (the block with the most damage-formula calls): one frame
// of the dialog built headless at 1600 x 1000, and its gains alone. The dialog computes every row
// afresh on each frame it is drawn, so a frame must stay well inside a 60 Hz budget.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "analysis/analysis_blocks.h"
#include "analysis/analysis_dialog.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "page_rig.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

struct Rig {
  explicit Rig(const char* character) : l10n(prefs) {
    l10n.start("en_US.UTF-8");
    loadBenchFonts(ctx);
    state.character = character;
    buildcalc(state);
    _showSimpleDialogC(ui.dialogs());
    for (int i = 0; i < 3; ++i) frame();
  }
  void frame() {
    drawBenchFrame({ctx, ui, &state, &page}, {1600, 1000}, [] {});
    page.takeRebuildRequest();
    ui.takeAnimationRequest();
  }
  MemoryPreferences prefs;
  Localization l10n;
  UiContext ctx;
  Ui ui;
  CalcState state;
  PageState page;
};

void BM_AnalysisDialogFrame(benchmark::State& st) {
  Rig rig("alhaitham");
  ActiveLocalization active(rig.l10n);
  for (auto _ : st) rig.frame();
  if (rig.ui.dialogs().size() != 1) st.SkipWithError("the dialog closed");
}
BENCHMARK(BM_AnalysisDialogFrame)->Unit(benchmark::kMicrosecond);

void BM_AnalysisGains(benchmark::State& st) {
  CalcState s;
  s.character = "alhaitham";
  buildcalc(s);
  const AnalysisBlockDef& block = *blocksFor(s.character).at(0);
  for (auto _ : st) benchmark::DoNotOptimize(blockRows(s, block));
}
BENCHMARK(BM_AnalysisGains)->Unit(benchmark::kMicrosecond);

}  // namespace
