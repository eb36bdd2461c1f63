// The five artifact panels and the rating panel: headers by main-stat code, sub-stat rows in the
// card's order, values as plain texts, and the spread of the rows over the inner height.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "card_fixture.h"

using namespace vc;
using ::testing::ElementsAre;

namespace {

// The label and value texts of one panel, each list in the order the painter placed the items.
struct PanelRows {
  std::vector<std::string> labels, values;
};

// Collects the text items under one panel name and sorts them into labels and values by the
// region's last part, so a panel's header and its sub-stat rows land in the same two lists in
// placing order.
PanelRows rowsOf(const PaintedCard& card, std::string_view panel) {
  PanelRows r;
  // The trailing dot keeps out the panel's own box item and any region that merely begins with the
  // same word.
  for (const CardItem* i : card.startingWith(std::string(panel) + ".")) {
    // The divider and other non-text items are skipped, so only rows with words count.
    if (i->kind != CardItemKind::text) continue;
    if (i->region.ends_with(".label")) r.labels.push_back(i->text);
    if (i->region.ends_with(".value")) r.values.push_back(i->text);
  }
  return r;
}

}  // namespace

// Sets one piece's main-stat code and the piece levels, runs the stat pass, and checks the header
// texts, or their absence, and where the divider sits in each case.
TEST(CardPanels, HeaderFollowsTheMainStatCode) {
  struct Case {
    const char* panel;
    // Member pointer to the main-stat code field that the case writes; the panel name picks which
    // piece the check reads.
    int CalcState::*code;
    int value;
    int level;
    const char* label;  // "" : no header row
    const char* text;
  };
  // Level changes the value for one code, as ATK shows 46.6% at level 20 and 9.0% at level 1; code
  // 0 and a code one past the last named one each give no header.
  const Case cases[] = {
      {"sands", &CalcState::artifact3mainstatcat, 1, 20, "HP", "46.6%"},
      {"sands", &CalcState::artifact3mainstatcat, 2, 20, "ATK", "46.6%"},
      {"sands", &CalcState::artifact3mainstatcat, 3, 20, "DEF", "58.3%"},
      {"sands", &CalcState::artifact3mainstatcat, 4, 20, "EM", "187"},
      {"sands", &CalcState::artifact3mainstatcat, 5, 20, "Energy Recharge", "51.8%"},
      {"sands", &CalcState::artifact3mainstatcat, 2, 1, "ATK", "9.0%"},
      {"sands", &CalcState::artifact3mainstatcat, 0, 20, "", ""},
      {"sands", &CalcState::artifact3mainstatcat, 6, 20, "", ""},
      {"goblet", &CalcState::artifact4mainstatcat, 1, 20, "HP", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 2, 1, "ATK", "9.0%"},
      {"goblet", &CalcState::artifact4mainstatcat, 3, 20, "DEF", "58.3%"},
      {"goblet", &CalcState::artifact4mainstatcat, 4, 20, "EM", "187"},
      {"goblet", &CalcState::artifact4mainstatcat, 5, 20, "Physical Damage", "58.3%"},
      {"goblet", &CalcState::artifact4mainstatcat, 6, 20, "Pyro Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 7, 20, "Hydro Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 8, 20, "Cryo Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 9, 20, "Electro Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 10, 20, "Anemo Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 11, 20, "Geo Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 12, 20, "Dendro Damage", "46.6%"},
      {"goblet", &CalcState::artifact4mainstatcat, 0, 20, "", ""},
      {"goblet", &CalcState::artifact4mainstatcat, 13, 20, "", ""},
      {"circlet", &CalcState::artifact5mainstatcat, 1, 20, "HP", "46.6%"},
      {"circlet", &CalcState::artifact5mainstatcat, 4, 20, "EM", "187"},
      {"circlet", &CalcState::artifact5mainstatcat, 5, 20, "Critical Rate", "31.1%"},
      {"circlet", &CalcState::artifact5mainstatcat, 5, 1, "Critical Rate", "6.0%"},
      {"circlet", &CalcState::artifact5mainstatcat, 6, 20, "Critical Damage", "62.2%"},
      {"circlet", &CalcState::artifact5mainstatcat, 7, 20, "Healing Bonus", "35.9%"},
      {"circlet", &CalcState::artifact5mainstatcat, 8, 20, "", ""},
      {"circlet", &CalcState::artifact5mainstatcat, 0, 20, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.panel) + " code " + std::to_string(c.value) + " lv " +
                 std::to_string(c.level));
    CalcState s;
    s.*(c.code) = c.value;
    // All three levels are set together, so whichever panel a case checks reads c.level.
    s.slv = s.glv = s.clv = c.level;
    s = passedState(s);
    const PaintedCard card = paint(s);
    const std::string panel = c.panel;
    // Divider positions below are measured from the panel box's own top.
    const double top = card.find(panel)->y;
    const CardItem* divider = card.find(panel + ".divider");
    ASSERT_NE(divider, nullptr);
    // An empty label string has '\0' as its first character, which selects the branch for cases
    // without a header.
    if (*c.label) {
      EXPECT_EQ(card.text(panel + ".header.label"), c.label);
      EXPECT_EQ(card.text(panel + ".header.value"), c.text);
      // Labels wider than the 90-wide cell are shrunk into it.
      EXPECT_LE(card.find(panel + ".header.label")->w, 90.0001);
      // No sub-stat switched on: the divider ends at the inner bottom.
      EXPECT_NEAR(divider->y + divider->h, top + 116, 1e-9);
    } else {
      // Without a header the divider starts 10 below the panel's top instead of ending at the
      // inner bottom.
      EXPECT_EQ(card.find(panel + ".header.label"), nullptr);
      EXPECT_NEAR(divider->y, top + 10, 1e-9);
    }
  }
}

TEST(CardPanels, DefaultBuildHeaders) {
  const PaintedCard card = paint(passedState());
  EXPECT_EQ(card.text("flower.header.value"), "4780");
  EXPECT_EQ(card.text("plume.header.value"), "311");
  EXPECT_EQ(card.text("sands.header.value"), "46.6%");
  EXPECT_EQ(card.text("goblet.header.label"), "Cryo Damage");
  EXPECT_EQ(card.text("goblet.header.value"), "46.6%");
  EXPECT_EQ(card.text("circlet.header.value"), "62.2%");
}

// The flower rows follow a fixed order of their own, not the order the fields are set in: after
// the header come ATK%, Critical Damage, EM, then flat ATK.
TEST(CardPanels, SubStatRowsInTheCardsOrderWithTheirOwnPieceFlags) {
  CalcState s;
  s.stat1EM = 23;
  s.stat1EMOn = true;
  s.stat1CDpercent = 7.8;
  s.stat1CDpercentOn = true;
  s.stat1atkpercent = 10.0;
  s.stat1atkpercentOn = true;
  s.stat1atk = 19;
  s.stat1atkOn = true;
  // The value is set but its flag stays false, so the HP% row must not appear.
  s.stat1hppercent = 5.3;  // off: not shown
  // A zero value whose flag is on still gets a row, shown as 0.0% under the goblet header.
  s.stat4CRpercent = 0.0;
  s.stat4CRpercentOn = true;
  s = passedState(s);
  const PaintedCard card = paint(s);
  const PanelRows flower = rowsOf(card, "flower");
  EXPECT_THAT(flower.labels, ElementsAre("HP", "ATK", "Critical Damage", "EM", "ATK"));
  EXPECT_THAT(flower.values, ElementsAre("4780", "10.0%", "7.8%", "23", "19"));
  // The two value sizes differ and the test pins both.
  EXPECT_EQ(card.find("flower.sub.stat1CDpercent.value")->size, 16);
  EXPECT_EQ(card.find("flower.sub.stat1EM.value")->size, 15);
  EXPECT_THAT(rowsOf(card, "goblet").values, ElementsAre("46.6%", "0.0%"));
  // Only piece 1 and piece 4 flags are set, so the plume shows its header alone.
  EXPECT_THAT(rowsOf(card, "plume").values, ElementsAre("311"));
  // Four rows: header at the top, last row at the bottom of the inner area.
  const CardItem* header = card.find("flower.header.label");
  const CardItem* last = card.find("flower.sub.stat1atk.value");
  // The header starts at the inner top, 20, and the last of the rows ends no lower than 126.
  EXPECT_NEAR(header->y, 20, 1e-9);
  EXPECT_LE(last->y + last->h, 126 + 0.0001);
}

// Switches on seven sub-stat flags of piece 2 and checks that eight rows keep their order and
// every plume item stays between 20 and 136.
TEST(CardPanels, MoreThanFourRowsShrinkInsideTheBox) {
  CalcState s;
  // Member pointers to each on-flag, so one loop sets them all.
  for (bool CalcState::*on :
       {&CalcState::stat2atkpercentOn, &CalcState::stat2hppercentOn, &CalcState::stat2defpercentOn,
        &CalcState::stat2CRpercentOn, &CalcState::stat2CDpercentOn, &CalcState::stat2EMOn,
        &CalcState::stat2ERpercentOn})
    s.*on = true;
  s = passedState(s);
  const PaintedCard card = paint(s);
  const PanelRows plume = rowsOf(card, "plume");
  EXPECT_EQ(plume.labels.size(), 8u);  // header and seven rows, in order
  EXPECT_THAT(plume.labels, ElementsAre("ATK", "ATK", "HP", "DEF", "Critical Rate", "Critical Damage", "EM",
                                        "Energy Recharge"));
  for (const CardItem* i : card.startingWith("plume.")) {
    EXPECT_GE(i->y, 20 - 1e-9) << i->region;
    EXPECT_LE(i->y + i->h, 136 + 1e-9) << i->region;  // inner bottom: 10 + 126 - 10... + 10
  }
}

// The rating texts are written after the stat pass, and painting shows them as they are stored.
TEST(CardPanels, RatingPanelShowsTheStoredTexts) {
  CalcState s = passedState();
  s.ratingresult = "A";
  s.allpt = "188";
  s.stat1pt = "40";
  s.stat2pt = "35";
  s.stat3pt = "38";
  s.stat4pt = "37";
  s.stat5pt = "37";
  PaintedCard card = paint(s);
  EXPECT_EQ(card.text("rating.grade"), "A");
  EXPECT_EQ(card.text("rating.total"), "188");
  // The five piece points are joined with "+" in piece order.
  EXPECT_EQ(card.text("rating.sum"), "40+35+38+37+37");
  EXPECT_DOUBLE_EQ(card.find("rating.title")->x, 920);
  EXPECT_DOUBLE_EQ(card.find("rating.footnote")->x, 920);
  const CardItem* grade = card.find("rating.grade");
  // The grade's centre at 995 is the middle of a 150-wide cell starting at 920, as 920 + 150 / 2 =
  // 995.
  EXPECT_NEAR(grade->x + grade->w / 2, 995, 1e-9);
  // The six children fit the inner height.
  EXPECT_GE(card.find("rating.title")->y, 292 - 1e-9);
  const CardItem* foot = card.find("rating.footnote");
  EXPECT_LE(foot->y + foot->h, 398 + 1e-9);

  // A long grade with tags is kept as plain text, not read as markup, and must still fit the
  // 150-wide cell that starts at 920.
  s.ratingresult = "<b>SSS+ very long grade</b>";
  card = paint(s);
  grade = card.find("rating.grade");
  EXPECT_EQ(grade->text, "<b>SSS+ very long grade</b>");
  EXPECT_LE(grade->w, 150 + 1e-9);
  EXPECT_GE(grade->x, 920 - 1e-9);
}
