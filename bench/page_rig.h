#pragma once
// The main page on a bare ImGui context with the application's fonts, for benchmarks: each frame is
// built as the program builds it (src/app/frame_sequence.h: the atlas brought up to date, the
// keyboard's steps, the page, the dialogs and snack bar over it), without a window.
#include <imgui.h>

#include <memory>

#include "app/frame_sequence.h"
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

// The application's fonts on a bare context.
inline void loadBenchFonts(UiContext& ctx) {
  FontconfigLocator fonts;
  ctx.loadFonts(fonts, FontOptions{});
}

// One frame of `scene` at 60 frames a second in a window of `size`, with `body` under the overlays.
inline FrameOutcome drawBenchFrame(const FrameScene& scene, ImVec2 size, FrameBody body) {
  ImGui::SetCurrentContext(scene.context.context());
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = size;
  io.DeltaTime = 1.0f / 60.0f;
  return drawProgramFrame(scene, body);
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
  // A frame with `body` under the overlays in place of the page.
  void frame(FrameBody body) {
    drawBenchFrame({ctx, ui, &state, &pageState}, size, body);
    pageState.takeRebuildRequest();
    ui.takeAnimationRequest();
  }
  void frame() {
    frame([this] { page->draw(ui, state, pageState); });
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
