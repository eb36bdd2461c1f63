#pragma once
// A build with many sources: a party of buffs, sets, sub-stats and a weapon with stacks. The README's
// "busy build" picture and the redraw checks use it.
#include "engine/calcstate.h"
#include "engine/weapon_catalogue.h"

namespace vc {

inline void busyBuild(CalcState& s) {
  s.character = "hutao";
  weaponstatcontrol(s, "homa");
  s.keepweaponOn = true;
  s.weaponref = 5;
  s.hutaoeparamitaOn = s.hutaoc6On = s.hpbelow50On = true;
  s.bennetqOn = s.bennetc1On = s.pyro2On = s.nob4pOn = true;
  s.witch2On = s.witch4On = true;
  s.witch4stack = 2;
  s.tenacity4On = s.geo2On = s.maiden2On = true;
  s.elegyfortheendbuffOn = true;
  s.stat1atkpercentOn = s.stat2CRpercentOn = s.stat3CDpercentOn = s.stat4EMOn = s.stat5hppercentOn = true;
  s.stat1atkpercent = 11.7;
  s.stat2CRpercent = 7.8;
  s.stat3CDpercent = 14.0;
  s.stat4EM = 42;
  s.stat5hppercent = 9.3;
  s.artifact3mainstatcat = 1;
  s.artifact4mainstatcat = 6;
  s.artifact5mainstatcat = 5;
  s.kazuhatOn = s.thunderbird4On = s.allthingsareoftheearthOn = true;
}

}  // namespace vc
