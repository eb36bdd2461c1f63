/*
 * Tests the analysis blocks that each character's dialog shows, built from a per-character list of
 * block definitions and the rows computed for a calculation state. Each test starts from
 * plainState(), sets the fields it needs, picks blocks with blocksFor(character) and turns them
 * into gain rows with blockRows(state, block). The tests check the blocks' shape (target, icon,
 * size, row texts), worked gain figures, which hit's bonuses and RES each block reads, and Yun
 * Jin's part off its tables. They also check the inline gains against calcDMG, that extreme states
 * give finite numbers or "n/a" and leave the state alone, and that every label and target is
 * translated.
 */
#include "analysis/analysis_blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/calcdmg.h"
#include "engine/tables_game.h"
#include "platform/localization.h"
#include "support/plain_state.h"

using namespace vc;

namespace {

// Joins the row's label with its first increment and, when the row has one, its second, e.g. "ATK
// +10% +5.8%"; the tests compare these strings and print them on failure.
std::string rowText(const GainRowValues& r) {
  std::string t = std::string(r.label) + " " + std::string(r.first.increment);
  if (r.second) t += " " + std::string(r.second->increment);
  return t;
}

// ---- The shape of every character's dialog -----------------------------------------------------

const std::string kAtk = "ATK +10% +5.8%", kHP = "HP +10% +5.8%", kDEF = "DEF +10% +7.3%",
                  kCR = "Crit Rate +10% +3.9%", kCD = "Crit Damage +10% +7.8%", kEM = "EM +100 +23",
                  kER = "Energy Recharge +10% +6.5%", kDB = "Damage Bonus +10%", kRES = "RES debuff +10%",
                  kHB = "Healing Bonus +10%";

// One block as a character's dialog should show it: the target's name ("" for a block with no
// target), whether it has an icon, its width and height, and its rows as rowText gives them, in
// order.
struct BlockShape {
  std::string target;
  bool icon;
  float width, height;
  std::vector<std::string> rows;
};

// Walks every theme id, maps it to its character key and compares that character's blocks, field
// by field, with kShapes; the rows are computed at plainState(), where each increment's text is
// fixed.
TEST(AnalysisBlocks, EveryCharacterShowsItsBlocks) {
  // The shape of a character with no analysis: no target, an icon, 300 by 300 and no rows.
  const std::vector<BlockShape> none = {{"", true, 300, 300, {}}};
  const std::vector<std::string> five = {kAtk, kCR, kCD, kDB, kRES};
  // Takes the first list by value and appends to the copy, so `five` itself stays the same for the
  // next entry.
  auto plus = [&](std::vector<std::string> rows, std::vector<std::string> more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  // Twenty characters have targets (Tartaglia two blocks, the rest one) and nine share the empty
  // shape, 29 entries in all.
  const std::map<std::string, std::vector<BlockShape>> kShapes = {
      {"ganyu", {{"Frostflake Arrow All", true, 500, 500, plus(five, {kEM})}}},
      {"yoimiya", {{"Teika Fire Dance/per loop", true, 500, 500, five}}},
      {"ayaka", {{"Soumetsu(Cutting)", true, 500, 500, plus(five, {kEM})}}},
      {"raiden", {{"Musounohitotachi", true, 560, 500, plus(five, {kER})}}},
      {"hutao", {{"Charged Attack Damage", true, 500, 500, plus(five, {kEM, kHP})}}},
      {"eula", {{"Lightfall Sword", true, 500, 500, five}}},
      {"itto", {{"Arataki Kesagiri Combo Slash", true, 500, 500, plus(five, {kDEF})}}},
      {"xiao", {{"High Plunge Damage", true, 500, 500, five}}},
      {"yae", {{"Yakan Evocation: Sesshou Sakura DMG", true, 560, 500, plus(five, {kEM})}}},
      {"nahida", {{"Tri-Karma Purification DMG", true, 560, 500, plus(five, {kEM})}}},
      {"keqing", {{"Starward Sword Last Attack DMG", true, 560, 500, plus(five, {kEM})}}},
      {"alhaitham",
       {{"Particular Field: Fetters of Phenomena Single Instance DMG", true, 560, 500, plus(five, {kEM})}}},
      {"fischl", {{"Oz’s ATK DMG", true, 560, 500, plus(five, {kEM})}}},
      {"wanderer", {{"Kuugo: Fushoudan 1-Hit DMG", true, 560, 500, five}}},
      {"ayato", {{"Shunsuiken 2-Hit Damage", true, 500, 500, plus(five, {kHP})}}},
      {"xiangling", {{"Pyronado Damage", true, 500, 500, plus(five, {kEM, kER})}}},
      {"tartaglia",
       {{"Havoc:Obliteration Melee Damage", true, 500, 500, plus(five, {kEM})},
        {"Raging Tide Normal Attack Damage", false, 500, 300, five}}},
      {"xingqiu", {{"Guhua Sword:Raincutter rain sword Damage", true, 500, 500, plus(five, {kER})}}},
      {"yelan", {{"Exquisite Throw Damage", true, 500, 500, {kHP, kCR, kCD, kDB, kRES, kER}}}},
      {"kokomi", {{"Nereid's Ascension1-Hit Damage", true, 500, 500, {kAtk, kHP, kDB, kRES, kHB}}}},
      {"zhongli", none},
      {"tighnari", none},
      {"nilou", none},
      {"cyno", none},
      {"diy", none},
      {"dehya", none},
      {"jean", none},
      {"baizhu", none},
      {"noelle", none},
  };
  // 22 definitions: the 21 targeted blocks listed in kShapes and the one empty block that the next
  // test shows is shared.
  ASSERT_EQ(analysisBlocks().size(), 22u);
  int keys = 0;
  for (int id = 0; id < kThemeCount; ++id) {
    const std::string key(themeidtocharacter(id));
    SCOPED_TRACE(key);
    // A theme with no entry here stops the test, since kShapes.at below would throw for it.
    ASSERT_TRUE(kShapes.count(key));
    ++keys;
    const auto& want = kShapes.at(key);
    const auto blocks = blocksFor(key);
    ASSERT_EQ(blocks.size(), want.size());
    CalcState s = plainState();
    for (std::size_t i = 0; i < want.size(); ++i) {
      const AnalysisBlockDef& b = *blocks[i];
      // targetName is only called for a block that has a target; a block without one is compared
      // as "".
      EXPECT_EQ(b.target.empty() ? "" : targetName(b), want[i].target);
      EXPECT_EQ(b.icon, want[i].icon);
      EXPECT_EQ(b.width, want[i].width);
      EXPECT_EQ(b.height, want[i].height);
      std::vector<std::string> rows;
      for (const auto& r : blockRows(s, b)) rows.push_back(rowText(r));
      EXPECT_EQ(rows, want[i].rows);
    }
  }
  // Each theme id was counted once, so there must be 29 themes, as many as kShapes has entries.
  EXPECT_EQ(keys, 29);
}

// The empty block is a single definition: two no-analysis characters get the same pointer, and a
// key with no character gets no blocks at all.
TEST(AnalysisBlocks, TheNoAnalysisBlockIsSharedOnce) {
  const auto zhongli = blocksFor("zhongli");
  ASSERT_EQ(zhongli.size(), 1u);
  EXPECT_EQ(zhongli[0], blocksFor("noelle")[0]);
  EXPECT_TRUE(blocksFor("nobody").empty());
}

// ---- The worked figures ------------------------------------------------------------------------

struct Worked {
  const char* name;
  std::function<void(CalcState&)> setup;
  const char* character;
  std::size_t block;
  // The test reads the first row of this kind in the chosen block.
  GainRowKind row;
  // The expected gainText of the row's first increment; `second` is that of its second.
  const char* first;
  const char* second;  // "" for a single row
};

// Each case puts one character into a known state and checks the one row where a formula turns,
// caps, flips sign or has no value.
TEST(AnalysisBlocks, WorkedFigures) {
  // The case names treat this state as Hu Tao's cap: the HP row still gains here, and at one HP
  // more the expected gains fall to 0.0.
  auto hutaoAtCap = [](CalcState& s) {
    s.hutaoeparamitaOn = true;
    s.eskilllv = 8;  // 5.66% of max HP
    s.allHP = 20000;
    s.basicatk = 283;  // 20000 x 5.66 / 100 = 4 x 283 exactly
    s.basichp = 16000;
    s.allatk = 2000;
  };
  // Redhorn at R1 with the bloodline on and a Kesagiri ratio of 200, shared by the ATK and DEF
  // cases.
  auto itto = [](CalcState& s) {
    s.allatk = 1000, s.basicatk = 800, s.alldef = 2000, s.basicdef = 800;
    s.ittokesagiricomboratio = 200, s.ittobloodlineOn = true, s.weapon = "redhorn", s.weaponref = 1;
  };
  // Returns a setup for a given ER; the case names put the cap between 370 and 380, where the
  // expected first gain falls from 5.5% to 4.0%.
  auto raiden = [](double er) {
    return [er](CalcState& s) {
      s.allatk = 2000, s.basicatk = 1000, s.weaponref = 1, s.allERpercent = er;
      s.engulfinglightningpassive1On = true;
    };
  };
  // Tri-Karma at 100% ATK and 200% EM with Illusory Heart off; the expected EM gain falls from
  // 28.2% at EM 200 to 6.7% at EM 1000.
  auto nahida = [](int em) {
    return [em](CalcState& s) {
      s.allEM = em, s.nahidaetrikarmaatkratio = 100, s.nahidaetrikarmaemratio = 200;
      s.nahidaqillusoryheartOn = false;
    };
  };
  // Nereid's Ascension on with a normal-attack bonus of 10 and a healing bonus of 40; the ATK, HP
  // and healing-bonus cases all use this state.
  auto kokomi = [](CalcState& s) {
    s.allatk = 1000, s.basicatk = 800, s.normalatk1hitratio = 109.4, s.kokomiqnereidsOn = true;
    s.kokomiqnormalatkbonus = 10, s.allHBpercent = 40, s.allHP = 40000, s.basichp = 13471;
  };
  // Tsuba's set on with a given ER, a Hydro bonus of 46.6 and a burst bonus of 20; Xingqiu at 200
  // and Yelan at 290 share it.
  auto hydroTsuba = [](double er) {
    return [er](CalcState& s) {
      s.allHydroDMGpercent = 46.6, s.allelementalburstDMGpercent = 20, s.tsuba4On = true, s.allERpercent = er;
    };
  };
  // Homa at R5 with Paramita off; the HP row gains through Homa's HP-to-ATK part, more of it below
  // half HP.
  auto hutaoHoma = [](bool belowHalf) {
    return [belowHalf](CalcState& s) {
      s.weapon = "homa", s.weaponref = 5, s.basichp = 15000, s.hutaoeparamitaOn = false;
      s.hpbelow50On = belowHalf;
    };
  };
  // Shunsuiken at ratio 100 with four Namisen stacks worth 1 each; `echo` picks the echo set, and
  // Yun Jin stays off.
  auto ayato = [](bool echo) {
    return [echo](CalcState& s) {
      s.ayatoeshunsuiken2hitratio = 100, s.ayatoenamisenbonus = 1, s.ayatoenamisenstack = 4;
      s.basichp = 15000, s.echo4On = echo, s.yunjinqOn = false;
    };
  };
  // Leaves plainState() as it is.
  auto none = [](CalcState&) {};
  // Expected texts are gainText of the gains: one decimal, the sign kept and "DMG n/a" where a row
  // has no figure.
  const Worked kCases[] = {
      {"amplifying EM at 0", [](CalcState& s) { s.allEM = 0; }, "ganyu", 0, GainRowKind::em, "DMG+18.5%",
       "DMG+4.5%"},
      {"amplifying EM with witch", [](CalcState& s) { s.allEM = 0, s.witch4On = true; }, "ganyu", 0,
       GainRowKind::em, "DMG+16.1%", "DMG+3.9%"},
      {"amplifying EM at 100", [](CalcState& s) { s.allEM = 100; }, "ayaka", 0, GainRowKind::em, "DMG+13.7%",
       "DMG+3.3%"},
      {"amplifying EM at 100 with witch", [](CalcState& s) { s.allEM = 100, s.witch4On = true; }, "hutao", 0,
       GainRowKind::em, "DMG+12.1%", "DMG+2.9%"},
      {"RES 10", [](CalcState& s) { s.enemycryores = 10; }, "ganyu", 0, GainRowKind::res, "DMG+11.1%", ""},
      {"RES 80 crosses 75", [](CalcState& s) { s.enemycryores = 80; }, "ganyu", 0, GainRowKind::res,
       "DMG+26.0%", ""},
      {"RES 85", [](CalcState& s) { s.enemycryores = 85; }, "ganyu", 0, GainRowKind::res, "DMG+10.0%", ""},
      {"Hu Tao HP without homa or Paramita", none, "hutao", 0, GainRowKind::hp, "DMG+0.0%", "DMG+0.0%"},
      {"Hu Tao HP at the cap still counts", hutaoAtCap, "hutao", 0, GainRowKind::hp, "DMG+4.5%", "DMG+2.6%"},
      {"Hu Tao HP above the cap",
       [&](CalcState& s) {
         // The cap state with one HP more.
         hutaoAtCap(s);
         s.allHP = 20001;
       },
       "hutao", 0, GainRowKind::hp, "DMG+0.0%", "DMG+0.0%"},
      {"Eula bonus", none, "eula", 0, GainRowKind::damageBonus, "DMG+10.0%", ""},
      {"Eula bonus with C4", [](CalcState& s) { s.eulac4On = true; }, "eula", 0, GainRowKind::damageBonus,
       "DMG+8.0%", ""},
      {"Eula catch reaches 100",
       [](CalcState& s) {
         // Crit rate 93 plus the burst's 7.5 already passes 100, so the expected crit-rate gains
         // are 0.0.
         s.allCRpercent = 93, s.weapon = "catch", s.weaponref = 1, s.elementalburstCRpercent = 7.5;
       },
       "eula", 0, GainRowKind::critRate, "DMG+0.0%", "DMG+0.0%"},
      {"Itto ATK", itto, "itto", 0, GainRowKind::atk, "DMG+4.6%", "DMG+2.7%"},
      {"Itto DEF", itto, "itto", 0, GainRowKind::def, "DMG+1.7%", "DMG+1.3%"},
      {"Raiden ER at 370", raiden(370), "raiden", 0, GainRowKind::er, "DMG+5.5%", "DMG+3.5%"},
      {"Raiden ER at 380 is past the cap", raiden(380), "raiden", 0, GainRowKind::er, "DMG+4.0%", "DMG+2.6%"},
      {"Raiden tsuba at 290",
       [](CalcState& s) { s.allatk = 2000, s.basicatk = 1000, s.allERpercent = 290, s.tsuba4On = true; },
       "raiden", 0, GainRowKind::er, "DMG+4.0%", "DMG+4.2%"},
      {"Nahida EM at 200", nahida(200), "nahida", 0, GainRowKind::em, "DMG+28.2%", "DMG+6.1%"},
      {"Nahida EM at 1000", nahida(1000), "nahida", 0, GainRowKind::em, "DMG+6.7%", "DMG+1.5%"},
      {"Alhaitham EM at 950",
       [](CalcState& s) {
         s.character = "alhaitham", s.allEM = 950, s.alhaithamqfieldatkratio = 100,
         s.alhaithamqfieldemratio = 100;
       },
       "alhaitham", 0, GainRowKind::em, "DMG+7.8%", "DMG+2.4%"},
      {"Kokomi ATK", kokomi, "kokomi", 0, GainRowKind::atk, "DMG+1.2%", "DMG+0.7%"},
      {"Kokomi HP", kokomi, "kokomi", 0, GainRowKind::hp, "DMG+2.9%", "DMG+1.7%"},
      {"Kokomi healing bonus", kokomi, "kokomi", 0, GainRowKind::healingBonus, "DMG+8.0%", ""},
      {"Xingqiu tsuba at 200", hydroTsuba(200), "xingqiu", 0, GainRowKind::er, "DMG+1.5%", "DMG+1.0%"},
      {"Yelan tsuba at 290", hydroTsuba(290), "yelan", 0, GainRowKind::er, "DMG+0.0%", "DMG+1.0%"},
      {"Xiangling tsuba at 293.5", [](CalcState& s) { s.tsuba4On = true, s.allERpercent = 293.5; },
       "xiangling", 0, GainRowKind::er, "DMG+0.0%", "DMG+0.0%"},
      {"Ayato without Namisen stacks",
       [](CalcState& s) {
         // With no Namisen stacks the expected HP gains are 0.0.
         s.ayatoenamisenstack = 0, s.ayatoenamisenbonus = 1, s.ayatoeshunsuiken2hitratio = 100;
       },
       "ayato", 0, GainRowKind::hp, "DMG+0.0%", "DMG+0.0%"},
      {"inline crit 95 counts up to 100", [](CalcState& s) { s.allCRpercent = 95; }, "xiao", 0,
       GainRowKind::critRate, "DMG+2.6%", "DMG+2.0%"},
      {"builder crit 95 counts up to 100",
       [](CalcState& s) { s.allCRpercent = 95, s.ganyufrostflakeratio = 200; }, "ganyu", 0,
       GainRowKind::critRate, "DMG+2.6%", "DMG+2.0%"},
      {"immune enemy: builder row", [](CalcState& s) { s.enemycryores = 800, s.enemycryoresmult = 0; },
       "ganyu", 0, GainRowKind::atk, "DMG n/a", "DMG n/a"},
      {"immune enemy: RES row", [](CalcState& s) { s.enemycryores = 800, s.enemycryoresmult = 0; }, "ganyu",
       0, GainRowKind::res, "DMG n/a", ""},
      {"immune enemy: inline RES row", [](CalcState& s) { s.enemyhydrores = 900; }, "tartaglia", 1,
       GainRowKind::res, "DMG n/a", ""},
      {"zero ATK has no ATK gain", [](CalcState& s) { s.allatk = 0; }, "xiao", 0, GainRowKind::atk, "DMG n/a",
       "DMG n/a"},
      {"a loss keeps its sign", [](CalcState& s) { s.allCRpercent = -10; }, "xiao", 0,
       GainRowKind::critDamage, "DMG-1.1%", "DMG-0.9%"},
      // The characters' own rows, at ATK 1000 (base 500) and HP 20000 unless set here.
      // Hu Tao: 10% of base HP 15000 is 1500 HP; homa R5 turns 1.6% of it into ATK (24), and 1.8%
      // more below half HP (27).
      {"Hu Tao HP with homa", hutaoHoma(false), "hutao", 0, GainRowKind::hp, "DMG+2.4%", "DMG+1.4%"},
      {"Hu Tao HP with homa below half HP", hutaoHoma(true), "hutao", 0, GainRowKind::hp, "DMG+5.1%",
       "DMG+3.0%"},
      // S = 1 + 0.30 + 0.12: 100 EM add 0.15 to it, 23 EM 0.0345.
      {"Yae EM through her skill bonus",
       [](CalcState& s) { s.allElectroDMGpercent = 30, s.allelementalskillDMGpercent = 12; }, "yae", 0,
       GainRowKind::em, "DMG+10.6%", "DMG+2.4%"},
      // Pyro 10 less the sixth constellation's 15, burst 15: S = 1.10; the steps add 0.025 and 0.01625.
      {"Pyronado tsuba at 200 without the C6 points",
       [](CalcState& s) {
         // Pyro 10 and burst 15 with the sixth constellation on; the worked S above leaves its 15
         // points out.
         s.allPyroDMGpercent = 10, s.allelementalburstDMGpercent = 15, s.xianglingc6On = true;
         s.tsuba4On = true, s.allERpercent = 200;
       },
       "xiangling", 0, GainRowKind::er, "DMG+2.3%", "DMG+1.5%"},
      // B = 1000 x 100% + 20000 x 1% x 4 = 1800; the steps add 50 (29) and 60 (34.8).
      {"Ayato ATK", ayato(false), "ayato", 0, GainRowKind::atk, "DMG+2.8%", "DMG+1.6%"},
      {"Ayato HP", ayato(false), "ayato", 0, GainRowKind::hp, "DMG+3.3%", "DMG+1.9%"},
      // The echo part (352.8) no step raises: B = 2152.8.
      {"Ayato ATK with echo", ayato(true), "ayato", 0, GainRowKind::atk, "DMG+2.3%", "DMG+1.3%"},
      {"Ayato HP with echo", ayato(true), "ayato", 0, GainRowKind::hp, "DMG+2.8%", "DMG+1.6%"},
      // t = 60: B = 600 + 352.8 (echo) or 600 + 2000 x (51.46 + 7.5) / 100 (Yun Jin); the steps add 30
      // and 17.4.
      {"Raging Tide ATK with echo",
       [](CalcState& s) { s.tartagliaeragingtide1hitratio = 60, s.echo4On = true, s.yunjinqOn = false; },
       "tartaglia", 1, GainRowKind::atk, "DMG+3.1%", "DMG+1.8%"},
      {"Raging Tide ATK with Yun Jin",
       [](CalcState& s) {
         // Yun Jin at DEF 2000, level 8 and a party count of 3, both on their tables.
         s.tartagliaeragingtide1hitratio = 60, s.echo4On = false, s.yunjinqOn = true;
         s.yunjindef = 2000, s.yunjinqlv = 8, s.yunjinpartynum = 3;
       },
       "tartaglia", 1, GainRowKind::atk, "DMG+1.7%", "DMG+1.0%"},
      // B0 = 3500; 80 DEF (58.4) also turn into as much ATK: 2160 + 728 + 832 = 3720.
      {"Itto DEF in Royal Descent",
       [&](CalcState& s) {
         // Itto's state with Royal Descent on at a DEF-to-ATK ratio of 100.
         itto(s);
         s.ittoqroyaldescentOn = true, s.ittoqdef2atkratio = 100;
       },
       "itto", 0, GainRowKind::def, "DMG+6.3%", "DMG+4.6%"},
      // B = 1000 + 20000 x 3% = 1600; 1500 HP (870) add 45 (26.1).
      {"Kokomi HP with moonglow R5",
       [](CalcState& s) {
         // Moonglow at R5 with Nereid's off, so the HP row gains only through the weapon's HP part
         // of the base.
         s.weapon = "moonglow", s.weaponref = 5, s.kokomiqnereidsOn = false, s.normalatk1hitratio = 100;
         s.basichp = 15000, s.echo4On = false, s.yunjinqOn = false;
       },
       "kokomi", 0, GainRowKind::hp, "DMG+2.8%", "DMG+1.6%"},
      {"Yelan HP", [](CalcState& s) { s.basichp = 15000, s.allHP = 30000; }, "yelan", 0, GainRowKind::hp,
       "DMG+5.0%", "DMG+2.9%"},
  };
  // Every case starts from a fresh plain state, so no case's setup leaks into the next.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plainState();
    s.character = c.character;
    // Frostflake is given a ratio of 100 only where plainState() leaves it at zero, before the
    // setup runs, so a case can still set its own (the builder crit case sets 200).
    s.ganyufrostflakeratio = s.ganyufrostflakeratio == 0 ? 100 : s.ganyufrostflakeratio;
    c.setup(s);
    const auto blocks = blocksFor(c.character);
    // An out-of-range block index stops the case before blocks[c.block] is read.
    ASSERT_GT(blocks.size(), c.block);
    const auto rows = blockRows(s, *blocks[c.block]);
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const GainRowValues& r) { return r.kind == c.row; });
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(gainText(row->first.gain), c.first);
    // A non-empty `second` means the row must have a second increment; an empty one means it must
    // have none.
    if (*c.second) {
      ASSERT_TRUE(row->second);
      EXPECT_EQ(gainText(row->second->gain), c.second);
    } else {
      EXPECT_FALSE(row->second);
    }
  }
  // gainText rounds to one decimal, 7.44 to "DMG+7.4%", and writes zero with a plus sign.
  EXPECT_EQ(gainText(7.44), "DMG+7.4%");
  EXPECT_EQ(gainText(0.0), "DMG+0.0%");
}

// Each block's damage-bonus, RES and crit-rate rows read its own hit: its element's and attack
// type's DMG bonus, its element's enemy RES and, for Raiden's and Eula's bursts only, the burst's
// extra crit rate. Every element and attack type holds a bonus and a RES of its own here, so a row
// that reads another shows another figure: the damage-bonus gain is 10 / S with S = 1 + (element +
// type + extra) / 100, the RES gain (110 - R) / (100 - R) (1.05 at RES 0), the crit-rate gain
// 1.6 / 1.5 at CRIT Rate 50 (1.8 / 1.7 with the burst's 20).
TEST(AnalysisBlocks, EachBlockReadsTheBonusesAndResOfItsOwnHit) {
  // One block's expected first gains for its damage-bonus, RES and crit-rate rows.
  struct Case {
    const char* name;
    const char* character;
    std::size_t block;
    std::function<void(CalcState&)> setup;
    const char* damageBonus;
    const char* res;
    const char* critRate;  // "": the block has no crit rows
  };
  const auto none = [](CalcState&) {};
  // E.g. Ganyu's charged Cryo hit: S = 1 + (70 + 6) / 100 = 1.76, 10 / 1.76 gives 5.7%; Cryo RES
  // 40 gives 70 / 60, 16.7%. Raiden's Electro burst: S = 1.45 gives 6.9%, and with the burst's 20
  // crit, 1.8 / 1.7 gives 5.9%.
  const Case kCases[] = {
      {"cryo charged", "ganyu", 0, none, "DMG+5.7%", "DMG+16.7%", "DMG+6.7%"},
      {"pyro normal", "yoimiya", 0, none, "DMG+8.8%", "DMG+11.1%", "DMG+6.7%"},
      {"cryo burst", "ayaka", 0, none, "DMG+5.4%", "DMG+16.7%", "DMG+6.7%"},
      {"electro burst with its crit", "raiden", 0, none, "DMG+6.9%", "DMG+14.3%", "DMG+5.9%"},
      {"pyro charged in Paramita", "hutao", 0, [](CalcState& s) { s.hutaoeparamitaOn = true; }, "DMG+8.6%",
       "DMG+11.1%", "DMG+6.7%"},
      {"physical charged", "hutao", 0, none, "DMG+6.0%", "DMG+5.0%", "DMG+6.7%"},
      {"physical burst with its crit", "eula", 0, none, "DMG+5.7%", "DMG+5.0%", "DMG+5.9%"},
      {"geo charged in Royal Descent", "itto", 0, [](CalcState& s) { s.ittoqroyaldescentOn = true; },
       "DMG+6.4%", "DMG+25.0%", "DMG+6.7%"},
      {"physical charged", "itto", 0, none, "DMG+6.0%", "DMG+5.0%", "DMG+6.7%"},
      {"anemo plunge in Bane", "xiao", 0, [](CalcState& s) { s.xiaoqbaneOn = true; }, "DMG+6.7%", "DMG+20.0%",
       "DMG+6.7%"},
      {"physical plunge", "xiao", 0, none, "DMG+5.9%", "DMG+5.0%", "DMG+6.7%"},
      {"electro skill", "yae", 0, none, "DMG+7.0%", "DMG+14.3%", "DMG+6.7%"},
      {"dendro skill", "nahida", 0, none, "DMG+5.2%", "DMG+33.3%", "DMG+6.7%"},
      {"electro burst", "keqing", 0, none, "DMG+6.9%", "DMG+14.3%", "DMG+6.7%"},
      // Its own entry: 0.1 per point of EM 200.
      {"dendro burst and 20", "alhaitham", 0, none, "DMG+4.7%", "DMG+33.3%", "DMG+6.7%"},
      {"electro skill", "fischl", 0, none, "DMG+7.0%", "DMG+14.3%", "DMG+6.7%"},
      {"anemo normal", "wanderer", 0, none, "DMG+7.0%", "DMG+20.0%", "DMG+6.7%"},
      {"hydro normal", "ayato", 0, none, "DMG+8.1%", "DMG+12.5%", "DMG+6.7%"},
      {"hydro normal and 40 of C1", "ayato", 0, [](CalcState& s) { s.ayatoc1On = true; }, "DMG+6.1%",
       "DMG+12.5%", "DMG+6.7%"},
      {"pyro burst", "xiangling", 0, none, "DMG+8.0%", "DMG+11.1%", "DMG+6.7%"},
      {"pyro burst without the C6 points", "xiangling", 0, [](CalcState& s) { s.xianglingc6On = true; },
       "DMG+9.1%", "DMG+11.1%", "DMG+6.7%"},
      {"hydro burst without its crit", "tartaglia", 0, none, "DMG+7.4%", "DMG+12.5%", "DMG+6.7%"},
      {"hydro normal", "tartaglia", 1, none, "DMG+8.1%", "DMG+12.5%", "DMG+6.7%"},
      {"hydro burst without its crit", "xingqiu", 0, none, "DMG+7.4%", "DMG+12.5%", "DMG+6.7%"},
      {"hydro burst without its crit", "yelan", 0, none, "DMG+7.4%", "DMG+12.5%", "DMG+6.7%"},
      {"hydro normal", "kokomi", 0, none, "DMG+8.1%", "DMG+12.5%", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.character) + ": " + c.name);
    CalcState s = plainState();
    s.character = c.character;
    // The elements' bonuses step by 10 from Pyro (10) to Dendro (80) and the attack types' by 3
    // from normal (3) to burst (15), with no all-damage bonus.
    s.allPyroDMGpercent = 10, s.allHydroDMGpercent = 20, s.allElectroDMGpercent = 30;
    s.allAnemoDMGpercent = 40, s.allGeoDMGpercent = 50, s.allPhysicalDMGpercent = 60;
    s.allCryoDMGpercent = 70, s.allDendroDMGpercent = 80;
    s.allnormalatkDMGpercent = 3, s.allchargedatkDMGpercent = 6, s.allplungeatkDMGpercent = 9;
    s.allelementalskillDMGpercent = 12, s.allelementalburstDMGpercent = 15, s.allDMGpercent = 0;
    // Each element's enemy RES differs too; physical RES is 0.
    s.enemypyrores = 10, s.enemyhydrores = 20, s.enemyelectrores = 30, s.enemycryores = 40;
    s.enemyanemores = 50, s.enemygeores = 60, s.enemyphysicalres = 0, s.enemydendrores = 70;
    // Only the blocks expected to read the burst's extra crit rate (Raiden's and Eula's) show 5.9%
    // instead of 6.7%.
    s.elementalburstCRpercent = 20;
    // The switches that change a hit start off, so only the case that names one turns it on.
    s.hutaoeparamitaOn = s.ittoqroyaldescentOn = s.xiaoqbaneOn = s.ayatoc1On = s.xianglingc6On = false;
    s.eulac4On = s.nahidaqillusoryheartOn = false;
    // The builder rows' hits deal damage.
    s.ganyufrostflakeratio = 150, s.normalatk1hitratio = 80, s.yoimiyaefiredancebonus = 150;
    s.ayakaqsoumetsucuttingratio = 200, s.nahidaetrikarmaatkratio = 100, s.nahidaetrikarmaemratio = 200;
    s.keqingqlastattackratio = 300, s.alhaithamqfieldatkratio = 120, s.alhaithamqfieldemratio = 96;
    s.fischleozratio = 160, s.wandererefushoudanratio = 130;
    c.setup(s);
    const auto blocks = blocksFor(c.character);
    ASSERT_GT(blocks.size(), c.block);
    const auto rows = blockRows(s, *blocks[c.block]);
    // Returns "" when the block has no row of that kind, which is how Kokomi's missing crit rows
    // are expected.
    auto gain = [&](GainRowKind kind) -> std::string {
      for (const GainRowValues& r : rows) {
        if (r.kind == kind) return gainText(r.first.gain);
      }
      return "";
    };
    EXPECT_EQ(gain(GainRowKind::damageBonus), c.damageBonus);
    EXPECT_EQ(gain(GainRowKind::res), c.res);
    EXPECT_EQ(gain(GainRowKind::critRate), c.critRate);
  }
}

// Kokomi's, Ayato's and Raging Tide's Yun Jin part counts nothing when a level or a party count is
// off its table, rather than half of the sum.
TEST(AnalysisBlocks, YunJinOffItsTablesCountsNothing) {
  // A block whose hit includes Yun Jin's part, by character and block index.
  struct Case {
    const char* character;
    std::size_t block;
  };
  for (const Case& c : {Case{"kokomi", 0}, Case{"ayato", 0}, Case{"tartaglia", 1}}) {
    SCOPED_TRACE(c.character);
    CalcState s = plainState();
    // Every ratio these blocks read is 100, so each hit deals damage.
    s.normalatk1hitratio = 100, s.ayatoeshunsuiken2hitratio = 100, s.tartagliaeragingtide1hitratio = 100;
    s.yunjinqOn = false;
    // The rows with Yun Jin off: the figure every off-table case must match exactly.
    const auto off = blockRows(s, *blocksFor(c.character)[c.block]);
    s.yunjinqOn = true;
    // A level past the table, a party count of 0, and a negative level with a party count of 9.
    for (auto [lv, party] : {std::pair{16, 3}, std::pair{8, 0}, std::pair{-1, 9}}) {
      s.yunjinqlv = lv, s.yunjinpartynum = party;
      // Compares whole row lists, so every row's figures must be the same as with Yun Jin off.
      EXPECT_EQ(blockRows(s, *blocksFor(c.character)[c.block]), off) << lv << " " << party;
    }
    // On both tables the rows must differ, which shows Yun Jin's part counts at all in these
    // blocks.
    s.yunjinqlv = 8, s.yunjinpartynum = 3;
    EXPECT_NE(blockRows(s, *blocksFor(c.character)[c.block]), off);
  }
}

// ---- The inline formulas against the damage formula ----------------------------------------------

// For each block whose hit is given as the formula's arguments, in states without what its rows leave
// out, every inline ATK, crit and damage-bonus gain equals the formula's quotient with the matching
// increment. A slip in one of the hand-written formulas shows here.
TEST(AnalysisBlocks, InlineGainsMatchTheDamageFormula) {
  // Three states: the plain one, one with uneven stats and bonuses, and one with the switches that
  // change the hits turned on.
  const std::function<void(CalcState&)> kStates[] = {
      [](CalcState&) {},
      [](CalcState& s) {
        s.allCRpercent = 5, s.allCDpercent = 220, s.allatk = 2345.6, s.basicatk = 901, s.allHP = 31000;
        s.allPyroDMGpercent = 61.6, s.allHydroDMGpercent = 46.6, s.allPhysicalDMGpercent = 58.3;
        s.allGeoDMGpercent = 28, s.allAnemoDMGpercent = 15, s.allElectroDMGpercent = 33;
        s.allnormalatkDMGpercent = 12, s.allchargedatkDMGpercent = 16, s.allplungeatkDMGpercent = 40;
        s.allelementalskillDMGpercent = 27, s.allelementalburstDMGpercent = 35, s.allDMGpercent = 8;
      },
      [](CalcState& s) {
        // Switches that change the hit: burst states, constellations, the echo set, Yun Jin, catch.
        s.allCRpercent = 80, s.weapon = "catch", s.weaponref = 3, s.elementalburstCRpercent = 9;
        s.hutaoeparamitaOn = true, s.eulac4On = true, s.eulaqglacialstack = 5, s.ittoqroyaldescentOn = true;
        s.ittobloodlineOn = true, s.xiaoqbaneOn = true, s.yaec6On = true, s.ayatoc1On = true;
        s.ayatoenamisenstack = 3, s.ayatoenamisenbonus = 1.2, s.echo4On = true, s.yunjinqOn = true;
        s.kokomiqnereidsOn = true, s.kokomiqnormalatkbonus = 8, s.allHBpercent = 25, s.xianglingc6On = false;
        s.allDMGpercent = 20, s.allHydroDMGpercent = 30;
      },
  };
  // Counts the rows compared, so the final check shows the loops reached enough rows.
  int compared = 0;
  for (const auto& setup : kStates) {
    for (const AnalysisBlockDef& b : analysisBlocks()) {
      // Only blocks whose hit is given as the formula's arguments are checked.
      if (!b.hit) continue;
      SCOPED_TRACE(b.target);
      CalcState s = plainState();
      // The block's first key names the character whose state is built.
      s.character = b.keys[0];
      // Every ratio and DEF these hits read is set to a nonzero value, so base damage is not zero.
      s.ganyufrostflakeratio = 150, s.normalatk1hitratio = 80, s.yoimiyaefiredancebonus = 150;
      s.ayakaqsoumetsucuttingratio = 200, s.chargedatkratio = 240, s.eulaqlightfallbaseratio = 700;
      s.eulaqlightfallperstackratio = 140, s.ittokesagiricomboratio = 180, s.highplungeratio = 400;
      s.yaeesesshousakuraratio = 170, s.ayatoeshunsuiken2hitratio = 100, s.xianglingqpyronadoratio = 140;
      s.tartagliaqhavocmeleeratio = 800, s.tartagliaeragingtide1hitratio = 60, s.xingqiuqraincutterratio = 90;
      s.yelanqexquisitethrowratio = 14, s.alldef = 900, s.yunjindef = 2000;
      s.nahidaetrikarmaatkratio = 100, s.nahidaetrikarmaemratio = 200, s.alhaithamqfieldatkratio = 120;
      s.alhaithamqfieldemratio = 96, s.keqingqlastattackratio = 300, s.fischleozratio = 160,
      s.wandererefushoudanratio = 130;
      setup(s);
      // Pyronado leaves the sixth constellation's 15 points out; these burst hits leave out the
      // extra crit rate that the formula gives burst hits with "catch".
      if (s.character == "xiangling" || s.character == "tartaglia" || s.character == "xingqiu" ||
          s.character == "yelan") {
        // Amos in place of catch, no burst crit and the sixth constellation off, so these hits
        // meet the formula on the same terms.
        s.weapon = "amos", s.elementalburstCRpercent = 0, s.xianglingc6On = false;
      }
      const TargetHit hit = b.hit(s);
      // Copies the hit's options, sets the one bonus to apply and runs calcDMG at expected crit,
      // so each increment is priced by the formula itself.
      auto formula = [&](BonusString bs) {
        DamageOptions o = hit.options;
        o.bonusstring = bs;
        return calcDMG(s, hit.hits, hit.bonuses, hit.element, hit.attackType, CritMode::exp, o);
      };
      // The damage with no added bonus, the divisor of every gain below.
      const double base = formula(BonusString::none);
      // Pairs each row kind with its two increments; the damage-bonus row has only one.
      const struct {
        GainRowKind kind;
        BonusString first, second;
      } kIncrements[] = {
          {GainRowKind::atk, BonusString::atk10, BonusString::atk58},
          {GainRowKind::critRate, BonusString::cr10, BonusString::cr39},
          {GainRowKind::critDamage, BonusString::cd10, BonusString::cd78},
          {GainRowKind::damageBonus, BonusString::dmg10, BonusString::none},
      };
      const auto rows = blockRows(s, b);
      for (const auto& inc : kIncrements) {
        const auto row = std::find_if(rows.begin(), rows.end(),
                                      [&](const GainRowValues& r) { return r.kind == inc.kind; });
        // A block without a row of this kind has nothing to compare.
        if (row == rows.end()) continue;
        ASSERT_TRUE(row->first.gain);
        // A gain is the damage ratio in percent less 100: 1.046 times the base gives 4.6.
        EXPECT_NEAR(*row->first.gain, formula(inc.first) / base * 100 - 100, 1e-9) << rowText(*row);
        if (inc.second != BonusString::none) {
          // The second increment is only compared for kinds that have one.
          EXPECT_NEAR(*row->second->gain, formula(inc.second) / base * 100 - 100, 1e-9) << rowText(*row);
        }
        ++compared;
      }
    }
  }
  // Three states over every block with a hit, up to four rows each, must reach more than 150
  // comparisons.
  EXPECT_GT(compared, 150);
}

// ---- Whatever the state holds ------------------------------------------------------------------

TEST(AnalysisBlocks, ExtremeStatesShowANumberOrNA) {
  // A default-constructed state, zeros, negatives with RES at INT_MIN, the largest doubles and
  // INT_MAX, and three weapons whose additions multiply the refinement and EM.
  const std::function<void(CalcState&)> kStates[] = {
      [](CalcState& s) { s = CalcState{}; },
      [](CalcState& s) {
        s.allatk = s.allHP = s.alldef = 0, s.basicatk = s.basichp = s.basicdef = 0, s.allEM = 0;
        s.allCRpercent = s.allCDpercent = 0;
      },
      [](CalcState& s) {
        s.allatk = -5000, s.allHP = -1, s.allEM = -1400, s.allCRpercent = -300, s.allCDpercent = -100;
        s.allDMGpercent = -100,
        s.enemypyrores = s.enemyhydrores = s.enemycryores = s.enemyphysicalres = INT_MIN;
        s.enemyelectrores = s.enemydendrores = s.enemyanemores = s.enemygeores = INT_MIN;
      },
      [](CalcState& s) {
        const double big = std::numeric_limits<double>::max();
        s.allatk = s.allHP = s.alldef = big, s.basicatk = s.basichp = s.basicdef = INT_MAX, s.allEM = INT_MAX;
        s.allCRpercent = s.allCDpercent = big, s.allERpercent = big, s.allDMGpercent = big;
        s.enemypyrores = s.enemyhydrores = s.enemycryores = s.enemyphysicalres = INT_MAX;
        s.enemyelectrores = s.enemydendrores = s.enemyanemores = s.enemygeores = INT_MAX;
        s.yunjinqOn = true, s.yunjindef = INT_MAX, s.echo4On = true, s.kokomiqnereidsOn = true;
        s.weaponref = INT_MAX, s.engulfinglightningpassive1On = true, s.ittobloodlineOn = true;
      },
      // Weapons whose additions multiply the refinement and EM.
      [](CalcState& s) { s.weapon = "redhorn", s.weaponref = INT_MAX, s.allEM = INT_MAX; },
      [](CalcState& s) {
        s.weapon = "hunter", s.hunterpassive2On = true, s.weaponref = INT_MAX, s.allEM = INT_MAX;
      },
      [](CalcState& s) {
        s.weapon = "foliar", s.foliarpassive2On = true, s.weaponref = INT_MIN, s.allEM = INT_MIN;
      },
  };
  for (const auto& setup : kStates) {
    for (int id = 0; id < kThemeCount; ++id) {
      // The first setup replaces the whole plain state with CalcState{}.
      CalcState s = plainState();
      setup(s);
      // The character is set after the setup, so even the default-constructed state is read as
      // each character.
      s.character = std::string(themeidtocharacter(id));
      // A copy taken before any rows are computed; the state must equal it once all its blocks'
      // rows are done.
      const CalcState before = s;
      for (const AnalysisBlockDef* b : blocksFor(s.character)) {
        for (const auto& r : blockRows(s, *b)) {
          // Visits the first increment and, where the row has one, the second; a null entry stands
          // for a missing second.
          for (const auto* g : {&r.first, r.second ? &*r.second : nullptr}) {
            if (!g) continue;
            // A gain may be absent, shown as "n/a"; one that is present must be finite.
            if (g->gain) {
              EXPECT_TRUE(std::isfinite(*g->gain)) << s.character << " " << rowText(r);
            }
            // Even an absent gain's text is checked, so no "inf" or "nan" reaches the dialog.
            const std::string text = gainText(g->gain);
            EXPECT_THAT(text, ::testing::Not(::testing::AnyOf(::testing::HasSubstr("inf"),
                                                              ::testing::HasSubstr("nan"))));
          }
        }
      }
      EXPECT_EQ(s, before);
    }
  }
}

// Every label and target key the analysis blocks use must have a translation; untranslatedKeys
// lists the ones that lack one.
TEST(AnalysisBlocks, EveryLabelAndTargetIsTranslated) {
  const auto keys = analysisTranslationKeys();
  EXPECT_THAT(untranslatedKeys(keys), ::testing::IsEmpty());
}

}  // namespace
