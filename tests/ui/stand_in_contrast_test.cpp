// The initials of the drawn stand-ins read on their discs: read back from the frame, each glyph
// stands out at least 3:1 from what the fills paint under it (a translucent disc shows the tint and
// background beneath it). Every theme's character, as its icon and as the main page's art on the
// column's colour; every artifact set; every element's emblem.
#include <gtest/gtest.h>
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/drawn_colours.h"
#include "ui/character_art.h"
#include "ui/gear_art.h"
#include "ui/themes.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

// What the window is cleared to: a colour no picture relies on.
constexpr std::uint32_t kCleared = 0xFF808080;

// Draws `picture` alone on a window of `background` and returns the lowest contrast of its glyphs
// inside `disc` (the initials; a set's name lies under its disc).
class PictureContrast {
 public:
  PictureContrast() {
    l10n_.start("en_US.UTF-8");
    h_.setDraw([this](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      ImGui::PushStyleColor(ImGuiCol_WindowBg, toImColor(background_));
      ImGui::Begin("pictures", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      ImGui::PopStyleColor();
      ImDrawList* dl = ImGui::GetWindowDrawList();
      from_ = dl->VtxBuffer.Size;
      picture_(dl);
      glyphs_ = drawnGlyphQuads(*dl, *ImGui::GetIO().Fonts, from_);
      ImGui::End();
    });
  }
  double lowest(std::uint32_t background, std::function<void(ImDrawList*)> picture,
                ImRect disc = {0, 0, 800, 600}) {
    background_ = background;
    picture_ = std::move(picture);
    h_.frame();
    ImGui::SetCurrentContext(h_.context());
    std::vector<DrawnGlyph> initials;
    for (const DrawnGlyph& g : glyphs_)
      if (disc.Contains(g.rect.GetCenter())) initials.push_back(g);
    EXPECT_FALSE(initials.empty()) << "the picture shows its initials";
    return lowestGlyphContrast(*ImGui::GetDrawData(), initials, kCleared);
  }

 private:
  MemoryPreferences prefs_;
  Localization l10n_{prefs_};
  ActiveLocalization active_{l10n_};
  HeadlessUi h_;
  std::uint32_t background_ = kWhite;
  std::function<void(ImDrawList*)> picture_;
  int from_ = 0;
  std::vector<DrawnGlyph> glyphs_;
};

TEST(StandInContrast, EveryThemesCharacterReadsOnItsIconAndOnTheMainPagesArt) {
  PictureContrast shots;
  for (int id = 0; id < kThemeCount; ++id) {
    const std::string character(themeidtocharacter(id));
    SCOPED_TRACE(character);
    // The main page's first column: the theme's secondary colour, the art as tall as the column.
    const std::uint32_t column = themeForId(id).scheme.secondary;
    EXPECT_GE(shots.lowest(column, [&](ImDrawList* dl) { drawCharacterSplash(dl, {0, 0}, {380, 600}, column, character); }),
              kPictureTextContrast)
        << "the main page's art";
    for (float radius : {15.0f, 40.0f}) {
      EXPECT_GE(shots.lowest(kWhite, [&](ImDrawList* dl) { drawCharacterIcon(dl, {100, 100}, radius, character); }),
                kPictureTextContrast)
          << "the icon of radius " << radius;
    }
  }
}

TEST(StandInContrast, EverySetAndElementReadsOnItsDisc) {
  PictureContrast shots;
  for (const SetListRow& set : artifactSetList()) {
    SCOPED_TRACE(set.key);
    // The disc: 45 around (85, 73).
    EXPECT_GE(shots.lowest(
                  kWhite, [&](ImDrawList* dl) { drawSetPicture(dl, {10, 10}, {160, 160}, set.key); },
                  {40, 28, 130, 118}),
              kPictureTextContrast);
  }
  for (const char* element : {"cryo", "pyro", "electro", "geo", "anemo", "hydro", "dendro", "physical", "diy"}) {
    SCOPED_TRACE(element);
    EXPECT_GE(shots.lowest(kWhite, [&](ImDrawList* dl) { drawElementEmblem(dl, {100, 100}, 40, element); }),
              kPictureTextContrast);
  }
}

}  // namespace
