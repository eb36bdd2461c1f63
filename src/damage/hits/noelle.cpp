// Noelle: her tile turns geo during Sweeping Time; the Breastplate scales with DEF.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Geo while noelleqsweepingOn is set, physical otherwise; the whole normal panel reads it, the
// charged spin and finish included.
constexpr ElementOf E = [](const C& s) { return s.noelleqsweepingOn ? geo : physical; };

// Hit 3 is one hit: the loop counts it once and its label names no repeat.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}},
    {{atk(&C::normalatk2hitratio)}},
    {{atk(&C::normalatk3hitratio)}},
    {{atk(&C::normalatk4hitratio)}},
};

// The loop row takes one entry per hit from kLoop, four in all, matching rows 2 to 5.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, E, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, E, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, E, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, E, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, E, normal),
    B(6, 1, {"Charged Attack Spinning Damage", R}, {atk(&C::chargedatkspinningratio)}, E, charged),
    B(7, 1, {"Charged Attack Final Damage", R}, {atk(&C::chargedatkfinalratio)}, E, charged),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, E, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, E, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, E, plunge),
};

// DEF percent plus a flat part, times healFactor. With ratio 80, 1500 DEF, flat 400 and a factor
// of 1.1: (1200 + 400) × 1.1 = 1760.
double heal(const C& s) {
  return (s.noelleebreastplatehealing * s.alldef / 100 + s.noelleebreastplatehealingfix) * healFactor(s);
}
// The shield amount is not multiplied by healFactor, so healing bonuses leave it unchanged. With
// ratio 160, 1500 DEF and flat 770: 2400 + 770 = 3170.
double absorption(const C& s) {
  return s.noelleebreastplateabsorption * s.alldef / 100 + s.noelleebreastplateabsorptionfix;
}

// The heal and shield rows get label and value from the same function, so the two cannot drift
// apart.
constexpr HitRow kSkill[] = {
    // Her talent value is a percentage of DEF, like the heal and shield beside it.
    B(1, 0, {"Breastplate DMG", R}, {def(&C::noelleebreastplateratio)}, geo, skill),
    S(2, 0,
      computed("Breastplate Healing",
               [](const C& s, Translate) {
                 return amountSuffix(heal(s), s.noelleebreastplatehealing, "%DEF+",
                                     s.noelleebreastplatehealingfix);
               }),
      heal, kGreenAccent400),
    S(3, 0,
      computed("Breastplate Absorption",
               [](const C& s, Translate) {
                 return amountSuffix(absorption(s), s.noelleebreastplateabsorption, "%DEF+",
                                     s.noelleebreastplateabsorptionfix);
               }),
      absorption, kGrey900),
    B(4, 0, lit("Additional Breastplate DMG", ":(400%)"), {atk(400.0)}, geo, skill).when([](const C& s) {
      // The extra 400% ATK row shows only with noellec4On set.
      return s.noellec4On;
    }),
};

// Burst rows are geo regardless of E.
constexpr HitRow kBurst[] = {
    B(1, 0, {"Sweeping Time Burst DMG", R}, {atk(&C::noelleqsweepingburstratio)}, geo, burst),
    B(2, 0, {"Sweeping Time Skill DMG", R}, {atk(&C::noelleqsweepingskillratio)}, geo, burst),
};

}  // namespace

extern const CharacterHits kNoelleHits{"noelle", kNormal, kSkill, kBurst};

}  // namespace vc
