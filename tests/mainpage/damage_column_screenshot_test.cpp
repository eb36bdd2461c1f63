// The damage column drawn by the real window under the test display, with its tiles opened by
// clicks: ganyu and raiden. The images go to the test's temporary folder (and, with
// VELLOCREST_DOCS_DIR set, to the README's pictures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/item_hooks.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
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

using namespace vc;

namespace {

struct WindowRig {
  WindowRig() : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)), themes(prefs) {
    ui = std::make_unique<UiContext>();
    WindowResult opened = openTestWindow(1600, 1000);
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

  // One frame; the mouse, when given, stands there with its left button as given.
  std::optional<Image> frame(std::optional<ImVec2> mouse = std::nullopt, bool down = false) {
    ImGui::SetCurrentContext(ui->context());
    recorder->clear();
    window->newFrame();
    ImGuiIO& io = ImGui::GetIO();
    if (mouse) {
      io.MousePos = *mouse;
      io.MouseDown[0] = down;
    }
    ImGui::NewFrame();
    page->draw(frameUi, state, pageState);
    ImGui::Render();
    window->render(ImGui::GetDrawData());
    std::optional<Image> shot = window->capture();
    window->present();
    pageState.takeRebuildRequest();
    frameUi.takeAnimationRequest();
    return shot;
  }

  // Selects the character and opens every damage tile, from the last one up.
  std::optional<Image> openAll(std::string_view character) {
    themes.setThemeId(themeIdForCharacter(character));
    for (int i = 0; i < 3; ++i) frame();
    std::vector<ImVec2> toggles;
    for (const UiItem& i : recorder->items()) {
      if (i.label == "###title" && !i.clipped) toggles.push_back(i.center());
    }
    for (auto it = toggles.rbegin(); it != toggles.rend(); ++it) {
      frame(*it, true);
      frame(*it, false);
    }
    const ImVec2 away{-1000, -1000};
    for (int i = 0; i < 45; ++i) frame(away);  // the bars finish easing
    return frame(away);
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

TEST(DamageColumnScreenshot, GanyuAndRaidenWithTheirTilesOpen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  WindowRig rig;
  ASSERT_TRUE(rig.window);
  for (std::string_view character : {"ganyu", "raiden"}) {
    SCOPED_TRACE(std::string(character));
    const std::optional<Image> shot = rig.openAll(character);
    ASSERT_TRUE(shot);
    EXPECT_EQ(rig.state.character, character);
    const std::string name = "damage-column-" + std::string(character) + ".png";
    ASSERT_TRUE(writePng(::testing::TempDir() + name, *shot));
    if (const char* docs = std::getenv("VELLOCREST_DOCS_DIR"))
      writePng(std::string(docs) + "/" + name, *shot);
    // The open tiles show their children: rows of the normal-attack tile are drawn.
    bool child = false;
    for (const UiText& t : rig.recorder->texts()) child = child || t.text.rfind("1-Hit Damage", 0) == 0;
    EXPECT_TRUE(child);
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < shot->rgba.size(); i += 4 * 7) {
      colours.insert(static_cast<std::uint32_t>(shot->rgba[i]) << 16 | shot->rgba[i + 1] << 8 |
                     shot->rgba[i + 2]);
    }
    EXPECT_GT(colours.size(), 20u);
  }
}

}  // namespace
