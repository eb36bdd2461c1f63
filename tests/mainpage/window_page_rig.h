#pragma once
// The main page drawn by a real window on the test display (the suite runs inside xvfb-run), with
// the application's fonts, frame by frame: what each frame drew is recorded, and its picture read
// back from the window.
#include <imgui.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/frame_sequence.h"
#include "app/item_hooks.h"
#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/glfw_window.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/preferences.h"
#include "support/test_window.h"
#include "ui/page_state.h"
#include "ui/themes.h"
#include "ui/ui_context.h"

namespace vc {

struct WindowPageRig {
  WindowPageRig(int width = 1600, int height = 1000, const char* locale = "en")
      : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)), themes(prefs) {
    l10n.setLocale(locale);
    ui = std::make_unique<UiContext>();
    WindowResult opened = openTestWindow(width, height);
    window = std::move(opened.window);
    if (!window) return;
    FontconfigLocator fonts;
    ui->loadFonts(fonts, FontOptions{});
    recorder = std::make_unique<ItemRecorder>(ui->context());
    PageEnvironment env;
    env.themeId = [this] { return themes.themeId(); };
    env.setThemeId = [this](int id) { themes.setThemeId(id); };
    page = std::make_unique<MainPage>(std::move(env));
  }

  // One frame; the mouse, when given, stands there with its left button as given and turns the
  // wheel by `wheel`.
  std::optional<Image> frame(std::optional<ImVec2> mouse = std::nullopt, bool down = false, float wheel = 0) {
    ImGui::SetCurrentContext(ui->context());
    recorder->clear();
    window->newFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (mouse) {
      io.MousePos = *mouse;
      io.MouseDown[0] = down;
      io.MouseWheel = wheel;
    }
    // The frame as the application builds it: text the atlas lacked last frame enters it first.
    drawProgramFrame({*ui, frameUi, &state, &pageState, window.get()},
                     [this] { page->draw(frameUi, state, pageState); });
    window->render(ImGui::GetDrawData());
    std::optional<Image> shot = window->capture();
    window->present();
    pageState.takeRebuildRequest();
    frameUi.takeAnimationRequest();
    return shot;
  }

  // The first item of the last frame keyed `id`.
  std::optional<UiItem> item(std::string_view id) const {
    for (const UiItem& it : recorder->items())
      if (it.label == id) return it;
    return std::nullopt;
  }
  const std::vector<UiText>& texts() const { return recorder->texts(); }

  // The item keyed `id` brought whole into the window between `top` and `bottom` by turning the wheel
  // over `at` (a point of the scroll view it stands in); null when it never comes.
  std::optional<UiItem> inView(std::string_view id, ImVec2 at, float top, float bottom) {
    for (int tries = 0; tries < 200; ++tries) {
      frame(at);
      const auto it = item(id);
      if (it && !it->clipped && it->rect.Min.y >= top && it->rect.Max.y <= bottom) return it;
      frame(at, false, it && it->rect.Min.y < top ? 1.0f : -1.0f);
    }
    return std::nullopt;
  }

  MemoryPreferences prefs;
  Localization l10n;
  ActiveLocalization active;
  ThemeSwitcher themes;
  std::unique_ptr<UiContext> ui;
  std::unique_ptr<Window> window;
  std::unique_ptr<ItemRecorder> recorder;
  std::unique_ptr<MainPage> page;
  Ui frameUi;
  CalcState state;
  PageState pageState;
};

}  // namespace vc
