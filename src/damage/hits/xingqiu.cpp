// Xingqiu: physical strings; rain screen and rain swords in hydro with Vaporize twins.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// The 3-Hit and 5-Hit entries end with 2, matching the Rx2 on their single-hit rows below.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}},
    {{atk(&C::normalatk2hitratio)}},
    {{atk(&C::normalatk3hitratio)}, {}, false, 1.0, 2},
    {{atk(&C::normalatk4hitratio)}},
    {{atk(&C::normalatk5hitratio)}, {}, false, 1.0, 2},
};

constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", Rx2}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, physical, charged),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
};

// Constellation 4 raises the rain screen by half; the labels show the plain ratio.
constexpr double F4(const C& s) {
  return s.xingqiuc4On ? 1.5 : 1.0;
}

// Each rainscreen label carries the plain ratio member, while the term multiplies that ratio by
// F4. A 1-hit ratio of 168 is printed as 168 but computes 252 while xingqiuc4On is set. Row 3 and
// its twin take 2 as their second argument where row 1 takes 1.
constexpr HitRow kSkill[] = {
    B(1, 1, {"Guhua Sword:Fatal Rainscreen 1hit Damage", R, {}, {}, nullptr, &C::xingqiuerainscreen1hitratio},
      {atk([](const C& s) { return s.xingqiuerainscreen1hitratio * F4(s); })}, hydro, skill),
    vaporize(2, 1, 1),
    B(3, 2, {"Guhua Sword:Fatal Rainscreen 2hit Damage", R, {}, {}, nullptr, &C::xingqiuerainscreen2hitratio},
      {atk([](const C& s) { return s.xingqiuerainscreen2hitratio * F4(s); })}, hydro, skill),
    vaporize(4, 2, 3),
};

// The rain sword is not multiplied by F4. Row 2 is its Vaporize twin, pointing back at row 1.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Guhua Sword:Raincutter rain sword Damage", R}, {atk(&C::xingqiuqraincutterratio)}, hydro,
      burst),
    vaporize(2, 1, 1),
};

}  // namespace

// Registers the three panels under "xingqiu".
extern const CharacterHits kXingqiuHits{"xingqiu", kNormal, kSkill, kBurst};

}  // namespace vc
