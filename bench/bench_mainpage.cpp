// One full frame of the main page, built headless at 1600 x 1000: a rebuild frame (stat pass and
// every panel) and a frame drawn only for hover or animation (panels, no stat pass).
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

struct Rig {
  Rig() : l10n(prefs), themes(prefs) {
    l10n.start("en_US.UTF-8");
    FontconfigLocator fonts;
    ctx.loadFonts(fonts, FontOptions{});
    ImGuiIO& io = ImGui::GetIO();
    for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
    PageEnvironment env;
    env.themeId = [this] { return themes.themeId(); };
    env.setThemeId = [this](int id) { themes.setThemeId(id); };
    page = std::make_unique<MainPage>(std::move(env));
    for (int i = 0; i < 3; ++i) frame();
  }
  void frame() {
    ImGui::SetCurrentContext(ctx.context());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1600, 1000};
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    page->draw(ui, state, pageState);
    ImGui::Render();
    pageState.takeRebuildRequest();
    ui.takeAnimationRequest();
  }
  MemoryPreferences prefs;
  Localization l10n;
  ThemeSwitcher themes;
  UiContext ctx;
  Ui ui;
  CalcState state;
  PageState pageState;
  std::unique_ptr<MainPage> page;
};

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
  for (auto _ : st) rig.frame();
}
BENCHMARK(BM_PageRedrawFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
