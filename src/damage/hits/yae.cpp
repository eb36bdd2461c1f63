// Yae: a catalyst, every hit electro; the totem ignores DEF at constellation 6.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Every row is electro, charged and plunge rows included, so none has a reaction twin here.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R}, {atk(&C::chargedatkratio)}, electro, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, electro, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, electro, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, electro, normal),
    B(5, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, electro, plunge),
    B(6, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, electro, plunge),
    B(7, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, electro, plunge),
};

// Only the skill row sets ignoreDef: 60 while yaec6On is set, 0 otherwise. The burst rows carry no
// such option.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Yakan Evocation: Sesshou Sakura DMG", R}, {atk(&C::yaeesesshousakuraratio)}, electro, skill)
        .opts({.ignoreDef = [](const C& s) { return s.yaec6On ? 60.0 : 0.0; }}),
};

constexpr HitRow kBurst[] = {
    B(1, 0, {"Great Secret Art:Tenko Kenshin DMG", R}, {atk(&C::yaeqtenkokenshinratio)}, electro, burst),
    B(2, 0, {"Tenko Thunderbolt DMG", R}, {atk(&C::yaeqtenkothunderboltratio)}, electro, burst),
};

}  // namespace

// Registers the three panels under "yae".
extern const CharacterHits kYaeHits{"yae", kNormal, kSkill, kBurst};

}  // namespace vc
