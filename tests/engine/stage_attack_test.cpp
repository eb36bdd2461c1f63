// The ATK stage: base ATK, the artifact terms and the bonus terms with special rules.
#include <gtest/gtest.h>

#include <string>

#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/weapon_catalogue.h"

using namespace vc;

namespace {

// There are two passes. The first runs with only the character set. weaponstatcontrol then picks
// the weapon, and the second pass brings that weapon's base and curve values into the totals.
CalcState withWeapon(const std::string& character, const char* weapon) {
  CalcState s;
  s.character = character;
  buildcalc(s);
  weaponstatcontrol(s, weapon);
  buildcalc(s);
  return s;
}

// What the term that `on` switches on adds to ATK, as a share of basicatk: the ATK stage runs with
// and without it over the same earlier stages.
double termShare(CalcState s, void (*on)(CalcState&)) {
  // s is taken by value, so the caller's state is untouched. This first run fixes the baseline
  // bonusatk before the term is switched on.
  stageATK(s);
  const double before = s.bonusatk;
  on(s);
  stageATK(s);
  // Dividing by basicatk turns the added ATK into a share of the base. A base of zero would give a
  // non-finite result.
  return (s.bonusatk - before) / s.basicatk;
}

}  // namespace

TEST(ATK, BaseAttackAndManualAdjusts) {
  CalcState s = withWeapon("ganyu", "amos");
  s.manualbasicatk = 73;
  s.manualbasicatkOn = true;
  buildcalc(s);
  EXPECT_EQ(s.basicatk, 900);  // 295 + 532 + 73
  // The ATK % sub-stat of the weapon and the sands now scale 900.
  EXPECT_DOUBLE_EQ(s.weaponatkfromsub, 900 * 45.3 / 100);
  EXPECT_DOUBLE_EQ(s.stat3atkfrommain, 900 * 46.6 / 100);

  // This bonus is the reference for the manual flat ATK check below: raising manualatk must move
  // bonusatk by exactly 100.
  const double bonus = s.bonusatk;
  s.manualatk = 100;
  s.manualatkOn = true;
  buildcalc(s);
  EXPECT_EQ(s.basicatk, 900);  // flat ATK joins only the bonus
  EXPECT_NEAR(s.bonusatk - bonus, 100.0, 1e-9);
}

TEST(ATK, CustomCharacterIsTheWeaponAlone) {
  CalcState s = withWeapon("diy", "amos");
  s.weaponlv = 90;
  buildcalc(s);
  // The custom character has no level ATK, so basicatk is the weapon's base alone: 608 at weapon
  // level 90.
  EXPECT_EQ(s.clevelatk, 0);
  EXPECT_EQ(s.basicatk, 608);
}

TEST(ATK, UnknownWeaponHasNoBaseAndKeepsTheCataloguesZero) {
  CalcState s = withWeapon("ganyu", "Amos");  // case-sensitive: no entry
  // An unmatched name leaves the base at 0 and the catalogue's ATK % at zero, so the sub-stat term
  // is zero as well.
  EXPECT_EQ(s.weaponbasicatk, 0);
  EXPECT_DOUBLE_EQ(s.weaponatkpercent, 0.0);
  EXPECT_DOUBLE_EQ(s.weaponatkfromsub, 0.0);
}

TEST(ATK, HuTaoParamitaIsCappedAtFourTimesBase) {
  struct Case {
    int basicatk;
    double expected;
  };
  // The paramita term is 40000 × 6.26 / 100 = 2504. A base of 700 caps it at 2800, so 2504 stays.
  // A base of 600 caps it at 2400, and the cap wins.
  const Case kCases[] = {{700, 2504.0}, {600, 2400.0}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.basicatk);
    CalcState s = withWeapon("hutao", "bow");
    s.eskilllv = 10;  // ratio 6.26
    // The manual base is chosen so basicatk lands exactly on the case's value; the ASSERT below
    // confirms it before the term is measured.
    s.manualbasicatk = c.basicatk - s.clevelatk;
    s.manualbasicatkOn = true;
    // Only stageATK runs, so the HP total set here by hand is what the paramita term reads.
    s.allHP = 40000;
    stageATK(s);
    ASSERT_EQ(s.basicatk, c.basicatk);
    const double before = s.bonusatk;
    s.hutaoeparamitaOn = true;
    stageATK(s);
    EXPECT_NEAR(s.bonusatk - before, c.expected, 1e-9);
  }
}

TEST(ATK, BonusTermsAsShareOfBase) {
  struct Case {
    const char* name;
    const char* weapon;
    void (*on)(CalcState&);
    double share;
  };
  // The Engulfing rows follow (ER - 100) × 0.28: 250 gives 0.42, 90 gives -0.028 with no floor,
  // and 400 gives 0.84, which is cut to 0.80. Polar Star jumps from 0.30 at 3 stacks to 0.48 at 4.
  // The Elegy and Freedom-Sworn rows take the larger of the two buffs that are on.
  const Case kCases[] = {
      {"engulfing, ER 250", "engulfinglightning",
       [](CalcState& s) {
         s.allERpercent = 250;
         s.engulfinglightningpassive1On = true;
       },
       0.42},
      {"engulfing, ER 400 caps at 80", "engulfinglightning",
       [](CalcState& s) {
         s.allERpercent = 400;
         s.engulfinglightningpassive1On = true;
       },
       0.80},
      {"engulfing, ER 90 is negative", "engulfinglightning",
       [](CalcState& s) {
         s.allERpercent = 90;
         s.engulfinglightningpassive1On = true;
       },
       -0.028},
      {"polar star, 3 stacks", "polarstar", [](CalcState& s) { s.polarstarstack = 3; }, 0.30},
      {"polar star, 4 stacks is 48", "polarstar", [](CalcState& s) { s.polarstarstack = 4; }, 0.48},
      {"nymph 4, 1 stack", "bow",
       [](CalcState& s) {
         s.nymph4On = true;
         s.nymph4stack = 1;
       },
       0.07},
      {"nymph 4, 2 stacks", "bow",
       [](CalcState& s) {
         s.nymph4On = true;
         s.nymph4stack = 2;
       },
       0.16},
      {"nymph 4, 3 stacks", "bow",
       [](CalcState& s) {
         s.nymph4On = true;
         s.nymph4stack = 3;
       },
       0.25},
      {"unforged, 5 stacks, no shield", "unforged", [](CalcState& s) { s.unforgedshieldOn = false; }, 0.20},
      {"unforged, 5 stacks, shielded", "unforged", [](CalcState& s) { s.unforgedshieldOn = true; }, 0.40},
      {"widsith ATK theme", "widsith", [](CalcState& s) { s.widsiththeme = 1; }, 0.60},
      {"widsith EM theme adds no ATK", "widsith", [](CalcState& s) { s.widsiththeme = 3; }, 0.0},
      {"elegy R2 and freedom-sworn R4: the larger", "bow",
       [](CalcState& s) {
         s.elegyfortheendbuffOn = true;
         s.elegyfortheendref = 2;
         s.freedomswornbuffOn = true;
         s.freedomswornref = 4;
       },
       0.35},
      {"freedom-sworn R1 only", "bow",
       [](CalcState& s) {
         s.freedomswornbuffOn = true;
         s.freedomswornref = 1;
       },
       0.20},
      // The buff that is off lends nothing, not even its refinement.
      {"elegy R1 on, freedom-sworn R5 off", "bow",
       [](CalcState& s) {
         s.elegyfortheendbuffOn = true;
         s.elegyfortheendref = 1;
         s.freedomswornref = 5;
       },
       0.20},
      {"freedom-sworn R2 on, elegy R5 off", "bow",
       [](CalcState& s) {
         s.freedomswornbuffOn = true;
         s.freedomswornref = 2;
         s.elegyfortheendref = 5;
       },
       0.25},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s = withWeapon("ganyu", c.weapon);
    // All rows use refinement 1, so the listed shares are R1 values.
    s.weaponref = 1;
    s.engulfinglightningpassive1On = false;  // its cases switch it on themselves
    if (std::string(c.weapon) == "polarstar" || std::string(c.weapon) == "unforged" ||
        std::string(c.weapon) == "widsith") {
      // The weapon's own term is always on: compare with a weapon-less pass of the same base.
      CalcState off = s;
      weaponstatcontrol(off, "bow");
      // Setting the manual base to basicatk - clevelatk gives the weapon-less pass the same
      // basicatk, so both sides divide by the same base.
      off.manualbasicatk = s.basicatk - s.clevelatk;
      off.manualbasicatkOn = true;
      stageATK(off);
      CalcState on = s;
      c.on(on);
      stageATK(on);
      // weaponatkfromsub is removed from both totals, so the difference in sub-stat between this
      // weapon and bow is not counted as the passive's share.
      EXPECT_NEAR((on.bonusatk - on.weaponatkfromsub - (off.bonusatk - off.weaponatkfromsub)) / on.basicatk,
                  c.share, 1e-12);
    } else {
      EXPECT_NEAR(termShare(s, c.on), c.share, 1e-12);
    }
  }
}

TEST(ATK, ScarletSandFromEM) {
  CalcState s = withWeapon("cyno", "scarletsand");
  s.weaponref = 1;
  s.scarletsandstack = 3;
  s.allEM = 800;
  stageATK(s);
  const double with = s.bonusatk;
  // Swapping to bow and pinning the manual base keeps basicatk equal, so the difference isolates
  // the Scarlet Sands term. The hand-set allEM is read because only stageATK runs.
  weaponstatcontrol(s, "bow");
  s.manualbasicatk = s.basicatk - s.clevelatk;
  s.manualbasicatkOn = true;
  stageATK(s);
  EXPECT_NEAR(with - s.bonusatk, 1088.0, 1e-9);  // (52 x 800 + 28 x 800 x 3) / 100
}

TEST(ATK, DefToAtkConversions) {
  CalcState s = withWeapon("noelle", "bow");
  // Sweeping Time starts off, so termShare's first run gives a baseline without it.
  s.noelleqsweepingOn = false;
  s.alldef = 2000;
  // "Sweeping Time ATK Bonus" at burst level 8 is 64; constellation 6 adds 50 more, both % of DEF.
  s.noellec6On = false;
  // The worked numbers are 2000 DEF × 64 % = 1280 ATK, and with constellation 6 the rate becomes
  // 114 %, so 2280. Multiplying the share by basicatk turns it back into flat ATK.
  EXPECT_NEAR(termShare(s, [](CalcState& t) { t.noelleqsweepingOn = true; }) * s.basicatk, 1280.0, 1e-9);
  s.noellec6On = true;
  EXPECT_NEAR(termShare(s, [](CalcState& t) { t.noelleqsweepingOn = true; }) * s.basicatk, 2280.0, 1e-9);

  CalcState itto = withWeapon("itto", "bow");
  itto.alldef = 2000;
  // ittoqdef2atkratio from the frame: 92.16 at burst level 8.
  EXPECT_NEAR(termShare(itto, [](CalcState& t) { t.ittoqroyaldescentOn = true; }) * itto.basicatk, 1843.2,
              1e-9);
}
