// The card's splash, weapon and set pictures say what the main page says: the stand-ins' names and
// initials in the card's language, with every glyph in a font; a key no table holds shows "?" and
// nothing of itself.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "support/stand_in_cases.h"

using namespace vc;

namespace {
CalcState plainCharacter(std::string_view character) {
  CalcState s;
  s.character = character;
  return s;
}
}  // namespace

TEST(CardStandIns, PicturesShowTheNamesAndInitialsOfTheMainPage) {
  MemoryPreferences prefs;
  Localization l(prefs);
  l.start("en_US.UTF-8");
  ActiveLocalization active(l);
  for (const StandInCase& c : kStandInCases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::string(c.key));
    ASSERT_TRUE(l.setLocale(c.locale));
    // The stat pass installs a weapon of the character's type: the gear goes in after it.
    CalcState s = passedState(c.kind == StandInKind::Character ? plainCharacter(c.key) : CalcState{});
    std::string region = "splash.art";
    if (c.kind == StandInKind::Weapon) {
      s.weapon = c.key;
      region = "weapon.art";
    } else if (c.kind == StandInKind::Set) {
      s.artifactAselect = c.key;
      region = "setA.art";
    }
    // A small image: what is drawn, not its pixels, is read.
    const PaintedCard card = paint(s, testLook(std::string(c.locale)), 0.25);
    const bool known = c.name != "?";
    EXPECT_EQ(card.text(region + ".name"), known ? std::string(c.name) : "<none>");
    // The weapon's picture has a glyph of its type where the others have initials.
    const bool initials = !known || c.kind != StandInKind::Weapon;
    EXPECT_EQ(card.text(region + ".initials"), initials ? std::string(c.initials) : "<none>");
    for (const CardItem* i : card.startingWith(region + ".")) EXPECT_EQ(i->unknownGlyphs, 0) << i->region;
    if (!known && !c.key.empty()) {
      for (const CardItem& i : card.items) {
        if (i.kind == CardItemKind::text) {
          EXPECT_EQ(i.text.find(c.key), std::string::npos) << i.region;
        }
      }
    }
  }
}

// The initials stand out at least 3:1 from the disc they lie on, read from the painted pixels: the
// splash art of every theme's character on that theme's card, and every set's picture.
TEST(CardStandIns, InitialsReadOnTheirDiscs) {
  MemoryPreferences prefs;
  Localization l(prefs);
  l.start("en_US.UTF-8");
  ActiveLocalization active(l);
  for (int id = 0; id < kThemeCount; ++id) {
    const std::string character(themeidtocharacter(id));
    SCOPED_TRACE(character);
    const PaintedCard card = paint(passedState(plainCharacter(character)), cardLook(themeForId(id), "en", ""));
    const CardItem* initials = card.find("splash.art.initials");
    ASSERT_NE(initials, nullptr);
    EXPECT_GE(lowestTextContrast(card, *initials), kPictureTextContrast);
  }
  for (const SetListRow& set : artifactSetList()) {
    SCOPED_TRACE(set.key);
    CalcState s = passedState();
    s.artifactAselect = set.key;
    const PaintedCard card = paint(s);
    const CardItem* initials = card.find("setA.art.initials");
    ASSERT_NE(initials, nullptr);
    EXPECT_GE(lowestTextContrast(card, *initials), kPictureTextContrast);
  }
}
