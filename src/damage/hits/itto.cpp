// Itto: his charged slashes carry the DEF share and the constellation's CRIT DMG; the burst state
// turns the whole tile geo. No burst panel: the burst is a switch.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Geo while ittoqroyaldescentOn is set, physical otherwise; every normal-panel row reads it.
constexpr ElementOf E = [](const C& s) { return s.ittoqroyaldescentOn ? geo : physical; };
// A DEF term of 35 with ittobloodlineOn set and 0 otherwise, added to each of the three charged
// slashes.
constexpr Term D = def([](const C& s) { return s.ittobloodlineOn ? 35.0 : 0.0; });
// Gives 70 to alonebonusCD with ittoc6On set, else 0; only the three charged slash rows take these
// options.
constexpr HitOptions kC6{.alonebonusCD = [](const C& s) { return s.ittoc6On ? 70.0 : 0.0; }};

constexpr HitRow kNormal[] = {
    B(1, 1, {"Arataki Kesagiri Combo Slash", R}, {atk(&C::ittokesagiricomboratio), D}, E, charged).opts(kC6),
    B(2, 1, {"Arataki Kesagiri Final Slash", R}, {atk(&C::ittokesagirifinalratio), D}, E, charged)
        .opts(kC6)
        .alsoTitle(),
    B(3, 1, {"Saichimonji Slash", R}, {atk(&C::ittosaichimonjiratio), D}, E, charged).opts(kC6),
    B(4, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, E, normal),
    B(5, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, E, normal),
    B(6, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, E, normal),
    B(7, 1, {"4-Hit Damage", Rx2}, {atk(&C::normalatk4hitratio)}, E, normal),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, E, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, E, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, E, plunge),
};

// The Akaushi HP row's label prints allHP in parentheses, and the row reads the same field for its
// value.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Masatsu Zetsugi: Akaushi Burst DMG", R}, {atk(&C::ittoeakaushiratio)}, geo, skill),
    X(2, 0,
      computed("Masatsu Zetsugi: Akaushi Burst HP",
               [](const C& s, Translate) { return ":(" + formatShortest(s.allHP) + ")"; }),
      &C::allHP, kGrey900, 500.0),
};

}  // namespace

// The burst slot is left empty ({}), as the burst only switches E.
extern const CharacterHits kIttoHits{"itto", kNormal, kSkill, {}};

}  // namespace vc
