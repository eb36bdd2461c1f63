// Yelan: her barbs and skill scale with max HP, in hydro with Vaporize twins.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Gates the special barb row 13 and its vaporize twin.
constexpr bool c6(const C& s) {
  return s.yelanc6On;
}
// Gates the fixed 14% HP throw, burst row 5, and its twin.
constexpr bool c2(const C& s) {
  return s.yelanc2On;
}

// The barb and the charged aim shot are hydro and each has a vaporize twin; the plain strings are
// physical and have none. Barb rows scale with hp terms, while the charged aim shot uses atk.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Breakthrough Barb Damage", R}, {hp(&C::yelanbreakthroughbarbratio)}, hydro, charged),
    vaporize(2, 1, 1),
    B(3, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(4, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(5, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(6, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(7, 1, {"Aim Shoot Damage", R}, {atk(&C::aimshootratio)}, physical, normal),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(11, 1, {"Charged Aim Shoot Damage", R}, {atk(&C::yelanchargedaimshootratio)}, hydro, charged),
    vaporize(12, 1, 11),
    B(13, 2,
      computed("Special Breakthrough Barb Damage",
               [](const C& s, Translate) {
                 // The label prints the barb ratio and 156% side by side, while the term computes
                 // their product: a ratio of 11.6 gives 1.56 × 11.6 = 18.096.
                 return ":(" + formatShortest(s.yelanbreakthroughbarbratio) + "% * 156%)";
               }),
      {hp([](const C& s) { return 1.56 * s.yelanbreakthroughbarbratio; })}, hydro, charged)
        .when(c6),
    vaporize(14, 2, 13).when(c6),
};

constexpr HitRow kSkill[] = {
    B(1, 1, {"Lingering Lifeline Damage", R}, {hp(&C::yelanelifelineratio)}, hydro, skill),
    vaporize(2, 1, 1),
};

// Exquisite Throw's label says × 3, but its term holds the ratio once. Every hydro row is followed
// by a vaporize row pointing at its number.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Depth-Clarion Dice Damage", R}, {hp(&C::yelanqdepthclarionratio)}, hydro, burst),
    vaporize(2, 1, 1),
    B(3, 2,
      computed("Exquisite Throw Damage",
               [](const C& s, Translate) {
                 return ":(" + formatShortest(s.yelanqexquisitethrowratio) + "% × 3)";
               }),
      {hp(&C::yelanqexquisitethrowratio)}, hydro, burst),
    vaporize(4, 2, 3),
    B(5, 3, lit("Addtional Exquisite Throw Damage", ":(14%)"), {hp(14.0)}, hydro, burst).when(c2),
    vaporize(6, 3, 5).when(c2),
};

}  // namespace

extern const CharacterHits kYelanHits{"yelan", kNormal, kSkill, kBurst};

}  // namespace vc
