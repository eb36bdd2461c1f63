#pragma once
// A hand-set state for formula tests: level 90 against a level-90 enemy (DEF multiplier 0.5), every
// RES multiplier 0.9, no damage bonus, ATK 1000 (base 500), DEF 800, HP 20000, EM 200, CRIT Rate 50,
// CRIT DMG 100. No stat pass runs: the formula reads only what is set here.
#include "engine/calcstate.h"

namespace vc {

inline CalcState plainState() {
  CalcState s;
  s.level = 90;
  s.enemylv = 90;
  s.enemydefdebuff = 0;
  s.weapon = "amos";
  s.weaponref = 1;
  s.allatk = 1000;
  s.basicatk = 500;
  s.alldef = 800;
  s.allHP = 20000;
  s.allEM = 200;
  s.allCRpercent = 50;
  s.allCDpercent = 100;
  for (double* m :
       {&s.enemyphysicalresmult, &s.enemypyroresmult, &s.enemyhydroresmult, &s.enemyelectroresmult,
        &s.enemycryoresmult, &s.enemyanemoresmult, &s.enemygeoresmult, &s.enemydendroresmult}) {
    *m = 0.9;
  }
  return s;
}

}  // namespace vc
