#pragma once
// The main page on a bare ImGui context with the application's fonts, for benchmarks: each frame draws
// the page and then the dialogs over it, as the frame loop does, without a window.
#include <imgui.h>

#include <memory>

#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

namespace vc {

// The application's fonts on a bare context, with the keys mapped as the window does.
inline void loadBenchFonts(UiContext& ctx) {
  FontconfigLocator fonts;
  ctx.loadFonts(fonts, FontOptions{});
  ImGuiIO& io = ImGui::GetIO();
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
}

// Starts a frame of `ctx` at 60 frames a second.
inline void newBenchFrame(UiContext& ctx, ImVec2 size) {
  ImGui::SetCurrentContext(ctx.context());
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = size;
  io.DeltaTime = 1.0f / 60.0f;
  // As the app does between frames: text met in the last frame that the atlas lacked is added.
  if (UiContext* fonts = currentUiContext()) fonts->rebuildFontsIfNeeded();
  ImGui::NewFrame();
}

struct BenchPageRig {
  explicit BenchPageRig(ImVec2 size = {1600, 1000}) : size(size), l10n(prefs), themes(prefs) {
    l10n.start("en_US.UTF-8");
    loadBenchFonts(ctx);
    PageEnvironment env;
    env.themeId = [this] { return themes.themeId(); };
    env.setThemeId = [this](int id) { themes.setThemeId(id); };
    page = std::make_unique<MainPage>(std::move(env));
    for (int i = 0; i < 3; ++i) frame();
  }
  void frame() {
    newBenchFrame(ctx, size);
    page->draw(ui, state, pageState);
    ui.dialogs().draw(ui, state, pageState);
    ImGui::Render();
    pageState.takeRebuildRequest();
    ui.takeAnimationRequest();
  }
  ImVec2 size;
  MemoryPreferences prefs;
  Localization l10n;
  ThemeSwitcher themes;
  UiContext ctx;
  Ui ui;
  CalcState state;
  PageState pageState;
  std::unique_ptr<MainPage> page;
};

}  // namespace vc
