// Two hits of the default build, worked out by hand from the stat pass's totals:
//   "ganyu" level 80, talents 8, "amos" R1 (one stack), Blizzard 2+4, level-80 enemy, every RES 10.
//   allatk 1898.013, CRIT Rate 45, CRIT DMG 141, Cryo DMG 61.6 %, Charged DMG 20 %, Physical DMG 0,
//   every-hit DMG 0, Frostflake Arrow 204.8 % ATK.
//   DEF multiplier (80 + 100) / ((1 - 0) x (80 + 100) x 1 + 100 + 80) = 0.5; RES multiplier 1 - 10/100 = 0.9.
//   Crit factors: expectation 1 + 1.41 x 0.45 = 1.6345, crit 1 + 1.41 = 2.41.
#include <gtest/gtest.h>

#include "damage/rows.h"
#include "engine/buildcalc.h"
#include "engine/calcdmg.h"
#include "engine/calcstate.h"

using namespace vc;

TEST(DamageGolden, DefaultBuildFrostflakeArrow) {
  CalcState s;
  buildcalc(s);
  ASSERT_DOUBLE_EQ(s.allatk, 1898.013);
  ASSERT_DOUBLE_EQ(s.ganyufrostflakeratio, 204.8);

  // base = 204.8 / 100 x 1898.013 = 3887.130624 (no flat addition: no Redhorn, no Hunter)
  // M = 1 + 61.6/100 + 20/100 + 0 = 1.816
  // non-crit = 3887.130624 x 1.816 x (0.5 x 0.9) = 3176.5631459328
  // expectation = 3176.5631459328 x 1.6345 = 5192.0924620271616
  // crit = 3176.5631459328 x 2.41 = 7655.517181698048
  const HitList arrow = {BaseSectionItem(s.ganyufrostflakeratio, "allatk")};
  const DamageRowValues row =
      damageRowB(s, kLabelBlack, "Frostflake Arrow", arrow, {}, Element::cryo, AttackType::charged, 1.0, 10);
  EXPECT_DOUBLE_EQ(row.columns[0].value, 3176.5631459328);
  EXPECT_DOUBLE_EQ(row.columns[1].value, 5192.0924620271616);
  EXPECT_DOUBLE_EQ(row.columns[2].value, 7655.517181698048);
  EXPECT_EQ(row.columns[0].text, "3176.6");
  EXPECT_EQ(row.columns[1].text, "5192.1");
  EXPECT_EQ(row.columns[2].text, "7655.5");
  // Bars at dmgScale 10: value / 50.
  EXPECT_DOUBLE_EQ(row.columns[2].barWidth, 7655.517181698048 / 50);
  // Cryo: light blue 500, 700, 900.
  EXPECT_EQ(row.columns[0].color, 0xFF03A9F4u);
  EXPECT_EQ(row.columns[1].color, 0xFF0288D1u);
  EXPECT_EQ(row.columns[2].color, 0xFF01579Bu);
}

TEST(DamageGolden, DefaultBuildSkywardHarpProc) {
  CalcState s;
  buildcalc(s);
  ASSERT_EQ(s.weapon, "amos");  // the proc is computed whatever the weapon

  // 125 % ATK as Physical damage, no attack-type bonus, no Mika:
  // base = 125 / 100 x 1898.013 = 2372.51625; M = 1 + 0 + 0 = 1
  // non-crit = 2372.51625 x 1 x 0.45 = 1067.6323125
  // expectation = 1067.6323125 x 1.6345 = 1745.04501478125
  // crit = 1067.6323125 x 2.41 = 2572.993873125
  EXPECT_DOUBLE_EQ(s.skywardharpprocdmgnoncrit, 1067.6323125);
  EXPECT_DOUBLE_EQ(s.skywardharpprocdmgexp, 1745.04501478125);
  EXPECT_DOUBLE_EQ(s.skywardharpprocdmgcrit, 2572.993873125);

  const DamageRowValues row = damageRowFromValues(
      "Echoing Ballad Physical AoE:(125%)", elementShades(Element::physical),
      {s.skywardharpprocdmgnoncrit, s.skywardharpprocdmgexp, s.skywardharpprocdmgcrit}, 10);
  EXPECT_EQ(row.columns[0].text, "1067.6");
  EXPECT_EQ(row.columns[1].text, "1745.0");
  EXPECT_EQ(row.columns[2].text, "2573.0");
}
