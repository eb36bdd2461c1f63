// The "Manual Adjusts" and "diy" tiles used as a player would: chips switch their adjustment, fields
// take what their filters allow, Reset Buffs switches the chips off and leaves the amounts.
#include "mainpage/manual_adjusts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/reset_buffs.h"
#include "engine/tables_game.h"
#include "options_tile_rig.h"
#include "platform/localization.h"

using namespace vc;

namespace {

// Clicks a field and types over its whole text, one frame for the keys of each piece.
void typeOver(OptionsRig& rig, const std::string& field, std::initializer_list<std::string_view> pieces) {
  // Ctrl+A then Backspace empties the field first, so the pieces become its whole text. With no
  // pieces the field ends empty.
  ASSERT_TRUE(rig.h.click(field));
  rig.h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  rig.h.pressKey(ImGuiKey_Backspace);
  for (std::string_view p : pieces) rig.h.typeText(p);
}

// Tile headers are found by their title with the "###title" id.
void openTile(OptionsRig& rig, const char* title) {
  ASSERT_TRUE(rig.h.click(std::string(title) + "###title"));
}

// The tile's rows as the player reads them: the chip's label and its switch, the field (found by its
// variable's name) with its label and its amount, in the tile's order.
struct AdjustRow {
  // The chip's label as shown for the current state.
  const char* chip;
  // The CalcState switch the chip toggles.
  bool CalcState::*on;
  const char* field;
  const char* fieldLabel;
  // The CalcState amount the field writes.
  int CalcState::*amount;
};
// Listed in the order manualAdjustItems returns; the first test pairs rows with items by index.
const AdjustRow kAdjustRows[] = {
    {"ATK", &CalcState::manualatkOn, "manualatk", "Bonus atk:", &CalcState::manualatk},
    {"Crit Rate%", &CalcState::manualCRpercentOn, "manualCRpercent",
     "Bonus Crit Rate%:", &CalcState::manualCRpercent},
    {"ATK%", &CalcState::manualatkpercentOn, "manualatkpercent", "Bonus atk%:", &CalcState::manualatkpercent},
    {"Crit Damage%", &CalcState::manualCDpercentOn, "manualCDpercent",
     "Bonus Crit Damage%:", &CalcState::manualCDpercent},
    {"EM", &CalcState::manualEMOn, "manualEM", "Bonus EM:", &CalcState::manualEM},
    {"Damage Bonus%", &CalcState::manualDMGpercentOn, "manualDMGpercent",
     "Damage Bonus%:", &CalcState::manualDMGpercent},
    {"RES debuff", &CalcState::manualresdebuffOn, "manualresdebuff",
     "Enemy Res Decrease:", &CalcState::manualresdebuff},
    {"Basic ATK", &CalcState::manualbasicatkOn, "manualbasicatk",
     "Bonus basic atk:", &CalcState::manualbasicatk},
    {"HP%", &CalcState::manualhppercentOn, "manualhppercent", "Bonus hp%:", &CalcState::manualhppercent},
    {"DEF%", &CalcState::manualdefpercentOn, "manualdefpercent", "Bonus def%:", &CalcState::manualdefpercent},
    {"Energy Recharge%", &CalcState::manualERpercentOn, "manualERpercent",
     "Bonus ER%:", &CalcState::manualERpercent},
};

TEST(ManualAdjusts, EachChipSwitchesItsAdjustmentAndEachFieldWritesItsAmount) {
  OptionsRig rig;
  openTile(rig, "Manual Adjusts");
  const auto items = manualAdjustItems();
  ASSERT_EQ(items.size(), std::size(kAdjustRows));
  for (std::size_t i = 0; i < items.size(); ++i) {
    const AdjustRow& row = kAdjustRows[i];
    SCOPED_TRACE(row.chip);
    EXPECT_EQ(labelText(items[i].chip.label, rig.state), row.chip);
    EXPECT_EQ(items[i].field.name, row.field);
    EXPECT_EQ(labelText(items[i].field.label, rig.state), row.fieldLabel);
    // The expected state is a copy given the same switch and amount and run through buildcalc.
    // Every derived value must therefore match, not just the two members.
    CalcState expected = rig.state;
    expected.*row.on = true;
    expected.*row.amount = 7;
    buildcalc(expected);
    ASSERT_TRUE(rig.h.click(row.chip));
    typeOver(rig, row.field, {"7"});
    EXPECT_EQ(rig.state, expected);
    // field.text points into the page at the controller whose text the field shows.
    EXPECT_EQ((rig.page.*items[i].field.text).text, "7");
  }
}

TEST(ManualAdjusts, FieldsTakeDigitsUpToTheirLength) {
  OptionsRig rig;
  openTile(rig, "Manual Adjusts");
  struct Case {
    const char* field;
    std::initializer_list<std::string_view> typed;
    const char* shown;
    int stored;
  };
  // The cases run in order on one rig. Crit Rate% takes two digits, so "259" stays "25". Letters
  // in "1a2b3" are dropped. Basic ATK stops at four digits. RES debuff keeps "00" (stored 0) while
  // ATK keeps "007" (stored 7).
  const Case kCases[] = {
      {"manualCRpercent", {"2", "5"}, "25", 25},
      {"manualCRpercent", {"2", "5", "9"}, "25", 25},  // the third digit is refused
      {"manualatk", {}, "", 0},                        // cleared
      {"manualEM", {"1a2b3"}, "123", 123},
      {"manualbasicatk", {"1", "2", "3", "4", "5"}, "1234", 1234},
      {"manualresdebuff", {"0", "0", "7"}, "00", 0},
      {"manualatk", {"0", "0", "7"}, "007", 7},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.field);
    typeOver(rig, c.field, c.typed);
    const std::string name = c.field;
    // Finds the item by field name to reach its controller, its amount and its chip.
    for (const ChipFieldItem& it : manualAdjustItems()) {
      if (it.field.name != name) continue;
      EXPECT_EQ((rig.page.*it.field.text).text, c.shown);
      EXPECT_EQ(rig.state.*it.field.count, c.stored);
      EXPECT_FALSE(rig.state.*it.chip.flag) << "typing leaves the chip alone";
    }
  }
}

// Pasted over the whole text: a paste keeps its digits, cut to the field's length.
void pasteOver(OptionsRig& rig, const std::string& field, std::string text) {
  // Ctrl+A selects the whole text, so Ctrl+V replaces it with the clipboard.
  ASSERT_TRUE(rig.h.click(field));
  rig.h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  rig.h.setClipboard(std::move(text));
  rig.h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
}

TEST(ManualAdjusts, PastesKeepTheirDigitsCutToTheFieldsLength) {
  OptionsRig rig;
  openTile(rig, "Manual Adjusts");
  pasteOver(rig, "manualEM", "1a2b3");
  EXPECT_EQ(rig.page.manualEMController.text, "123");
  EXPECT_EQ(rig.state.manualEM, 123);
  pasteOver(rig, "manualbasicatk", "12345");
  EXPECT_EQ(rig.page.manualbasicatkController.text, "1234");
  EXPECT_EQ(rig.state.manualbasicatk, 1234);
  // The two-digit Crit Rate% field keeps "00" of "007", which stores 0.
  pasteOver(rig, "manualCRpercent", "007");
  EXPECT_EQ(rig.page.manualCRpercentController.text, "00");
  EXPECT_EQ(rig.state.manualCRpercent, 0);
}

TEST(ManualAdjusts, ResetBuffsSwitchesTheChipsOffAndKeepsTheAmounts) {
  OptionsRig rig;
  // Zhongli is chosen so that his Jade Shield option is shown.
  rig.select("zhongli");
  openTile(rig, "Manual Adjusts");
  for (const ChipFieldItem& it : manualAdjustItems()) {
    // Switches every chip on and gives every field 12.
    ASSERT_TRUE(rig.h.click(controlLabel(it.chip, rig.state)));
    typeOver(rig, controlLabel(it.field, rig.state), {"12"});
  }
  // Jade Shield is switched on by its chip; the three flags below are set directly.
  ASSERT_TRUE(rig.h.click("Jade Shield:Enemy All res - 20%"));
  rig.state.allthingsareoftheearthOn = rig.state.nahidaconstellation2On1 = rig.state.nahidaconstellation2On2 =
      true;
  // Clicks an empty corner away from the fields before the reset.
  rig.h.click(ImVec2(5, 5));

  // The reset is queued through requestRebuild and runs in the next frame.
  rig.page.requestRebuild([&] { resetBuffs(rig.state); });
  rig.h.frame();
  for (const ChipFieldItem& it : manualAdjustItems()) {
    SCOPED_TRACE(std::string(it.chip.name));
    EXPECT_FALSE(rig.state.*it.chip.flag);
    EXPECT_EQ(rig.state.*it.field.count, 12);
    EXPECT_EQ((rig.page.*it.field.text).text, "12");
  }
  // The Jade Shield switch and the flags set directly all end off.
  EXPECT_FALSE(rig.state.zhonglieOn);
  EXPECT_FALSE(rig.state.allthingsareoftheearthOn);
  EXPECT_FALSE(rig.state.nahidaconstellation2On1);
  EXPECT_FALSE(rig.state.nahidaconstellation2On2);
}

TEST(DiyTile, FieldsKeepANumberWithTwoDecimalsAtMost) {
  OptionsRig rig;
  rig.select("diy");
  struct Case {
    const char* name;
    std::function<void()> edit;
    const char* shown;
    double stored;
  };
  // Every case edits this one field in turn.
  const std::string field = "manualnormalatk";
  // Three decimals are cut to two whether typed, typed at once or pasted. A pasted minus is
  // dropped, while a typed one is refused and leaves the field empty. A trailing point stays and
  // stores 150. Deleting the "1" of "1.5" would leave ".5", and the field keeps "1.5".
  const Case kCases[] = {
      {"third decimal refused",
       [&] {
         typeOver(rig, field, {"1", "2", ".", "3", "4", "5"});
       },
       "12.34", 12.34},
      {"typed at once", [&] { typeOver(rig, field, {"12.345"}); }, "12.34", 12.34},
      {"pasted", [&] { pasteOver(rig, field, "12.345"); }, "12.34", 12.34},
      {"pasted with a sign", [&] { pasteOver(rig, field, "-7.5"); }, "7.5", 7.5},
      {"sign refused", [&] { typeOver(rig, field, {"-"}); }, "", 0.0},
      {"point at the end", [&] { typeOver(rig, field, {"150."}); }, "150.", 150.0},
      {"cleared", [&] { typeOver(rig, field, {}); }, "", 0.0},
      {"leading digit of 1.5 deleted",
       [&] {
         typeOver(rig, field, {"1.5"});
         rig.h.pressKey(ImGuiKey_Home);
         rig.h.pressKey(ImGuiKey_Delete);
       },
       "1.5", 1.5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    c.edit();
    EXPECT_EQ(rig.page.manualnormalatkController.text, c.shown);
    EXPECT_DOUBLE_EQ(rig.state.manualnormalatk, c.stored);
  }
}

TEST(DiyTile, OpensWheneverItComesBackWithTheSameMultipliers) {
  OptionsRig rig;
  rig.select("diy");
  const std::string header = std::string(tr("diy")) + "###title";
  typeOver(rig, "manualelementalburst", {"612.5"});
  // Clicks away from the field after typing 612.5.
  rig.h.click(ImVec2(5, 5));
  // The chips only name their fields: always selected, a tap changes nothing.
  const CalcState before = rig.state;
  // Tapping the first chip must leave the state exactly as before.
  ASSERT_TRUE(rig.h.click(controlLabel(diyItems()[0].chip, rig.state)));
  EXPECT_EQ(rig.state, before);
  ASSERT_TRUE(rig.h.click(header));
  EXPECT_FALSE(rig.h.item("manualelementalburst")) << "collapsed";
  rig.select("ganyu");
  // With Ganyu selected no diy tile is drawn.
  EXPECT_FALSE(rig.h.item(header));
  rig.select("diy");
  // Coming back to diy opens the tile even though it was collapsed, with 612.5 kept in both the
  // field and the state.
  EXPECT_TRUE(rig.h.item("manualelementalburst")) << "open again";
  EXPECT_EQ(rig.page.manualelementalburstController.text, "612.5");
  EXPECT_DOUBLE_EQ(rig.state.manualelementalburst, 612.5);
  // The normal attack field was never edited here and stays 100.
  EXPECT_DOUBLE_EQ(rig.state.manualnormalatk, 100.0);
}

}  // namespace
