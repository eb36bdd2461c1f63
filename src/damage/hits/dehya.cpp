// Dehya: physical strings; her skill and burst add shares of max HP, in pyro with both twins.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Hit 3 is one hit: the loop counts it once and its label names no repeat.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}},
    {{atk(&C::normalatk2hitratio)}},
    {{atk(&C::normalatk3hitratio)}},
    {{atk(&C::normalatk4hitratio)}},
};

// The 3-Hit row uses R rather than Rx2, which matches its single loop entry.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"Charged Attack Spinning Damage", R}, {atk(&C::chargedatkspinningratio)}, physical, charged),
    B(7, 1, {"Charged Attack Final Damage", R}, {atk(&C::chargedatkfinalratio)}, physical, charged),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
};

// skillC1 is a 3.6 % HP share added to all three skill hits while c1 is on, and 0 otherwise.
constexpr Term skillC1 = hp([](const C& s) { return s.dehyac1On ? 3.6 : 0.0; });
// burstC1 is the burst version at 6.0 %, added to both burst hits.
constexpr Term burstC1 = hp([](const C& s) { return s.dehyac1On ? 6.0 : 0.0; });

// Each skill hit is followed by its vaporize twin and then its melt twin. Both point back at the
// hit's row number: 1, 4 and 7.
constexpr HitRow kSkill[] = {
    B(1, 1, {"Molten Inferno:Indomitable Flame DMG", R}, {atk(&C::dehyaeindomitableflameratio), skillC1},
      pyro, skill),
    vaporize(2, 1, 1),
    melt(3, 1, 1),
    B(4, 2, {"Molten Inferno:Ranging Flame DMG", R}, {atk(&C::dehyaerangingflameratio), skillC1}, pyro,
      skill),
    vaporize(5, 2, 4),
    melt(6, 2, 4),
    B(7, 3,
      computed("Molten Inferno:Field DMG",
               [](const C& s, Translate) {
                 // The label shows only the field's own ATK and HP ratios. The skillC1 share and
                 // the c2 bonus of 50 are not shown in it.
                 return twoRatios(s.dehyaefieldatkratio, "%ATK + ", s.dehyaefieldhpratio, "%HP)");
               }),
      {atk(&C::dehyaefieldatkratio), hp(&C::dehyaefieldhpratio), skillC1}, pyro, skill,
      {[](const C& s) { return s.dehyac2On ? 50.0 : 0.0; }}),
    vaporize(8, 3, 7),
    melt(9, 3, 7),
};

// The crit DMG is 15 per stack, so 4 stacks give 60, and the crit rate is 10. Both are 0 when the
// switch is off, whatever the stack count. Fields not named keep their defaults, and only the two
// burst hits take these options.
constexpr HitOptions kC6{
    .alonebonusCD = [](const C& s) { return s.dehyac6On ? 15.0 * s.dehyac6stack : 0.0; },
    .alonebonusCR = [](const C& s) { return s.dehyac6On ? 10.0 : 0.0; },
};

// The burst uses the same layout as the skill: each hit is followed by a vaporize twin and a melt
// twin that name its row.
constexpr HitRow kBurst[] = {
    B(1, 1,
      computed("The Lioness' Bite: Flame-Mane's Fist DMG",
               [](const C& s, Translate) {
                 // The label shows the Fist's ATK and HP ratios. burstC1 is added to the damage
                 // but does not appear in the label.
                 return twoRatios(s.dehyaqfistatkratio, "%ATK + ", s.dehyaqfisthpratio, "%HP)");
               }),
      {atk(&C::dehyaqfistatkratio), hp(&C::dehyaqfisthpratio), burstC1}, pyro, burst)
        .opts(kC6),
    vaporize(2, 1, 1),
    melt(3, 1, 1),
    B(4, 2,
      computed("The Lioness' Bite: Incineration Drive DMG",
               [](const C& s, Translate) {
                 // The label shows the Incineration Drive's ATK and HP ratios, and like the Fist
                 // it leaves out burstC1.
                 return twoRatios(s.dehyaqincinerationatkratio, "%ATK + ", s.dehyaqincinerationhpratio,
                                  "%HP)");
               }),
      {atk(&C::dehyaqincinerationatkratio), hp(&C::dehyaqincinerationhpratio), burstC1}, pyro, burst)
        .opts(kC6),
    vaporize(5, 2, 4),
    melt(6, 2, 4),
};

}  // namespace

// The registration follows the same shape as the other characters.
extern const CharacterHits kDehyaHits{"dehya", kNormal, kSkill, kBurst};

}  // namespace vc
