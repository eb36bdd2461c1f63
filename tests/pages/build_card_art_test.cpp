// A saved build's card shows the stand-ins of its character, weapon and sets as the main page does,
// in every language: read back from the glyphs the card draws.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "pages/build_cards.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/drawn_glyphs.h"
#include "support/fake_services.h"
#include "support/stand_in_cases.h"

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

}  // namespace
