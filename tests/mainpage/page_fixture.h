#pragma once
// A main page on the headless harness, with an English localization and a theme id kept in
// in-memory preferences the way the theme switcher keeps it.
#include <memory>
#include <string>

#include "app/headless_ui.h"
#include "app/page_state.h"
#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"

struct PageRig {
  explicit PageRig(MemoryPreferences& prefs, ImVec2 size = {1600, 1000})
      : prefs(prefs),
        l10n(prefs),
        active((l10n.start("en_US.UTF-8"), l10n)),
        h(HeadlessUi::Options{size, {}}) {
    if (auto stored = prefs.getString("selectedThemeId")) themeId = std::stoi(*stored);
    page = std::make_unique<MainPage>(environment());
    h.setDraw([this](Ui& ui) { page->draw(ui, state, pageState); });
    h.frame();
  }

  PageEnvironment environment() {
    PageEnvironment e;
    e.themeId = [this] { return themeId; };
    e.setThemeId = [this](int id) {
      themeId = id;
      this->prefs.setString("selectedThemeId", std::to_string(id));
    };
    e.setLocale = [this](const char* locale) { l10n.setLocale(locale); };
    e.urls = &urls;
    e.homePageUrl = "https://example.invalid/home";
    e.creditText = "Made by the test";
    return e;
  }

  // Clicks an item and runs the frames a window would.
  bool click(std::string_view label) { return h.click(label); }

  MemoryPreferences& prefs;
  Localization l10n;
  ActiveLocalization active;
  RecordingUrlLauncher urls;
  int themeId = 0;
  HeadlessUi h;
  CalcState state;
  PageState pageState;
  std::unique_ptr<MainPage> page;
};
