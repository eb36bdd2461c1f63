// Nilou: her dances scale with max HP in hydro; the burst carries Vaporize twins.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Her basic strings stay physical; only the skill and burst rows are hydro.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, physical, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"Physical", R, {}, "Plunge Damage"}, {atk(&C::plungeratio)}, physical, plunge),
    B(6, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(7, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
};

// Each skill row scales with max HP alone; Luminous Illusion also takes a bonus function worth 65
// with nilouc1On set.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Dance of Haftkarsvar DMG", RHP}, {hp(&C::nilouehaftkarsvarratio)}, hydro, skill),
    B(2, 0, {"Sword Dance 1Hit DMG", RHP}, {hp(&C::nilouesworddance1hitratio)}, hydro, skill),
    B(3, 0, {"Whirling Steps 1Hit DMG", RHP}, {hp(&C::nilouewhirlingsteps1hitratio)}, hydro, skill),
    B(4, 0, {"Sword Dance 2Hit DMG", RHP}, {hp(&C::nilouesworddance2hitratio)}, hydro, skill),
    B(5, 0, {"Whirling Steps 2Hit DMG", RHP}, {hp(&C::nilouewhirlingsteps2hitratio)}, hydro, skill),
    B(6, 0, {"Luminous Illusion DMG", RHP}, {hp(&C::niloueluminousillusionratio)}, hydro, skill,
      {[](const C& s) { return s.nilouc1On ? 65.0 : 0.0; }}),
    B(7, 0, {"Water Wheel DMG", RHP}, {hp(&C::nilouewaterwheelratio)}, hydro, skill),
};

// 50 with nilouc4On set, else 0; both burst rows take it as a bonus function.
constexpr double C4(const C& s) {
  return s.nilouc4On ? 50.0 : 0.0;
}

// Each burst hit is followed by its Vaporize twin, whose last two numbers repeat the hit's second
// and first numbers: 2,1,1 after 1,1; 4,2,3 after 3,2.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Dance of Abzendegi DMG", RHP}, {hp(&C::nilouqabzendegiratio)}, hydro, burst, {C4}),
    vaporize(2, 1, 1),
    B(3, 2, {"Lingering Aeon DMG", RHP}, {hp(&C::nilouqlingeringaeonratio)}, hydro, burst, {C4}),
    vaporize(4, 2, 3),
};

}  // namespace

extern const CharacterHits kNilouHits{"nilou", kNormal, kSkill, kBurst};

}  // namespace vc
