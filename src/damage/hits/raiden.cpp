// Raiden: the Musou Isshin state's hits carry the Resolve stacks in their ratio and label.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// The fourth entry alone sets the trailing fields false, 1.0 and 2; its single-hit row below is
// also the only one labelled Rx2.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}}, {{atk(&C::normalatk2hitratio)}},
    {{atk(&C::normalatk3hitratio)}}, {{atk(&C::normalatk4hitratio)}, {}, false, 1.0, 2},
    {{atk(&C::normalatk5hitratio)}},
};

// The basic panel stays physical; the Musou Isshin versions sit in the burst panel.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", Rx2}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, physical, charged),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
};

// Skill rows are electro and take no Resolve part.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Transcendence: Baleful Omen", R}, {atk(&C::raidenetranscendenceratio)}, electro, skill),
    B(2, 0, {"Transcendence: Baleful Omen Coordinated Atk", R}, {atk(&C::raidenetranscendencecoratio)},
      electro, skill),
};

// The Resolve part of a hit: the initial slash takes b0 per stack, the others b (the charged attack
// twice).
template <bool Initial, int Times>
double resolvePart(const C& s) {
  // Times × bonus × stacks, with the initial-slash bonus when Initial is set. With bonus 0.73, 60
  // stacks and Times 2: 2 × 0.73 × 60 = 87.6.
  return Times * (Initial ? s.raidenqresolveinitbonus : s.raidenqresolvebonus) * s.raidenqresolvestack;
}
template <double TalentMultipliers::*Ratio, bool Initial = false, int Times = 1>
double musou(const C& s) {
  // Adds the Resolve part to the talent ratio read through the member pointer: ratio 80 plus 1 ×
  // 0.73 × 60 = 43.8 gives 123.8.
  return s.*Ratio + resolvePart<Initial, Times>(s);
}
// key ":(" ratio "%) + " "Resolve Bonus" ":(" part "%)"; the label's part is the one-stack share
// times the stacks (the charged attack shows it once and names the second hit "×2").
template <double TalentMultipliers::*Ratio, bool Initial = false, bool Twice = false>
std::string resolveLabel(const C& s, Translate tr) {
  // Always takes the one-hit part, so the charged attack's label shows the single share with "×2"
  // while musou adds it twice; only "Resolve Bonus" goes through tr.
  return ":(" + formatShortest(s.*Ratio) + "%) + " + std::string(tr("Resolve Bonus")) + ":(" +
         formatFixed(resolvePart<Initial, 1>(s), 2) + (Twice ? "% ×2)" : "%)");
}
// 60 with raidenc2On set, 0 otherwise.
double ignoreDefC2(const C& s) {
  return s.raidenc2On ? 60.0 : 0.0;
}
// Every burst row takes these options.
constexpr HitOptions kC2{.ignoreDef = ignoreDefC2};

// Only the first row passes Initial true, so Musounohitotachi uses the initial bonus; each row's
// label and value must name the same ratio member, or the shown ratio and the damage disagree.
constexpr HitRow kBurst[] = {
    B(1, 1, computed("Musounohitotachi", resolveLabel<&C::raidenqhitotachiratio, true>),
      {atk(musou<&C::raidenqhitotachiratio, true>)}, electro, burst)
        .opts(kC2),
    B(2, 1, computed("1-Hit Damage", resolveLabel<&C::raidenqmusou1hitratio>),
      {atk(musou<&C::raidenqmusou1hitratio>)}, electro, burst)
        .opts(kC2),
    B(3, 1, computed("2-Hit Damage", resolveLabel<&C::raidenqmusou2hitratio>),
      {atk(musou<&C::raidenqmusou2hitratio>)}, electro, burst)
        .opts(kC2),
    B(4, 1, computed("3-Hit Damage", resolveLabel<&C::raidenqmusou3hitratio>),
      {atk(musou<&C::raidenqmusou3hitratio>)}, electro, burst)
        .opts(kC2),
    B(5, 1, computed("4-Hit Damage", resolveLabel<&C::raidenqmusou4hitratio>),
      {atk(musou<&C::raidenqmusou4hitratio>)}, electro, burst)
        .opts(kC2),
    B(6, 1, computed("5-Hit Damage", resolveLabel<&C::raidenqmusou5hitratio>),
      {atk(musou<&C::raidenqmusou5hitratio>)}, electro, burst)
        .opts(kC2),
    B(7, 1, computed("Charged Attack Damage", resolveLabel<&C::raidenqmusouchargedatkratio, false, true>),
      {atk(musou<&C::raidenqmusouchargedatkratio, false, 2>)}, electro, burst)
        .opts(kC2),
    B(8, 1, computed("Plunge Damage", resolveLabel<&C::raidenqmusouplungeratio>),
      {atk(musou<&C::raidenqmusouplungeratio>)}, electro, burst)
        .opts(kC2),
    B(9, 1, computed("Low Plunge Damage", resolveLabel<&C::raidenqmusoulowplungeratio>),
      {atk(musou<&C::raidenqmusoulowplungeratio>)}, electro, burst)
        .opts(kC2),
    B(10, 1, computed("High Plunge Damage", resolveLabel<&C::raidenqmusouhighplungeratio>),
      {atk(musou<&C::raidenqmusouhighplungeratio>)}, electro, burst)
        .opts(kC2),
};

}  // namespace

// Registered under "raiden" with all three panels.
extern const CharacterHits kRaidenHits{"raiden", kNormal, kSkill, kBurst};

}  // namespace vc
