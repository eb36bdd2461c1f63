// The four stat panel models (legend items and segments of every block) for a build with every
// source the panels list switched on, and the third and fourth columns' own panels (the four stat
// panels, the damage column) drawn on redraw frames, with their heap allocations. The whole page's
// frames are in bench_mainpage.cpp.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "../tests/support/stat_panel_builds.h"
#include "alloc_counter.h"
#include "damage/stat_panels.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
#include "mainpage/panels.h"
#include "page_rig.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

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

// One column of panels in a window of the page's column width, drawn after one stat pass: every
// frame but the first is a redraw (same pass, same texts). A window as tall as the page's shows the
// column's top; a tall one shows all of it.
const ImVec2 kPageColumn{460, 1000}, kTallColumn{460, 6000};

struct ColumnRig {
  using DrawFn = void (*)(PageContext&, CalcState&, PageState&);
  ColumnRig(CalcState s, ImVec2 size, std::initializer_list<DrawFn> panels)
      : size(size), l10n(prefs), state(std::move(s)), draws(panels) {
    l10n.start("en_US.UTF-8");
    loadBenchFonts(ctx);
  }
  void frame() {
    drawBenchFrame({ctx, ui, &state, &page}, size, [this] {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize(size);
      ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
      PageContext pc(ui, page, actions, {}, size.x, size.y, {}, pass);
      pc.panelCaches = &caches;
      for (DrawFn draw : draws) draw(pc, state, page);
      ImGui::End();
    });
    ui.takeAnimationRequest();
  }
  ImVec2 size;
  MemoryPreferences prefs;
  Localization l10n;
  UiContext ctx;
  Ui ui;
  CalcState state;
  PageState page;
  PageActions actions;
  PanelCaches caches;  // the page's own in the app
  long pass = 1;       // the page's stat-pass count
  std::vector<DrawFn> draws;
};

void runRedraws(benchmark::State& st, ColumnRig& rig) {
  ActiveLocalization active(rig.l10n);
  countAllocationsPerFrame(st, [&rig] { rig.frame(); });
}

CalcState defaultBuild() {
  CalcState s;
  buildcalc(s);
  return s;
}

const std::initializer_list<ColumnRig::DrawFn> kStatPanels = {drawBasicPanel, drawCritPanel,
                                                              drawDamageplusPanel, drawReactionPanel};

void BM_StatPanelsRedraw(benchmark::State& st) {
  ColumnRig rig(defaultBuild(), kPageColumn, kStatPanels);
  runRedraws(st, rig);
}
BENCHMARK(BM_StatPanelsRedraw)->Unit(benchmark::kMicrosecond);

void BM_StatPanelsRedrawAllInView(benchmark::State& st) {
  ColumnRig rig(defaultBuild(), kTallColumn, kStatPanels);
  runRedraws(st, rig);
}
BENCHMARK(BM_StatPanelsRedrawAllInView)->Unit(benchmark::kMicrosecond);

void BM_StatPanelsRedrawEverySourceOnAllInView(benchmark::State& st) {
  ColumnRig rig(everySourceOn(), kTallColumn, kStatPanels);
  runRedraws(st, rig);
}
BENCHMARK(BM_StatPanelsRedrawEverySourceOnAllInView)->Unit(benchmark::kMicrosecond);

void BM_DamageColumnRedraw(benchmark::State& st) {
  ColumnRig rig(defaultBuild(), kPageColumn, {drawDamageColumn});
  runRedraws(st, rig);
}
BENCHMARK(BM_DamageColumnRedraw)->Unit(benchmark::kMicrosecond);

void BM_DamageColumnRedrawAllInView(benchmark::State& st) {
  ColumnRig rig(defaultBuild(), kTallColumn, {drawDamageColumn});
  runRedraws(st, rig);
}
BENCHMARK(BM_DamageColumnRedrawAllInView)->Unit(benchmark::kMicrosecond);

// Every character's column in turn, a build and a redraw each: the most any redraw allocated
// (after one round that allocates what lasts).
void BM_DamageColumnRedrawEveryCharacter(benchmark::State& st) {
  ColumnRig rig(defaultBuild(), kTallColumn, {drawDamageColumn});
  ActiveLocalization active(rig.l10n);
  std::uint64_t most = 0;
  auto round = [&] {
    most = 0;
    for (const CharacterInfo& c : characterinfo()) {
      rig.state.character = std::string(c.key);
      buildcalc(rig.state);
      ++rig.pass;
      rig.frame();  // builds
      const std::uint64_t before = gAllocations.load();
      rig.frame();
      most = std::max(most, gAllocations.load() - before);
    }
  };
  round();
  for (auto _ : st) round();
  st.counters["most allocs"] = static_cast<double>(most);
}
BENCHMARK(BM_DamageColumnRedrawEveryCharacter)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
