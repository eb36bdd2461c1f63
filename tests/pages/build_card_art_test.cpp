// A saved build's card shows the stand-ins of its character, weapon and sets as the main page does,
// in every language: read back from the glyphs the card draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "engine/tables_game.h"
#include "pages/build_cards.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/drawn_colours.h"
#include "support/drawn_glyphs.h"
#include "support/fake_services.h"
#include "support/stand_in_cases.h"
#include "ui/stand_ins.h"
#include "ui/widgets.h"

using namespace vc;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class BuildCardArt : public ::testing::Test {
 protected:
  BuildCardArt() {
    l10n.start("en_US.UTF-8");
    h.setDraw([this](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({400, 700});
      ImGui::Begin("card", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const int v0 = dl->VtxBuffer.Size;
      ImGui::SetCursorScreenPos({40, 40});
      drawBuildCard(CardKind::Saved, face, env);
      drawn = drawnGlyphs(*dl, *ImGui::GetIO().Fonts, v0);
      glyphs = drawnGlyphQuads(*dl, *ImGui::GetIO().Fonts, v0);
      ImGui::End();
    });
  }
  // The text the saved card of `b` shows.
  std::string draw(const SBuild& b) {
    face = faceOf(b, 0);
    h.frame();
    return drawn;
  }

  MemoryPreferences prefs;
  Localization l10n{prefs};
  ActiveLocalization active{l10n};
  FakeServices fake{prefs};
  PagesEnv env = pagesEnv(fake.services);
  HeadlessUi h;
  CardFace face;
  std::string drawn;
  std::vector<DrawnGlyph> glyphs;  // in drawing order: the art's initials first
};

SBuild savedBuild(std::string character) {
  SBuild b;
  b.character = std::move(character);
  b.cons = 2;
  b.weapon = "amos";
  b.weaponref = 1;
  b.artifactAselect = "blizzard";
  b.artifactBselect = "witch";
  return b;
}

TEST_F(BuildCardArt, ShowsTheNamesAndInitialsOfTheMainPage) {
  for (const StandInCase& c : kStandInCases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::string(c.key));
    ASSERT_TRUE(l10n.setLocale(c.locale));
    SBuild b = savedBuild(c.kind == StandInKind::Character ? std::string(c.key) : "ganyu");
    if (c.kind == StandInKind::Weapon) b.weapon = c.key;
    if (c.kind == StandInKind::Set) b.artifactBselect = c.key;
    const std::string text = draw(b);
    EXPECT_THAT(text, HasSubstr(withoutBlanks(c.name)));
    // A weapon's picture has a glyph of its type where the others have initials.
    if (c.kind != StandInKind::Weapon || c.name == "?") {
      EXPECT_THAT(text, HasSubstr(std::string(c.initials)));
    }
    if (c.name == "?" && !c.key.empty()) {
      EXPECT_THAT(text, Not(HasSubstr(withoutBlanks(c.key))));
    }
  }
}

// Characters whose initials are the same ("Xi") are told apart by their names.
TEST_F(BuildCardArt, CardsOfTwoCharactersDiffer) {
  const std::string xiao = draw(savedBuild("xiao"));
  const std::string xingqiu = draw(savedBuild("xingqiu"));
  EXPECT_THAT(xiao, HasSubstr("Xiao"));
  EXPECT_THAT(xingqiu, HasSubstr("Xingqiu"));
  EXPECT_NE(xiao, xingqiu);
}

// "HT" on Hu Tao's red card: the art's initials stand out at least 3:1 from its translucent disc as
// it shows on the card of every theme's character.
TEST_F(BuildCardArt, TheInitialsReadOnTheArtsDiscOfEveryCharacter) {
  for (int id = 0; id < kThemeCount; ++id) {
    const std::string character(themeidtocharacter(id));
    SCOPED_TRACE(character);
    draw(savedBuild(character));
    const std::string initials = withoutBlanks(characterStandIn(character).initials);
    ASSERT_EQ(drawn.substr(0, initials.size()), initials) << "the art's initials come first";
    std::size_t count = 0;
    for (std::size_t i = 0; i < initials.size(); ++i) count += (initials[i] & 0xC0) != 0x80;
    const std::vector<DrawnGlyph> art(glyphs.begin(), glyphs.begin() + static_cast<long>(count));
    ImGui::SetCurrentContext(h.context());
    EXPECT_GE(lowestGlyphContrast(*ImGui::GetDrawData(), art, kWhite), kPictureTextContrast);
  }
}

}  // namespace
