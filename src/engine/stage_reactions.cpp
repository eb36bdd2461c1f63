// Reactions: the elemental-mastery bonuses, one multiplier per reaction, the damage of one trigger
// of each transformative reaction and the flat additions of Aggravate and Spread.
#include <algorithm>

#include "engine/calcstate.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_lookup.h"

namespace vc {

namespace {

using S = const CalcState&;
using K = const PassKeys&;

// Numerator and denominator are integers; only the division is real.
double amplifyingBonus(int em) {
  return (25 * em) / static_cast<double>(9 * em + 12600);
}
double transformativeBonus(int em) {
  return (16 * em) / static_cast<double>(em + 2000);
}
double catalyzeBonus(int em) {
  return (5 * em) / static_cast<double>(em + 1200);
}

// Level-dependent base of every reaction damage; 0 for a level off the table.
double reactionBase(S s) {
  return electroReactionBaseBYlv.at(s.level);
}

// ---- Terms of the multipliers, each a fraction that is 0 while its condition fails ----

double amplifying(S s, K) {
  return s.amplifyingembonus;
}
double transformative(S s, K) {
  return s.transformativeembonus;
}
double catalyze(S s, K) {
  return s.catalyzeembonus;
}
double thunderbird02(S s, K) {
  return s.thunderbird4On ? 0.2 : 0.0;
}
double thunderbird04(S s, K) {
  return s.thunderbird4On ? 0.4 : 0.0;
}
double witch04(S s, K) {
  return s.witch4On ? 0.4 : 0.0;
}
double witch015(S s, K) {
  return s.witch4On ? 0.15 : 0.0;
}
double flower(S s, K) {
  return s.flower4On ? 0.4 + 0.1 * s.flower4stack : 0.0;
}

// Baizhu's HP-scaling buff comes from his own max HP while he is selected, else from the HP the
// user gives for a Baizhu teammate; at most one of the two cases is non-zero.
double baizhuOwn(S s, K k, double cap, double per100k) {
  if (!s.allthingsareoftheearthOn || !k.isCharacter("baizhu")) return 0.0;
  return s.allHP >= 50000 ? cap : s.allHP * per100k / 100000;
}
double baizhuTeammate(S s, K k, double cap, double per100k) {
  if (!s.allthingsareoftheearthOn || k.isCharacter("baizhu")) return 0.0;
  return s.baizhuhp >= 50000 ? cap : s.baizhuhp * per100k / 100000;
}
double baizhuCatalyzeOwn(S s, K k) {
  return baizhuOwn(s, k, 0.4, 0.8);
}
double baizhuCatalyzeTeammate(S s, K k) {
  return baizhuTeammate(s, k, 0.4, 0.8);
}
double baizhuBloomOwn(S s, K k) {
  return baizhuOwn(s, k, 1.0, 2.0);
}
double baizhuBloomTeammate(S s, K k) {
  return baizhuTeammate(s, k, 1.0, 2.0);
}

double nilouHP(S s, K) {
  if (!s.niloudreamydanceOn || s.allHP - 30000 <= 0) return 0.0;
  return std::min((s.allHP - 30000) * 0.00009, 4.0);
}

using Term = double (*)(S, K);

// 100 x (1 + the terms, added in order). The terms are template arguments, so each is inlined.
template <Term... terms>
double multiplierOf(S s, K k) {
  double sum = 1.0;
  ((sum += terms(s, k)), ...);
  return 100.0 * sum;
}

// A reaction that deals damage of its own: multiplier, then base x factor x multiplier / 100 x RES
// multiplier of the element the damage takes.
struct DamagingReaction {
  double CalcState::*multiplier;
  double CalcState::*damage;
  double factor;
  double CalcState::*resmult;
  double (*computeMultiplier)(S, K);
};

using C = CalcState;
// clang-format off
constexpr DamagingReaction kDamagingReactions[] = {
    {&C::superconductmultiplier,   &C::superconductdmg,    1,   &C::enemycryoresmult,     multiplierOf<transformative, thunderbird04>},
    {&C::overloadedmultiplier,     &C::overloadeddmg,      4,   &C::enemypyroresmult,     multiplierOf<transformative, thunderbird04, witch04>},
    {&C::bloommultiplier,          &C::bloomdmg,           4,   &C::enemydendroresmult,   multiplierOf<transformative, flower, baizhuBloomOwn, baizhuBloomTeammate>},
    // Nilou's cores take the teammate case of Baizhu's buff only.
    {&C::bountifulcoresmultiplier, &C::bountifulcoresdmg,  4,   &C::enemydendroresmult,   multiplierOf<transformative, nilouHP, flower, baizhuBloomTeammate>},
    {&C::hyperbloommultiplier,     &C::hyperbloomdmg,      6,   &C::enemydendroresmult,   multiplierOf<transformative, thunderbird04, flower, baizhuBloomOwn, baizhuBloomTeammate>},
    {&C::burgeonmultiplier,        &C::burgeondmg,         6,   &C::enemydendroresmult,   multiplierOf<transformative, witch04, flower, baizhuBloomOwn, baizhuBloomTeammate>},
    {&C::burningmultiplier,        &C::burningdmg,         0.5, &C::enemypyroresmult,     multiplierOf<transformative, witch04, baizhuBloomOwn, baizhuBloomTeammate>},
    {&C::electrochargedmultiplier, &C::electrochargeddmg,  2.4, &C::enemyelectroresmult,  multiplierOf<transformative, thunderbird04>},
    {&C::shatteredmultiplier,      &C::shattereddmg,       3,   &C::enemyphysicalresmult, multiplierOf<transformative>},
};
// clang-format on

// Swirl: one multiplier, one damage per swirled element.
struct SwirlDamage {
  double CalcState::*damage;
  double CalcState::*resmult;
};
constexpr SwirlDamage kSwirlDamages[] = {
    {&CalcState::swirlhydrodmg, &CalcState::enemyhydroresmult},
    {&CalcState::swirlpyrodmg, &CalcState::enemypyroresmult},
    {&CalcState::swirlelectrodmg, &CalcState::enemyelectroresmult},
    {&CalcState::swirlcryodmg, &CalcState::enemycryoresmult},
};
constexpr double kSwirlFactor = 1.2;

// Aggravate and Spread add reaction base x 2 x their factor x multiplier to each Electro or Dendro
// hit. The "em100"/"em23" variants price the same addition with more mastery for the stat-priority
// rows; they carry no Baizhu term.
constexpr double kAggravateFactor = 1.15;
constexpr double kSpreadFactor = 1.25;
constexpr double kSeaDyedFoamBase = 27000;

}  // namespace

void stageReactions(CalcState& s, const PassKeys& k) {
  const int em = s.allEM;
  s.amplifyingembonus = amplifyingBonus(em);
  s.transformativeembonus = transformativeBonus(em);
  s.catalyzeembonus = catalyzeBonus(em);
  const double base = reactionBase(s);

  s.aggravatemultiplier =
      multiplierOf<catalyze, thunderbird02, baizhuCatalyzeOwn, baizhuCatalyzeTeammate>(s, k);
  const double aggravate = base * 2 * kAggravateFactor;
  s.aggravateflatdmg = s.aggravateOn ? aggravate * s.aggravatemultiplier / 100 : 0.0;
  s.aggravateflatdmgem100 =
      s.aggravateOn ? aggravate * (1 + catalyzeBonus(em + 100) + thunderbird02(s, k)) : 0.0;
  s.aggravateflatdmgem23 =
      s.aggravateOn ? aggravate * (1 + catalyzeBonus(em + 23) + thunderbird02(s, k)) : 0.0;

  s.spreadmultiplier = multiplierOf<catalyze, baizhuCatalyzeOwn, baizhuCatalyzeTeammate>(s, k);
  const double spread = base * 2 * kSpreadFactor;
  s.spreadflatdmg = s.spreadOn ? spread * s.spreadmultiplier / 100 : 0.0;
  s.spreadflatdmgem100 = s.spreadOn ? spread * (1 + catalyzeBonus(em + 100)) : 0.0;
  s.spreadflatdmgem23 = s.spreadOn ? spread * (1 + catalyzeBonus(em + 23)) : 0.0;

  forEachFixedRow<kDamagingReactions>([&](auto i) {
    constexpr const DamagingReaction& r = kDamagingReactions[i];
    s.*r.multiplier = r.computeMultiplier(s, k);
    s.*r.damage = base * r.factor * (s.*r.multiplier) / 100 * (s.*r.resmult);
  });

  // The main page shows the foam only while the set is on, so the last value may stay.
  if (s.oceanhued4On) s.seadyedfoamdmg = kSeaDyedFoamBase * s.enemyphysicalresmult;

  s.vaporizemultiplier = multiplierOf<amplifying, witch015>(s, k);
  s.meltmultiplier = multiplierOf<amplifying, witch015>(s, k);

  s.swirlmultiplier = multiplierOf<transformative>(s, k);
  forEachFixedRow<kSwirlDamages>([&](auto i) {
    constexpr const SwirlDamage& d = kSwirlDamages[i];
    s.*d.damage = base * kSwirlFactor * s.swirlmultiplier / 100 * (s.*d.resmult);
  });
}

}  // namespace vc
