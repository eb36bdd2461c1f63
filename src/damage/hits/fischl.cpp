// Fischl: physical strings, her charged shot and Oz in electro; constellation rows under their switches.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// There are five single entries with no repeats, which matches the R label on every string row.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}}, {{atk(&C::normalatk2hitratio)}}, {{atk(&C::normalatk3hitratio)}},
    {{atk(&C::normalatk4hitratio)}}, {{atk(&C::normalatk5hitratio)}},
};

// The aimed shot is typed normal and stays physical. Only the fully charged shot is electro and
// typed charged. The C1 joint attack is a fixed 22 % and is shown only with c1.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Aim Shoot Damage", R}, {atk(&C::aimshootratio)}, physical, normal),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(11, 1, {"Charged Aim Shoot Damage", R}, {atk(&C::fischlchargedaimshootratio)}, electro, charged),
    B(12, 0, lit("Raven eyes Joint attack DMG", ":(22%)"), {atk(22.0)}, physical, normal)
        .when([](const C& s) { return s.fischlc1On; }),
};

// Oz's attack, the summoning hit and the three switch-gated rows are all electro skill hits.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Oz’s ATK DMG", R}, {atk(&C::fischleozratio)}, electro, skill),
    // Constellation 2 adds 200 % to the summoning hit; the label shows the plain ratio.
    B(2, 0, {"Oz’s Summoning DMG", R, {}, {}, nullptr, &C::fischleozsummoningratio},
      {atk([](const C& s) { return s.fischleozsummoningratio + (s.fischlc2On ? 200.0 : 0.0); })}, electro,
      skill),
    B(3, 0,
      computed("Stellar Predator DMG",
               [](const C&, Translate tr) {
                 // The 152.7 in the label is written out separately from the factor in the ATK
                 // lambda below, so changing one needs the other changed too. A charged ratio of
                 // 200 gives 305.4.
                 return ":(152.7%" + std::string(tr("Charged Aim Shoot Damage")) + ")";
               }),
      {atk([](const C& s) { return s.fischlchargedaimshootratio * 152.7 / 100; })}, electro, skill)
        .when([](const C& s) { return s.fischlstellarpredatorOn; }),
    B(4, 0, lit("Undone Be Thy Sinful Hex DMG", ":(80%)"), {atk(80.0)}, electro, skill).when([](const C& s) {
      // This switch gates the fixed 80 % hit.
      return s.fischlsinfulhexOn;
    }),
    B(5, 0, lit("Oz’s Joint attack DMG", ":(30%)"), {atk(30.0)}, electro, skill).when([](const C& s) {
      // The c6 switch gates Oz's fixed 30 % joint attack.
      return s.fischlc6On;
    }),
};

// The c4 hit is a separate 222 % row, so Falling Thunder's own ratio stays the same.
constexpr HitRow kBurst[] = {
    B(1, 0, {"Falling Thunder DMG", R}, {atk(&C::fischlqfallingthunderratio)}, electro, burst),
    B(2, 0, lit("Additional DMG", ":(222%)"), {atk(222.0)}, electro, burst).when([](const C& s) {
      // Only the c4 switch is checked here.
      return s.fischlc4On;
    }),
};

}  // namespace

// The registration follows the same shape as the other characters.
extern const CharacterHits kFischlHits{"fischl", kNormal, kSkill, kBurst};

}  // namespace vc
