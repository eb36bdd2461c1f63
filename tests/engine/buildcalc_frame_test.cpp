// The frame of the stat pass: default weapon and keep-weapon latch, anybuffOn, early talent values,
// enemydefdebuff, and passes over values a hand-edited record can carry.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

CalcState afterPassAs(const std::string& character) {
  CalcState s;
  s.character = character;
  buildcalc(s);
  return s;
}

void select(CalcState& s, const std::string& character) {
  s.character = character;
  buildcalc(s);
}

}  // namespace

TEST(PassFrame, FirstPassInstallsTheDefaultWeaponAnew) {
  CalcState s;
  s.amospassive2On = false;  // proves the catalogue ran: choosing "amos" turns it back on
  buildcalc(s);
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_TRUE(s.amospassive2On);
  EXPECT_EQ(s.lastcharacter, "ganyu");
}

TEST(PassFrame, ChangeOfCharacterInstallsItsWeaponOnce) {
  CalcState s = afterPassAs("ganyu");
  s.weaponlv = 90;
  s.weaponref = 3;
  select(s, "raiden");
  EXPECT_EQ(s.weapon, "engulfinglightning");
  EXPECT_EQ(s.weaponlv, 90);
  EXPECT_EQ(s.weaponref, 3);

  weaponstatcontrol(s, "homa");
  select(s, "raiden");  // same character: nothing to install
  EXPECT_EQ(s.weapon, "homa");
}

TEST(PassFrame, SameDefaultWeaponIsChosenAgainOnAChange) {
  CalcState s = afterPassAs("ayaka");
  s.mistsplitterreforgedpassive2On = false;
  select(s, "keqing");
  EXPECT_EQ(s.weapon, "mistsplitterreforged");
  EXPECT_TRUE(s.mistsplitterreforgedpassive2On);
}

TEST(PassFrame, CustomCharacterKeepsWeaponAndLastCharacter) {
  CalcState s = afterPassAs("raiden");
  select(s, "diy");
  EXPECT_EQ(s.weapon, "engulfinglightning");
  EXPECT_EQ(s.lastcharacter, "raiden");

  weaponstatcontrol(s, "polarstar");  // chosen while "diy" is selected
  select(s, "raiden");
  EXPECT_EQ(s.weapon, "polarstar");  // back to the character before "diy": kept

  select(s, "diy");
  select(s, "ganyu");
  EXPECT_EQ(s.weapon, "amos");  // any other character: its default
}

TEST(PassFrame, LatchKeepsALoadedWeaponForOnePass) {
  struct Case {
    const char* name;
    const char* loadedCharacter;
  };
  const Case kCases[] = {
      {"record for another character", "raiden"},
      {"record for the selected character", "ganyu"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = afterPassAs("ganyu");
    // What the build-record loader does: character, latch, then its weapon through the catalogue.
    s.character = c.loadedCharacter;
    s.keepweaponOn = true;
    weaponstatcontrol(s, "homa");
    buildcalc(s);
    EXPECT_EQ(s.weapon, "homa");
    EXPECT_EQ(s.lastcharacter, c.loadedCharacter);
    EXPECT_FALSE(s.keepweaponOn);
  }
  CalcState s = afterPassAs("ganyu");
  s.character = "raiden";
  s.keepweaponOn = true;
  weaponstatcontrol(s, "homa");
  buildcalc(s);
  select(s, "ganyu");  // a later change installs the default again
  EXPECT_EQ(s.weapon, "amos");
}

TEST(PassFrame, AnyBuffFlag) {
  struct Case {
    const char* name;
    const char* character;
    bool CalcState::*on;
    bool expected;
  };
  const Case kCases[] = {
      {"nothing on", "ganyu", nullptr, false},
      {"manual ER only", "ganyu", &CalcState::manualERpercentOn, true},
      {"superconduct only", "ganyu", &CalcState::superconductOn, true},
      {"deepwood 4 counts", "ganyu", &CalcState::deepwood4On, true},
      {"deepwood 4 worn counts as well", "ganyu", &CalcState::deepwood4setOn, true},
      {"own option does not count", "ganyu", &CalcState::ganyuundividedheartOn, false},
      {"set flag does not count", "ganyu", &CalcState::blizzard2On, false},
      {"baizhu's passive on baizhu", "baizhu", &CalcState::allthingsareoftheearthOn, false},
      {"baizhu's passive on another", "nahida", &CalcState::allthingsareoftheearthOn, true},
      {"raiden's skill on raiden", "raiden", &CalcState::raideneOn, false},
      {"raiden's skill on another", "ganyu", &CalcState::raideneOn, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    s.character = c.character;
    s.blizzard2On = false;  // default build has set flags on; prove they never count
    if (c.on) s.*c.on = true;
    buildcalc(s);
    EXPECT_EQ(s.anybuffOn, c.expected);
  }
}

TEST(PassFrame, EnemyDefReduction) {
  struct Case {
    const char* name;
    const char* character;
    int input;
    bool ayakac4;
    bool nahidac2;
    int expected;
  };
  const Case kCases[] = {
      {"input only", "ganyu", 40, false, false, 40},
      {"ayaka c4 on ayaka", "ayaka", 0, true, false, 30},
      {"ayaka c4 on another", "ganyu", 0, true, false, 0},
      {"nahida c2 whatever the character", "ganyu", 0, false, true, 30},
      {"all on ayaka", "ayaka", 100, true, true, 160},
      {"all on another", "keqing", 100, true, true, 130},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    s.character = c.character;
    s.enemydefinput = c.input;
    s.ayakac4On = c.ayakac4;
    s.nahidaconstellation2On1 = c.nahidac2;
    buildcalc(s);
    EXPECT_EQ(s.enemydefdebuff, c.expected);
  }
}

TEST(PassFrame, EarlyTalentValuesFollowTheCurrentLevels) {
  CalcState s = afterPassAs("raiden");
  EXPECT_DOUBLE_EQ(s.raidenetranscendencebuff, 0.29);
  s.eskilllv = 9;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.raidenetranscendencebuff, 0.3);  // the very next pass

  s.eburstlv = 10;
  buildcalc(s);
  EXPECT_DOUBLE_EQ(s.ittoqdef2atkratio, 103.68);  // written for every character
}

TEST(PassFrame, CharacterTalentValuesKeepTheirLastValueWhileAnotherIsSelected) {
  CalcState s = afterPassAs("eula");
  EXPECT_DOUBLE_EQ(s.eulaeicetideresdecrease, 23.0);  // "Icetide RES Decrease" at 8
  s.eskilllv = 10;
  select(s, "ganyu");
  EXPECT_DOUBLE_EQ(s.eulaeicetideresdecrease, 23.0);
  select(s, "eula");
  EXPECT_DOUBLE_EQ(s.eulaeicetideresdecrease, 25.0);
}

// A hand-edited record can carry keys no table holds. The pass takes each table's fallback (the
// neutral value of a character without that stat, 0 elsewhere) and never stops.
TEST(PassFrame, OffGridValuesUseTheTablesFallbacks) {
  CalcState s = afterPassAs("raiden");
  s.level = 85;
  s.weaponlv = 83;
  s.eskilllv = 20;
  s.eburstlv = 0;
  s.fstar = 3;
  s.clv = 7;
  s.gorouelv = 40;
  s.goroue1On = true;
  s.bennetqlv = 99;
  s.bennetqOn = true;
  buildcalc(s);

  EXPECT_DOUBLE_EQ(s.basicERpercent, 100.0);  // raiden has a row, but not at 85
  EXPECT_DOUBLE_EQ(s.basicCDpercent, 50.0);
  EXPECT_EQ(s.basichp, 0);
  EXPECT_EQ(s.weaponbasicatk, 0);
  EXPECT_EQ(s.stat1mainhp, 0);
  EXPECT_DOUBLE_EQ(s.stat5mainCDpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.raidenetranscendencebuff, 0.0);
  EXPECT_DOUBLE_EQ(s.ittoqdef2atkratio, 0.0);
  for (double v : {s.allERpercent, s.allHP, s.alldef, s.allatk, s.allCRpercent, s.allCDpercent}) {
    EXPECT_TRUE(std::isfinite(v));
  }
}
