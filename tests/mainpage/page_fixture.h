#pragma once
// A main page on the headless harness, with an English localization and the theme switcher over
// in-memory preferences.
#include <memory>
#include <string>
#include <string_view>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "mainpage/main_page.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "platform/url_launcher.h"
#include "ui/page_state.h"
#include "ui/themes.h"

namespace vc {

struct PageRig {
  // `scale`: a HiDPI desktop's content scale, as the app applies it to fonts and style.
  explicit PageRig(MemoryPreferences& prefs, ImVec2 size = {1600, 1000}, float scale = 1.0f)
      : prefs(prefs),
        l10n(prefs),
        active((l10n.start("en_US.UTF-8"), l10n)),
        themes(prefs),
        h(HeadlessUi::Options{size, {}, scale}) {
    themes.load();
    page = std::make_unique<MainPage>(environment());
    h.setDraw([this](Ui& ui) { page->draw(ui, state, pageState); });
    h.watch(state, pageState);
    atlasAtStart = h.uiContext().fontGeneration();
    h.frame();
  }

  // Atlases built since the page opened, for text it met that the atlas lacked. Each has the page
  // built again, its stat pass included, as in the app: what it kept was measured with the old glyphs.
  long atlasesBuilt() const { return static_cast<long>(h.uiContext().fontGeneration() - atlasAtStart); }
  // Shows the page in `locale` until the atlas holds its text, then in the language before: a later
  // switch to `locale` asks the atlas for nothing.
  void learnTheGlyphsOf(const char* locale) {
    const std::string before(l10n.locale());
    l10n.setLocale(locale);
    for (int i = 0; i < 3; ++i) h.frame();
    l10n.setLocale(before);
    h.frame();
  }

  PageEnvironment environment() {
    PageEnvironment e;
    e.themeId = [this] { return themes.themeId(); };
    e.setThemeId = [this](int id) { themes.setThemeId(id); };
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
  ThemeSwitcher themes;
  HeadlessUi h;
  CalcState state;
  PageState pageState;
  std::unique_ptr<MainPage> page;
  unsigned atlasAtStart = 0;
};

}  // namespace vc
