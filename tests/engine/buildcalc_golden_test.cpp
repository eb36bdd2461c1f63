// The default build, worked out by hand: "ganyu" level 80, "amos" level 80 R1, five 5-star level-20
// pieces (sands ATK %, goblet Cryo DMG %, circlet CRIT DMG %), Blizzard 2+4, no sub-stats, no buffs.
#include <gtest/gtest.h>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

TEST(BuildCalcGolden, DefaultBuildFinalStats) {
  CalcState s;
  buildcalc(s);

  // Frame: the first pass installs "amos" for "ganyu"; talent rows at level 8.
  EXPECT_EQ(s.weapon, "amos");
  EXPECT_EQ(s.lastcharacter, "ganyu");
  EXPECT_FALSE(s.keepweaponOn);
  EXPECT_FALSE(s.anybuffOn);
  EXPECT_EQ(s.enemydefdebuff, 0);
  EXPECT_DOUBLE_EQ(s.ittoqdef2atkratio, 92.16);
  EXPECT_DOUBLE_EQ(s.xiaoqbanedmgbonus, 86.1);
  EXPECT_DOUBLE_EQ(s.ayatoenamisenbonus, 0.96);
  EXPECT_DOUBLE_EQ(s.ayatoqsuiyuunormalatkbonus, 18.0);

  // ER: no level row for ganyu -> 100; "amos" has no ER curve; the sands is on ATK % (code 2).
  EXPECT_DOUBLE_EQ(s.basicERpercent, 100.0);
  EXPECT_DOUBLE_EQ(s.stat3mainERpercent, 51.8);  // 5-star level 20, stored whatever the code
  EXPECT_DOUBLE_EQ(s.stat3ERpercentfrommain, 0.0);
  EXPECT_DOUBLE_EQ(s.allERpercent, 100.0);

  // HP: base 8643 at level 80; only the flower's 4780 adds (sands/goblet/circlet not on HP %).
  EXPECT_EQ(s.basichp, 8643);
  EXPECT_EQ(s.stat1mainhp, 4780);
  EXPECT_DOUBLE_EQ(s.stat3mainhppercent, 46.6);
  EXPECT_DOUBLE_EQ(s.bonushp, 4780.0);
  EXPECT_DOUBLE_EQ(s.allHP, 13423.0);  // 8643 + 4780

  // DEF: base 556, nothing adds.
  EXPECT_EQ(s.basicdef, 556);
  EXPECT_DOUBLE_EQ(s.stat4maindefpercent, 58.3);
  EXPECT_DOUBLE_EQ(s.alldef, 556.0);

  // EM: ganyu has no EM row, "amos" no EM curve, no piece on EM (each would give 187).
  EXPECT_EQ(s.stat3mainEM, 187);
  EXPECT_EQ(s.basicEM, 0);
  EXPECT_EQ(s.bonusEM, 0);
  EXPECT_EQ(s.nahidacompassionEM, 0);
  EXPECT_EQ(s.allEM, 0);

  // ATK: 295 (ganyu 80) + 532 ("amos" B9 at 80) = 827.
  EXPECT_EQ(s.clevelatk, 295);
  EXPECT_EQ(s.weaponbasicatk, 532);
  EXPECT_EQ(s.basicatk, 827);
  EXPECT_DOUBLE_EQ(s.weaponatkpercent, 45.3);     // S17 at 80
  EXPECT_DOUBLE_EQ(s.weaponatkfromsub, 374.631);  // 827 x 45.3 / 100
  EXPECT_EQ(s.stat2mainatk, 311);                 // 5-star level-20 plume
  EXPECT_DOUBLE_EQ(s.stat3atkfrommain, 385.382);  // 827 x 46.6 / 100
  EXPECT_DOUBLE_EQ(s.stat4atkfrommain, 0.0);      // goblet on Cryo DMG %
  EXPECT_DOUBLE_EQ(s.bonusatk, 1071.013);         // 374.631 + 311 + 385.382
  EXPECT_DOUBLE_EQ(s.allatk, 1898.013);           // 827 + 1071.013

  // Crit: base CR 5 + Blizzard 20 + 20; CD 78.8 (ganyu 80) + circlet 62.2.
  EXPECT_DOUBLE_EQ(s.basicCRpercent, 5.0);
  EXPECT_DOUBLE_EQ(s.stat5mainCRpercent, 31.1);
  EXPECT_DOUBLE_EQ(s.stat5CRpercentfrommain, 0.0);
  EXPECT_DOUBLE_EQ(s.allCRpercent, 45.0);
  EXPECT_DOUBLE_EQ(s.elementalburstCRpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.basicCDpercent, 78.8);
  EXPECT_DOUBLE_EQ(s.stat5CDpercentfrommain, 62.2);
  EXPECT_DOUBLE_EQ(s.allCDpercent, 141.0);

  // Shield and healing: no source is on; the circlet's healing value is stored but not counted.
  EXPECT_DOUBLE_EQ(s.allshieldstrengthpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.clevelHBpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.stat5mainHBpercent, 35.9);
  EXPECT_DOUBLE_EQ(s.allHBpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.allincomingHBpercent, 0.0);
}

// A second pass over an unchanged state changes nothing: the pass keeps no hidden state.
TEST(BuildCalcGolden, SecondPassIsStable) {
  CalcState s;
  buildcalc(s);
  CalcState again = s;
  buildcalc(again);
  EXPECT_EQ(again, s);
}
