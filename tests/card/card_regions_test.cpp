// What the painter places for the card's own regions, and a few pixels that show the tiles' look.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "card_fixture.h"
#include "engine/tables_game.h"

using namespace vc;

namespace {

int channel(std::uint32_t argb, int shift) {
  return static_cast<int>((argb >> shift) & 0xFF);
}

// Sum of the three colour channels.
int brightness(std::uint32_t argb) {
  return channel(argb, 16) + channel(argb, 8) + channel(argb, 0);
}

}  // namespace

TEST(CardRegions, DefaultBuildPlacesItsTexts) {
  const PaintedCard card = paint(passedState());
  struct Case {
    const char* region;
    const char* text;
    double x, y;
  };
  const Case cases[] = {
      {"constellation", "C0", 20, 10},    {"level", "Lv 80", 28, 60},       {"refinement", "R1", 200, 610},
      {"weaponlevel", "LV 80", 208, 657}, {"talentA.letter", "A", 20, 700}, {"talentE.letter", "E", 156, 700},
      {"talentQ.letter", "Q", 292, 700},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    const CardItem* item = card.find(c.region);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text, c.text);
    EXPECT_DOUBLE_EQ(item->x, c.x);
    EXPECT_DOUBLE_EQ(item->y, c.y);
  }
  // The talent levels: right edges at 115 and 387, the skill level centred between 191 and 251.
  const CardItem* normal = card.find("level.normal");
  const CardItem* skill = card.find("level.skill");
  const CardItem* burst = card.find("level.burst");
  ASSERT_TRUE(normal && skill && burst);
  EXPECT_EQ(normal->text, "8");
  EXPECT_DOUBLE_EQ(normal->x + normal->w, 115);
  EXPECT_DOUBLE_EQ(skill->x + skill->w / 2, 221);
  EXPECT_DOUBLE_EQ(burst->x + burst->w, 387);
  EXPECT_EQ(normal->y, 735);
  // They are painted last, over everything else.
  EXPECT_EQ(card.items.back().region, "level.burst");
  EXPECT_EQ(card.items.end()[-3].region, "level.normal");
  EXPECT_EQ(card.image.width, 1090);
  EXPECT_EQ(card.image.height, 800);
}

TEST(CardRegions, StatsBlockRoundsHalfUpWithoutSign) {
  CalcState s = passedState();
  s.allatk = 987.6;
  s.basicatk = 500;
  s.bonusatk = 487.6;
  s.allHP = 999.5;
  s.allCRpercent = 5.0;
  s.allERpercent = 100.25;  // an exact tie: rounds up
  s.allEM = 0;
  const PaintedCard card = paint(s);
  EXPECT_EQ(card.text("stats.1.value"), "988");
  EXPECT_EQ(card.text("stats.1.under"), "500 + 488");
  EXPECT_EQ(card.text("stats.2.value"), "1000");
  EXPECT_EQ(card.text("stats.4.value"), "100.3%");
  EXPECT_EQ(card.text("stats.5.value"), "5.0%");
  EXPECT_EQ(card.text("stats.7.value"), "0");
  // Values end at the block's inner right edge; the first label is at the row's top.
  for (int row = 1; row <= 7; ++row) {
    const CardItem* v = card.find("stats." + std::to_string(row) + ".value");
    ASSERT_NE(v, nullptr);
    EXPECT_DOUBLE_EQ(v->x + v->w, 710);
  }
  EXPECT_DOUBLE_EQ(card.find("stats.1.label")->y, 20);
  // Labels of rows 4 to 7 fit their 170-wide cell.
  for (int row = 4; row <= 7; ++row)
    EXPECT_LE(card.find("stats." + std::to_string(row) + ".label")->w, 170.0001);
}

TEST(CardRegions, TheCanvasTilesAndShadowsShowInThePixels) {
  const CardLook look = testLook();
  const PaintedCard card = paint(passedState(), look);
  const std::uint32_t fill = look.onError;
  // Far from every tile: the card's own colour (shade 700 of the character's swatch).
  const std::uint32_t corner = card.pixel(1089, 799);
  for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(corner, shift), channel(fill, shift), 6);
  EXPECT_EQ(channel(corner, 24), 255);
  // Inside the buff box where nothing else is drawn: 20 % white over the card.
  const std::uint32_t glass = card.pixel(1000, 540);
  for (int shift : {16, 8, 0})
    EXPECT_NEAR(channel(glass, shift), std::lround(channel(fill, shift) * 0.8 + 255 * 0.2), 2);
  // The raised splash tile: darker below its bottom edge (black shadow, offset down),
  // lighter above its top edge (white shadow, offset up).
  EXPECT_LT(brightness(card.pixel(200, 413)), brightness(fill) - 30);
  EXPECT_GT(brightness(card.pixel(200, 7)), brightness(fill) + 10);
}

TEST(CardRegions, PicturesForKnownAndUnknownKeys) {
  CalcState s = passedState();
  s.artifactAselect = "thundersoother";
  s.artifactBselect = "thundersoother";
  s.weapon = "no-such-weapon";
  const PaintedCard card = paint(s);
  EXPECT_EQ(card.text("setA.art"), "thundersoother");
  EXPECT_EQ(card.text("setB.art"), "thundersoother");
  EXPECT_EQ(card.text("weapon.art"), "no-such-weapon");
  EXPECT_EQ(card.text("splash.art"), "ganyu");
  const CardItem* emblem = card.find("emblem");
  ASSERT_NE(emblem, nullptr);
  EXPECT_DOUBLE_EQ(emblem->x, 1010);
  EXPECT_DOUBLE_EQ(emblem->y, 735);
}

TEST(CardRegions, EmblemIsTheFilteredPictureAtHalfOpacity) {
  const CardLook look = testLook();
  const PaintedCard card = paint(passedState(), look);
  // The emblem square's corner pixel lies where the picture is clear: white at half over the card.
  const std::uint32_t p = card.pixel(1014, 739);
  for (int shift : {16, 8, 0}) EXPECT_NEAR(channel(p, shift), (channel(look.onError, shift) + 255) / 2, 3);
}

TEST(CardRegions, ScaledPaintsAreTheSamePictureAtMorePixels) {
  struct Case {
    double ratio;
    int width, height;
  };
  for (const Case& c : {Case{1.0, 1090, 800}, Case{1.5, 1635, 1200}, Case{2.0, 2180, 1600}}) {
    SCOPED_TRACE(c.ratio);
    const PaintedCard card = paint(passedState(), testLook(), c.ratio);
    EXPECT_EQ(card.image.width, c.width);
    EXPECT_EQ(card.image.height, c.height);
    // The layout is in logical units whatever the ratio.
    EXPECT_DOUBLE_EQ(card.find("level.burst")->x + card.find("level.burst")->w, 387);
  }
}

TEST(CardRegions, CreditBoxComposesItsLines) {
  const PaintedCard card = paint(passedState());
  const std::string title = tr("title");
  EXPECT_EQ(card.text("credit.made"),
            std::string(tr("Character Damage Card")) + " Made by " + title + " ver " + tr("ganyu") + "2.9");
  EXPECT_EQ(card.text("credit.title"), "\"" + title + " " + tr("Solmere") + "\"");
  EXPECT_EQ(card.text("credit.home"), "https://vellocrest.example");
}

TEST(CardRegions, OddKeysAndValuesPaintWithPlaceholders) {
  CalcState s = passedState();
  s.character = "nobody";
  s.weapon = "";
  s.artifactAselect = "";
  s.artifactBselect = "no-such-set";
  s.allatk = std::numeric_limits<double>::quiet_NaN();
  s.ratingresult = "";
  s.cardnote = std::string("\xE6\xBC", 2);  // a cut character
  const PaintedCard card = paint(s);
  EXPECT_EQ(card.text("stats.1.value"), "-");
  EXPECT_EQ(card.text("setB.art"), "no-such-set");
  EXPECT_TRUE(card.startingWith("line.").empty());
  EXPECT_EQ(card.text("note"), "Note:\uFFFD\uFFFD");  // one mark per stray byte
  EXPECT_NE(card.find("level.burst"), nullptr);
}

TEST(CardRegions, TheCardTakesShade700OfTheCharactersColour) {
  for (int id : {0, 5, 20}) {
    const Theme theme = themeForId(id);
    const CardLook look = cardLook(theme, "en", "");
    const CharacterInfo* info = findCharacter(themeidtocharacter(id));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(look.onError, info->tcolor->shade(700));
    EXPECT_EQ(look.primary, info->tcolor->primary());
  }
}
