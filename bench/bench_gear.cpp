// The sub-stat editor open over the page while its slider moves: every position the slider reports
// writes the value and rebuilds the page (stat pass and every panel), and the dialog is drawn over it.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "engine/calcstate.h"
#include "gear/substat_editor.h"
#include "gear/substat_rows.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

namespace vc {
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
    ui.dialogs().push<SubstatEditor>(4);
    for (int i = 0; i < 3; ++i) frame();
  }
  void frame() {
    ImGui::SetCurrentContext(ctx.context());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1600, 1000};
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    page->draw(ui, state, pageState);
    ui.dialogs().draw(ui, state, pageState);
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
