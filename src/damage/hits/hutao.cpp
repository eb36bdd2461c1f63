// Hu Tao: normal hits turn pyro (with twins on the charged attack) while Paramita is on.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Every normal-panel row takes its element from here, so switching hutaoeparamitaOn moves the
// whole panel between pyro and physical, plunges included.
constexpr ElementOf E = [](const C& s) { return s.hutaoeparamitaOn ? pyro : physical; };
// Gates the normal panel's Vaporize and Melt twins, so they show only while E above yields pyro.
constexpr bool paramita(const C& s) {
  return s.hutaoeparamitaOn;
}

constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R}, {atk(&C::chargedatkratio)}, E, charged),
    vaporize(2, 1, 1).when(paramita),
    melt(3, 1, 1).when(paramita),
    B(4, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, E, normal),
    B(5, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, E, normal),
    B(6, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, E, normal),
    B(7, 1, {"4-Hit Damage", Rx2}, {atk(&C::normalatk4hitratio)}, E, normal),
    B(8, 1, {"5-Hit Damage", Rx2}, {atk(&C::normalatk5hitratio)}, E, normal),
    B(9, 1, {"6-Hit Damage", Rx2}, {atk(&C::normalatk6hitratio)}, E, normal),
    B(10, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, E, plunge),
    B(11, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, E, plunge),
    B(12, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, E, plunge),
};

// The Blood Blossom row adds an HP term that is 10 with hutaoc2On set and 0 otherwise.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Blood Blossom DMG", R},
      {atk(&C::hutaoebloodblossomratio), hp([](const C& s) { return s.hutaoc2On ? 10.0 : 0.0; })}, pyro,
      skill),
};

// Picks the burst ratio: the low-HP ratio while hpbelow50On is set, the regular one otherwise.
constexpr double Q(const C& s) {
  return s.hpbelow50On ? s.hutaoqspiritsootherlowhpratio : s.hutaoqspiritsootherratio;
}

// Unlike the normal panel, these reaction twins carry no condition, since every burst row is pyro.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Spirit Soother DMG", R}, {atk(Q)}, pyro, burst),
    vaporize(2, 1, 1),
    melt(3, 1, 1),
};

}  // namespace

// characterHits finds this entry by the key "hutao".
extern const CharacterHits kHutaoHits{"hutao", kNormal, kSkill, kBurst};

}  // namespace vc
