// Baizhu: a catalyst in dendro; his heals and shield scale with max HP.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Every row is dendro with no conditions, because this catalyst's string never changes element.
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

// The heal is the HP percentage of max HP plus the flat amount, all scaled by healFactor. For
// example, healing 8 with 40000 HP and a flat 1000 gives 3200 + 1000 = 4200 before the factor.
double diagnosis(const C& s) {
  return (s.baizhuediagnosishealing * s.allHP / 100 + s.baizhuediagnosishealingfix) * healFactor(s);
}
// splice is taken from the finished diagnosis value, so it already includes healFactor. With 4200
// and a factor of 1 it gives 840.
double splice(const C& s) {
  return diagnosis(s) * 0.2;
}
// c2 gates both the Splice damage row and the Splice healing row, so they always show together.
constexpr bool c2(const C& s) {
  return s.baizhuc2On;
}

constexpr HitRow kSkill[] = {
    B(1, 0, {"Universal Diagnosis DMG", R}, {atk(&C::baizhuediagnosisratio)}, dendro, skill),
    S(2, 0,
      computed("Universal Diagnosis Healing",
               [](const C& s, Translate) {
                 // The label is built from the computed heal plus the two raw inputs. Changing
                 // diagnosis changes the shown amount but not the inputs listed.
                 return amountSuffix(diagnosis(s), s.baizhuediagnosishealing, "%HP+",
                                     s.baizhuediagnosishealingfix);
               }),
      diagnosis, kGreenAccent400),
    B(3, 0, lit("Gossamer Sprite: Splice DMG", ":(250%)"), {atk(250.0)}, dendro, skill).when(c2),
    S(4, 0,
      computed("Gossamer Sprite: Splice Healing",
               [](const C& s, Translate) {
                 // The Splice label repeats Diagnosis's HP inputs and then adds "×20％", matching
                 // the 0.2 factor in splice.
                 return amountSuffix(splice(s), s.baizhuediagnosishealing, "%HP+",
                                     s.baizhuediagnosishealingfix) +
                        "×20％";
               }),
      splice, kGreenAccent400)
        .when(c2),
};

// shieldHeal has the same shape as diagnosis and also passes through healFactor.
double shieldHeal(const C& s) {
  return (s.baizhuqshieldhealing * s.allHP / 100 + s.baizhuqshieldhealingfix) * healFactor(s);
}
// Unlike the two heals, the absorption does not pass through healFactor. For example, 10 % with
// 40000 HP and a flat 2000 gives 6000.
double shield(const C& s) {
  return s.baizhuqshieldabsorption * s.allHP / 100 + s.baizhuqshieldabsorptionfix;
}

constexpr HitRow kBurst[] = {
    B(1, 0,
      computed("Spiritvein DMG",
               [](const C& s, Translate) {
                 // The label adds "+8%HP" only under c6. This matches the hp term below, which
                 // gives 8.0 then and 0.0 otherwise.
                 return ":(" + formatShortest(s.baizhuqspiritveinratio) + "%" +
                        (s.baizhuc6On ? "+8%HP" : "") + ")";
               }),
      {atk(&C::baizhuqspiritveinratio), hp([](const C& s) { return s.baizhuc6On ? 8.0 : 0.0; })}, dendro,
      burst),
    S(2, 0,
      computed("Seamless Shield Healing",
               [](const C& s, Translate) {
                 // The label shows the shield heal amount together with its HP percentage and flat
                 // inputs.
                 return amountSuffix(shieldHeal(s), s.baizhuqshieldhealing, "%HP+",
                                     s.baizhuqshieldhealingfix);
               }),
      shieldHeal, kGreenAccent400),
    S(3, 0,
      computed("Seamless Shield Absorption",
               [](const C& s, Translate) {
                 // The label shows the absorption amount with its HP percentage and flat inputs.
                 return amountSuffix(shield(s), s.baizhuqshieldabsorption, "%HP+",
                                     s.baizhuqshieldabsorptionfix);
               }),
      shield, kGrey900),
};

}  // namespace

// The burst table here holds one damage row, one heal and one shield.
extern const CharacterHits kBaizhuHits{"baizhu", kNormal, kSkill, kBurst};

}  // namespace vc
