// Energy recharge, HP, DEF and elemental mastery stages.
#include <gtest/gtest.h>

#include <string>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

// A pass for the character, then a weapon with no base ATK, curves or passives ("bow", the picker's
// Custom row), so each case sees only the terms it sets up.
CalcState plain(const std::string& character) {
  CalcState s;
  s.character = character;
  buildcalc(s);
  weaponstatcontrol(s, "bow");
  buildcalc(s);
  return s;
}

}  // namespace

TEST(EnergyRecharge, BaseAndSandsMainStat) {
  CalcState s = plain("ganyu");
  // Ganyu adds no ascension ER, so her base is the plain 100.
  EXPECT_DOUBLE_EQ(s.basicERpercent, 100.0);

  s = plain("raiden");
  // At level 90 Raiden's base ER is 132. Sands category 5 makes the main stat ER, so its 51.8
  // joins the total: 132 + 51.8 = 183.8.
  s.level = 90;
  s.artifact3mainstatcat = 5;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.basicERpercent, 132.0);
  EXPECT_DOUBLE_EQ(s.stat3mainERpercent, 51.8);
  EXPECT_DOUBLE_EQ(s.stat3ERpercentfrommain, 51.8);
  EXPECT_DOUBLE_EQ(s.allERpercent, 183.8);

  // With another category, stat3mainERpercent still holds the computed 51.8, but the part that
  // reaches the total drops to 0.
  s.artifact3mainstatcat = 2;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.stat3mainERpercent, 51.8);
  EXPECT_DOUBLE_EQ(s.stat3ERpercentfrommain, 0.0);
}

TEST(EnergyRecharge, EngulfingAndKeqingTerms) {
  CalcState s = plain("keqing");
  EXPECT_DOUBLE_EQ(s.bonusERpercent, 15.0);  // Aristocratic Dignity is on by default
  weaponstatcontrol(s, "engulfinglightning");
  // Level and refinement are set before the pass, so the pass reads level 90 and R5 for both the
  // sub-stat and the passive.
  s.weaponlv = 90;
  s.weaponref = 5;
  buildcalc(s);
  // 55.1 (S19 at 90) + (5 x 5 + 25) + 15
  EXPECT_DOUBLE_EQ(s.bonusERpercent, 55.1 + 50.0 + 15.0);
}

TEST(HP, WeaponCurveAppearsOnTheNextPass) {
  CalcState s = plain("nilou");
  EXPECT_DOUBLE_EQ(s.weaponhppercent, 0.0);
  EXPECT_DOUBLE_EQ(s.weaponhpfromsub, 0.0);
  weaponstatcontrol(s, "jadefall");  // HP % S17; no HP term of its own
  // The pass after weaponstatcontrol fills the curve. 45.3 is the HP % at the weapon's level, and
  // weaponhpfromsub scales basichp by it.
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.weaponhppercent, 45.3);
  EXPECT_DOUBLE_EQ(s.weaponhpfromsub, s.basichp * 45.3 / 100);
}

TEST(HP, CustomCharacterHasOnlyFlatHP) {
  CalcState s = plain("diy");
  s.stat1hp = 300;
  s.stat1hpOn = true;
  s.stat2hppercent = 10;
  s.stat2hppercentOn = true;
  s.hydro2On = true;
  s.tenacity2On = true;
  // basichp and basicdef are 0 for the custom character, so the percentage terms switched on here
  // multiply zero. Only the flat sub-stat and the flower reach allHP.
  buildcalc(s);
  EXPECT_EQ(s.basichp, 0);
  EXPECT_EQ(s.basicdef, 0);
  EXPECT_DOUBLE_EQ(s.allHP, 300.0 + 4780.0);
}

TEST(HP, CharacterTerms) {
  struct Case {
    const char* name;
    const char* character;
    void (*setup)(CalcState&);
    double shareOfBase;  // the character's terms as a share of basichp
  };
  // Yelan gives 6 % per element type up to 3, and 4 types jump to 30 %. Her constellation 4 adds
  // 10 % per enemy: 0.30 + 2 × 0.10 = 0.50. Ayato's constellation 2 gives nothing below 3 stacks
  // and 50 % at 3, and only while he is selected.
  const Case kCases[] = {
      {"yelan, 1 element type", "yelan", [](CalcState&) {}, 0.06},
      {"yelan, 3 element types", "yelan", [](CalcState& s) { s.yelanpartynum = 3; }, 0.18},
      {"yelan, 4 element types is 30 not 24", "yelan", [](CalcState& s) { s.yelanpartynum = 4; }, 0.30},
      {"yelan c4, 2 enemies", "yelan",
       [](CalcState& s) {
         s.yelanpartynum = 4;
         s.yelanc4On = true;
         s.yelanc4enemycount = 2;
       },
       0.50},
      {"ayato c2, 2 stacks", "ayato",
       [](CalcState& s) {
         s.ayatoc2On = true;
         s.ayatoenamisenstack = 2;
       },
       0.0},
      {"ayato c2, 3 stacks", "ayato",
       [](CalcState& s) {
         s.ayatoc2On = true;
         s.ayatoenamisenstack = 3;
       },
       0.5},
      {"ayato c2 while another is selected", "ganyu", [](CalcState& s) { s.ayatoc2On = true; }, 0.0},
      {"dehya c1", "dehya", [](CalcState& s) { s.dehyac1On = true; }, 0.2},
      {"hydro resonance", "ganyu", [](CalcState& s) { s.hydro2On = true; }, 0.25},
      {"manual -10 %", "ganyu",
       [](CalcState& s) {
         s.manualhppercent = -10;
         s.manualhppercentOn = true;
       },
       -0.1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plain(c.character);
    c.setup(s);
    buildcalc(s);
    // Besides the term only the flower (4780) and the character's own ascension HP % add.
    const double ascension = s.clevelhppercent * s.basichp / 100;
    // Subtracting the ascension HP and the 4780 flower leaves only the case's term, which is
    // compared as a share of basichp.
    EXPECT_NEAR(s.bonushp - ascension - 4780, c.shareOfBase * s.basichp, 1e-9);
  }
}

TEST(DEF, TermsAndEulaGrimheart) {
  struct Case {
    const char* name;
    const char* character;
    void (*setup)(CalcState&);
    double expectedBonus;  // as a share of basicdef, except flat amounts noted
    double flat;
  };
  // The Husk 2-piece gives 30 % and the 4-piece 24 % at 4 stacks. Grimheart gives 30 % per stack,
  // so 2 stacks make 60 %. Gorou's skill at level 8 adds a flat 330 DEF rather than a percentage.
  const Case kCases[] = {
      {"husk 2 + 4 at 4 stacks", "noelle",
       [](CalcState& s) {
         s.husk2On = true;
         s.husk4On = true;
       },
       0.30 + 0.24, 0},
      {"gorou skill level 8 is flat", "noelle", [](CalcState& s) { s.goroue1On = true; }, 0.0, 330},
      {"gorou passive", "noelle", [](CalcState& s) { s.goroutalentOn = true; }, 0.25, 0},
      {"grimheart on eula, 2 stacks", "eula",
       [](CalcState& s) {
         s.eulaegrimheart2On = true;
         s.eulaegrimheartstack = 2;
       },
       0.60, 0},
      // Eula's own switch acts only while she is selected; its stored value stays.
      {"grimheart left on, another selected", "noelle",
       [](CalcState& s) {
         s.eulaegrimheart2On = true;
         s.eulaegrimheartstack = 2;
       },
       0.0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plain(c.character);
    // before is taken after plain(), so anything the character has on by default cancels out of
    // the difference.
    const double before = s.bonusdef;
    c.setup(s);
    buildcalc(s);
    EXPECT_NEAR(s.bonusdef - before, c.expectedBonus * s.basicdef + c.flat, 1e-9);
  }
  CalcState s = plain("noelle");
  s.eulaegrimheart2On = true;
  buildcalc(s);
  // The pass keeps Eula's switch stored as set, even while Noelle is selected.
  EXPECT_TRUE(s.eulaegrimheart2On);
}

TEST(DEF, RedhornAndNoelleAscension) {
  CalcState s = plain("noelle");
  s.level = 90;
  weaponstatcontrol(s, "redhorn");
  buildcalc(s);
  // 799 base; 30 % ascension; redhorn R1 28 %.
  EXPECT_EQ(s.basicdef, 799);
  EXPECT_DOUBLE_EQ(s.cleveldefpercent, 30.0);
  // Both terms scale the 799 base: 30 % gives 239.7 from ascension and 28 % gives 223.72 from
  // Redhorn.
  EXPECT_DOUBLE_EQ(s.bonusdef, 30.0 * 799 / 100 + 799 * 28 / 100.0);
}

TEST(EM, MainStatsByPieceAndCode) {
  CalcState s = plain("ganyu");
  // Category 4 puts EM on pieces 4 and 5. Piece 4 at its default level gives 187, and piece 5 at 4
  // stars and level 16 gives 139. Ganyu adds no other EM here, so the total is 187 + 139 = 326.
  s.artifact4mainstatcat = 4;
  s.cstar = 4;
  s.clv = 16;
  s.artifact5mainstatcat = 4;
  buildcalc(s);
  EXPECT_EQ(s.stat4EMfrommain, 187);
  EXPECT_EQ(s.stat5EMfrommain, 139);
  EXPECT_EQ(s.allEM, 326);

  // Switching piece 4 to category 1 keeps its EM value in stat4mainEM but stops it reaching the
  // total.
  s.artifact4mainstatcat = 1;
  buildcalc(s);
  EXPECT_EQ(s.stat4EMfrommain, 0);
  EXPECT_EQ(s.stat4mainEM, 187);
}

TEST(EM, BonusTerms) {
  struct Case {
    const char* name;
    const char* character;
    void (*setup)(CalcState&);
    int expected;  // bonusEM
  };
  // Dendro resonance gives 50, its second extra 30 and its first extra 20, and the extras count
  // only with the resonance itself. Gilded Dreams 4 gives 150 with no same-element members and 0
  // with 3. Elegy R3 from a teammate gives 150.
  const Case kCases[] = {
      {"dendro resonance alone", "ganyu", [](CalcState& s) { s.dendro2On = true; }, 50},
      {"dendro resonance, second extra", "ganyu",
       [](CalcState& s) {
         s.dendro2On = true;
         s.dendro2p2On = true;
       },
       80},
      {"dendro resonance, both extras", "ganyu",
       [](CalcState& s) {
         s.dendro2On = true;
         s.dendro2p1On = true;
         s.dendro2p2On = true;
       },
       100},
      {"dendro extras without the resonance", "ganyu",
       [](CalcState& s) {
         s.dendro2p1On = true;
         s.dendro2p2On = true;
       },
       0},
      {"gilded 4 with 0 same-element members", "ganyu",
       [](CalcState& s) {
         s.glideddream4On = true;
         s.glideddream4sameelementnum = 0;
       },
       150},
      {"gilded 4 with 3", "ganyu",
       [](CalcState& s) {
         s.glideddream4On = true;
         s.glideddream4sameelementnum = 3;
       },
       0},
      {"elegy R3 from a teammate", "ganyu",
       [](CalcState& s) {
         s.elegyfortheendbuffOn = true;
         s.elegyfortheendref = 3;
       },
       150},
      // Only Elegy lends EM: Freedom-Sworn's refinement never enters this sum.
      {"freedom-sworn only", "ganyu",
       [](CalcState& s) {
         s.freedomswornbuffOn = true;
         s.freedomswornref = 5;
       },
       0},
      {"nahida c4, 3 enemies", "nahida",
       [](CalcState& s) {
         s.nahidac4On = true;
         s.nahidac4enemycount = 3;
       },
       140},
      {"tighnari keen sight and c4", "tighnari",
       [](CalcState& s) {
         s.tighnarikeensightOn = true;
         s.tighnaric4p1On = true;
         s.tighnaric4p2On = true;
       },
       170},
      {"tighnari options on another", "ganyu", [](CalcState& s) { s.tighnarikeensightOn = true; }, 0},
      {"nilou dancing petals (on by default)", "nilou", [](CalcState&) {}, 100},
      {"widsith EM theme R1", "ganyu",
       [](CalcState& s) {
         weaponstatcontrol(s, "widsith");
         s.widsiththeme = 3;
       },
       240},
      {"widsith ATK theme adds no EM", "ganyu",
       [](CalcState& s) {
         weaponstatcontrol(s, "widsith");
         s.widsiththeme = 1;
       },
       0},
      {"atfd alone", "ganyu",
       [](CalcState& s) {
         weaponstatcontrol(s, "atfd");
         s.atfdsameelementnum = 1;
       },
       0},
      {"atfd with 3 sharing R1", "ganyu",
       [](CalcState& s) {
         weaponstatcontrol(s, "atfd");
         s.atfdsameelementnum = 3;
       },
       64},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plain(c.character);
    // Setup runs before the pass, so the Widsith and atfd rows pick their weapon and the pass then
    // reads it.
    c.setup(s);
    buildcalc(s);
    EXPECT_EQ(s.bonusEM, c.expected);
  }
}

TEST(EM, KhajRoundsFromMaxHP) {
  CalcState s = plain("nilou");
  weaponstatcontrol(s, "khaj");  // 3 stacks, full-stack switch on
  s.weaponref = 1;
  s.niloudancingpetalsOn = false;
  s.allHP = 40000;  // the EM stage reads the HP stage's total
  s.khajmaxstackOn = false;
  // Only stageEM runs, so the hand-set HP total stays in place for the Khaj term.
  stageEM(s);
  EXPECT_EQ(s.bonusEM, 144);  // round(40000 x 0.12 x 3 / 100)
  s.khajmaxstackOn = true;
  stageEM(s);
  EXPECT_EQ(s.bonusEM, 224);  // + round(40000 x 0.2 / 100)
}

TEST(EM, NahidaCompassionRoundsHalfAwayAndCaps) {
  struct Case {
    int highest;
    int expected;
  };
  // The share is a quarter of the highest EM, rounded half away from zero and capped at 250. For
  // example, 1002 gives 250.5, which is cut to 250.
  const Case kCases[] = {
      {998, 250},   // 249.5 rounds up
      {994, 249},   // 248.5 rounds up
      {1002, 250},  // the cap
      {2, 1},       // 0.5 rounds up
      {0, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.highest);
    CalcState s = plain("nahida");
    // With her own-EM switch off, the hand-set party value is what nahidahighestemused reports.
    s.nahidauseownemOn = false;
    s.nahidapartyhighestem = c.highest;
    buildcalc(s);
    EXPECT_EQ(s.nahidahighestemused, c.highest);
    EXPECT_EQ(s.nahidacompassionEM, c.expected);
    EXPECT_EQ(s.allEM, s.basicEM + s.bonusEM + c.expected);
  }
  // Her own EM as the party's highest; no share unless both switches are on and she is selected.
  CalcState s = plain("nahida");
  buildcalc(s);
  // The own-EM switch is on by default, so her basicEM + bonusEM is used as the highest.
  EXPECT_EQ(s.nahidahighestemused, s.basicEM + s.bonusEM);
  s.nahidaqillusoryheartOn = false;
  buildcalc(s);
  EXPECT_EQ(s.nahidacompassionEM, 0);
  // Another character still records the highest EM used but gets no compassion share.
  s = plain("ganyu");
  s.nahidauseownemOn = false;
  s.nahidapartyhighestem = 800;
  buildcalc(s);
  EXPECT_EQ(s.nahidahighestemused, 800);
  EXPECT_EQ(s.nahidacompassionEM, 0);
}
