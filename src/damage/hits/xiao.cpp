// Xiao: his tile turns anemo while his burst is on; no burst panel of his own.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Picks the element on each call: anemo while xiaoqbaneOn is set, physical otherwise. Every
// kNormal row takes E, so the whole tab switches at once, while the skill row below stays anemo.
constexpr ElementOf E = [](const C& s) { return s.xiaoqbaneOn ? anemo : physical; };

constexpr HitRow kNormal[] = {
    B(1, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, E, plunge),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, E, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, E, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, E, normal),
    B(5, 1, {"4-Hit Damage", Rx2}, {atk(&C::normalatk4hitratio)}, E, normal),
    B(6, 1, {"5-Hit Damage", Rx2}, {atk(&C::normalatk5hitratio)}, E, normal),
    B(7, 1, {"6-Hit Damage", Rx2}, {atk(&C::normalatk6hitratio)}, E, normal),
    B(8, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, E, charged),
    B(9, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, E, plunge),
    B(10, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, E, plunge),
};

constexpr HitRow kSkill[] = {
    B(1, 0, {"Lemniscatic Wind Cycling DMG", R2}, {atk(&C::xiaoelemniscaticratio)}, anemo, skill),
};

}  // namespace

// An empty burst list is passed, so Xiao shows no burst rows.
extern const CharacterHits kXiaoHits{"xiao", kNormal, kSkill, {}};

}  // namespace vc
