// What the stat panels show in the cases their tables single out: one table of legend items with
// their texts and segments, then the headers, the number forms, the scales, and the places where
// items and segments are not one to one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "damage/stat_panel_rows.h"
#include "damage/stat_panels.h"
#include "engine/calcstate.h"

using namespace vc;

namespace {

// A hand-set state: the panels read only what the stat pass would have written.
CalcState handSet() {
  // The figures below are set so expected values trace by hand: base ATK 1000 turns a 48% buff
  // into 480.0, base HP 10000 turns 30% into 3000.0, and base DEF 800 turns 12% into 96.0. Cases
  // change only what their setup touches.
  CalcState s;
  s.character = "ganyu";
  s.weapon = "none";
  s.weaponref = 1;
  s.level = 90;
  s.basicatk = 1000;
  s.basichp = 10000;
  s.basicdef = 800;
  s.allHP = 30000;
  s.alldef = 1000;
  s.allEM = 0;
  s.allERpercent = 100;
  s.basicCRpercent = 5;
  s.basicCDpercent = 50;
  // Sections that hide their lines at a total of 0 show them here.
  for (double* t : {&s.allnormalatkDMGpercent, &s.allchargedatkDMGpercent, &s.allPyroDMGpercent,
                    &s.allelementalburstDMGpercent, &s.allDMGpercent}) {
    *t = 1;
  }
  // These switches are written false here, so the items they would add stay out of every block
  // unless a case's setup turns them on.
  s.amospassive1On = s.amospassive2On = false;
  s.blizzard2On = s.blizzard4cryoOn = s.blizzard4frozenOn = false;
  // Sands of Energy Recharge, a Cryo goblet, a circlet of CRIT DMG.
  s.artifact3mainstatcat = 5;
  s.artifact4mainstatcat = 8;
  s.artifact5mainstatcat = 6;
  return s;
}

// Selects which of the four panel builders `build` runs for a case.
enum class Panel { Basic, Crit, Damageplus, Reaction };

// Forwards to the matching builder. A `statScale` of 10 is the scale every test uses except the
// scale test. The trailing `return {}` is reached only for a value outside the four enumerators.
StatPanel build(Panel p, const CalcState& s, int statScale = 10) {
  switch (p) {
    case Panel::Basic:
      return basicPanel(s, statScale);
    case Panel::Crit:
      return critPanel(s, statScale);
    case Panel::Damageplus:
      return damageplusPanel(s, statScale);
    case Panel::Reaction:
      return reactionPanel(s, statScale);
  }
  return {};
}

// Linear search by English label that returns the first match. A null result is how the table
// asserts that an item is hidden.
const LegendEntry* findItem(const StatBlock& b, std::string_view label) {
  for (const LegendEntry& e : b.items) {
    if (e.label.english() == label) return &e;
  }
  return nullptr;
}
// An item and its bar segment are linked only by `row`, so this returns the first segment carrying
// the item's row, or null if there is none.
const BarSegment* findSegment(const StatBlock& b, int row) {
  for (const BarSegment& s : b.segments) {
    if (s.row == row) return &s;
  }
  return nullptr;
}

// NaN marks "no segment expected". NaN never compares equal, so the test checks it with
// `std::isnan`, not `==`.
constexpr double kNoSegment = std::numeric_limits<double>::quiet_NaN();

// One table row. `value` and `segment` each have three outcomes: no item; an item with no segment
// under its row; or an item whose segment value must match within 1e-9.
struct Case {
  const char* name;
  std::function<void(CalcState&)> setup;
  Panel panel;
  const char* block;
  const char* label;                 // the label with its keys in English
  std::optional<std::string> value;  // none: the item is not shown
  double segment = kNoSegment;       // the value of its segment; NaN: no segment
};

// Each case starts from a fresh `handSet()` and then runs its own setup. For example, Polar Star
// at 4 stacks is 48% of base ATK 1000, which gives "480.0" and a segment of 480.
const Case kCases[] = {
    // ATK
    {"unforged at 0 stacks",
     [](CalcState& s) {
       // At 0 stacks this weapon still shows its item, at 0.0 with a zero segment.
       s.weapon = "unforged";
       s.unforgedstack = 0;
     },
     Panel::Basic, "atk", "Golden Majesty%(0.0)", "0.0", 0},
    {"memoryofdust at 0 stacks",
     [](CalcState& s) {
       // Same stack field and the same expected label as the case above, but with this weapon the
       // item is absent.
       s.weapon = "memoryofdust";
       s.unforgedstack = 0;
     },
     Panel::Basic, "atk", "Golden Majesty%(0.0)", std::nullopt},
    {"polar star at 4 stacks",
     [](CalcState& s) {
       s.weapon = "polarstar";
       // Four stacks show 48.0 and three show 30.0. The percentage is not a constant step per
       // stack, so each count has its own case.
       s.polarstarstack = 4;
     },
     Panel::Basic, "atk", "Polar Star%(48.0)", "480.0", 480},
    {"polar star at 3 stacks",
     [](CalcState& s) {
       s.weapon = "polarstar";
       s.polarstarstack = 3;
     },
     Panel::Basic, "atk", "Polar Star%(30.0)", "300.0", 300},
    {"timeless dream at 100 % ER", [](CalcState& s) { s.engulfinglightningpassive1On = true; }, Panel::Basic,
     "atk", "Timeless Dream%(0.0)", "0.0", 0},
    {"timeless dream capped",
     [](CalcState& s) {
       s.engulfinglightningpassive1On = true;
       // ER 1000 yields 80.0%, or 800.0 on base 1000. The same buff at the hand-set 100% ER yields
       // 0.0, and at 50% it goes negative (see `OddValuesFromALoadedBuild`).
       s.allERpercent = 1000;
     },
     Panel::Basic, "atk", "Timeless Dream%(80.0)", "800.0", 800},
    {"paramita at most 4 x base ATK",
     [](CalcState& s) {
       s.character = "hutao";
       s.hutaoeparamitaOn = true;
       // An HP this large would push the HP-based amount far above the cap. The expected 4000.0 is
       // 4 × base ATK 1000.
       s.allHP = 1e6;
     },
     Panel::Basic, "atk", "Paramita Papilio", "4000.0", 4000},
    // Mended: the segment uses the refinement of the buff that is on, so it equals its item.
    {"elegy alone, the other weapon refined higher",
     [](CalcState& s) {
       s.elegyfortheendbuffOn = true;
       s.elegyfortheendref = 1;
       // Freedom-Sworn's higher refinement is set but not switched on. The Elegy item and its
       // segment read Elegy's own R1 figure: 20% gives 200.0.
       s.freedomswornref = 5;
     },
     Panel::Basic, "atk", "Elegy for the End%(20)", "200.0", 200},
    {"both party weapons",
     [](CalcState& s) {
       // The joined item takes the 40% that Freedom-Sworn has at R5. No segment is expected under
       // this item's own row, because the shared segment stays under a single row, as
       // `TheThreeElegyItemsShareOneSegment` checks.
       s.elegyfortheendbuffOn = s.freedomswornbuffOn = true;
       s.elegyfortheendref = 1;
       s.freedomswornref = 5;
     },
     Panel::Basic, "atk", "Millennial Movement%(40)", "400.0"},
    {"blackcliff at 0 stacks",
     [](CalcState& s) {
       s.blackclifflongswordpassiveOn = true;
       // With the passive on but 0 stacks, the item is hidden rather than shown at 0.0. At 3
       // stacks it shows 36.0%, which is 360.0.
       s.blackclifflongswordstack = 0;
     },
     Panel::Basic, "atk", "Press the Advantage%(0.0)", std::nullopt},
    {"blackcliff at 3 stacks",
     [](CalcState& s) {
       s.blackclifflongswordpassiveOn = true;
       s.blackclifflongswordstack = 3;
     },
     Panel::Basic, "atk", "Press the Advantage%(36.0)", "360.0", 360},
    {"itto's bracket repeats the ATK amount",
     [](CalcState& s) {
       s.character = "itto";
       s.ittoqroyaldescentOn = true;
       // The bracket in this label holds the same 500.0 as the item's value, not a percentage.
       s.ittoqdef2atkratio = 50;
     },
     Panel::Basic, "atk", "Royal Descent:Behold, Itto the Evil(500.0)", "500.0", 500},
    {"noelle's bracket repeats the ATK amount",
     [](CalcState& s) {
       s.character = "noelle";
       s.noelleqsweepingOn = s.noellec6On = true;
       // As with Itto, the label bracket and the value carry the same amount, 1000.0.
       s.noelleqsweepingatkbonus = 50;
     },
     Panel::Basic, "atk", "Sweeping Time%(1000.0)", "1000.0", 1000},
    {"vermillion 4 stacks",
     [](CalcState& s) {
       s.vermillion4On = true;
       // This label prints its percentage as an integer "48", while Polar Star's prints "48.0".
       // Label number forms differ per item.
       s.vermillion4stack = 4;
     },
     Panel::Basic, "atk", "Vermillion4%(48)", "480.0", 480},
    {"manual ATK%: two keys",
     [](CalcState& s) {
       // The label joins two keys with a colon. The value is 10% of base ATK 1000.
       s.manualatkpercentOn = true;
       s.manualatkpercent = 10;
     },
     Panel::Basic, "atk", "Manual:ATK%(10)", "100.0", 100},
    {"reed sea 1",
     [](CalcState& s) {
       s.weapon = "reedsea";
       s.reedseapassive1On = true;
     },
     Panel::Basic, "atk", "Beacon of the Reed Sea1%(20.0)", "200.0", 200},
    // HP
    {"yelan, party of 4",
     [](CalcState& s) {
       s.character = "yelan";
       // Party of 4 prints "30" and party of 1 prints "6.0", on base HP 10000 (3000.0 and 600.0).
       // The bracket's number form changes with the case.
       s.yelanpartynum = 4;
     },
     Panel::Basic, "hp", "Turn Control%(30)", "3000.0", 3000},
    {"yelan, party of 1",
     [](CalcState& s) {
       s.character = "yelan";
       s.yelanpartynum = 1;
     },
     Panel::Basic, "hp", "Turn Control%(6.0)", "600.0", 600},
    {"ayato C2 at 2 stacks",
     [](CalcState& s) {
       s.character = "ayato";
       s.ayatoc2On = true;
       // Two stacks hide the item and three show it: 50% of base HP 10000 is 5000.0.
       s.ayatoenamisenstack = 2;
     },
     Panel::Basic, "hp", "Ayato Constellation2%(50)", std::nullopt},
    {"ayato C2 at 3 stacks",
     [](CalcState& s) {
       s.character = "ayato";
       s.ayatoc2On = true;
       s.ayatoenamisenstack = 3;
     },
     Panel::Basic, "hp", "Ayato Constellation2%(50)", "5000.0", 5000},
    {"dehya C1",
     [](CalcState& s) {
       s.character = "dehya";
       // 20% of base HP 10000 gives 2000.0.
       s.dehyac1On = true;
     },
     Panel::Basic, "hp", "Constellation1%(20)", "2000.0", 2000},
    {"no weapon HP%", [](CalcState&) {}, Panel::Basic, "hp", "weapon%(0.0)", std::nullopt},
    // DEF
    {"husk4 at 0 stacks",
     [](CalcState& s) {
       s.husk4On = true;
       // At 0 stacks the item is hidden. At 2 stacks it shows 12.0%, which is 96.0 on base DEF
       // 800.
       s.husk4stack = 0;
     },
     Panel::Basic, "def", "husk4%(0.0)", std::nullopt},
    {"husk4 at 2 stacks",
     [](CalcState& s) {
       s.husk4On = true;
       s.husk4stack = 2;
     },
     Panel::Basic, "def", "husk4%(12.0)", "96.0", 96},
    // Mended: Eula's own switch counts only while she is selected.
    {"grimheart for another character",
     [](CalcState& s) {
       // The hand-set character is ganyu, so this switch and stack count add nothing here.
       s.eulaegrimheart2On = true;
       s.eulaegrimheartstack = 2;
     },
     Panel::Basic, "def", "Grimheart%(60.0)", std::nullopt},
    {"grimheart for eula",
     [](CalcState& s) {
       // The same switch for eula shows 60.0% of base DEF 800, which is 480.0.
       s.character = "eula";
       s.eulaegrimheart2On = true;
       s.eulaegrimheartstack = 2;
     },
     Panel::Basic, "def", "Grimheart%(60.0)", "480.0", 480},
    {"gorou's skill",
     [](CalcState& s) {
       s.goroue1On = true;
       // The label names the skill's variant, and the level-13 value is checked as given.
       s.gorouelv = 13;
     },
     Panel::Basic, "def", "Gorou(skill:1 geo)", "438.0", 438},
    // Energy Recharge
    {"emblem 2-piece", [](CalcState& s) { s.tsuba2On = true; }, Panel::Basic, "er", "Emblem of Severed Fate%",
     "20", 20},
    {"timeless dream's ER", [](CalcState& s) { s.engulfinglightningpassive2On = true; }, Panel::Basic, "er",
     "Timeless Dream", "30", 30},
    // Healing
    {"moonglow at R5",
     [](CalcState& s) {
       s.weapon = "moonglow";
       s.weaponref = 5;
       // The value 20.0 mirrors the `allHBpercent` set here.
       s.allHBpercent = 20;
     },
     Panel::Basic, "healing", "moonglow", "20.0", 20},
    // CRIT
    {"kokomi's -100 has no segment", [](CalcState& s) { s.character = "kokomi"; }, Panel::Crit, "cr",
     "kokomi", "-100"},
    {"nilou C6 CRIT Rate at 60 000 HP",
     [](CalcState& s) {
       // At 60000 HP the CRIT Rate and CRIT DMG items show 30.0 and 60.0. At 40000 they show 24.0
       // and 48.0, so CRIT DMG is twice CRIT Rate in both pairs.
       s.character = "nilou";
       s.nilouc6On = true;
       s.allHP = 60000;
     },
     Panel::Crit, "cr", "Nilou(Constellation6)", "30.0", 30},
    {"nilou C6 CRIT DMG at 60 000 HP",
     [](CalcState& s) {
       s.character = "nilou";
       s.nilouc6On = true;
       s.allHP = 60000;
     },
     Panel::Crit, "cd", "Nilou(Constellation6)", "60.0", 60},
    {"nilou C6 CRIT Rate at 40 000 HP",
     [](CalcState& s) {
       s.character = "nilou";
       s.nilouc6On = true;
       s.allHP = 40000;
     },
     Panel::Crit, "cr", "Nilou(Constellation6)", "24.0", 24},
    {"nilou C6 CRIT DMG at 40 000 HP",
     [](CalcState& s) {
       s.character = "nilou";
       s.nilouc6On = true;
       s.allHP = 40000;
     },
     Panel::Crit, "cd", "Nilou(Constellation6)", "48.0", 48},
    {"gorou C6 with the 1-geo skill", [](CalcState& s) { s.gorouc6On = s.goroue1On = true; }, Panel::Crit,
     "cd", "Gorou(C6)", "10", 10},
    {"gorou C6 with both skills", [](CalcState& s) { s.gorouc6On = s.goroue1On = s.goroue3On = true; },
     Panel::Crit, "cd", "Gorou(C6)", "40", 40},
    {"gorou C6 alone", [](CalcState& s) { s.gorouc6On = true; }, Panel::Crit, "cd", "Gorou(C6)", "0", 0},
    // Mended: without the base's segment the bar would not add up.
    {"weapon CRIT DMG equal to the base", [](CalcState& s) { s.weaponCDpercent = 50; }, Panel::Crit, "cd",
     "character", "50.0", 50},
    // Mended: Hu Tao's own constellation only while she is selected.
    {"hutao C6 for another character", [](CalcState& s) { s.hutaoc6On = true; }, Panel::Crit, "cr",
     "hutao C6", std::nullopt},
    {"the catch at R5",
     [](CalcState& s) {
       // This item lands in the "burst" block of the CRIT panel, not in "cr".
       s.weapon = "catch";
       s.weaponref = 5;
     },
     Panel::Crit, "burst", "The Catch", "12.0", 12},
    {"harbinger at R1", [](CalcState& s) { s.weapon = "harbinger"; }, Panel::Crit, "cr", "Harbinger of Dawn",
     "14.0", 14},
    // Reactions: segments draw a fifth of each raise.
    {"witch on vaporize", [](CalcState& s) { s.witch4On = true; }, Panel::Reaction, "react.vaporize",
     "Crimson Witch of Flames 4 Set", "15", 3},
    {"witch on overloaded", [](CalcState& s) { s.witch4On = true; }, Panel::Reaction, "react.overloaded",
     "Crimson Witch of Flames 4 Set", "40", 8},
    {"witch on burning", [](CalcState& s) { s.witch4On = true; }, Panel::Reaction, "react.burning",
     "Crimson Witch of Flames 4 Set", "40", 8},
    {"baizhu's own catalyze at 30 000 HP",
     [](CalcState& s) {
       s.character = "baizhu";
       // With the hand-set HP of 30000, spread shows 24.00 and burgeon 60.00. Their segments are a
       // fifth of those: 4.8 and 12.
       s.allthingsareoftheearthOn = true;
     },
     Panel::Reaction, "react.spread", "All Things Are of the Earth", "24.00", 4.8},
    {"baizhu's own bloom at 30 000 HP",
     [](CalcState& s) {
       s.character = "baizhu";
       s.allthingsareoftheearthOn = true;
     },
     Panel::Reaction, "react.burgeon", "All Things Are of the Earth", "60.00", 12},
    {"baizhu's own catalyze at 50 000 HP",
     [](CalcState& s) {
       s.character = "baizhu";
       s.allthingsareoftheearthOn = true;
       // At 50000 HP the figures are 40.00 and 100.00. Both scale with HP from the 30000 case: 0.8
       // and 2.0 per 1000 HP.
       s.allHP = 50000;
     },
     Panel::Reaction, "react.aggravate", "All Things Are of the Earth", "40.00", 8},
    {"baizhu's own bloom at 50 000 HP",
     [](CalcState& s) {
       s.character = "baizhu";
       s.allthingsareoftheearthOn = true;
       s.allHP = 50000;
     },
     Panel::Reaction, "react.bloom", "All Things Are of the Earth", "100.00", 20},
    {"a party baizhu at 49 999 HP",
     [](CalcState& s) {
       s.allthingsareoftheearthOn = true;
       // The character here is not baizhu, so the item follows `baizhuhp` instead. 49999 × 0.8 /
       // 1000 = 39.9992, which prints as 40.00, while the segment keeps the unrounded value
       // divided by 5.
       s.baizhuhp = 49999;
     },
     // 39.9992 written with two decimals.
     Panel::Reaction, "react.aggravate", "All Things Are of the Earth", "40.00", 39.9992 / 5},
    {"a party baizhu's bloom at 49 999 HP",
     [](CalcState& s) {
       s.allthingsareoftheearthOn = true;
       // 49999 × 2 / 1000 = 99.998, which prints as 100.00. The segment again keeps the unrounded
       // value.
       s.baizhuhp = 49999;
     },
     // 99.998 written with two decimals.
     Panel::Reaction, "react.hyperbloom", "All Things Are of the Earth", "100.00", 99.998 / 5},
    {"a party baizhu at 30 000 HP",
     [](CalcState& s) {
       s.allthingsareoftheearthOn = true;
       // The name says 30 000, but 30001 is set. Bloom is then 60.002, printed as 60.00, with a
       // segment of 60.002 / 5.
       s.baizhuhp = 30001;
     },
     Panel::Reaction, "react.bloom", "All Things Are of the Earth", "60.00", 60.002 / 5},
    {"a party baizhu at 50 000 HP",
     [](CalcState& s) {
       s.allthingsareoftheearthOn = true;
       // At exactly 50000 the value is 40.00 with segment 8, the same as when baizhu herself has
       // 50000 HP.
       s.baizhuhp = 50000;
     },
     Panel::Reaction, "react.aggravate", "All Things Are of the Earth", "40.00", 8},
    {"compassion illuminated capped",
     [](CalcState& s) {
       s.character = "nahida";
       s.nahidaqillusoryheartOn = s.nahidacompassionOn = true;
       // The highest EM of 1200 yields 250, the capped figure the case name refers to.
       s.nahidahighestemused = 1200;
     },
     Panel::Reaction, "em", "Compassion Illuminated", "250", 250},
    {"glided4 with no teammate of the element",
     [](CalcState& s) {
       s.glideddream4On = true;
       // With no teammate of the element the item shows 150. With three (next case) it still
       // shows, at 0.
       s.glideddream4sameelementnum = 0;
     },
     Panel::Reaction, "em", "glided4", "150", 150},
    {"glided4 with three",
     [](CalcState& s) {
       s.glideddream4On = true;
       s.glideddream4sameelementnum = 3;
     },
     Panel::Reaction, "em", "glided4", "0", 0},
    {"atfd with one of the element",
     [](CalcState& s) {
       s.weapon = "atfd";
       // One teammate of the element leaves this item shown at 0.
       s.atfdsameelementnum = 1;
     },
     Panel::Reaction, "em", "atfd", "0", 0},
    {"xiangling's ascension EM at 90", [](CalcState& s) { s.character = "xiangling"; }, Panel::Reaction, "em",
     "baseEM", "96", 96},
    {"xiangling's ascension EM at 40",
     [](CalcState& s) {
       s.character = "xiangling";
       // At level 90 the ascension EM shows 96. At level 40 the item still shows, at 0.
       s.level = 40;
     },
     Panel::Reaction, "em", "baseEM", "0", 0},
    // The rounded amounts the stat pass adds.
    {"khaj stacks",
     [](CalcState& s) {
       s.weapon = "khaj";
       s.khajstack = 3;
       // The expected 108 is checked against the amount the stat pass adds, with HP set one above
       // 30000.
       s.allHP = 30001;
     },
     Panel::Reaction, "em", "Key of Khaj-Nisut1", "108", 108},
    {"khaj at full stacks",
     [](CalcState& s) {
       // The max-stack switch alone, with weapon "none", still shows this item at 60.
       s.khajmaxstackOn = true;
       s.allHP = 30003;
     },
     Panel::Reaction, "em", "Key of Khaj-Nisut2", "60", 60},
    // Damage bonus
    {"rust's -10 has no segment", [](CalcState& s) { s.rustpassiveOn = true; }, Panel::Damageplus,
     "dmg.charged", "Rapid Firing", "-10"},
    {"thundering pulse at 2 stacks",
     [](CalcState& s) {
       s.thunderingpulsepassive2On = true;
       // Two stacks show 24.
       s.thunderingpulsestack = 2;
     },
     Panel::Damageplus, "dmg.normal", "Rule by Thunder2", "24", 24},
    {"emblem 4-piece capped",
     [](CalcState& s) {
       s.tsuba4On = true;
       // At 200% ER the next case shows 50, a quarter of the ER. A quarter of 320 would be 80, but
       // 75 is shown.
       s.allERpercent = 320;
     },
     Panel::Damageplus, "dmg.burst", "Emblem of Severed Fate", "75", 75},
    {"emblem 4-piece",
     [](CalcState& s) {
       s.tsuba4On = true;
       s.allERpercent = 200;
     },
     Panel::Damageplus, "dmg.burst", "Emblem of Severed Fate", "50", 50},
    {"pyro goblet in the pyro section",
     [](CalcState& s) {
       s.artifact4mainstatcat = 6;
       // Goblet category 6 with this main stat places the "a4" item in the pyro section. The hydro
       // case checks that it is absent there.
       s.stat4PyroDMGpercentfrommain = 46.6;
     },
     Panel::Damageplus, "dmg.pyro", "a4", "46.6", 46.6},
    {"pyro goblet not in the hydro section", [](CalcState& s) { s.artifact4mainstatcat = 6; },
     Panel::Damageplus, "dmg.hydro", "a4", std::nullopt},
    {"an ayaka option for ganyu", [](CalcState& s) { s.ayakaamatsumiOn = true; }, Panel::Damageplus,
     "dmg.normal", "amatsumi", std::nullopt},
    {"no ascension bonus", [](CalcState&) {}, Panel::Damageplus, "dmg.cryo", "character", std::nullopt},
    {"witch 2-piece alone is an integer", [](CalcState& s) { s.witch2On = true; }, Panel::Damageplus,
     "dmg.pyro", "witch2", "15", 15},
    {"witch 2- and 4-piece add a real",
     [](CalcState& s) {
       s.witch2On = s.witch4On = true;
       // With the 4-piece at 3 stacks, the total reaches 37.5. That is a real, so it prints with a
       // decimal, while the 2-piece's 15 alone prints as an integer.
       s.witch4stack = 3;
     },
     Panel::Damageplus, "dmg.pyro", "witch2", "37.5", 37.5},
};

// Runs every table row. A failure names its case through `SCOPED_TRACE`.
TEST(StatPanelCases, ItemsAndSegments) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // A fresh state per case keeps one case's setup from leaking into the next.
    CalcState s = handSet();
    c.setup(s);
    const StatPanel panel = build(c.panel, s);
    const StatBlock* block = panel.block(c.block);
    // Every case must name a block that exists, even when it expects its item to be hidden.
    ASSERT_NE(block, nullptr);
    const LegendEntry* item = findItem(*block, c.label);
    // A hidden item ends the check there. Segments are not examined for it.
    if (!c.value) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->value, *c.value);
    // The segment is looked up by the item's row, which is the only link between legend and bar.
    const BarSegment* seg = findSegment(*block, item->row);
    if (std::isnan(c.segment)) {
      EXPECT_EQ(seg, nullptr);
    } else {
      ASSERT_NE(seg, nullptr);
      // The tolerance covers the reaction segments, whose fifths such as 39.9992 / 5 are not exact
      // in binary.
      EXPECT_NEAR(seg->value, c.segment, 1e-9);
    }
  }
}

// Every header, with a base, a bonus and a total that differ from each other and from every other
// header's, so a figure read from the wrong variable shows.
TEST(StatPanelCases, HeaderTexts) {
  // Each base, bonus and total is distinct from every other, so a header that reads the wrong
  // field prints a wrong figure.
  CalcState s = handSet();
  s.basicatk = 800;
  s.bonusatk = 100.46;
  s.allatk = 900.46;
  s.basichp = 10000;
  s.bonushp = 5432.14;
  s.allHP = 15432.14;
  s.basicdef = 777;
  s.bonusdef = 223.36;
  s.alldef = 1000.36;
  s.basicERpercent = 100;
  s.bonusERpercent = 20;
  s.allERpercent = 120;
  s.allshieldstrengthpercent = 35.2;
  s.allHBpercent = 10;
  s.allincomingHBpercent = 20;
  const StatPanel basic = basicPanel(s, 10);
  // The base prints as a whole number. Bonus and total round to one decimal: 100.46 becomes 100.5,
  // and 900.46 becomes 900.5.
  EXPECT_EQ(basic.section("atk")->header->english(), "ATK:800 + 100.5 = 900.5");
  EXPECT_EQ(basic.section("hp")->header->english(), "HP:10000 + 5432.1 = 15432.1");
  EXPECT_EQ(basic.section("def")->header->english(), "DEF:777 + 223.4 = 1000.4");
  // Energy Recharge prints all three figures with one decimal and a percent sign.
  EXPECT_EQ(basic.section("er")->header->english(), "Energy Recharge:100.0% + 20.0% = 120.0%");
  EXPECT_EQ(basic.section("shield")->header->english(), "Shield Strength:35.2%");
  // This header joins two keys. It sums outgoing 10 and incoming 20 into 30.0, with its own
  // spacing around the plus and equals signs.
  EXPECT_EQ(basic.section("healing")->header->english(),
            "Healing Bonus+Incoming Healing Bonus:10.0% +20.0% =30.0%");
  EXPECT_EQ(basic.section("healing")->header->key2, "Incoming Healing Bonus");
  // A shield strength of 0 removes the shield block entirely.
  s.allshieldstrengthpercent = 0;
  EXPECT_EQ(basicPanel(s, 10).block("shield"), nullptr);

  // Mended: with Compassion Illuminated the middle figure is everything above the base.
  s.basicEM = 100;
  // `bonusEM` is 50, but the middle figure is 300.0: total 400 minus base 100.
  s.bonusEM = 50;
  s.allEM = 400;
  EXPECT_EQ(reactionPanel(s, 10).section("em")->header->english(), "Elemental Mastery:100 + 300.0 = 400.0");

  s.basicCRpercent = 5;
  s.bonusCRpercent = 40.25;
  s.allCRpercent = 45.25;
  s.basicCDpercent = 50;
  s.bonusCDpercent = 88.4;
  s.allCDpercent = 138.4;
  s.elementalburstCRpercent = 6;
  const StatPanel crit = critPanel(s, 10);
  // 40.25 and 45.25 are exact in binary, so the tie rounds up to 40.3 and 45.3.
  EXPECT_EQ(crit.section("cr")->header->english(), "Critical Rate:5.0% + 40.3% = 45.3%");
  EXPECT_EQ(crit.section("cd")->header->english(), "Critical Damage:50.0% + 88.4% = 138.4%");
  // The burst section shows only a total. At 0 the section remains, but its header is empty.
  EXPECT_EQ(crit.section("burst")->header->english(), "Elemental Burst Critical Rate:6.0%");
  s.elementalburstCRpercent = 0;
  EXPECT_FALSE(critPanel(s, 10).section("burst")->header);

  // A member pointer per row lets one loop set each total and check its header.
  struct Total {
    const char* block;
    double CalcState::*total;
    double value;
    const char* header;
  };
  using C = CalcState;
  const Total kDamage[] = {
      {"dmg.normal", &C::allnormalatkDMGpercent, 1.1, "Normal Attack Damage:1.1%"},
      {"dmg.charged", &C::allchargedatkDMGpercent, 2.2, "Charged Attack Damage:2.2%"},
      {"dmg.plunge", &C::allplungeatkDMGpercent, 3.3, "Plunge Damage:3.3%"},
      {"dmg.physical", &C::allPhysicalDMGpercent, 4.4, "Physical Damage:4.4%"},
      {"dmg.pyro", &C::allPyroDMGpercent, 46.6, "Pyro Damage:46.6%"},
      {"dmg.hydro", &C::allHydroDMGpercent, 5.5, "Hydro Damage:5.5%"},
      {"dmg.cryo", &C::allCryoDMGpercent, 6.6, "Cryo Damage:6.6%"},
      {"dmg.electro", &C::allElectroDMGpercent, 7.7, "Electro Damage:7.7%"},
      {"dmg.anemo", &C::allAnemoDMGpercent, 8.8, "Anemo Damage:8.8%"},
      {"dmg.geo", &C::allGeoDMGpercent, 9.9, "Geo Damage:9.9%"},
      {"dmg.dendro", &C::allDendroDMGpercent, 11.1, "Dendro Damage:11.1%"},
      {"dmg.skill", &C::allelementalskillDMGpercent, 12.2, "Elemental Skill Damage:12.2%"},
      {"dmg.burst", &C::allelementalburstDMGpercent, 13.3, "Elemental Burst Damage:13.3%"},
      {"dmg.all", &C::allDMGpercent, 14.4, "Damage Bonus:14.4%"},
  };
  // Reaction headers show the multiplier minus 100: 115 prints as "15.0%", and 116.1 as "16.1%".
  const Total kReactions[] = {
      {"react.vaporize", &C::vaporizemultiplier, 115, "Vaporize Damage Plus:15.0%"},
      {"react.melt", &C::meltmultiplier, 116.1, "Melt Damage Plus:16.1%"},
      {"react.aggravate", &C::aggravatemultiplier, 117.2, "Aggravate Damage Plus:17.2%"},
      {"react.spread", &C::spreadmultiplier, 118.3, "Spread Damage Plus:18.3%"},
      {"react.superconduct", &C::superconductmultiplier, 119.4, "Superconduct Damage Plus:19.4%"},
      {"react.overloaded", &C::overloadedmultiplier, 120.5, "Overloaded Damage Plus:20.5%"},
      {"react.bloom", &C::bloommultiplier, 121.6, "Bloom Damage Plus:21.6%"},
      {"react.hyperbloom", &C::hyperbloommultiplier, 122.7, "Hyperbloom Damage Plus:22.7%"},
      {"react.burgeon", &C::burgeonmultiplier, 123.8, "Burgeon Damage Plus:23.8%"},
      {"react.electrocharged", &C::electrochargedmultiplier, 124.9, "Electro-Charge Damage Plus:24.9%"},
      {"react.shattered", &C::shatteredmultiplier, 126.1, "Shattered Damage Plus:26.1%"},
      {"react.swirl", &C::swirlmultiplier, 127.2, "Swirl Damage Plus:27.2%"},
      {"react.burning", &C::burningmultiplier, 128.3, "Burning Damage Plus:28.3%"},
  };
  // All totals are written before the panels are built, so each header sees its own distinct
  // value.
  for (const Total& d : kDamage) s.*d.total = d.value;
  for (const Total& r : kReactions) s.*r.total = r.value;
  const StatPanel damage = damageplusPanel(s, 10);
  const StatPanel reactions = reactionPanel(s, 10);
  // Pairs each table with the panel built from it. The span gives both tables one type, so one
  // loop checks them.
  for (const auto& [tables, panel] : {std::pair{std::span<const Total>(kDamage), &damage},
                                      std::pair{std::span<const Total>(kReactions), &reactions}}) {
    for (const Total& h : tables) {
      SCOPED_TRACE(h.block);
      const PanelSection* section = panel->section(h.block);
      ASSERT_NE(section, nullptr);
      ASSERT_TRUE(section->header);
      EXPECT_EQ(section->header->english(), h.header);
    }
  }
  // A total of 0 (a multiplier of 100) shows no header.
  s.allHydroDMGpercent = 0;
  // A damage total of 0 drops the header, and a reaction multiplier of 100 does the same.
  EXPECT_FALSE(damageplusPanel(s, 10).section("dmg.hydro")->header);
  s.vaporizemultiplier = 100;
  EXPECT_FALSE(reactionPanel(s, 10).section("react.vaporize")->header);
}

// One sub-stat of one piece switched on alone adds one legend item to its stat's block, labelled with
// that piece ("a1" the flower ... "a5" the circlet).
TEST(StatPanelCases, EachPiecesSubStatIsLabelledWithItsPiece) {
  // A local type that shadows the file-level `Case`. `on` switches one sub-stat of one piece.
  struct Case {
    int piece;
    const char* stat;
    Panel panel;
    const char* block;
    void (*on)(CalcState&);
    const char* label;
    const char* value;
  };
  // clang-format off
#define VC_PIECE(n)                                                                                              \
  Case{n, "ATK%", Panel::Basic, "atk",                                                                          \
       [](CalcState& s) { s.stat##n##atkpercentOn = true, s.stat##n##atkpercent = 5.8, s.stat##n##atkfromsub = 58; }, \
       "a" #n "%(5.8)", "58.0"},                                                                                 \
  Case{n, "HP%", Panel::Basic, "hp",                                                                            \
       [](CalcState& s) { s.stat##n##hppercentOn = true, s.stat##n##hppercent = 4.7, s.stat##n##hpfromsub = 470; }, \
       "a" #n "%(4.7)", "470.0"},                                                                                \
  Case{n, "DEF%", Panel::Basic, "def",                                                                          \
       [](CalcState& s) { s.stat##n##defpercentOn = true, s.stat##n##defpercent = 7.3, s.stat##n##deffromsub = 58.4; }, \
       "a" #n "%(7.3)", "58.4"},                                                                                 \
  Case{n, "EM", Panel::Reaction, "em", [](CalcState& s) { s.stat##n##EMOn = true, s.stat##n##EM = 23; },      \
       "a" #n, "23"},                                                                                            \
  Case{n, "ER", Panel::Basic, "er", [](CalcState& s) { s.stat##n##ERpercentOn = true, s.stat##n##ERpercent = 6.5; }, \
       "a" #n "%", "6.5"},                                                                                       \
  Case{n, "CRIT Rate", Panel::Crit, "cr",                                                                       \
       [](CalcState& s) { s.stat##n##CRpercentOn = true, s.stat##n##CRpercent = 3.9; }, "a" #n, "3.9"},         \
  Case{n, "CRIT DMG", Panel::Crit, "cd",                                                                        \
       [](CalcState& s) { s.stat##n##CDpercentOn = true, s.stat##n##CDpercent = 7.8; }, "a" #n, "7.8"},         \
  Case{n, "ATK", Panel::Basic, "atk", [](CalcState& s) { s.stat##n##atkOn = true, s.stat##n##atk = 19; },     \
       "a" #n, "19.0"},                                                                                          \
  Case{n, "HP", Panel::Basic, "hp", [](CalcState& s) { s.stat##n##hpOn = true, s.stat##n##hp = 299; },        \
       "a" #n, "299.0"},                                                                                         \
  Case{n, "DEF", Panel::Basic, "def", [](CalcState& s) { s.stat##n##defOn = true, s.stat##n##def = 23; },     \
       "a" #n, "23.0"}
  // Five pieces times ten stats gives fifty cases. Percent stats label as "aN%(x)", ER as "aN%",
  // and the rest as bare "aN". ATK% shows the flat amount from `fromsub` (58.0), not the
  // percentage.
  const Case kCases[] = {VC_PIECE(1), VC_PIECE(2), VC_PIECE(3), VC_PIECE(4), VC_PIECE(5)};
#undef VC_PIECE
  // clang-format on
  using Item = std::pair<std::string, std::string>;
  // Collects label and value pairs of one block. It dereferences the block, so that block must
  // exist in both states.
  auto itemsOf = [](Panel panel, const char* block, const CalcState& s) {
    const StatPanel built = build(panel, s);
    std::vector<Item> items;
    for (const LegendEntry& e : built.block(block)->items) items.emplace_back(e.label.english(), e.value);
    return items;
  };
  // Each item present with the stat off must still be present with it on, unchanged. Removing one
  // match per item keeps duplicate items counted.
  for (const Case& c : kCases) {
    SCOPED_TRACE("piece " + std::to_string(c.piece) + " " + c.stat);
    const CalcState off = handSet();
    CalcState on = off;
    c.on(on);
    std::vector<Item> added = itemsOf(c.panel, c.block, on);
    for (const Item& before : itemsOf(c.panel, c.block, off)) {
      const auto same = std::find(added.begin(), added.end(), before);
      ASSERT_NE(same, added.end()) << before.first << " went away";
      added.erase(same);
    }
    // The plume's flat ATK counts in no sum, so no legend shows it.
    if (c.piece == 2 && std::string_view(c.stat) == "ATK") {
      EXPECT_TRUE(added.empty());
      continue;
    }
    // Every other sub-stat adds exactly one item, with the expected label and value.
    EXPECT_EQ(added, (std::vector<Item>{{c.label, c.value}}));
  }
}

TEST(StatPanelCases, NumberForms) {
  using statpanel::D;
  using statpanel::Form;
  using statpanel::I;
  struct FormCase {
    statpanel::Num n;
    Form form;
    const char* text;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // In Text form, `I` prints as an integer and `D` prints with at least one decimal. The Dp forms
  // round exact ties away from zero, as with 2.5 to "3" and -2.5 to "-3". Any non-finite value
  // prints as "-".
  const FormCase cases[] = {
      {I(20), Form::Text, "20"},    // 5R + 15 is an integer
      {D(14), Form::Text, "14.0"},  // 10.5 + 3.5R a real
      {D(46.6), Form::Text, "46.6"}, {I(-100), Form::Text, "-100"},   {D(100.46), Form::Dp1, "100.5"},
      {D(0.25), Form::Dp1, "0.3"},   // a tie on the exact value
      {D(0.15), Form::Dp1, "0.1"},   // 0.15 is stored below the tie
      {D(-0.04), Form::Dp1, "0.0"},  // never "-0.0"
      {D(0.125), Form::Dp2, "0.13"}, {D(39.992), Form::Dp2, "39.99"}, {I(40), Form::Dp2, "40.00"},
      {D(2.5), Form::Dp0, "3"},      {D(-2.5), Form::Dp0, "-3"},      {D(74.4), Form::Dp0, "74"},
      {D(nan), Form::Text, "-"},     {D(INFINITY), Form::Dp1, "-"},
  };
  // The expected text doubles as the trace label.
  for (const FormCase& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(statpanel::formatNumber(c.n, c.form), c.text);
  }
}

TEST(StatPanelCases, TheStatScaleShortensFlatAndHpSegmentsOnly) {
  // Level ATK 700 plus weapon ATK 1400 makes a total of 2100. The 2-piece adds an ER segment so
  // the ER bar can be compared.
  CalcState s = handSet();
  s.clevelatk = 700;
  s.weaponbasicatk = 1400;
  s.tsuba2On = true;
  // The two panels differ only in scale.
  const StatPanel full = basicPanel(s, 10), tenth = basicPanel(s, 1);
  // A total ATK of 2 100 is a stacked bar 300 long at scale 10.
  EXPECT_NEAR(full.block("atk")->segments[0].width + full.block("atk")->segments[1].width, 300.0, 1e-9);
  // Flat ATK width is value × scale / 70: 2100 × 10 / 70 = 300 across both segments, and the 700
  // segment at scale 1 is 10.
  EXPECT_NEAR(tenth.block("atk")->segments[0].width, 10.0, 1e-9);
  // HP width is value × scale / 750, so 10000 gives 133.3 at scale 10 and a tenth of that at scale
  // 1.
  EXPECT_NEAR(full.block("hp")->segments[0].width, 10000.0 / 75, 1e-9);
  EXPECT_NEAR(tenth.block("hp")->segments[0].width, 10000.0 / 75 / 10, 1e-9);
  // DEF uses the same / 70 as ATK: 800 gives 114.3 at scale 10 and 11.43 at scale 1.
  EXPECT_NEAR(full.block("def")->segments[0].width, 800.0 / 7, 1e-9);
  EXPECT_NEAR(tenth.block("def")->segments[0].width, 800.0 / 70, 1e-9);
  // ER widths ignore the scale. Its last segment of 40 matches the 2-piece's 20 as shown in the
  // table.
  EXPECT_EQ(full.block("er")->segments, tenth.block("er")->segments);
  EXPECT_NEAR(full.block("er")->segments.back().width, 40.0, 1e-9);
}

TEST(StatPanelCases, AWeaponWithoutAtkPercentKeepsAnEmptySegment) {
  // With the hand-set weapon, the ATK block has three items but four segments.
  const StatPanel p = basicPanel(handSet(), 10);
  const StatBlock& atk = *p.block("atk");
  ASSERT_EQ(atk.items.size(), 3u);  // level, weapon, a2
  ASSERT_EQ(atk.segments.size(), 4u);
  // The weapon ATK% segment stays at row 4 with width 0, even though no item shows for it.
  EXPECT_EQ(atk.segments[2].row, 4);  // the weapon ATK% row, without its item
  EXPECT_EQ(atk.segments[2].width, 0.0);
}

TEST(StatPanelCases, TheThreeElegyItemsShareOneSegment) {
  CalcState s = handSet();
  // At these refinements Elegy alone gives 25%, Freedom-Sworn alone 35%, and both together 35%.
  s.elegyfortheendref = 2;
  s.freedomswornref = 4;
  int elegyRow = -1;
  // Each tuple sets the two switches, the item label expected, and the last segment's value on
  // base ATK 1000.
  for (auto [elegy, freedom, label, value] : {std::tuple{true, false, "Elegy for the End%(25)", 250.0},
                                              std::tuple{false, true, "Freedom-Sworn%(35)", 350.0},
                                              std::tuple{true, true, "Millennial Movement%(35)", 350.0}}) {
    SCOPED_TRACE(label);
    s.elegyfortheendbuffOn = elegy;
    s.freedomswornbuffOn = freedom;
    const StatPanel p = basicPanel(s, 10);
    const StatBlock& atk = *p.block("atk");
    ASSERT_NE(findItem(atk, label), nullptr);
    const BarSegment& last = atk.segments.back();
    // The first pass records the row, and later passes must reuse it.
    if (elegyRow < 0) elegyRow = last.row;
    // One segment under one row whichever item shows, so its width eases instead of restarting.
    EXPECT_EQ(last.row, elegyRow);
    EXPECT_NEAR(last.value, value, 1e-9);
    // Five segments in every pass: exactly one segment stands for whichever of the three items
    // shows.
    EXPECT_EQ(atk.segments.size(), 5u);
  }
}

TEST(StatPanelCases, HutaoC6IsDrawnAfterNilouButListedBeforeIt) {
  CalcState s = handSet();
  s.character = "hutao";
  s.hutaoc6On = true;
  s.weapon = "harbinger";
  // Manual CRIT Rate is switched on here, with its value left untouched.
  s.manualCRpercentOn = true;
  const StatBlock cr = *critPanel(s, 10).block("cr");
  std::vector<std::string> legend, bar;
  for (const LegendEntry& e : cr.items) legend.push_back(e.label.english());
  // Maps each segment, in bar order, to the item sharing its row, so the two orders can be
  // compared.
  for (const BarSegment& b : cr.segments) {
    for (const LegendEntry& e : cr.items) {
      if (e.row == b.row) bar.push_back(e.label.english());
    }
  }
  EXPECT_EQ(legend, (std::vector<std::string>{"character", "hutao C6", "Harbinger of Dawn", "Manual"}));
  // Hu Tao's C6 is listed second but drawn third, after Harbinger of Dawn.
  EXPECT_EQ(bar, (std::vector<std::string>{"character", "Harbinger of Dawn", "hutao C6", "Manual"}));
}

TEST(StatPanelCases, KokomiDrawsHerLine) {
  CalcState s = handSet();
  // The line appears only for kokomi. Her -100 item in the table has no segment.
  EXPECT_FALSE(critPanel(s, 10).block("cr")->kokomiLine);
  s.character = "kokomi";
  EXPECT_TRUE(critPanel(s, 10).block("cr")->kokomiLine);
}

TEST(StatPanelCases, ShieldAndHealingComeAndGoWithTheirTotals) {
  CalcState s = handSet();
  s.maiden4On = true;
  s.allincomingHBpercent = 20;
  // The maiden 4-piece with incoming healing 20 and an outgoing total of 0 yields no healing
  // section.
  EXPECT_EQ(basicPanel(s, 10).section("healing"), nullptr);  // incoming bonus alone: no section
  s.allHBpercent = 15;
  s.maiden2On = true;
  const StatPanel withHealing = basicPanel(s, 10);
  const StatBlock* healing = withHealing.block("healing");
  ASSERT_NE(healing, nullptr);
  // With an outgoing total of 15, the healing segments sum to exactly 35.0, which is 15 plus 20.
  EXPECT_EQ(healing->segmentSum(), 35.0);
  // The healing switches do not create a shield block.
  EXPECT_EQ(basicPanel(s, 10).block("shield"), nullptr);
  s.allshieldstrengthpercent = 15;
  s.geo2On = true;
  ASSERT_NE(basicPanel(s, 10).block("shield"), nullptr);
  // A shield total of 15 with the geo 2-piece shows a first item of "15".
  EXPECT_EQ(basicPanel(s, 10).block("shield")->items[0].value, "15");
}

TEST(StatPanelCases, DamageSectionsShowTheirLinesByRule) {
  CalcState s = handSet();
  // The normal-attack section shows its lines only with a nonzero total. The plunge section keeps
  // its block even at 0.
  s.allnormalatkDMGpercent = 0;
  s.allplungeatkDMGpercent = 0;
  const StatPanel p = damageplusPanel(s, 10);
  EXPECT_EQ(p.section("dmg.normal"), nullptr);  // lines only with a total
  ASSERT_NE(p.block("dmg.plunge"), nullptr);    // lines always, empty here
  EXPECT_TRUE(p.block("dmg.plunge")->items.empty());
  EXPECT_FALSE(p.section("dmg.plunge")->header);
  // These totals leave 14 sections in the damage panel.
  EXPECT_EQ(p.sections.size(), 14u);
  // Rust can take the charged total below zero: a gap then follows the section.
  s.rustpassiveOn = true;
  s.allchargedatkDMGpercent = -10;
  // A charged total of -10 adds a gap of 20 after its section. A total of 5 adds none.
  EXPECT_EQ(damageplusPanel(s, 10).section("dmg.charged")->gapAfter, 20.0f);
  s.allchargedatkDMGpercent = 5;
  EXPECT_EQ(damageplusPanel(s, 10).section("dmg.charged")->gapAfter, 0.0f);
}

TEST(StatPanelCases, OddValuesFromALoadedBuild) {
  CalcState s = handSet();
  // Not finite: "-" and a segment of width 0.
  s.jadecutterpassiveOn = true;
  // A NaN HP turns this HP-based ATK item into "-", with a zero-width segment.
  s.allHP = std::numeric_limits<double>::quiet_NaN();
  const StatBlock atk = *basicPanel(s, 10).block("atk");
  const LegendEntry* jade = findItem(atk, "Protector's Virtue");
  ASSERT_NE(jade, nullptr);
  EXPECT_EQ(jade->value, "-");
  EXPECT_EQ(findSegment(atk, jade->row)->width, 0.0);
  // Negative: the sign is shown, the segment is 0 wide.
  s = handSet();
  s.engulfinglightningpassive1On = true;
  // At 50% ER this buff is -14.0%, which is -140.0 on base ATK 1000. That fits 0.28 per point
  // above 100 given the 0 at 100%. Its segment is 0 wide.
  s.allERpercent = 50;
  const StatBlock atk2 = *basicPanel(s, 10).block("atk");
  const LegendEntry* dream = findItem(atk2, "Timeless Dream%(-14.0)");
  ASSERT_NE(dream, nullptr);
  EXPECT_EQ(dream->value, "-140.0");
  EXPECT_EQ(findSegment(atk2, dream->row)->width, 0.0);
  // An unknown character reads no facts; a level off the table reads the fallback.
  s = handSet();
  s.character = "nobody";
  s.level = 37;
  // An unknown character at level 37 still yields a Raiden skill item of "0" and a Gladiator item
  // of "35", but no baseEM item.
  s.raideneOn = true;
  s.gladiator4On = true;
  EXPECT_EQ(findItem(*damageplusPanel(s, 10).block("dmg.burst"), "Raiden(skill)")->value, "0");
  EXPECT_EQ(findItem(*damageplusPanel(s, 10).block("dmg.normal"), "Gladiator")->value, "35");
  EXPECT_EQ(findItem(*reactionPanel(s, 10).block("em"), "baseEM"), nullptr);
}

}  // namespace
