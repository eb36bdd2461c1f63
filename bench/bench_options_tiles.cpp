// The Options panel with every tile open (weapon "khaj", both set slots "witch"): one rebuild frame
// of the whole page at 1600 x 1000, a redraw frame of the unchanged page (no stat pass) with its heap
// allocations, and the panel alone in a frame: built afresh, and redrawn from what it built (with its
// allocations). The harness's item recorder is set aside while frames are timed, so the figures are
// the page's own.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cstdint>
#include <memory>

#include "alloc_counter.h"
#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/main_page.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "page_rig.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/themes.h"

namespace vc {
namespace {

struct Rig {
  Rig() : l10n(prefs), themes(prefs), h(options()) {
    l10n.start("en_US.UTF-8");
    PageEnvironment env;
    env.themeId = [this] { return themes.themeId(); };
    env.setThemeId = [this](int id) { themes.setThemeId(id); };
    page = std::make_unique<MainPage>(std::move(env));
    weaponstatcontrol(state, "khaj");
    state.keepweaponOn = true;
    state.artifactAselect = state.artifactBselect = "witch";
    state.blizzard2On = state.blizzard4cryoOn = state.blizzard4frozenOn = false;
    state.witch2On = state.witch4On = true;
    h.setDraw([this](Ui& ui) { page->draw(ui, state, pageState); });
    h.watchPage(pageState);
    h.frame();
    // Open the tiles that start closed, as a user would.
    for (const char* header : {"Usual Buffs###title", "Manual Adjusts###title"})
      opened = h.click(header) && opened;
    opened = opened && h.item("Bennet(burst)###chip") && h.item("HP+20% EM+73###chip");
    h.setDisplaySize({1600, 1000});
    h.frame();
    recorder = h.context()->TestEngine;
    h.context()->TestEngine = nullptr;
  }
  ~Rig() { h.context()->TestEngine = recorder; }
  static HeadlessUi::Options options() {
    HeadlessUi::Options o;
    o.displaySize = {1600, 7000};
    return o;
  }
  void frame(FrameBody body) {
    drawBenchFrame({h.uiContext(), ui, &state, &pageState}, {1600, 1000}, body);
    pageState.takeRebuildRequest();
    ui.takeAnimationRequest();
  }
  void* recorder = nullptr;
  bool opened = true;
  MemoryPreferences prefs;
  Localization l10n;
  ThemeSwitcher themes;
  HeadlessUi h;
  Ui ui;
  CalcState state;
  PageState pageState;
  std::unique_ptr<MainPage> page;
};

void BM_PageRebuildFrameWithEveryOptionsTileOpen(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  if (!rig.opened) st.SkipWithError("the tiles did not open");
  for (auto _ : st) {
    rig.page->markRebuild();
    rig.frame([&] { rig.page->draw(rig.ui, rig.state, rig.pageState); });
  }
  st.counters["passes"] = static_cast<double>(rig.page->statPassRuns());
}
BENCHMARK(BM_PageRebuildFrameWithEveryOptionsTileOpen)->Unit(benchmark::kMicrosecond);

// The same page drawn again unchanged (hover, animation): what the tiles built after the last stat
// pass is reused, so the Options panel allocates nothing.
void BM_PageRedrawFrameWithEveryOptionsTileOpen(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  if (!rig.opened) st.SkipWithError("the tiles did not open");
  auto draw = [&] { rig.page->draw(rig.ui, rig.state, rig.pageState); };
  countAllocationsPerFrame(st, [&] { rig.frame(draw); });
}
BENCHMARK(BM_PageRedrawFrameWithEveryOptionsTileOpen)->Unit(benchmark::kMicrosecond);

// The panel alone in a window of its own, every tile open. A statPass of -1 (a rig's) builds what the
// tiles show every frame; a fixed count draws what the first frame built, as a redraw does.
void drawPanelFrame(Rig& rig, PageActions& hooks, long statPass) {
  rig.frame([&] {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({520, 1000});
    ImGui::Begin("options", nullptr, ImGuiWindowFlags_NoDecoration);
    ImGui::PushID("Usual Buffs");
    ImGui::GetStateStorage()->SetInt(ImGui::GetID("open"), 2);
    ImGui::PopID();
    PageContext ctx(
        rig.ui, rig.pageState, hooks, ThemeColors{}, 1600, 1000, [] {}, statPass);
    drawOptionsPanel(ctx, rig.state, rig.pageState);
    ImGui::End();
  });
}

void BM_OptionsPanelAlone(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  buildcalc(rig.state);
  PageActions hooks;
  for (auto _ : st) drawPanelFrame(rig, hooks, -1);
}
BENCHMARK(BM_OptionsPanelAlone)->Unit(benchmark::kMicrosecond);

void BM_OptionsPanelAloneRedraw(benchmark::State& st) {
  Rig rig;
  ActiveLocalization active(rig.l10n);
  buildcalc(rig.state);
  PageActions hooks;
  countAllocationsPerFrame(st, [&] { drawPanelFrame(rig, hooks, 1); });
}
BENCHMARK(BM_OptionsPanelAloneRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vc
