// The weapons' extra hits on the plain state: P % of ATK 1000 as Physical damage, x 0.5 (DEF) x 0.9 (RES).
#include "engine/weapon_extra_hits.h"

#include <gtest/gtest.h>

#include "engine/calcstate.h"
#include "support/plain_state.h"

using namespace vc;

namespace {

// Searches weaponExtraHits() by name. An unknown name records a non-fatal failure and falls back
// to the first entry, so the table must not be empty. The case's later checks then run against
// that first entry.
const WeaponExtraHit& hitNamed(std::string_view name) {
  for (const auto& h : weaponExtraHits()) {
    if (h.name == name) return h;
  }
  ADD_FAILURE() << "no extra hit " << name;
  return weaponExtraHits()[0];
}

}  // namespace

// Each case runs one pass with a weapon and a refinement, then checks the hit's three values. For
// example, sealord R5 gives 1000 x 200/100 x 1.4 x 0.45 = 1260 non-crit, 2520 crit and 1890
// expected.
TEST(WeaponExtraHits, PercentOfAtkByRefinement) {
  struct Case {
    std::string_view hit;
    // Harp, blade and spine are checked with amos selected, since they are written whatever the
    // weapon is.
    std::string_view weapon;  // the weapon selected for the pass
    int ref;
    double percent;
    // Subtracted from the 1.4 multiplier: skywardatlas R1 gives 1000 x 1.6 x 1.28 x 0.45 = 921.6.
    double bonusCut;  // lowers the damage-bonus sum
  };
  // skywardharp stays at 125 at both refinements. The two Cryo variants are separate named hits,
  // written in the same pass as their base weapon.
  const Case kCases[] = {
      {"skywardharp", "amos", 1, 125, 0},
      {"skywardharp", "amos", 5, 125, 0},
      {"skywardpride", "skywardpride", 1, 80, 0},
      {"skywardpride", "skywardpride", 5, 160, 0},
      {"skywardatlas", "skywardatlas", 1, 160, 0.12},
      {"skywardatlas", "skywardatlas", 5, 320, 0.24},
      {"sealord", "sealord", 1, 100, 0},
      {"sealord", "sealord", 5, 200, 0},
      {"theviridescenthunt", "theviridescenthunt", 1, 40, 0},
      {"theviridescenthunt", "theviridescenthunt", 5, 80, 0},
      {"crescentpike", "crescentpike", 1, 20, 0},
      {"crescentpike", "crescentpike", 5, 40, 0},
      {"dragonspine", "dragonspine", 1, 80, 0},
      {"dragonspine", "dragonspine", 5, 140, 0},
      {"dragonspine, Cryo variant", "dragonspine", 1, 200, 0},
      {"dragonspine, Cryo variant", "dragonspine", 5, 360, 0},
      {"snowtomb", "snowtomb", 1, 80, 0},
      {"snowtomb", "snowtomb", 5, 140, 0},
      {"snowtomb, Cryo variant", "snowtomb", 1, 200, 0},
      {"snowtomb, Cryo variant", "snowtomb", 5, 360, 0},
      {"skywardblade", "amos", 1, 20, 0},
      {"skywardblade", "amos", 5, 40, 0},
      {"skywardspine", "amos", 1, 40, 0},
      {"skywardspine", "amos", 5, 100, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.hit) + " R" + std::to_string(c.ref));
    CalcState s = plainState();
    s.weapon = std::string(c.weapon);
    s.weaponref = c.ref;
    // Physical 30 plus all 10 make the 1.4 bonus multiplier used in the formula below.
    s.allPhysicalDMGpercent = 30;
    s.allDMGpercent = 10;
    weaponextrahits(s);
    const auto& h = hitNamed(c.hit);
    const double nc = 1000 * c.percent / 100 * (1.4 - c.bonusCut) * 0.45;
    EXPECT_DOUBLE_EQ(s.*h.noncrit, nc);
    EXPECT_DOUBLE_EQ(s.*h.crit, nc * 2);
    EXPECT_DOUBLE_EQ(s.*h.exp, nc * 1.5);
  }
}

// The extra hits follow the formula's rules: the crit-rate clamp both ways, Mika's Physical CRIT DMG.
TEST(WeaponExtraHits, CritRulesOfTheFormula) {
  struct Case {
    const char* name;
    double cr;
    bool mika;
    double expOverNc;
    double critOverNc;
  };
  // CR 120 is held at 100, so expected is 1 + 1.0 x 1 = 2. CR -10 is held at 0, so expected is 1.
  // Mika's 60 lifts CRIT DMG to 160, giving crit 2.6 and expected 1 + 0.5 x 1.6 = 1.8.
  const Case kCases[] = {
      {"CR 120: expected equals crit", 120, false, 2.0, 2.0},
      {"CR 50", 50, false, 1.5, 2.0},
      {"CR -10 counts as 0: expected equals non-crit", -10, false, 1.0, 2.0},
      {"Mika c6 adds 60 CRIT DMG", 50, true, 1.8, 2.6},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = plainState();
    s.allCRpercent = c.cr;
    s.mikac6On = c.mika;
    weaponextrahits(s);
    EXPECT_DOUBLE_EQ(s.skywardharpprocdmgnoncrit, 562.5);  // 1000 x 1.25 x 0.45
    EXPECT_DOUBLE_EQ(s.skywardharpprocdmgexp, 562.5 * c.expOverNc);
    EXPECT_DOUBLE_EQ(s.skywardharpprocdmgcrit, 562.5 * c.critOverNc);
  }
}

// A 160 DEF debuff at level 1 against enemy level 100 still leaves a DEF multiplier of exactly 1,
// so only the 0.9 RES factor remains.
TEST(WeaponExtraHits, DefMultiplierUsesTheBoundedReduction) {
  CalcState s = plainState();
  s.enemydefdebuff = 160;
  s.level = 1;
  s.enemylv = 100;
  weaponextrahits(s);
  EXPECT_DOUBLE_EQ(s.skywardharpprocdmgnoncrit, 1125.0);  // 1000 x 1.25 x 1 x 0.9
}

// Weapon-bound hits are written only while their weapon is selected; the three always-on ones always.
TEST(WeaponExtraHits, WeaponBoundValuesKeepTheirLastValue) {
  CalcState s = plainState();
  s.weapon = "sealord";
  weaponextrahits(s);
  // 1000 x 1.00 x 0.45 at the plain state's refinement. skywardpride stays at 0 because it is not
  // the selected weapon.
  EXPECT_DOUBLE_EQ(s.sealordprocdmgnoncrit, 450.0);
  EXPECT_DOUBLE_EQ(s.skywardprideprocdmgnoncrit, 0.0);

  s.weapon = "amos";
  s.allatk = 2000;
  // With ATK 2000 the always-written hits double: harp 2000 x 1.25 x 0.45 = 1125, blade 2000 x 0.2
  // x 0.45 = 180, spine 2000 x 0.4 x 0.45 = 360. A rewritten sealord would read 900.
  weaponextrahits(s);
  EXPECT_DOUBLE_EQ(s.sealordprocdmgnoncrit, 450.0);  // kept from the last pass with "sealord"
  EXPECT_DOUBLE_EQ(s.skywardharpprocdmgnoncrit, 1125.0);
  EXPECT_DOUBLE_EQ(s.skywardbladeprocdmgnoncrit, 180.0);
  EXPECT_DOUBLE_EQ(s.skywardspineprocdmgnoncrit, 360.0);
}
