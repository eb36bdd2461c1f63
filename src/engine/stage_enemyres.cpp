// Enemy resistance: each element's base RES from the enemy table, less every active reduction,
// then the damage multiplier of that RES.
#include <span>

#include "engine/calcstate.h"
#include "engine/resistance.h"
#include "engine/stat_stages.h"
#include "engine/stat_terms.h"
#include "engine/tables_game.h"
#include "engine/tables_lookup.h"

namespace vc {

namespace {

using S = const CalcState&;
using K = const PassKeys&;
using C = CalcState;

// Eula's Icetide decrease is a real in the talent table; the RES arithmetic is on integers, so it
// is cut toward zero.
int icetideDecrease(S s) {
  return static_cast<int>(s.eulaeicetideresdecrease);
}
int manualDecrease(S s) {
  return s.manualresdebuff;
}
int shenheBurstDecrease(S s) {
  return shenheqlvtoratio.atInt(s.shenheqlv);
}

constexpr StatTerm<int> kPhysicalReductions[] = {
    {whenCharacter("eula", &C::eulaegrimheart1On), icetideDecrease},
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::manualresdebuffOn), manualDecrease},
    {when(&C::superconductOn), [](S) { return 40; }},
    {when(&C::shenheqOn), shenheBurstDecrease},
};
constexpr StatTerm<int> kPyroReductions[] = {
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::vsetOn), [](S) { return 40; }},
    {whenCharacter("xiangling", &C::xianglingc1On), [](S) { return 15; }},
    {when(&C::manualresdebuffOn), manualDecrease},
};
constexpr StatTerm<int> kHydroReductions[] = {
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::vsetOn), [](S) { return 40; }},
    {whenCharacter("xingqiu", &C::xingqiuc2On), [](S) { return 15; }},
    {whenCharacter("nilou", &C::nilouc2On), [](S) { return 35; }},
    {when(&C::manualresdebuffOn), manualDecrease},
};
constexpr StatTerm<int> kDendroReductions[] = {
    {when(&C::zhonglieOn), [](S) { return 20; }},
    // Worn by this character or by a party member: the same debuff, counted once.
    {when([](S s, K) { return s.deepwood4setOn || s.deepwood4On; }), [](S) { return 30; }},
    {whenCharacter("nilou", &C::nilouc2On), [](S) { return 35; }},
    {when(&C::manualresdebuffOn), manualDecrease},
};
constexpr StatTerm<int> kElectroReductions[] = {
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::vsetOn), [](S) { return 40; }},
    {when(&C::manualresdebuffOn), manualDecrease},
};
// Eula's Grimheart and Jean's and Ganyu's constellations are their own options: a switch left on
// after changing character must not keep shredding.
constexpr StatTerm<int> kAnemoReductions[] = {
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::faruzanqOn), [](S) { return 30; }},
    {whenCharacter("jean", &C::jeanc4On), [](S) { return 40; }},
    {when(&C::manualresdebuffOn), manualDecrease},
};
constexpr StatTerm<int> kCryoReductions[] = {
    {whenCharacter("ganyu", &C::ganyuc1On), [](S) { return 15; }},
    {whenCharacter("eula", &C::eulaegrimheart1On), icetideDecrease},
    {when(&C::vsetOn), [](S) { return 40; }},
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::manualresdebuffOn), manualDecrease},
    {when(&C::shenheqOn), shenheBurstDecrease},
};
constexpr StatTerm<int> kGeoReductions[] = {
    {when(&C::zhonglieOn), [](S) { return 20; }},
    {when(&C::manualresdebuffOn), manualDecrease},
    {when(&C::geo2On), [](S) { return 20; }},
};

// RES less every reduction that counts, in table order.
template <const auto& reductions>
int lessReductions(S s, K k, int res) {
  forEachCountedTerm<reductions>(s, k, [&](int v) { res -= v; });
  return res;
}

struct ElementResistance {
  int EnemyRes::*base;
  int (*lessReductions)(S, K, int);
  int CalcState::*res;
  double CalcState::*mult;
};

// In the key order of the enemy table.
constexpr ElementResistance kElements[] = {
    {&EnemyRes::physical, lessReductions<kPhysicalReductions>, &CalcState::enemyphysicalres,
     &CalcState::enemyphysicalresmult},
    {&EnemyRes::pyro, lessReductions<kPyroReductions>, &CalcState::enemypyrores,
     &CalcState::enemypyroresmult},
    {&EnemyRes::hydro, lessReductions<kHydroReductions>, &CalcState::enemyhydrores,
     &CalcState::enemyhydroresmult},
    {&EnemyRes::dendro, lessReductions<kDendroReductions>, &CalcState::enemydendrores,
     &CalcState::enemydendroresmult},
    {&EnemyRes::electro, lessReductions<kElectroReductions>, &CalcState::enemyelectrores,
     &CalcState::enemyelectroresmult},
    {&EnemyRes::anemo, lessReductions<kAnemoReductions>, &CalcState::enemyanemores,
     &CalcState::enemyanemoresmult},
    {&EnemyRes::cryo, lessReductions<kCryoReductions>, &CalcState::enemycryores,
     &CalcState::enemycryoresmult},
    {&EnemyRes::geo, lessReductions<kGeoReductions>, &CalcState::enemygeores, &CalcState::enemygeoresmult},
};

// The default enemy stands in for an id the table lacks (only a hand-edited build record can
// carry one), so the pass never reads a missing row.
constexpr int kDefaultEnemyType = 1;

}  // namespace

void stageEnemyResistance(CalcState& s, const PassKeys& k) {
  const EnemyType* enemy = findEnemyType(s.enemytype);
  if (enemy == nullptr) enemy = findEnemyType(kDefaultEnemyType);
  forEachFixedRow<kElements>([&](auto i) {
    constexpr const ElementResistance& e = kElements[i];
    const int res = e.lessReductions(s, k, enemy->res.*e.base);
    s.*e.res = res;
    s.*e.mult = enemyresvtores(res);
  });
}

}  // namespace vc
