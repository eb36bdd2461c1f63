// The damage column drawn by the real window under the test display, with its tiles opened by
// clicks: ganyu and raiden. The images go to the test's temporary folder (and, with
// VELLOCREST_DOCS_DIR set, to the README's pictures).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/tables_game.h"
#include "platform/png.h"
#include "window_page_rig.h"

using namespace vc;

namespace {

struct WindowRig : WindowPageRig {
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
