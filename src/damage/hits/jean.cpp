// Jean: physical strings and her heals; Gale Blade and Dandelion Breeze in anemo.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// One term per hit, hits 1 to 5 in order, for the loop row; keep it in step with the single-hit
// rows 2 to 6.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}}, {{atk(&C::normalatk2hitratio)}}, {{atk(&C::normalatk3hitratio)}},
    {{atk(&C::normalatk4hitratio)}}, {{atk(&C::normalatk5hitratio)}},
};

// 15% of ATK raised by healFactor. With 2000 ATK, 20 healing bonus and 0 incoming bonus: 2000 ×
// 0.15 × 1.2 = 360.
double windCompanion(const C& s) {
  return s.allatk * 0.15 * healFactor(s);
}

// The Wind Companion row shows only while jeanwindcompanionOn is set; its label and value both
// come from windCompanion, so the two agree.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, physical, charged),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    S(11, 0,
      computed("Wind Companion Healing",
               [](const C& s, Translate) { return ":" + formatFixed(windCompanion(s), 2) + "(15%ATK)"; }),
      windCompanion, kGreenAccent400)
        .when([](const C& s) { return s.jeanwindcompanionOn; }),
};

// Gale Blade takes one bonus function: 40 with jeanc1On set, 0 otherwise.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Gale Blade DMG", R}, {atk(&C::jeanegalebladeratio)}, anemo, skill,
      {[](const C& s) { return s.jeanc1On ? 40.0 : 0.0; }}),
};

// ATK percent plus a flat part, then healFactor. With ratio 250, 2000 ATK, flat 1500 and a factor
// of 1.2: (5000 + 1500) × 1.2 = 7800.
double fieldActivation(const C& s) {
  return (s.jeanqfieldactivationhealing * s.allatk / 100 + s.jeanqfieldactivationhealingfix) * healFactor(s);
}
// Same shape as fieldActivation, from the continuous-regeneration ratio and its flat part.
double continuousRegen(const C& s) {
  return (s.jeanqcontinuousregen * s.allatk / 100 + s.jeanqcontinuousregenfix) * healFactor(s);
}

constexpr HitRow kBurst[] = {
    B(1, 0, {"Dandelion Breeze Burst DMG", R}, {atk(&C::jeanqdandelionburstratio)}, anemo, burst),
    B(2, 0, {"Dandelion Breeze Field DMG", R}, {atk(&C::jeanqdandelionfieldratio)}, anemo, burst),
    S(3, 0,
      computed("Field Activation Healing",
               [](const C& s, Translate) {
                 // Shows the amount with two decimals, then the raw ATK percent and flat part, so
                 // the label carries the result and its inputs.
                 return amountSuffix(fieldActivation(s), s.jeanqfieldactivationhealing, "%ATK+",
                                     s.jeanqfieldactivationhealingfix);
               }),
      fieldActivation, kGreenAccent400),
    S(4, 0,
      computed("Field Continuous Regeneration",
               [](const C& s, Translate) {
                 return amountSuffix(continuousRegen(s), s.jeanqcontinuousregen, "%ATK+",
                                     s.jeanqcontinuousregenfix);
               }),
      continuousRegen, kGreenAccent400),
};

}  // namespace

extern const CharacterHits kJeanHits{"jean", kNormal, kSkill, kBurst};

}  // namespace vc
