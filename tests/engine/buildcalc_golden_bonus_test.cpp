// The default build's damage bonuses, enemy resistance, reactions and character values, worked out
// by hand: "ganyu" level 80 (reaction base 538), "amos" R1 with one stack, goblet 5-star level 20 on
// Cryo DMG %, Blizzard 2+4, no EM, 13423 HP, the default enemy (every RES 10), no buffs.
#include <gtest/gtest.h>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

TEST(BuildCalcGolden, DefaultBuildDamageBonuses) {
  CalcState s;
  buildcalc(s);

  // amos: 12 + 8 for one flight-time stack; the bloom counts three more.
  EXPECT_DOUBLE_EQ(s.allnormalatkDMGpercent, 20.0);
  EXPECT_DOUBLE_EQ(s.allchargedatkDMGpercent, 20.0);
  EXPECT_DOUBLE_EQ(s.allplungeatkDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allelementalskillDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allelementalburstDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allDMGpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.amosfrostflakebloomDMGpercent, 24.0);

  // No ascension or weapon element bonus; every goblet main value is at 5 stars, level 20.
  for (double v :
       {s.clevelPhysicalDMGpercent, s.clevelPyroDMGpercent, s.clevelHydroDMGpercent, s.clevelCryoDMGpercent,
        s.clevelElectroDMGpercent, s.clevelAnemoDMGpercent, s.clevelGeoDMGpercent, s.clevelDendroDMGpercent,
        s.weaponPhysicalDMGpercent, s.weaponCryoDMGpercent, s.weaponDendroDMGpercent}) {
    EXPECT_DOUBLE_EQ(v, 0.0);
  }
  EXPECT_DOUBLE_EQ(s.stat4mainPhysicalDMGpercent, 58.3);
  for (double v : {s.stat4mainPyroDMGpercent, s.stat4mainHydroDMGpercent, s.stat4mainCryoDMGpercent,
                   s.stat4mainElectroDMGpercent, s.stat4mainAnemoDMGpercent, s.stat4mainGeoDMGpercent,
                   s.stat4mainDendroDMGpercent}) {
    EXPECT_DOUBLE_EQ(v, 46.6);
  }
  EXPECT_DOUBLE_EQ(s.stat4CryoDMGpercentfrommain, 46.6);
  for (double v :
       {s.stat4PhysicalDMGpercentfrommain, s.stat4PyroDMGpercentfrommain, s.stat4HydroDMGpercentfrommain,
        s.stat4ElectroDMGpercentfrommain, s.stat4AnemoDMGpercentfrommain, s.stat4GeoDMGpercentfrommain,
        s.stat4DendroDMGpercentfrommain}) {
    EXPECT_DOUBLE_EQ(v, 0.0);
  }
  EXPECT_DOUBLE_EQ(s.allCryoDMGpercent, 61.6);  // 46.6 + Blizzard 15
  for (double v : {s.allPhysicalDMGpercent, s.allPyroDMGpercent, s.allHydroDMGpercent, s.allElectroDMGpercent,
                   s.allAnemoDMGpercent, s.allGeoDMGpercent, s.allDendroDMGpercent}) {
    EXPECT_DOUBLE_EQ(v, 0.0);
  }
}

TEST(BuildCalcGolden, DefaultBuildEnemyReactionsAndCharacterValues) {
  CalcState s;
  buildcalc(s);

  for (int res : {s.enemyphysicalres, s.enemypyrores, s.enemyhydrores, s.enemydendrores, s.enemyelectrores,
                  s.enemyanemores, s.enemycryores, s.enemygeores}) {
    EXPECT_EQ(res, 10);
  }
  for (double mult : {s.enemyphysicalresmult, s.enemypyroresmult, s.enemyhydroresmult, s.enemydendroresmult,
                      s.enemyelectroresmult, s.enemyanemoresmult, s.enemycryoresmult, s.enemygeoresmult}) {
    EXPECT_DOUBLE_EQ(mult, 0.9);
  }

  // No EM, no reaction set, 13423 HP (below Nilou's 30000): every multiplier is 100.
  EXPECT_DOUBLE_EQ(s.amplifyingembonus, 0.0);
  EXPECT_DOUBLE_EQ(s.transformativeembonus, 0.0);
  EXPECT_DOUBLE_EQ(s.catalyzeembonus, 0.0);
  for (double m :
       {s.aggravatemultiplier, s.spreadmultiplier, s.superconductmultiplier, s.overloadedmultiplier,
        s.bloommultiplier, s.bountifulcoresmultiplier, s.hyperbloommultiplier, s.burgeonmultiplier,
        s.burningmultiplier, s.electrochargedmultiplier, s.shatteredmultiplier, s.vaporizemultiplier,
        s.meltmultiplier, s.swirlmultiplier}) {
    EXPECT_DOUBLE_EQ(m, 100.0);
  }
  for (double flat : {s.aggravateflatdmg, s.aggravateflatdmgem100, s.aggravateflatdmgem23, s.spreadflatdmg,
                      s.spreadflatdmgem100, s.spreadflatdmgem23, s.seadyedfoamdmg}) {
    EXPECT_DOUBLE_EQ(flat, 0.0);
  }
  // 538 x factor x 0.9.
  EXPECT_DOUBLE_EQ(s.superconductdmg, 484.2);
  EXPECT_DOUBLE_EQ(s.overloadeddmg, 1936.8);
  EXPECT_DOUBLE_EQ(s.bloomdmg, 1936.8);
  EXPECT_DOUBLE_EQ(s.bountifulcoresdmg, 1936.8);
  EXPECT_DOUBLE_EQ(s.hyperbloomdmg, 2905.2);
  EXPECT_DOUBLE_EQ(s.burgeondmg, 2905.2);
  EXPECT_DOUBLE_EQ(s.burningdmg, 242.1);
  EXPECT_DOUBLE_EQ(s.electrochargeddmg, 1162.08);
  EXPECT_DOUBLE_EQ(s.shattereddmg, 1452.6);
  EXPECT_DOUBLE_EQ(s.swirlhydrodmg, 581.04);
  EXPECT_DOUBLE_EQ(s.swirlpyrodmg, 581.04);
  EXPECT_DOUBLE_EQ(s.swirlelectrodmg, 581.04);
  EXPECT_DOUBLE_EQ(s.swirlcryodmg, 581.04);

  // Qilin: 192 % of 13423 HP at skill level 8; the other characters' values stay unwritten.
  EXPECT_DOUBLE_EQ(s.ganyueqilinhp, 25772.16);
  EXPECT_DOUBLE_EQ(s.raidenenergyrestorationbonus, 0.0);
  EXPECT_DOUBLE_EQ(s.raidenenergyrestorationtotal, 0.0);
  EXPECT_DOUBLE_EQ(s.zhonglieshieldtotal, 0.0);
  EXPECT_DOUBLE_EQ(s.kokomiekurageregen, 0.0);
  EXPECT_DOUBLE_EQ(s.kokomiqregen, 0.0);
}
