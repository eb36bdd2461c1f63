// The buff box: one tag per switch that is on, in the table's order, with its exact text; the
// enemy tags; the no-buffs text; the note line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card/card_tags.h"
#include "card_fixture.h"
#include "engine/artifact_sets.h"

using namespace vc;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Collects the text of tag items whose region starts with "tag." (rfind from 0 is a prefix test),
// in paint order. Tag items under other regions are left out.
std::vector<std::string> tagTexts(const PaintedCard& card) {
  std::vector<std::string> out;
  for (const CardItem& i : card.items)
    if (i.kind == CardItemKind::tag && i.region.rfind("tag.", 0) == 0) out.push_back(i.text);
  return out;
}

}  // namespace

TEST(CardBuffs, EachRowAloneGivesItsText) {
  // One expected text per table row, in the order of cardTagRows(). Entry i must match rows[i], so
  // adding or moving a row means editing this list too.
  const char* expected[51] = {
      "2 Pyro: ATK + 25%",
      "2 Hydro: HP + 25%",
      "2 Cryo: Crit Rate +15%",
      "2 Geo: DMG +15% Enemy GEO res -20%",
      "2 Dendro: EM + 50",
      "2 Dendro: EM + 20",
      "2 Dendro: EM + 30",
      "Zhongli(skill):Enemy All res - 20%",
      "Viridescent Venerer:Enemy Pyro/Electro/Hydro/Cryo res - 40%",
      "Deepwood Memories:Enemy Dendro res - 30%",
      "Superconduct:Enemy Physical res - 40%",
      "Tenacity4: ATK +20%",
      "Noblesse Oblige 4: ATK +20%",
      "Nahida C2(Bloom)",
      "Nahida C2(Quicken)",
      "Bennet(burst)Bennet Basic atk:500Bennet Burst lv:8",
      "Bennet(C1)",
      "Kujo(skill)Kujo Basic atk:869Kujo Skill lv:8",
      "Kujo(C6)",
      "Kazuha(talent)Kazuha EM:800",
      "Baizhu(talent)Baizhu HP:50000",
      "Mona(burst)Mona Burst lv:8",
      "Raiden(skill)Raiden skill lv:9",
      "Gorou(skill:1 geo)Gorou skill lv:8",
      "Gorou(skill:3 geo)",
      "Gorou(talent)",
      "Gorou(C6)",
      "Yun Jin(burst)Yun Jin def:2000Yun Jin Burst lv:8Party Elemental Types:3",
      "Yun Jin(Constellation2)",
      "Shenhe(skill:press)Shenhe atk:2700Shenhe Skill lv:8",
      "Shenhe(skill:hold)Shenhe atk:2700Shenhe Skill lv:8",
      "Shenhe(burst)Shenhe Burst lv:8",
      "Faruzan(burst)Faruzan Burst lv:8",
      "Faruzan(Talent)Faruzan basic atk:761",
      "Faruzan(C6)",
      "Mika(Talent)Talent Stack:4",
      "Mika(C6)",
      "Thrilling Tales of Dragon Slayers(R5): ATK +48%",
      "Elegy for the EndRefinement:1",
      "Freedom-SwornRefinement:1",
      "Bonus atk:0",
      "Bonus Crit Rate:0%",
      "Bonus atk:0%",
      "Crit Damage:0%",
      "Bonus EM:0",
      "Damage Bonus:0%",
      "Enemy Res Decrease:0",
      "Bonus basic atk:0",
      "Bonus hp:0%",
      "Bonus def:0%",
      "Bonus ER:0%",
  };
  const auto rows = cardTagRows();
  // The expected array has exactly 51 entries. A table of any other size would shift every
  // comparison, so the test stops here.
  ASSERT_EQ(rows.size(), 51u);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Traces rows numbered from 1, so a failure on row 14 points at the 14th expected string.
    SCOPED_TRACE(i + 1);
    CalcState s;
    // rows[i].on is a pointer to a bool member of CalcState. Only that one switch is set on a
    // fresh state.
    s.*(rows[i].on) = true;
    // The state passes through passedState before painting. The buff flag tested next is expected
    // to be set by that pass from the single switch.
    s = passedState(s);
    EXPECT_TRUE(s.anybuffOn);
    const PaintedCard card = paint(s);
    // Exactly one tag appears, carrying that row's text. An extra or missing tag fails the test.
    EXPECT_THAT(tagTexts(card), ElementsAre(expected[i]));
    // The no-buffs text is absent whenever any tag is shown.
    EXPECT_EQ(card.find("nobuffs"), nullptr);
  }
}

TEST(CardBuffs, DefaultStateShowsTheEnemyAndTheNoBuffsText) {
  // The default state has no switch on, so only the enemy lines and the no-buffs text are
  // expected.
  const PaintedCard card = paint(passedState());
  EXPECT_EQ(card.text("enemy.type.text"), "Enemytype: Hilichurl");
  EXPECT_EQ(card.text("enemy.level.text"), "EnemyLv: 80");
  EXPECT_THAT(tagTexts(card), IsEmpty());
  EXPECT_EQ(card.find("note"), nullptr);
  const CardItem* none = card.find("nobuffs");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->text, "No buffs have been selected");
  // The no-buffs text is centred on x = 750: its left edge plus half its width.
  EXPECT_NEAR(none->x + none->w / 2, 750, 1e-9);
  EXPECT_EQ(none->y, 480);
  // The translucent box is painted over it.
  auto at = [&](std::string_view region) {
    for (std::size_t i = 0; i < card.items.size(); ++i)
      if (card.items[i].region == region) return i;
    return card.items.size();
  };
  // The paint order is rating, then the no-buffs text, then the buff box, then the damage box. The
  // translucent box must come after the text that it covers.
  EXPECT_LT(at("nobuffs"), at("buffs"));
  EXPECT_LT(at("rating"), at("nobuffs"));
  EXPECT_LT(at("buffs"), at("damage"));
}

TEST(CardBuffs, ConditionsOrderAndValues) {
  // Each case sets up a raw state and lists the exact tags expected after passedState, in order.
  struct Case {
    const char* name;
    void (*set)(CalcState&);
    std::vector<std::string> tags;
  };
  const Case cases[] = {
      {"baizhu's own talent gives no tag",
       [](CalcState& s) {
         // With baizhu as the character, baizhu's own talent switch gives no tag.
         s.character = "baizhu";
         s.allthingsareoftheearthOn = true;
       },
       {}},
      {"raiden's own skill gives no tag",
       [](CalcState& s) {
         s.character = "raiden";
         s.raideneOn = true;
       },
       {}},
      {"the build's own deepwood pair gives the deepwood tag",
       [](CalcState& s) {
         // Slot A is chosen as deepwood and artifactstatcontrol sets slot B to it, so the build
         // wears the set pair itself.
         s.artifactAselect = "deepwood";
         artifactstatcontrol(s, "B", "deepwood");
       },
       {"Deepwood Memories:Enemy Dendro res - 30%"}},
      {"the pair and the party chip give it once",
       [](CalcState& s) {
         // The party switch for the same set is also on, yet only one deepwood tag appears.
         s.deepwood4On = true;
         s.artifactAselect = "deepwood";
         artifactstatcontrol(s, "B", "deepwood");
       },
       {"Deepwood Memories:Enemy Dendro res - 30%"}},
      {"three dendro tags in order",
       [](CalcState& s) { s.dendro2On = s.dendro2p1On = s.dendro2p2On = true; },
       {"2 Dendro: EM + 50", "2 Dendro: EM + 20", "2 Dendro: EM + 30"}},
      {"manual ATK, crit rate, ATK%",
       [](CalcState& s) {
         // The tags follow the table's order: atk, crit rate, atk%. A negative value prints with
         // its sign, so -5 reads "-5%".
         s.manualatkOn = s.manualCRpercentOn = s.manualatkpercentOn = true;
         s.manualatk = 100;
         s.manualatkpercent = 10;
         s.manualCRpercent = -5;
       },
       {"Bonus atk:100", "Bonus Crit Rate:-5%", "Bonus atk:10%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.set(s);
    s = passedState(s);
    const PaintedCard card = paint(s);
    EXPECT_EQ(tagTexts(card), c.tags);
    // The no-buffs text shows exactly when the tag list is empty.
    EXPECT_EQ(card.find("nobuffs") != nullptr, c.tags.empty());
  }
}

TEST(CardBuffs, TheNoteIsPlainTextAndSpacesCount) {
  CalcState s = passedState();
  // Markup is not parsed: the tags and the ampersand appear literally after the "Note:" prefix.
  s.cardnote = "<b>bold?</b> & more";
  PaintedCard card = paint(s);
  EXPECT_EQ(card.text("note"), "Note:<b>bold?</b> & more");
  // A note of spaces alone is still drawn, spaces kept.
  s.cardnote = "   ";
  card = paint(s);
  EXPECT_EQ(card.text("note"), "Note:   ");
  // Only an empty note drops the note item entirely.
  s.cardnote = "";
  EXPECT_EQ(paint(s).find("note"), nullptr);
}

TEST(CardBuffs, UnknownEnemyShowsItsNumber) {
  CalcState s = passedState();
  // 999 has no enemy name, so the number itself is printed.
  s.enemytype = 999;
  EXPECT_EQ(paint(s).text("enemy.type.text"), "Enemytype: 999");
}

TEST(CardBuffs, EveryTagAtOnceShrinksInsideTheAreaInOrder) {
  CalcState s;
  // Turns every table switch on at once to force the tags to shrink.
  for (const CardTagRow& row : cardTagRows()) s.*(row.on) = true;
  s = passedState(s);
  const PaintedCard card = paint(s);
  const std::vector<std::string> tags = tagTexts(card);
  EXPECT_EQ(tags.size(), 51u);  // for ganyu the baizhu and raiden rows count too
  // Tracks the highest top and lowest bottom over all tags, starting from values any real
  // coordinate beats.
  double top = 1e9, bottom = 0;
  for (const CardItem& i : card.items) {
    if (i.kind != CardItemKind::tag || i.region.rfind("tag.", 0) != 0) continue;
    top = std::min(top, i.y);
    bottom = std::max(bottom, i.y + i.h);
    // No tag may run past x = 1070, within floating tolerance.
    EXPECT_LE(i.x + i.w, 1070 + 1e-9);
  }
  const CardItem* divider = card.find("buffs.divider");
  // The first tag row starts 6 below the buff divider.
  EXPECT_NEAR(top, divider->y + 6, 1e-9);
  // All 51 tags fit in a band at most 75 high, so they are shrunk rather than spilling out.
  EXPECT_LE(bottom - top, 75 + 1e-9);
}
