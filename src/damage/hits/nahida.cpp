// Nahida: Tri-Karma takes the Illusory Heart and mastery bonuses; no burst panel of her own.
#include <algorithm>

#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, dendro, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, dendro, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, dendro, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, dendro, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, dendro, normal),
    B(6, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, dendro, plunge),
    B(7, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, dendro, plunge),
    B(8, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, dendro, plunge),
};

// The Illusory Heart's bonus for one or two pyro party members.
double IH(const C& s) {
  // Off, the Heart adds nothing whatever the pyro count.
  if (!s.nahidaqillusoryheartOn) return 0.0;
  // Only counts of 1 and 2 pick a bonus; any other count, such as 0 or 3, gives 0.
  return s.nahidaqpyrocount == 1 ? s.nahidaq1pyrobonus : s.nahidaqpyrocount == 2 ? s.nahidaq2pyrobonus : 0.0;
}
// Mastery above 200: 0.1 DMG% per point up to 80, 0.03 CRIT Rate per point up to 24.
double EB(const C& s) {
  // With 600 EM: (600 − 200) × 0.1 = 40; from 1000 EM on, the cap of 80 holds.
  return s.allEM > 200 ? std::min((s.allEM - 200) * 0.1, 80.0) : 0.0;
}
double CB(const C& s) {
  // With 600 EM: 400 × 0.03 = 12; the 24 cap is also reached at 1000 EM.
  return s.allEM > 200 ? std::min((s.allEM - 200) * 0.03, 24.0) : 0.0;
}

// Both Tri-Karma rows take IH and EB as bonus functions and CB through alonebonusCR; the
// nahidac6On row is a fixed 200% ATK plus 400% EM.
constexpr HitRow kSkill[] = {
    B(1, 0, {"All Schemes to Know Press DMG", R}, {atk(&C::nahidaepressratio)}, dendro, skill),
    B(2, 0, {"All Schemes to Know Hold DMG", R}, {atk(&C::nahidaeholdratio)}, dendro, skill),
    B(3, 0,
      computed("Tri-Karma Purification DMG",
               [](const C& s, Translate) {
                 // Builds ":(" ATK ratio "%ATK+" EM ratio "%EM)" from the same two fields the
                 // terms below read.
                 return twoRatios(s.nahidaetrikarmaatkratio, "%ATK+", s.nahidaetrikarmaemratio, "%EM)");
               }),
      {atk(&C::nahidaetrikarmaatkratio), em(&C::nahidaetrikarmaemratio)}, dendro, skill, {IH, EB})
        .opts({.alonebonusCR = CB}),
    B(4, 0, lit("Tri-Karma Purification: Karmic Oblivion DMG", ":(200%ATK+400%EM)"), {atk(200.0), em(400.0)},
      dendro, skill, {IH, EB})
        .opts({.alonebonusCR = CB})
        .when([](const C& s) { return s.nahidac6On; }),
};

}  // namespace

// No burst panel: the last slot is empty.
extern const CharacterHits kNahidaHits{"nahida", kNormal, kSkill, {}};

}  // namespace vc
