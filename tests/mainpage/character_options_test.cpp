// The Character tile's tables: what every control writes, what the linked ones write with it, the
// slider stops, and the composite labels' numbers.
#include "mainpage/character_options.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/tables_game.h"
#include "support/recording_requester.h"

using namespace vc;

namespace {

// Collects every row in one list: the reaction rows first, then each talent block's rows, then
// each constellation block's rows, in table order, so lookups by name and the per-control tests
// see every control once.
std::vector<const OptionRow*> allRows() {
  std::vector<const OptionRow*> rows;
  for (const OptionRow& r : reactionRows()) rows.push_back(&r);
  for (const OptionBlock& b : talentBlocks()) {
    for (const OptionRow& r : b.rows) rows.push_back(&r);
  }
  for (const OptionBlock& b : constellationBlocks()) {
    for (const OptionRow& r : b.rows) rows.push_back(&r);
  }
  return rows;
}

// Linear search by name over allRows(). A missing name records a non-fatal failure and returns an
// empty row, so the case goes on and fails on its own checks. The name-uniqueness check below is
// what makes the first match the only match.
const OptionRow& row(std::string_view name) {
  for (const OptionRow* r : allRows()) {
    if (r->name == name) return *r;
  }
  ADD_FAILURE() << "no row " << name;
  // Static, so the returned reference stays valid after the function returns.
  static const OptionRow kNone;
  return kNone;
}

// Tallies the rows by kind. Each choice item and each row of the other kinds counts as one
// control.
struct Census {
  int filterChips = 0, displayChips = 0, choiceChips = 0, sliders = 0, dropdowns = 0, checkboxes = 0,
      fields = 0;
  // displayChips is left out because census also counts every display chip in filterChips. For the
  // talent tables: 53 + 9 + 9 + 2 + 1 + 1 = 75. For the constellation tables: 65 + 19 + 1 + 2 =
  // 87, which leaves no checkboxes or fields there.
  int controls() const { return filterChips + choiceChips + sliders + dropdowns + checkboxes + fields; }
};

// Takes the running totals by value and returns the updated copy, so callers can thread one Census
// through several tables.
Census census(std::span<const OptionRow> rows, Census c = {}) {
  for (const OptionRow& r : rows) {
    switch (r.kind) {
      case RowKind::DisplayChip:
        ++c.displayChips;
        // A display chip is also a filter chip, so it falls through and adds to both counts.
        [[fallthrough]];
      case RowKind::SwitchChip:
        ++c.filterChips;
        break;
      case RowKind::ChoiceChips:
        // Each item of a choice row is a separate chip, so the row adds its item count rather than
        // one.
        c.choiceChips += r.items.count;
        break;
      case RowKind::Slider:
        ++c.sliders;
        break;
      case RowKind::Dropdown:
        ++c.dropdowns;
        break;
      case RowKind::Checkbox:
        ++c.checkboxes;
        break;
      case RowKind::IntegerField:
      // Integer and decimal fields share one count.
      case RowKind::DecimalField:
        ++c.fields;
        break;
    }
  }
  return c;
}

TEST(CharacterTables, TalentAndConstellationSectionsHoldEveryControlOfTheirCharacters) {
  // The reaction rows are counted into the talent totals, because allRows and the census treat
  // them as part of that section.
  Census talents = census(reactionRows());
  std::set<std::string_view> talentCharacters;
  for (const OptionBlock& b : talentBlocks()) {
    talents = census(b.rows, talents);
    talentCharacters.insert(b.character);
  }
  EXPECT_EQ(talentBlocks().size(), 28u);
  // 28 blocks but 26 distinct characters, because some characters own more than one talent block.
  // The set drops the repeats.
  EXPECT_EQ(talentCharacters.size(), 26u);
  EXPECT_EQ(talents.filterChips, 53);
  EXPECT_EQ(talents.displayChips, 9);
  EXPECT_EQ(talents.choiceChips, 9);
  EXPECT_EQ(talents.sliders, 9);
  EXPECT_EQ(talents.dropdowns, 2);
  EXPECT_EQ(talents.checkboxes, 1);
  EXPECT_EQ(talents.fields, 1);
  EXPECT_EQ(talents.controls(), 75);

  Census constellations;
  std::set<std::string_view> constellationCharacters;
  for (const OptionBlock& b : constellationBlocks()) {
    constellations = census(b.rows, constellations);
    constellationCharacters.insert(b.character);
  }
  EXPECT_EQ(constellationBlocks().size(), 25u);
  EXPECT_EQ(constellations.filterChips, 65);
  EXPECT_EQ(constellations.displayChips, 0);
  EXPECT_EQ(constellations.choiceChips, 19);
  EXPECT_EQ(constellations.dropdowns, 2);
  EXPECT_EQ(constellations.sliders, 1);
  EXPECT_EQ(constellations.controls(), 87);

  // Checks every character against both sections. The named keys are the only ones with no block
  // in a section, and every other character has at least one.
  for (const CharacterInfo& c : characterinfo()) {
    SCOPED_TRACE(std::string(c.key));
    const bool noTalents = c.key == "tartaglia" || c.key == "dehya" || c.key == "diy";
    const bool noConstellation =
        c.key == "xiao" || c.key == "zhongli" || c.key == "tartaglia" || c.key == "diy";
    EXPECT_EQ(talentCharacters.count(c.key), noTalents ? 0u : 1u);
    EXPECT_EQ(constellationCharacters.count(c.key), noConstellation ? 0u : 1u);
  }
  // Names are the controls' IDs: no two alike.
  std::set<std::string_view> names;
  // insert(...).second is false for a name already seen, so any duplicate name fails here. row()
  // depends on names being unique.
  for (const OptionRow* r : allRows()) EXPECT_TRUE(names.insert(r->name).second) << r->name;
}

// Every control of every block, fired on a fresh state, changes exactly what its kind writes: the
// state after it equals a fresh state with only those writes made.
TEST(CharacterTables, EveryControlWritesExactlyItsOwnVariables) {
  for (const OptionRow* r : allRows()) {
    SCOPED_TRACE(std::string(r->name));
    const CalcState fresh;
    switch (r->kind) {
      case RowKind::SwitchChip: {
        // Linked setters write more than their own flag, so they are checked against explicit
        // cases in the next test instead.
        if (r->handler == HandlerKind::LinkedSetter) break;  // the linked table below
        CalcState s;
        RecordingRequester req;
        // Passing the opposite of the current selection makes the call behave as a tap that
        // toggles the chip.
        chipTapped(req, s, *r, !chipSelected(*r, s));
        CalcState expected;
        // The expected state is a fresh one with only this flag flipped. Comparing whole states
        // catches a write to any other variable.
        expected.*r->flag = !(fresh.*r->flag);
        EXPECT_EQ(s, expected);
        EXPECT_EQ(req.requests, 1);
        break;
      }
      case RowKind::DisplayChip: {
        CalcState s;
        RecordingRequester req;
        chipTapped(req, s, *r, !chipSelected(*r, s));
        // A display chip only shows a value, so a tap must leave the state untouched.
        EXPECT_EQ(s, fresh);
        // The raiden chip does nothing at all; the others only rebuild.
        EXPECT_EQ(req.requests, r->name == "raidenenlightenedone" ? 0 : 1);
        break;
      }
      case RowKind::ChoiceChips:
        for (int i = 0; i < r->items.count; ++i) {
          CalcState s;
          RecordingRequester req;
          choiceTapped(req, s, *r, r->items.at(i));
          // A second tap on the same chip must keep its value, not clear it.
          choiceTapped(req, s, *r, r->items.at(i));  // tapping the selected chip keeps it
          CalcState expected;
          expected.*r->count = r->items.at(i);
          EXPECT_EQ(s, expected) << "chip " << r->items.at(i);
        }
        break;
      case RowKind::Slider: {
        // The range is taken from a fresh state. Some ranges depend on other switches, as the yae
        // and ayato cases in the slider test show.
        const SliderRange range = sliderRange(*r, fresh);
        for (int k = 0; k <= range.stops(); ++k) {
          // A linked slider leaves the loop at once, so it is never checked here.
          if (r->handler == HandlerKind::LinkedSetter) break;
          CalcState s;
          RecordingRequester req;
          sliderMoved(req, s, *r, sliderStopValue(range, k));
          CalcState expected;
          expected.*r->count = sliderStopValue(range, k);
          EXPECT_EQ(s, expected) << "stop " << k;
        }
        break;
      }
      case RowKind::Dropdown:
        for (int i = 0; i < r->items.count; ++i) {
          CalcState s;
          RecordingRequester req;
          dropdownChosen(req, s, *r, r->items.at(i));
          CalcState expected;
          expected.*r->count = r->items.at(i);
          EXPECT_EQ(s, expected) << "item " << r->items.at(i);
        }
        break;
      case RowKind::Checkbox: {
        CalcState s;
        RecordingRequester req;
        checkboxChanged(req, s, *r, !(s.*r->flag));
        CalcState expected;
        expected.*r->flag = !(fresh.*r->flag);
        EXPECT_EQ(s, expected);
        break;
      }
      case RowKind::IntegerField: {
        CalcState s;
        RecordingRequester req;
        // The leading zero must still parse, giving 800. Clearing the text afterwards must bring
        // the state back to a fresh one.
        fieldEdited(req, s, *r, "0800");
        CalcState expected;
        expected.*r->count = 800;
        EXPECT_EQ(s, expected);
        fieldEdited(req, s, *r, "");
        EXPECT_EQ(s, fresh);
        break;
      }
      case RowKind::DecimalField:
        // Every field in these tables is expected to be an integer field, matching the census
        // count of one field.
        ADD_FAILURE() << "no real field in this tile";
        break;
    }
  }
}

// Each case sets a starting state, fires one control, and expects that start with only the listed
// writes made. A write outside the list, or a missing one, makes the states differ.
TEST(CharacterTables, LinkedSettersWriteTheirVariablesInOrder) {
  struct Case {
    const char* name;
    std::function<void(CalcState&)> before;
    std::function<void(RecordingRequester&, CalcState&)> fire;
    std::function<void(CalcState&)> expectedWrites;
  };
  // Looks the row up again on each call and taps against its current selection, so the same helper
  // turns a chip on or off depending on the starting state.
  auto tap = [](const char* name) {
    return [name](RecordingRequester& r, CalcState& s) {
      chipTapped(r, s, row(name), !chipSelected(row(name), s));
    };
  };
  auto slide = [](const char* name, int v) {
    return [name, v](RecordingRequester& r, CalcState& s) { sliderMoved(r, s, row(name), v); };
  };
  const Case kCases[] = {
      {"yae C2 on from level 1", [](CalcState& s) { s.yaeesesshousakuralv = 1; }, tap("yaec2On"),
       [](CalcState& s) {
         // Turning yae's C2 on from level 1 must store level 3 along with the switch.
         s.yaeesesshousakuralv = 3;
         s.yaec2On = true;
       }},
      {"yae C2 off from level 4",
       [](CalcState& s) {
         s.yaec2On = true;
         s.yaeesesshousakuralv = 4;
       },
       tap("yaec2On"),
       [](CalcState& s) {
         // Turning C2 off from level 4 must store 3, the top of the off range {1, 2, 3} shown in
         // the slider test.
         s.yaeesesshousakuralv = 3;
         s.yaec2On = false;
       }},
      {"ayato C2 on from 0 stacks", [](CalcState& s) { s.ayatoenamisenstack = 0; }, tap("ayatoc2On"),
       [](CalcState& s) {
         // Turning ayato's C2 on from 0 stacks stores 4. Turning it off from 5 stacks stores 4,
         // the top of the off range.
         s.ayatoenamisenstack = 4;
         s.ayatoc2On = true;
       }},
      {"ayato C2 off from 5 stacks",
       [](CalcState& s) {
         s.ayatoc2On = true;
         s.ayatoenamisenstack = 5;
       },
       tap("ayatoc2On"),
       [](CalcState& s) {
         s.ayatoenamisenstack = 4;
         s.ayatoc2On = false;
       }},
      {"yelan 0 s", [](CalcState& s) { s.yelanadaptseconds = 3; }, slide("yelanadaptseconds", 0),
       [](CalcState& s) {
         s.yelanadaptseconds = 0;
         // The seconds and bonus pairs fit 1 + 3.5 × seconds, for example 6 → 1 + 21 = 22.0. The
         // case starts at 3 seconds to show that 0 overwrites it.
         s.yelanadaptpercent = 1.0;
       }},
      {"yelan 1 s", [](CalcState&) {}, slide("yelanadaptseconds", 1),
       [](CalcState& s) {
         s.yelanadaptseconds = 1;
         s.yelanadaptpercent = 4.5;
       }},
      {"yelan 6 s", [](CalcState&) {}, slide("yelanadaptseconds", 6),
       [](CalcState& s) {
         s.yelanadaptseconds = 6;
         s.yelanadaptpercent = 22.0;
       }},
      {"yelan 14 s", [](CalcState&) {}, slide("yelanadaptseconds", 14),
       [](CalcState& s) {
         s.yelanadaptseconds = 14;
         s.yelanadaptpercent = 50.0;
       }},
      {"baizhu fortunes 1 on", [](CalcState&) {}, tap("baizhufivefortunes1On"),
       [](CalcState& s) {
         // The two fortunes switches are written as a pair, each the opposite of the other.
         // Starting fresh, tapping fortune 2 turns it off and fortune 1 on.
         s.baizhufivefortunes1On = true;
         s.baizhufivefortunes2On = false;
       }},
      {"baizhu fortunes 1 off again",
       [](CalcState& s) {
         s.baizhufivefortunes1On = true;
         s.baizhufivefortunes2On = false;
       },
       tap("baizhufivefortunes1On"),
       [](CalcState& s) {
         s.baizhufivefortunes1On = false;
         s.baizhufivefortunes2On = true;
       }},
      {"baizhu fortunes 2 off", [](CalcState&) {}, tap("baizhufivefortunes2On"),
       [](CalcState& s) {
         s.baizhufivefortunes2On = false;
         s.baizhufivefortunes1On = true;
       }},
      {"both zhongli chips write one switch", [](CalcState&) {}, tap("zhonglieOn/resonantwaves"),
       [](CalcState& s) { s.zhonglieOn = true; }},
      {"both kokomi chips write one switch", [](CalcState& s) { s.kokomiqnereidsOn = true; },
       tap("kokomiqnereidsOn/songofpearls"), [](CalcState& s) { s.kokomiqnereidsOn = false; }},
      {"both baizhu bloom chips write one switch", [](CalcState&) {},
       tap("allthingsareoftheearthOn/catalyze"), [](CalcState& s) { s.allthingsareoftheearthOn = true; }},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.before(s);
    CalcState expected = s;
    c.expectedWrites(expected);
    RecordingRequester req;
    c.fire(req, s);
    EXPECT_EQ(s, expected);
    // Even a write to several variables sends exactly one request.
    EXPECT_EQ(req.requests, 1);
  }
}

TEST(CharacterTables, SlidersStopWhereTheirRangesSay) {
  struct Case {
    const char* name;
    std::function<void(CalcState&)> setup;
    std::vector<int> stored;  // by stop
  };
  // Eulas's slider has 31 stops: the first 30 store 1 and only the last stores 2.
  std::vector<int> grimheart(30, 1);
  grimheart.push_back(2);
  std::vector<int> resonant;
  // Integer division spreads 1 to 5 over 31 stops. For example, k = 7 gives 1 + 28/30 = 1, k = 8
  // gives 1 + 32/30 = 2, and only k = 30 gives 1 + 120/30 = 5.
  for (int k = 0; k <= 30; ++k) resonant.push_back(1 + k * 4 / 30);
  const Case kCases[] = {
      {"eulaegrimheartstack", [](CalcState&) {}, grimheart},
      {"zhongliresonantwavesstack", [](CalcState&) {}, resonant},
      {"yaeesesshousakuralv", [](CalcState&) {}, {1, 2, 3}},
      {"yaeesesshousakuralv", [](CalcState& s) { s.yaec2On = true; }, {2, 3, 4}},
      {"ayatoenamisenstack", [](CalcState&) {}, {0, 1, 2, 3, 4}},
      {"ayatoenamisenstack", [](CalcState& s) { s.ayatoc2On = true; }, {0, 1, 2, 3, 4, 5}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    c.setup(s);
    const SliderRange range = sliderRange(row(c.name), s);
    // Ranges report their last stop index, so the stop count is stops() + 1.
    ASSERT_EQ(range.stops() + 1, static_cast<int>(c.stored.size()));
    for (int k = 0; k <= range.stops(); ++k)
      EXPECT_EQ(sliderStopValue(range, k), c.stored[k]) << "stop " << k;
  }
  // Resonant Waves: just below 2 stores 1, just above stores 2, only the right end 5.
  EXPECT_EQ(resonant[7], 1);
  EXPECT_EQ(resonant[8], 2);
  // Stop 29 gives 1 + 116/30 = 4, so 5 is reached only at the right end.
  EXPECT_EQ(resonant[29], 4);
}

// The numbers inside composite labels (English, so each key is its own text).
TEST(CharacterTables, CompositeLabelsShowTheirNumbersInTheirForms) {
  struct Case {
    const char* name;
    std::function<void(CalcState&)> setup;
    const char* text;
  };
  const Case kCases[] = {
      {"niloudreamydanceOn", [](CalcState& s) { s.allHP = 30000; },
       "Dreamy Dance of Aeons: Bountiful Cores DMG +0.0%"},
      {"niloudreamydanceOn", [](CalcState& s) { s.allHP = 35000; },
       "Dreamy Dance of Aeons: Bountiful Cores DMG +45.0%"},
      {"niloudreamydanceOn", [](CalcState& s) { s.allHP = 40000; },
       "Dreamy Dance of Aeons: Bountiful Cores DMG +90.0%"},
      {"niloudreamydanceOn", [](CalcState& s) { s.allHP = 70000; },
       "Dreamy Dance of Aeons: Bountiful Cores DMG +360.0%"},
      {"niloudreamydanceOn", [](CalcState& s) { s.allHP = 80000; },
       "Dreamy Dance of Aeons: Bountiful Cores DMG +400.0%"},
      {"nahidacompassionOn",
       [](CalcState& s) {
         // Each Nahida case sets the character before the EM figure. With 800 used, the label
         // reads 200, a quarter of it, and 1200 is held at 250.
         s.character = "nahida";
         s.nahidahighestemused = 800;
       },
       "Compassion Illuminated:EM + 200"},
      {"nahidacompassionOn",
       [](CalcState& s) {
         s.character = "nahida";
         s.nahidahighestemused = 1200;
       },
       "Compassion Illuminated:EM + 250"},
      {"nahidacompassionOn",
       [](CalcState& s) {
         s.character = "nahida";
         s.nahidahighestemused = 800;
         // With the chip's own switch off, the bonus shows 0 even at the same EM.
         s.nahidacompassionOn = false;
       },
       "Compassion Illuminated:EM + 0"},
      {"nahidacompassionOn",
       [](CalcState& s) {
         s.character = "nahida";
         s.nahidahighestemused = 800;
         // With the burst switch off, the bonus also shows 0, so the number needs both switches
         // on.
         s.nahidaqillusoryheartOn = false;
       },
       "Compassion Illuminated:EM + 0"},
      {"nahidaawakening", [](CalcState& s) { s.allEM = 200; },
       "Awakening Elucidated:Tri-Karma Purification DMG +0% & Crit Rate +0.0%"},
      {"nahidaawakening", [](CalcState& s) { s.allEM = 600; },
       "Awakening Elucidated:Tri-Karma Purification DMG +40% & Crit Rate +12.0%"},
      {"nahidaawakening", [](CalcState& s) { s.allEM = 1200; },
       "Awakening Elucidated:Tri-Karma Purification DMG +80% & Crit Rate +24.0%"},
      {"allthingsareoftheearthOn", [](CalcState& s) { s.allHP = 25000; },
       "All Things Are of the Earth1: Burning,Bloom,Hyperbloom,BurgeonDMG +50.00%"},
      {"allthingsareoftheearthOn/catalyze", [](CalcState& s) { s.allHP = 25000; },
       "All Things Are of the Earth2: Aggravate,SpreadDMG +20.00%"},
      {"allthingsareoftheearthOn", [](CalcState& s) { s.allHP = 30000; },
       "All Things Are of the Earth1: Burning,Bloom,Hyperbloom,BurgeonDMG +60.00%"},
      {"allthingsareoftheearthOn/catalyze", [](CalcState& s) { s.allHP = 30000; },
       "All Things Are of the Earth2: Aggravate,SpreadDMG +24.00%"},
      {"allthingsareoftheearthOn", [](CalcState& s) { s.allHP = 50000; },
       "All Things Are of the Earth1: Burning,Bloom,Hyperbloom,BurgeonDMG +100.00%"},
      {"allthingsareoftheearthOn/catalyze", [](CalcState& s) { s.allHP = 50000; },
       "All Things Are of the Earth2: Aggravate,SpreadDMG +40.00%"},
      {"nilouc6On", [](CalcState& s) { s.allHP = 30000; },
       "Constellation6: Crit Rate +18.0% & Crit Damage +36.0%"},
      {"nilouc6On", [](CalcState& s) { s.allHP = 60000; },
       "Constellation6: Crit Rate +30.0% & Crit Damage +60.0%"},
      {"raidenenlightenedone",
       [](CalcState& s) {
         // The label repeats the stored restoration figures as they are. The Electro bonus comes
         // from allERpercent: 100 gives 0, and 250 gives (250 − 100) × 0.4 = 60.
         s.allERpercent = 100;
         s.raidenenergyrestorationbonus = 0.6;
         s.raidenenergyrestorationtotal = 2.5;
       },
       "Enlightened One:Musou Isshin Energy restoration +0.6%(2.5) & Electro DMG +0.0%"},
      {"raidenenlightenedone", [](CalcState& s) { s.allERpercent = 250; },
       "Enlightened One:Musou Isshin Energy restoration +0.0%(0.0) & Electro DMG +60.0%"},
      {"eulaegrimheart2On", [](CalcState& s) { s.eulaegrimheartstack = 1; },
       "Grimheart2: Increase resistance & DEF + 30%"},
      {"eulaegrimheart2On", [](CalcState& s) { s.eulaegrimheartstack = 2; },
       "Grimheart2: Increase resistance & DEF + 60%"},
      {"eulaegrimheart1On", [](CalcState& s) { s.eulaeicetideresdecrease = 25; },
       "Grimheart1: Physical RES & Cyro RES - 25.0%"},
      {"xiaoqbaneOn", [](CalcState& s) { s.xiaoqbanedmgbonus = 58.6; },
       "Bane of All Evil: Normal/Charged/Plunging Attack DMG + 58.6%"},
      {"xiaoconquerorofevil", [](CalcState&) {}, "Conqueror of Evil: DMG + 25%"},
      {"yaeenlightenedblessing", [](CalcState& s) { s.allEM = 300; },
       "Enlightened Blessing:Elemental Skill DMG +45.0%"},
      {"yelanadaptseconds", [](CalcState&) {}, "DMG Bonus: 1.0%"},
      {"cynoc2On", [](CalcState&) {}, "Constellation2:Electro Damage + 10%"},
      {"cynoc2On", [](CalcState& s) { s.cynoc2stack = 5; }, "Constellation2:Electro Damage + 50%"},
      {"nahidac4On", [](CalcState&) {}, "Constellation4: Nahida’s EM +100"},
      {"nahidac4On", [](CalcState& s) { s.nahidac4enemycount = 3; }, "Constellation4: Nahida’s EM +140"},
      {"nahidac4On", [](CalcState& s) { s.nahidac4enemycount = 4; }, "Constellation4: Nahida’s EM +160"},
      {"keqingc6On", [](CalcState&) {}, "Constellation6: Electro Damage +6%"},
      {"keqingc6On", [](CalcState& s) { s.keqingc6stack = 3; }, "Constellation6: Electro Damage +18%"},
      {"wandererc2On", [](CalcState&) {}, "Constellation2: Kyougen: Five Ceremonial Plays DMG +0%"},
      {"wandererc2On", [](CalcState& s) { s.wandererc2stack = 50; },
       "Constellation2: Kyougen: Five Ceremonial Plays DMG +200%"},
      {"wandererc2stack", [](CalcState& s) { s.wandererc2stack = 50; }, "Stack: 50"},
      {"alhaithamc2On", [](CalcState&) {}, "Constellation2: EM+50"},
      {"alhaithamc2On", [](CalcState& s) { s.alhaithamc2stack = 4; }, "Constellation2: EM+200"},
      {"alhaithamc4On", [](CalcState& s) { s.alhaithamc4stack = 3; }, "Constellation4: Dendro DMG+30%"},
      {"alhaithammysteriesOn", [](CalcState& s) { s.allEM = 1200; },
       "Mysteries Laid Bare: Mirror Projection/Particular Field: Fetters of Phenomena DMG +100.0%"},
      {"dehyac6On", [](CalcState&) {}, "Constellation6: The Lioness' BiteCrit Rate +10% & Crit Damage +15%"},
      {"dehyac6On", [](CalcState& s) { s.dehyac6stack = 4; },
       "Constellation6: The Lioness' BiteCrit Rate +10% & Crit Damage +60%"},
      {"dehyac1On", [](CalcState&) {},
       "Constellation1: HP +20% & Molten Inferno DMG +3.6% of Max HP & The Lioness' Bite DMG +6% of Max HP"},
  };
  // Each label is built from a fresh state with only the case's setup applied. Nilou's numbers fit
  // 9% per 1000 HP above 30000 up to 400: 35000 → 45 and 80000 → 400. Nahida's awakening rises
  // 0.1% damage and 0.03% crit per EM above 200 until it is held at 80 and 24.
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.name) + ": " + c.text);
    CalcState s;
    c.setup(s);
    EXPECT_EQ(labelText(row(c.name).label, s), c.text);
  }
}

TEST(CharacterTables, TooltipsRepeatTheLabelButTheGrimheartChipsShowTheirKeyAlone) {
  CalcState s;
  // A non-zero value is set so that a tooltip carrying the number would show it. The grimheart
  // tooltips must stop before it.
  s.eulaeicetideresdecrease = 25;
  EXPECT_EQ(tooltipText(row("eulaegrimheart1On"), s), "Grimheart1: Physical RES & Cyro RES - ");
  EXPECT_EQ(tooltipText(row("eulaegrimheart2On"), s), "Grimheart2: Increase resistance & DEF + ");
  s.allHP = 40000;
  // Any other row's tooltip equals its full label at the same state.
  EXPECT_EQ(tooltipText(row("niloudreamydanceOn"), s), labelText(row("niloudreamydanceOn").label, s));
}

TEST(CharacterTables, YelansSliderShowsTheBonusItStoresNotTheSeconds) {
  const struct {
    int seconds;
    const char* bonus;
  } kCases[] = {{0, "1.0"}, {1, "4.5"}, {6, "22.0"}, {14, "50.0"}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.seconds);
    CalcState s;
    RecordingRequester req;
    // Moving the slider stores the seconds and the derived bonus. The shown value and the label
    // must both read the bonus, 1 + 3.5 × seconds.
    sliderMoved(req, s, row("yelanadaptseconds"), c.seconds);
    EXPECT_EQ(sliderValueText(row("yelanadaptseconds"), s), c.bonus);
    EXPECT_EQ(labelText(row("yelanadaptseconds").label, s), std::string("DMG Bonus: ") + c.bonus + "%");
  }
  // A slider without a derived value shows its stored count, 0 on a fresh state.
  EXPECT_EQ(sliderValueText(row("raidenqresolvestack"), CalcState{}), "0");
}

TEST(CharacterTables, ReactionChipsFollowTheCharactersElement) {
  for (const CharacterInfo& c : characterinfo()) {
    SCOPED_TRACE(std::string(c.key));
    CalcState s;
    s.character = std::string(c.key);
    const bool diy = c.key == "diy";
    // Aggravate shows only for electro characters and spread only for dendro ones, while diy shows
    // both whatever its element.
    EXPECT_EQ(rowShown(row("aggravateOn"), s), diy || c.element == "electro");
    EXPECT_EQ(rowShown(row("spreadOn"), s), diy || c.element == "dendro");
  }
}

}  // namespace
