/*
 * Checks the artifact cards of the main page. substatCardLines turns a slot's switched-on
 * sub-stats into lines in a fixed order, and only the flags decide which stats appear. The rig's
 * page draws those lines, or a hint when a card has none, and sends clicks on cards, icons and
 * pickers to its hooks. Cards keep their texts between frames: a state change shows only after
 * markRebuild and a frame, and a locale change must also redraw them. The main-stat dropdowns
 * write a numeric code per item into CalcState.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mainpage/input_tables.h"
#include "page_fixture.h"

using namespace vc;

namespace {

// Maps piece 1..5 to artifactSlots() index 0..4.
const ArtifactSlotInfo& slot(int n) {
  return artifactSlots()[static_cast<std::size_t>(n - 1)];
}

// The card order is its own, not the order the values were set. ATK% comes before CRIT DMG. EM
// sits between HP% and ER%, and flat stats come last. A value whose flag is off gives no line.
TEST(ArtifactCards, TheCardListsTheSwitchedOnSubStatsInItsOwnOrder) {
  struct Case {
    const char* name;
    int piece;
    void (*set)(CalcState&);
    std::vector<std::string> lines;
  };
  const Case kCases[] = {
      {"nothing on", 1, [](CalcState&) {}, {}},
      {"a value without its switch", 1, [](CalcState& s) { s.stat1CDpercent = 7.0; }, {}},
      {"CRIT DMG and ATK% list ATK% first",
       4,
       [](CalcState& s) {
         s.stat4CDpercent = 7.0;
         s.stat4CDpercentOn = true;
         s.stat4atkpercent = 5.8;
         s.stat4atkpercentOn = true;
       },
       {"ATK%:5.8", "Critical Damage%:7.0"}},
      {"integers have no decimals, flat stats come last",
       2,
       [](CalcState& s) {
         s.stat2def = 19;
         s.stat2defOn = true;
         s.stat2EM = 23;
         s.stat2EMOn = true;
         s.stat2hppercent = 4.1;
         s.stat2hppercentOn = true;
         s.stat2ERpercent = 11.0;
         s.stat2ERpercentOn = true;
       },
       {"HP%:4.1", "Elemental Mastery:23", "Energy Recharge%:11.0", "DEF:19"}},
      {"an import may switch on more than four",
       5,
       [](CalcState& s) {
         // Five flags are on, one more than the editor allows. Flat rows print even at 0 ("HP:0").
         // On the card, flat ATK comes before flat HP.
         s.stat5atkOn = s.stat5hpOn = s.stat5defOn = s.stat5CRpercentOn = s.stat5defpercentOn = true;
         s.stat5CRpercent = 3.9;
         s.stat5atk = 16;
       },
       {"DEF%:0.0", "Critical Rate%:3.9", "ATK:16", "HP:0", "DEF:0"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.set(s);
    EXPECT_EQ(substatCardLines(s, slot(c.piece)), c.lines);
  }
}

// Builds a 1600 by 2600 page around a default state, with prefs held only in memory.
TEST(ArtifactCards, CardsShowTheirLinesOrTheHintAndOpenTheirPiecesEditor) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  rig.state.stat3CRpercent = 3.5;
  rig.state.stat3CRpercentOn = true;
  rig.page->markRebuild();  // as the editor's handler does: the cards keep their lines between passes
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("Critical Rate%:3.5"));
  // Counts whole text items equal to the hint, so each card without lines must draw the hint once.
  int hints = 0;
  for (const auto& t : rig.h.texts()) hints += t.text == "Please click to set stats";
  EXPECT_EQ(hints, 4) << "every piece but the sands";

  std::vector<int> opened;
  // The hook records the piece number it receives. Clicking the five cards in order must yield
  // 1..5, so each card passes its own piece.
  rig.page->hooks().showArtifactEditor = [&](int piece) { opened.push_back(piece); };
  for (const char* id : {"##substats1", "##substats2", "##substats3", "##substats4", "##substats5"}) {
    ASSERT_TRUE(rig.click(id)) << id;
  }
  EXPECT_EQ(opened, (std::vector<int>{1, 2, 3, 4, 5}));
}

// The cards and main-stat lists are kept between frames: they must follow each pass and the language.
TEST(ArtifactCards, KeptTextsFollowEachStatPassAndTheLanguage) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  // With the default state, no card shows this line before the flag and value are set.
  EXPECT_FALSE(rig.h.showsText("Critical Rate%:3.5"));
  rig.state.stat3CRpercent = 3.5;
  rig.state.stat3CRpercentOn = true;
  rig.page->markRebuild();
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("Critical Rate%:3.5"));
  // Only the value changes here, not the flag. The card still needs markRebuild before it shows
  // 6.2 and drops 3.5.
  rig.state.stat3CRpercent = 6.2;
  rig.page->markRebuild();
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("Critical Rate%:6.2"));
  EXPECT_FALSE(rig.h.showsText("Critical Rate%:3.5"));

  {
    // Two new pages at their first pass each: the second builds its own texts, not the first's.
    CalcState withStat = rig.state;
    // Both extra pages share the rig's environment but draw different states with their own
    // PageState. If texts were shared between pages, the second would still show 6.2.
    CalcState plain;
    PageState pageStates[2];
    MainPage first(rig.environment()), second(rig.environment());
    rig.h.setDraw([&](Ui& ui) { first.draw(ui, withStat, pageStates[0]); });
    rig.h.frame();
    EXPECT_TRUE(rig.h.showsText("Critical Rate%:6.2"));
    rig.h.setDraw([&](Ui& ui) { second.draw(ui, plain, pageStates[1]); });
    rig.h.frame();
    // Equal pass counts show that each page ran one pass on its first frame.
    EXPECT_EQ(first.statPassRuns(), second.statPassRuns());
    EXPECT_FALSE(rig.h.showsText("Critical Rate%:6.2"));
    // Puts the rig's own page back as the drawn page for the rest of the test.
    rig.h.setDraw([&](Ui& ui) { rig.page->draw(ui, rig.state, rig.pageState); });
  }

  // After the switch, the hint must appear only in its translated form. The stat line is built
  // from the translated stat name plus the unchanged "%:6.2".
  rig.l10n.setLocale("zh-CN");
  rig.h.frame();
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText(rig.l10n.tr("Please click to set stats")));
  EXPECT_FALSE(rig.h.showsText("Please click to set stats"));
  EXPECT_TRUE(rig.h.showsText(std::string(rig.l10n.tr("Critical Rate")) + "%:6.2"));
}

// The same code 5 comes from a different item in each of three dropdowns, so each dropdown has its
// own code table. The dropdowns of pieces 4 and 3 also give 12 and 4 for other items.
TEST(ArtifactCards, MainStatDropdownsStoreTheirOwnCodes) {
  struct Case {
    const char* dropdown;
    const char* item;
    int CalcState::*var;
    int code;
  };
  const Case kCases[] = {
      {"##mainstat4", "Physical Damage%", &CalcState::artifact4mainstatcat, 5},
      {"##mainstat5", "Critical Rate%", &CalcState::artifact5mainstatcat, 5},
      {"##mainstat3", "Energy Recharge%", &CalcState::artifact3mainstatcat, 5},
      {"##mainstat4", "Dendro Damage%", &CalcState::artifact4mainstatcat, 12},
      {"##mainstat3", "Elemental Mastery", &CalcState::artifact3mainstatcat, 4},
  };
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  EXPECT_FALSE(rig.h.item("##mainstat1")) << "the flower's main stat is fixed";
  EXPECT_FALSE(rig.h.item("##mainstat2")) << "the plume's main stat is fixed";
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.item);
    // Opens the dropdown, then clicks the item by its label.
    ASSERT_TRUE(rig.click(c.dropdown));
    ASSERT_TRUE(rig.click(c.item));
    EXPECT_EQ(rig.state.*c.var, c.code);
  }
}

// An unmatched code from an import (13, and enemy type 999) must survive a rebuild and two frames
// untouched. Only a user's choice, here Pyro Damage% giving 6, overwrites it.
TEST(ArtifactCards, ACodeFromAnImportThatNoItemHasStaysUntilTheUserChooses) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  rig.state.artifact4mainstatcat = 13;
  rig.state.enemytype = 999;
  rig.page->markRebuild();
  rig.h.frame();
  rig.h.frame();
  EXPECT_EQ(rig.state.artifact4mainstatcat, 13);
  EXPECT_EQ(rig.state.enemytype, 999);
  ASSERT_TRUE(rig.click("##mainstat4"));
  ASSERT_TRUE(rig.click("Pyro Damage%"));
  EXPECT_EQ(rig.state.artifact4mainstatcat, 6);
}

// A click on the piece icon must print exactly one line to stdout. It must leave the whole state
// and the stat-pass count as they were.
TEST(ArtifactCards, ThePieceIconOnlyWritesAConsoleLine) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  const CalcState before = rig.state;
  const long passes = rig.page->statPassRuns();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(rig.click("##icon3"));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Card tapped.\n");
  EXPECT_EQ(rig.state, before);
  EXPECT_EQ(rig.page->statPassRuns(), passes);
}

// Set B is clicked before set A, so "BA" checks both the order of calls and the slot letter each
// card passes.
TEST(ArtifactCards, WeaponAndSetCardsOpenTheirPickers) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  int weaponPicks = 0;
  std::string setSlots;
  rig.page->hooks().showWeaponPicker = [&] { ++weaponPicks; };
  rig.page->hooks().showSetPicker = [&](char slot) { setSlots += slot; };
  ASSERT_TRUE(rig.click("weapon##card"));
  ASSERT_TRUE(rig.click("setB##card"));
  ASSERT_TRUE(rig.click("setA##card"));
  EXPECT_EQ(weaponPicks, 1);
  EXPECT_EQ(setSlots, "BA");
}

}  // namespace
