// The character art behind the main page's first column: its initials stand out at least 3:1 from
// the translucent disc as the page shows it (over the column's colour), for every theme's character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables_game.h"
#include "page_fixture.h"
#include "support/drawn_colours.h"
#include "support/drawn_glyphs.h"
#include "ui/stand_ins.h"
#include "ui/widgets.h"

namespace vc {
namespace {

// The art's initials: the first glyphs of the draw list that starts with them, drawn large.
std::vector<DrawnGlyph> splashInitials(const ImDrawData& data, std::string_view initials) {
  const std::string wanted = withoutBlanks(initials);
  for (int l = 0; l < data.CmdListsCount; ++l) {
    const std::vector<DrawnGlyph> glyphs = drawnGlyphQuads(*data.CmdLists[l], *ImGui::GetIO().Fonts);
    std::vector<DrawnGlyph> first;
    std::string text;
    for (const DrawnGlyph& g : glyphs) {
      if (text.size() >= wanted.size()) break;
      char utf8[5];
      text += ImTextCharToUtf8(utf8, g.codepoint);
      first.push_back(g);
    }
    if (text == wanted && first.front().rect.GetHeight() > 60) return first;
  }
  return {};
}

TEST(MainPageSplash, TheInitialsReadOnTheDiscForEveryThemesCharacter) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  for (int id = 0; id < kThemeCount; ++id) {
    const std::string character(themeidtocharacter(id));
    SCOPED_TRACE(character);
    rig.themes.setThemeId(id);
    rig.state.character = character;
    rig.h.frame();
    rig.h.frame();
    ImGui::SetCurrentContext(rig.h.context());
    const ImDrawData& data = *ImGui::GetDrawData();
    const std::vector<DrawnGlyph> initials = splashInitials(data, characterStandIn(character).initials);
    ASSERT_FALSE(initials.empty()) << "the art shows its initials";
    EXPECT_GE(lowestGlyphContrast(data, initials, kWhite), kPictureTextContrast);
  }
}

}  // namespace
}  // namespace vc
