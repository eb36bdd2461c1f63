// The sub-stat editor open over the page while its slider moves: every position the slider reports
// writes the value and rebuilds the page (stat pass and every panel), and the dialog is drawn over it.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "engine/calcstate.h"
#include "gear/substat_editor.h"
#include "gear/substat_rows.h"
#include "mainpage/main_page.h"
#include "page_rig.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

namespace vc {
namespace {

// The page with the goblet's sub-stat editor open over it.
struct Rig : BenchPageRig {
  Rig() {
    ui.dialogs().push<SubstatEditor>(4);
    for (int i = 0; i < 3; ++i) frame();
  }
};

void BM_SubstatSliderFrame(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  const double kMax = substatRows()[4].max;  // Critical Damage
  double x = 0;
  for (auto _ : st) {
    // What the slider's handler does with one reported position, then the frame it causes.
    x = x + 0.37 > kMax ? 0 : x + 0.37;
    slideSubstat(rig.state, 4, 4, x);
    rig.pageState._setLabel("user1");  // the page sees the request and runs its stat pass
    rig.frame();
  }
  st.counters["passes"] = static_cast<double>(rig.page->statPassRuns());
}
BENCHMARK(BM_SubstatSliderFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
