// One full frame of the main page, built headless at 1600 x 1000: a rebuild frame (stat pass and
// every panel) and a frame drawn only for hover or animation (panels, no stat pass).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "alloc_counter.h"
#include "app/item_hooks.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/main_page.h"
#include "page_rig.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

using Rig = BenchPageRig;

void BM_PageRebuildFrame(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  for (auto _ : st) {
    rig.page->markRebuild();
    rig.frame();
  }
  st.counters["passes"] = static_cast<double>(rig.page->statPassRuns());
}
BENCHMARK(BM_PageRebuildFrame)->Unit(benchmark::kMicrosecond);

void BM_PageRedrawFrame(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  for (int i = 0; i < 5; ++i) rig.frame();  // past the first frames, which allocate what lasts
  const std::uint64_t before = gAllocations.load();
  std::uint64_t frames = 0;
  for (auto _ : st) {
    rig.frame();
    ++frames;
  }
  // Heap allocations per redraw of the unchanged page (target: none).
  st.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_PageRedrawFrame)->Unit(benchmark::kMicrosecond);

// A rebuild frame of the page with a character's every damage tile open (raiden: 10 + 2 + 10 rows,
// the burst tile's titles changing with the Resolve stacks), on a window tall enough to show them.
void BM_PageRebuildFrameAllTilesOpen(benchmark::State& st) {
  Rig rig({1600, 4000});
  ActiveLocalization active(rig.l10n);
  rig.themes.setThemeId(themeIdForCharacter("raiden"));
  rig.page->markRebuild();
  rig.frame();
  // Open the tiles from the last one up, so the ones above keep their places.
  ItemRecorder rec(rig.ctx.context());
  rec.clear();
  rig.frame();
  std::vector<ImVec2> toggles;
  for (const UiItem& i : rec.items()) {
    if (i.label == "###title") toggles.push_back(i.center());
  }
  ImGuiIO& io = ImGui::GetIO();
  for (auto it = toggles.rbegin(); it != toggles.rend(); ++it) {
    io.MousePos = *it;
    io.MouseDown[0] = true;
    rig.frame();
    io.MouseDown[0] = false;
    rig.frame();
  }
  for (int i = 0; i < 40; ++i) rig.frame();  // let the bars settle
  for (auto _ : st) {
    rig.page->markRebuild();
    rig.frame();
  }
  st.counters["tiles"] = static_cast<double>(toggles.size());
}
BENCHMARK(BM_PageRebuildFrameAllTilesOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
