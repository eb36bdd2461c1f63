// Ayato: his Shunsuiken slashes are hydro normal attacks with a Namisen share of max HP.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// There are five entries, one per string hit, and all set the third field to true. Only the fourth
// entry adds 1.0 and 2, and it is the hit whose row below is labelled Rx2.
constexpr EntryDef kLoop[] = {
    {{atk(&C::normalatk1hitratio)}, {}, true}, {{atk(&C::normalatk2hitratio)}, {}, true},
    {{atk(&C::normalatk3hitratio)}, {}, true}, {{atk(&C::normalatk4hitratio)}, {}, true, 1.0, 2},
    {{atk(&C::normalatk5hitratio)}, {}, true},
};

// These rows are the physical string. The hydro Shunsuiken slashes are also typed normal, but they
// live in kSkill.
constexpr HitRow kNormal[] = {
    L(1, 1, perLoop("Normal Attack Damage"), kLoop, physical, normal),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", Rx2}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, physical, charged),
    B(8, 1, {"Physical", R, {}, "Plunge Damage"}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
};

// The HP share is the per-stack bonus times the stack count. For example, a bonus of 1.0 with 4
// stacks gives 4.0, and zero stacks turns the term into 0.
constexpr Term H = hp([](const C& s) { return s.ayatoenamisenbonus * s.ayatoenamisenstack; });
// A gives 40 only while the c1 switch is on. It is attached to the three slashes and the C6 extra
// hit, but not to WaterIllusion.
constexpr double A(const C& s) {
  return s.ayatoc1On ? 40.0 : 0.0;
}
// c6 gates both the extra-hit row and its vaporize twin, so they appear and disappear together.
constexpr bool c6(const C& s) {
  return s.ayatoc6On;
}

// Each slash adds H to its own ATK ratio, so the Namisen stacks raise all three slashes the same
// way.
constexpr HitRow kSkill[] = {
    B(1, 1, {"Shunsuiken 1-Hit Damage", R}, {atk(&C::ayatoeshunsuiken1hitratio), H}, hydro, normal, {A}),
    vaporize(2, 1, 1),
    B(3, 2, {"Shunsuiken 2-Hit Damage", R}, {atk(&C::ayatoeshunsuiken2hitratio), H}, hydro, normal, {A}),
    vaporize(4, 2, 3),
    B(5, 3, {"Shunsuiken 3-Hit Damage", R}, {atk(&C::ayatoeshunsuiken3hitratio), H}, hydro, normal, {A}),
    vaporize(6, 3, 5),
    B(7, 4, lit("Shunsuiken Extra Damage", ":(450% × 2)"), {atk(450.0)}, hydro, normal, {A}).when(c6),
    vaporize(8, 4, 7).when(c6),
    B(9, 5, {"WaterIllusion Damage", R}, {atk(&C::ayatoewaterillusionratio)}, hydro, skill),
    vaporize(10, 5, 9),
};

// The burst has a single hit with its vaporize twin. Neither H nor A applies here.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Bloomwater Blade DMG", R}, {atk(&C::ayatoqbloomwaterratio)}, hydro, burst),
    vaporize(2, 1, 1),
};

}  // namespace

// The key "ayato" and the three tables are passed in the same order as for the other characters.
extern const CharacterHits kAyatoHits{"ayato", kNormal, kSkill, kBurst};

}  // namespace vc
