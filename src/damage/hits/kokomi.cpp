// Kokomi: while her burst is up, her hits add a share of max HP; her heals are value lines.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

constexpr Term KC = hp(
    [](const C& s) { return s.kokomiqnereidsOn ? s.kokomiqchargedatkbonus + 0.15 * s.allHBpercent : 0.0; });
// The same rule for normal hits, from the normal-attack bonus.
constexpr Term KN =
    hp([](const C& s) { return s.kokomiqnereidsOn ? s.kokomiqnormalatkbonus + 0.15 * s.allHBpercent : 0.0; });
// The Kurage share takes kokomiqkuragebonus alone, with no healing-bonus part.
constexpr Term KK = hp([](const C& s) { return s.kokomiqnereidsOn ? s.kokomiqkuragebonus : 0.0; });

// Plunges take no HP term, so the burst switch leaves them unchanged.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R}, {atk(&C::chargedatkratio), KC}, hydro, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio), KN}, hydro, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio), KN}, hydro, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio), KN}, hydro, normal),
    B(5, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, hydro, plunge),
    B(6, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, hydro, plunge),
    B(7, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, hydro, plunge),
    B(8, 1, lit("Swimming Fish Damage", ":(30%HP)"), {hp(30.0)}, hydro, other).when([](const C& s) {
      // Swimming Fish shows only with kokomic1On set, at a fixed 30% HP.
      return s.kokomic1On;
    }),
};

// The regeneration row prints kokomiekurageregen with one decimal and reads the same field as its
// value.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Bake Kurage Damage", R}, {atk(&C::kokomiekurageratio), KK}, hydro, skill),
    X(2, 0,
      computed("Bake Kurage Regeneration",
               [](const C& s, Translate) { return ":(" + formatOneDecimal(s.kokomiekurageregen) + ")"; }),
      &C::kokomiekurageregen, kGreenAccent400, 0.0),
};

constexpr HitRow kBurst[] = {
    B(1, 0, {"Nereid's Ascension", R}, {hp(&C::kokomiqnereidsratio)}, hydro, burst),
    X(2, 0,
      computed("HP Regeneration Per Hit",
               [](const C& s, Translate) { return ":(" + formatOneDecimal(s.kokomiqregen) + ")"; }),
      &C::kokomiqregen, kGreenAccent400, 0.0),
};

}  // namespace

extern const CharacterHits kKokomiHits{"kokomi", kNormal, kSkill, kBurst};

}  // namespace vc
