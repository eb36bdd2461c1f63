// Xiangling: physical strings, Guoba and Pyronado in pyro with Vaporize twins.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// One whole normal string. The 3-Hit entry's last field is 2 and the 4-Hit entry's is 4, matching
// the Rx2 and Rx4 on the single-hit rows below, so the two must change together.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}},
    {{atk(&C::normalatk2hitratio)}},
    {{atk(&C::normalatk3hitratio)}, {}, false, 1.0, 2},
    {{atk(&C::normalatk4hitratio)}, {}, false, 1.0, 4},
    {{atk(&C::normalatk5hitratio)}},
};
// Gates the fixed 75% Oil Meets Fire row and its Vaporize twin.
constexpr bool c2(const C& s) {
  return s.xianglingc2On;
}

// Row 1 sums the whole string through kLoop. Rows 2 to 10 are physical; row 11 is the only pyro
// row here, so it alone has a vaporize row, whose last argument 11 is its number.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", Rx4}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, physical, charged),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(11, 1, lit("Oil Meets Fire Damage", ":(75%)"), {atk(75.0)}, pyro, other).when(c2),
    vaporize(12, 1, 11).when(c2),
};

// The vaporize row's last argument is the number of the Guoba row above it.
constexpr HitRow kSkill[] = {
    B(1, 1, {"Guoba Attack Damage", R}, {atk(&C::xianglingeguobaratio)}, pyro, skill),
    vaporize(2, 1, 1),
};

// Each Pyronado row is followed by a vaporize row whose last argument is that row's number (1, 3,
// 5, 7). Keep each pair in step when renumbering.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Pyronado Damage", R}, {atk(&C::xianglingqpyronadoratio)}, pyro, burst),
    vaporize(2, 1, 1),
    B(3, 1, {"Pyronado 1hit Swing Damage", R}, {atk(&C::xianglingqpyronado1hitratio)}, pyro, burst),
    vaporize(4, 1, 3),
    B(5, 1, {"Pyronado 2hit Swing Damage", R}, {atk(&C::xianglingqpyronado2hitratio)}, pyro, burst),
    vaporize(6, 1, 5),
    B(7, 1, {"Pyronado 3hit Swing Damage", R}, {atk(&C::xianglingqpyronado3hitratio)}, pyro, burst),
    vaporize(8, 1, 7),
};

}  // namespace

extern const CharacterHits kXianglingHits{"xiangling", kNormal, kSkill, kBurst};

}  // namespace vc
