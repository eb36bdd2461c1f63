// CRIT Rate, CRIT DMG, The Catch's burst CRIT Rate, shield strength and healing.
#include <gtest/gtest.h>

#include <string>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

// A pass for the character with a weapon that has no secondary stat or passive, no Blizzard and a
// circlet whose code selects nothing.
CalcState plainCharacter(const std::string& character) {
  CalcState s;
  s.character = character;
  buildcalc(s);
  weaponstatcontrol(s, "bow");
  // Circlet category 0 and both Blizzard switches off keep CRIT free of those terms, whatever the
  // character's defaults.
  s.artifact5mainstatcat = 0;
  s.blizzard4cryoOn = false;
  s.blizzard4frozenOn = false;
  buildcalc(s);
  return s;
}

}  // namespace

TEST(Crit, CharacterBaseValues) {
  struct Case {
    const char* character;
    int level;
    double cr;
    double cd;
    double hb;
  };
  // At level 90 Ganyu's CRIT DMG is 50 + 38.4, Yelan's CRIT Rate is 5 + 19.2 and Jean's healing is
  // 22.1. Keqing at level 40 and the custom character show only the common 5 and 50.
  const Case kCases[] = {
      {"diy", 90, 5.0, 50.0, 0.0},   {"ganyu", 90, 5.0, 88.4, 0.0},  {"yelan", 90, 24.2, 50.0, 0.0},
      {"jean", 90, 5.0, 50.0, 22.1}, {"keqing", 40, 5.0, 50.0, 0.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    CalcState s = plainCharacter(c.character);
    s.level = c.level;
    buildcalc(s);
    EXPECT_DOUBLE_EQ(s.basicCRpercent, c.cr);
    EXPECT_DOUBLE_EQ(s.basicCDpercent, c.cd);
    EXPECT_DOUBLE_EQ(s.clevelHBpercent, c.hb);
  }
}

TEST(Crit, Terms) {
  struct Case {
    const char* name;
    const char* character;
    void (*setup)(CalcState&);
    double cr;  // allCRpercent
    double cd;  // allCDpercent
  };
  // Ganyu starts here at 5 CRIT Rate and 78.8 CRIT DMG, and each row adds to that. Blizzard adds
  // 20 + 20 Rate. Gorou c6 adds 40 DMG, but only with both skill switches on. Alhaitham c6 adds 10
  // Rate and 70 DMG. The cryo, Kujou and Faruzan row adds 15 Rate and 100 DMG together.
  const Case kCases[] = {
      // Kokomi's passive takes 100 CRIT Rate; the total is stored as it is.
      {"kokomi", "kokomi", [](CalcState&) {}, -95.0, 50.0},
      {"hu tao c6 on hu tao", "hutao", [](CalcState& s) { s.hutaoc6On = true; }, 105.0, 78.8},
      // Her constellation stays stored but lends nothing to another character.
      {"hu tao c6 left on, ganyu selected", "ganyu", [](CalcState& s) { s.hutaoc6On = true; }, 5.0, 78.8},
      {"blizzard both parts", "ganyu",
       [](CalcState& s) {
         s.blizzard4cryoOn = true;
         s.blizzard4frozenOn = true;
       },
       45.0, 78.8},
      {"gorou c6 with both skill switches", "ganyu",
       [](CalcState& s) {
         s.gorouc6On = true;
         s.goroue1On = true;
         s.goroue3On = true;
       },
       5.0, 118.8},
      {"gorou c6 without his skill", "ganyu", [](CalcState& s) { s.gorouc6On = true; }, 5.0, 78.8},
      {"manual adjusts", "ganyu",
       [](CalcState& s) {
         s.manualCRpercent = 12;
         s.manualCRpercentOn = true;
         s.manualCDpercent = -20;
         s.manualCDpercentOn = true;
       },
       17.0, 58.8},
      {"sub-stats count only while on", "ganyu",
       [](CalcState& s) {
         // stat2CRpercent has no On switch set, so only 3.9 joins: 5 + 3.9 = 8.9.
         s.stat1CRpercent = 3.9;
         s.stat1CRpercentOn = true;
         s.stat2CRpercent = 10;
         s.stat4CDpercent = 7.8;
         s.stat4CDpercentOn = true;
       },
       8.9, 86.6},
      {"alhaitham c6", "alhaitham", [](CalcState& s) { s.alhaithamc6On = true; }, 15.0, 120.0},
      {"cryo resonance, kujou and faruzan c6", "ganyu",
       [](CalcState& s) {
         s.cryo2On = true;
         s.kujouc6On = true;
         s.faruzanc6On = true;
       },
       20.0, 178.8},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plainCharacter(c.character);
    c.setup(s);
    buildcalc(s);
    EXPECT_NEAR(s.allCRpercent, c.cr, 1e-9);
    EXPECT_NEAR(s.allCDpercent, c.cd, 1e-9);
  }
  CalcState s = plainCharacter("ganyu");
  s.hutaoc6On = true;
  buildcalc(s);
  // The pass keeps the Hu Tao switch stored as set.
  EXPECT_TRUE(s.hutaoc6On);
}

TEST(Crit, NilouConstellationSixFromMaxHP) {
  struct Case {
    double hp;
    double cr;
    double cd;
  };
  // Nilou's constellation 6 gives 0.6 CRIT Rate and 1.2 CRIT DMG per 1000 HP, capped at 30 and 60.
  // 40000 gives 24 and 48, and 50000 already reaches the caps. Only stageCritShieldHealing runs,
  // so the hand-set allHP is read.
  const Case kCases[] = {{50000, 30, 60}, {40000, 24, 48}, {80000, 30, 60}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.hp);
    CalcState s = plainCharacter("nilou");
    s.nilouc6On = true;
    s.allHP = c.hp;
    stageCritShieldHealing(s);
    EXPECT_NEAR(s.bonusCRpercent, c.cr, 1e-9);
    EXPECT_NEAR(s.bonusCDpercent, c.cd, 1e-9);
  }
}

TEST(Crit, CircletMainStatAndTheCatch) {
  CalcState s = plainCharacter("ganyu");
  // Category 6 makes the circlet CRIT DMG. Its CRIT Rate value stays computed at 31.1 but adds
  // nothing, while the CRIT DMG value passes through. Category 5 is the reverse: 5 + 31.1 = 36.1.
  s.artifact5mainstatcat = 6;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.stat5CRpercentfrommain, 0.0);
  EXPECT_DOUBLE_EQ(s.stat5mainCRpercent, 31.1);
  EXPECT_DOUBLE_EQ(s.stat5CDpercentfrommain, s.stat5mainCDpercent);
  s.artifact5mainstatcat = 5;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.allCRpercent, 36.1);
  EXPECT_DOUBLE_EQ(s.stat5CDpercentfrommain, 0.0);

  weaponstatcontrol(s, "catch");
  s.weaponref = 1;
  buildcalc(s);
  // The Catch's burst CRIT Rate goes only to elementalburstCRpercent: 6 at R1 and 12 at R5.
  EXPECT_DOUBLE_EQ(s.elementalburstCRpercent, 6.0);
  EXPECT_DOUBLE_EQ(s.allCRpercent, 36.1);  // kept apart
  s.weaponref = 5;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.elementalburstCRpercent, 12.0);
}

TEST(Crit, WeaponCurves) {
  CalcState s = plainCharacter("ganyu");
  weaponstatcontrol(s, "thunderingpulse");  // CRIT DMG S21, 60.3 at 80
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.weaponCDpercent, 60.3);
  EXPECT_DOUBLE_EQ(s.weaponCRpercent, 0.0);
  weaponstatcontrol(s, "skywardharp");  // CRIT Rate S2, 20.1 at 80; passive CRIT DMG 5R + 15
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.weaponCRpercent, 20.1);
  EXPECT_DOUBLE_EQ(s.weaponCDpercent, 0.0);  // the catalogue's zero
  // Skyward Harp at R1 gives 5 × 1 + 15 = 20 CRIT DMG on top of Ganyu's 78.8.
  EXPECT_NEAR(s.allCDpercent, 78.8 + 20.0, 1e-9);
}

TEST(ShieldAndHealing, Terms) {
  struct Case {
    const char* name;
    const char* character;
    void (*setup)(CalcState&);
    double shield;
    double hb;
    double incoming;
  };
  // Tenacity 4, geo resonance and Bolide 2 together give 80 shield strength. Zhongli's Jade Shield
  // gives 5 per stack and only on him. The healing circlet's 35.9 joins two 15s from the 2-piece
  // sets, and that row also yields 20 incoming healing.
  const Case kCases[] = {
      {"nothing", "ganyu", [](CalcState&) {}, 0, 0, 0},
      {"tenacity 4, geo resonance, bolide 2", "ganyu",
       [](CalcState& s) {
         s.tenacity4On = true;
         s.geo2On = true;
         s.bolide2On = true;
       },
       80, 0, 0},
      {"vortex R1", "ganyu", [](CalcState& s) { weaponstatcontrol(s, "vortex"); }, 20, 0, 0},
      {"zhongli jade shield, 3 stacks", "zhongli",
       [](CalcState& s) {
         s.zhonglieOn = true;
         s.zhongliresonantwavesstack = 3;
       },
       15, 0, 0},
      {"jade shield on another", "ganyu", [](CalcState& s) { s.zhonglieOn = true; }, 0, 0, 0},
      {"kokomi with moonglow R1", "kokomi", [](CalcState& s) { weaponstatcontrol(s, "moonglow"); }, 0, 35, 0},
      {"healing circlet and maiden", "ganyu",
       [](CalcState& s) {
         s.artifact5mainstatcat = 7;
         s.maiden2On = true;
         s.maiden4On = true;
         s.oceanhued2On = true;
       },
       0, 35.9 + 15 + 15, 20},
      {"baizhu first fortune", "baizhu",
       [](CalcState& s) {
         s.baizhufivefortunes1On = true;
         s.baizhufivefortunes2On = false;
       },
       0, 20, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plainCharacter(c.character);
    // weaponref is set to 1 before setup and the pass, so the Vortex and Moonglow rows are read at
    // R1.
    s.weaponref = 1;
    c.setup(s);
    buildcalc(s);
    EXPECT_NEAR(s.allshieldstrengthpercent, c.shield, 1e-9);
    EXPECT_NEAR(s.allHBpercent, c.hb, 1e-9);
    EXPECT_DOUBLE_EQ(s.allincomingHBpercent, c.incoming);
  }
}
