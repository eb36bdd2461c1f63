// Yoimiya: physical normal hits and their pyro form under Niwabi Fire-Dance, with Vaporize in the loop.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// A normal hit's ratio scaled by the skill's fire-dance factor.
constexpr double F(const C& s) {
  // Turns the percentage bonus into a factor. A bonus of 150 gives 1.5, so a 1-Hit ratio of 35
  // becomes 52.5 in n1.
  return s.yoimiyaefiredancebonus / 100;
}
double vap(const C& s) {
  // The factor for the reacting entries of the vaporize loop is 1.5 × vaporizemultiplier / 100, so
  // a multiplier of 100 gives 1.5.
  return 1.5 * s.vaporizemultiplier / 100;
}
// n1 to n5 are shared by both loops and by skill rows 3 to 7, so changing one changes all three
// places.
constexpr Term n1 = atk([](const C& s) { return s.normalatk1hitratio * F(s); });
constexpr Term n2 = atk([](const C& s) { return s.normalatk2hitratio * F(s); });
constexpr Term n3 = atk([](const C& s) { return s.normalatk3hitratio * F(s); });
constexpr Term n4 = atk([](const C& s) { return s.normalatk4hitratio * F(s); });
constexpr Term n5 = atk([](const C& s) { return s.normalatk5hitratio * F(s); });

// The 1-Hit and 4-Hit entries end with 2, in line with the ×2 their skill-row labels print.
constexpr EntryDef kTeika[] = {
    {{n1}, {}, false, 1.0, 2}, {{n2}}, {{n3}}, {{n4}, {}, false, 1.0, 2}, {{n5}},
};
// The same seven hits; the first, fourth and seventh vaporize.
constexpr EntryDef kTeikaVaporize[] = {
    {{n1}, {}, false, vap}, {{n1}}, {{n2}}, {{n3}, {}, false, vap}, {{n4}}, {{n4}}, {{n5}, {}, false, vap},
};

// ":(" N "%*" bonus "% ×2)"
template <double TalentMultipliers::*N, bool Twice>
std::string fireDance(const C& s, Translate) {
  // Prints the plain ratio and the bonus side by side, not their product. Twice appends ×2 and is
  // set only for the 1-Hit and 4-Hit rows.
  return ":(" + formatShortest(s.*N) + "%*" + formatShortest(s.yoimiyaefiredancebonus) +
         (Twice ? "% ×2)" : "%)");
}

// Here the normal hits stay physical and unscaled; their fire-dance forms are rows 3 to 7 of the
// skill panel.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Aim Shoot Damage", R}, {atk(&C::yoimiyachargedaimshootratio)}, pyro, charged),
    B(2, 1, {"1-Hit Damage", Rx2}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", Rx2}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"Aim Shoot Damage", R}, {atk(&C::aimshootratio)}, physical, normal),
    B(8, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(9, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(10, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(11, 0, {"Kindling Arrow", Rx3}, {atk(&C::yoimiyakindlingarrowratio)}, pyro, charged),
};

// Row 1 sums one string through kTeika. Row 2 sums kTeikaVaporize, where only the entries given
// vap have their multiplier replaced.
constexpr HitRow kSkill[] = {
    L(1, 1, perLoop("Teika Fire Dance"), kTeika, pyro, normal),
    L(2, 1, lit("Vaporize", ":147Type"), kTeikaVaporize, pyro, normal).labelColor(kRed900),
    B(3, 1, computed("1-Hit Damage", fireDance<&C::normalatk1hitratio, true>), {n1}, pyro, normal),
    B(4, 1, computed("2-Hit Damage", fireDance<&C::normalatk2hitratio, false>), {n2}, pyro, normal),
    B(5, 1, computed("3-Hit Damage", fireDance<&C::normalatk3hitratio, false>), {n3}, pyro, normal),
    B(6, 1, computed("4-Hit Damage", fireDance<&C::normalatk4hitratio, true>), {n4}, pyro, normal),
    B(7, 1, computed("5-Hit Damage", fireDance<&C::normalatk5hitratio, false>), {n5}, pyro, normal),
};

// Each burst hit gets a vaporize twin and a melt twin; the last argument of each twin is its
// source row, 1 or 4.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Ryukin Saxifrage", R}, {atk(&C::yoimiyaqryukinratio)}, pyro, burst),
    vaporize(2, 1, 1),
    melt(3, 1, 1),
    B(4, 2, {"Aurous Blaze", R}, {atk(&C::yoimiyaqaurousblazeratio)}, pyro, burst),
    vaporize(5, 2, 4),
    melt(6, 2, 4),
};

}  // namespace

extern const CharacterHits kYoimiyaHits{"yoimiya", kNormal, kSkill, kBurst};

}  // namespace vc
