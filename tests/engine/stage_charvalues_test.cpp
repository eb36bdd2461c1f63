// Character special values: Ganyu's Qilin, Raiden's energy restoration, Zhongli's shield and
// Kokomi's heals, each written only while its character is selected.
#include <gtest/gtest.h>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"

using namespace vc;

TEST(CharacterValues, RaidenEnergyRestorationFollowsEnergyRecharge) {
  struct Case {
    double er;
    double bonus;
    double total;
  };
  // Raiden's bonus is (ER - 100) × 0.6, so 250 gives 90 and 80 gives -12 with no floor. The total
  // scales the base by 1 + bonus/100, for example 2.5 × 1.9.
  const Case kCases[] = {{100, 0, 2.5}, {250, 90, 1.9 * 2.5}, {80, -12, 0.88 * 2.5}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.er);
    CalcState s;
    s.character = "raiden";
    s.allERpercent = c.er;
    s.raidenqenergyrestorationbase = 2.5;
    stageCharacterValues(s);
    EXPECT_DOUBLE_EQ(s.raidenenergyrestorationbonus, c.bonus);
    EXPECT_DOUBLE_EQ(s.raidenenergyrestorationtotal, c.total);
  }
}

TEST(CharacterValues, ZhongliShield) {
  struct Case {
    const char* name;
    double shieldStrength;
    double total;
  };
  // Shield strength multiplies the whole total: 9000 × 1.2 = 10800 at 20 %.
  const Case kCases[] = {{"no shield strength", 0, 9000}, {"with 20 % shield strength", 20, 10800}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    s.character = "zhongli";
    s.zhonglieshieldbaseabsorption = 1000;
    s.zhonglieadditionalshieldabsorption = 10;
    s.allHP = 50000;
    s.allshieldstrengthpercent = c.shieldStrength;
    stageCharacterValues(s);
    EXPECT_DOUBLE_EQ(s.zhonglieshieldtotal, c.total);
  }
}

TEST(CharacterValues, KokomiHealsWithC2AndHealingBonus) {
  struct Case {
    const char* name;
    bool c2;
    double skill;
    double burst;
  };
  // 40000 HP, skill 5 % + 500, burst 1 % + 100, healing factor 1 + 0.25 + 0.05.
  const Case kCases[] = {
      {"without c2", false, (2000 + 500) * 1.3, (400 + 100) * 1.3},
      {"with c2", true, (3800 + 500) * 1.3, (640 + 100) * 1.3},
  };
  // Constellation 2 raises the HP part from 2000 to 3800 for the skill and from 400 to 640 for the
  // burst. The flat parts and the 1.3 factor stay the same.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    s.character = "kokomi";
    s.allHP = 40000;
    s.kokomiekurageregenratio = 5;
    s.kokomiekurageregenplus = 500;
    s.kokomiqregenratio = 1;
    s.kokomiqregenplus = 100;
    s.allHBpercent = 25;
    s.allincomingHBpercent = 5;
    s.kokomic2On = c.c2;
    stageCharacterValues(s);
    EXPECT_DOUBLE_EQ(s.kokomiekurageregen, c.skill);
    EXPECT_DOUBLE_EQ(s.kokomiqregen, c.burst);
  }
}

TEST(CharacterValues, OnlyTheSelectedCharactersValuesChange) {
  CalcState s;
  s.allHP = 20000;
  s.ganyueqilinhpratio = 192;
  // A default CalcState computes Ganyu's Qilin value, 20000 × 192 / 100 = 38400, so the default
  // selection is Ganyu.
  stageCharacterValues(s);
  EXPECT_DOUBLE_EQ(s.ganyueqilinhp, 38400);

  // Another character leaves Ganyu's value as it was and writes nothing of the others.
  s.character = "ayaka";
  s.allHP = 30000;
  s.allERpercent = 300;
  stageCharacterValues(s);
  EXPECT_DOUBLE_EQ(s.ganyueqilinhp, 38400);
  // Raiden's, Zhongli's and Kokomi's fields stay 0 although their inputs such as allERpercent and
  // allHP are set.
  EXPECT_DOUBLE_EQ(s.raidenenergyrestorationbonus, 0.0);
  EXPECT_DOUBLE_EQ(s.zhonglieshieldtotal, 0.0);
  EXPECT_DOUBLE_EQ(s.kokomiqregen, 0.0);
}
