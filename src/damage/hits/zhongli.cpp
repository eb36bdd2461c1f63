// Zhongli: every hit adds a share of max HP that the labels never print.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Z is paired with the ATK ratio in every normal, charged and plunge term list, both in the loop
// and in the single-hit rows.
constexpr Term Z = hp(&C::zhonglinormalatkhpratio);
// ZE pairs the skill's own HP ratio with each of the three skill damage rows.
constexpr Term ZE = hp(&C::zhongliehpratio);

// The 5-Hit entry ends with 4, matching the Rx4 on its single-hit row.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio), Z}},
    {{atk(&C::normalatk2hitratio), Z}},
    {{atk(&C::normalatk3hitratio), Z}},
    {{atk(&C::normalatk4hitratio), Z}},
    {{atk(&C::normalatk5hitratio), Z}, {}, false, 1.0, 4},
    {{atk(&C::normalatk6hitratio), Z}},
};

constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio), Z}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio), Z}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio), Z}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio), Z}, physical, normal),
    B(6, 1, {"5-Hit Damage", Rx4}, {atk(&C::normalatk5hitratio), Z}, physical, normal),
    B(7, 1, {"6-Hit Damage", R}, {atk(&C::normalatk6hitratio), Z}, physical, normal),
    B(8, 1, {"Charged Attack Damage", R}, {atk(&C::chargedatkratio), Z}, physical, charged),
    B(9, 1, {"Plunge Damage", R}, {atk(&C::plungeratio), Z}, physical, plunge),
    B(10, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio), Z}, physical, plunge),
    B(11, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio), Z}, physical, plunge),
};

// Row 4 is a shield amount, not damage. It reads zhonglieshieldtotal directly, labels it with one
// decimal and uses kGrey900.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Stone Stele Press DMG", R}, {atk(&C::zhongliestelepressratio), ZE}, geo, skill),
    B(2, 0, {"Stone Stele Hold DMG", R}, {atk(&C::zhongliesteleholdratio), ZE}, geo, skill),
    B(3, 0, {"Resonance DMG", R}, {atk(&C::zhonglieresonanceratio), ZE}, geo, skill),
    S(4, 0,
      computed("Jade Shield Absorption",
               [](const C& s, Translate) { return ":(" + formatOneDecimal(s.zhonglieshieldtotal) + ")"; }),
      &C::zhonglieshieldtotal, kGrey900),
};

// The burst pairs its ATK ratio with its own HP ratio in one term list.
constexpr HitRow kBurst[] = {
    B(1, 0, {"Planet Befall DMG", R}, {atk(&C::zhongliqplanetbefallratio), hp(&C::zhongliqhpratio)}, geo,
      burst),
};

}  // namespace

// Registers the three panels under "zhongli".
extern const CharacterHits kZhongliHits{"zhongli", kNormal, kSkill, kBurst};

}  // namespace vc
