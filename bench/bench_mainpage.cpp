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
#include "mainpage/action_column.h"
#include "mainpage/main_page.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "mainpage/panels.h"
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
  // Heap allocations per redraw of the unchanged page (target: none).
  countAllocationsPerFrame(st, [&] { rig.frame(); });
  // What the frame hands to the renderer.
  const ImDrawData* drawn = ImGui::GetDrawData();
  st.counters["vertices"] = drawn->TotalVtxCount;
  st.counters["indices"] = drawn->TotalIdxCount;
  st.counters["lists"] = drawn->CmdListsCount;
}
BENCHMARK(BM_PageRedrawFrame)->Unit(benchmark::kMicrosecond);

// What most redraws are for: the mouse moving over the page (here over the stat panels, between two
// points a few pixels apart), so the column under it draws its hover afresh.
void BM_PageRedrawFrameMouseMoving(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  bool other = false;
  countAllocationsPerFrame(st, [&] {
    ImGui::GetIO().MousePos = other ? ImVec2(880, 300) : ImVec2(884, 304);
    other = !other;
    rig.frame();
  });
}
BENCHMARK(BM_PageRedrawFrameMouseMoving)->Unit(benchmark::kMicrosecond);

// One area of the page redrawn alone in a column 400 wide, after the page's stat pass: where the
// redraw's time and heap allocations go, area by area (the allocations are per redraw; target none).
struct PageArea {
  const char* name;
  void (*draw)(PageContext&, CalcState&, PageState&);
};
const PageArea kPageAreas[] = {
    {"character inputs", drawCharacterInputs},
    {"equipment", drawEquipment},
    {"stat panels",
     [](PageContext& c, CalcState& s, PageState& p) {
       drawBasicPanel(c, s, p);
       drawCritPanel(c, s, p);
       drawDamageplusPanel(c, s, p);
       drawReactionPanel(c, s, p);
     }},
    {"enemy", drawEnemyPanels},
    {"options", drawOptionsPanel},
    {"damage column", drawDamageColumn},
    {"action column",
     [](PageContext& c, CalcState& s, PageState& p) {
       drawActionColumn(
           c, s, p, [] {}, "credit line");
     }},
    // What every area's figure includes: the frame itself and an empty window.
    {"frame alone", [](PageContext&, CalcState&, PageState&) {}},
};

void BM_PageAreaRedraw(benchmark::State& st) {
  const PageArea& area = kPageAreas[st.range(0)];
  Rig rig;
  ActiveLocalization active(rig.l10n);
  PageActions hooks;
  const std::function<void()> noRebuild = [] {};
  const Theme theme = themeForId(0);
  PanelCaches caches;  // the page's own in the app
  auto frame = [&] {
    rig.frame([&] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({400, rig.size.y});
      ImGui::Begin("area", nullptr, ImGuiWindowFlags_NoDecoration);
      // The rig's page ran the stat pass; the pass number stays, as on a redraw of the page.
      PageContext ctx(rig.ui, rig.pageState, hooks, {theme.scheme.primary, theme.scheme.secondary}, 1600,
                      1000, noRebuild, 1);
      ctx.panelCaches = &caches;
      area.draw(ctx, rig.state, rig.pageState);
      ImGui::End();
    });
  };
  countAllocationsPerFrame(st, frame);
  st.SetLabel(area.name);
}
BENCHMARK(BM_PageAreaRedraw)
    ->DenseRange(0, static_cast<int>(std::size(kPageAreas)) - 1)
    ->Unit(benchmark::kMicrosecond);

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
