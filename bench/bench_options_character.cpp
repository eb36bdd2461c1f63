// One rebuild frame of the main page (stat pass and every panel) at 1600 x 1000 with the Character,
// Manual Adjusts and, for "diy", the custom character tiles open and scrolled into view. The tiles are
// opened through the headless harness as a user would; its item recorder is set aside while frames are
// timed, so the figures are the page's own.
#include <benchmark/benchmark.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <memory>
#include <string>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/main_page.h"
#include "page_rig.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/themes.h"

using namespace vc;

namespace {

struct Rig {
  explicit Rig(const char* character)
      : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)), themes(prefs), h(options()) {
    themes.setThemeId(themeIdForCharacter(character));
    PageEnvironment env;
    env.themeId = [this] { return themes.themeId(); };
    env.setThemeId = [this](int id) { themes.setThemeId(id); };
    page = std::make_unique<MainPage>(std::move(env));
    h.setDraw([this](Ui& u) { page->draw(u, state, pageState); });
    h.watchPage(pageState);
    h.frame();
    // Bring the options panel into view and open "Manual Adjusts".
    if (auto header = h.item("Manual Adjusts###title")) {
      for (int i = 0; i < 200 && header->clipped; ++i) {
        h.scroll(ImVec2(header->center().x, 500.0f), -5.0f);
        header = h.item("Manual Adjusts###title");
      }
      if (header) h.click(header->center());
    }
    opened = h.item("manualatk").has_value();
  }
  static HeadlessUi::Options options() {
    HeadlessUi::Options o;
    o.displaySize = {1600, 1000};
    return o;
  }
  void rebuildFrame() {
    page->markRebuild();
    drawBenchFrame({h.uiContext(), ui, &state, &pageState}, options().displaySize,
                   [this] { page->draw(ui, state, pageState); });
    pageState.takeRebuildRequest();
    ui.takeAnimationRequest();
  }
  MemoryPreferences prefs;
  Localization l10n;
  ActiveLocalization active;
  ThemeSwitcher themes;
  HeadlessUi h;
  Ui ui;
  CalcState state;
  PageState pageState;
  std::unique_ptr<MainPage> page;
  bool opened = false;
};

void BM_OptionsRebuildFrame(benchmark::State& st, const char* character) {
  Rig rig(character);
  if (!rig.opened) {
    st.SkipWithError("the Manual Adjusts tile did not open");
    return;
  }
  ImGuiContext* g = rig.h.context();
  void* recorder = g->TestEngine;
  g->TestEngine = nullptr;
  for (auto _ : st) rig.rebuildFrame();
  g->TestEngine = recorder;
}
BENCHMARK_CAPTURE(BM_OptionsRebuildFrame, nahida, "nahida")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OptionsRebuildFrame, diy, "diy")->Unit(benchmark::kMicrosecond);

}  // namespace
