// Tartaglia: the bow stance in the normal panel, the melee stance in the skill panel.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// The charged aimed shot and both Riptide rows are hydro; the six-hit string and the plain aimed
// shot are physical and typed normal.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Aim Shoot Damage", R}, {atk(&C::tartagliachargedaimshootratio)}, hydro, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(7, 1, {"6-Hit Damage", R}, {atk(&C::normalatk6hitratio)}, physical, normal),
    B(8, 1, {"Aim Shoot Damage", R}, {atk(&C::aimshootratio)}, physical, normal),
    B(9, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(10, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(11, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(12, 1,
      computed("Riptide Flash Damage",
               [](const C& s, Translate) {
                 // Prints the Riptide Flash ratio followed by "% × 3"; the term below reads the
                 // same single ratio.
                 return ":(" + formatShortest(s.tartagliariptideflashratio) + "% × 3)";
               }),
      {atk(&C::tartagliariptideflashratio)}, hydro, normal),
    B(13, 1, {"Riptide Burst Damage", R}, {atk(&C::tartagliariptideburstratio)}, hydro, normal),
};

// Six Raging Tide hits in order, one term each, for the skill panel's loop row; rows 3 to 8 show
// the same ratios singly.
constexpr EntryDef kRagingTide[] = {
    {{atk(&C::tartagliaeragingtide1hitratio)}}, {{atk(&C::tartagliaeragingtide2hitratio)}},
    {{atk(&C::tartagliaeragingtide3hitratio)}}, {{atk(&C::tartagliaeragingtide4hitratio)}},
    {{atk(&C::tartagliaeragingtide5hitratio)}}, {{atk(&C::tartagliaeragingtide6hitratio)}},
};

// The melee stance's string and charged attack stay hydro but are typed normal and charged; only
// the stance change and Riptide Slash are typed skill.
constexpr HitRow kSkill[] = {
    L(1, 1, perLoop("Raging Tide Normal Attack Damage"), kRagingTide, hydro, normal),
    B(2, 1, {"Raging Tide Stance Change Damage", R}, {atk(&C::tartagliaestancechangeratio)}, hydro, skill),
    B(3, 1, {"1-Hit Damage", R}, {atk(&C::tartagliaeragingtide1hitratio)}, hydro, normal),
    B(4, 1, {"2-Hit Damage", R}, {atk(&C::tartagliaeragingtide2hitratio)}, hydro, normal),
    B(5, 1, {"3-Hit Damage", R}, {atk(&C::tartagliaeragingtide3hitratio)}, hydro, normal),
    B(6, 1, {"4-Hit Damage", R}, {atk(&C::tartagliaeragingtide4hitratio)}, hydro, normal),
    B(7, 1, {"5-Hit Damage", R}, {atk(&C::tartagliaeragingtide5hitratio)}, hydro, normal),
    B(8, 1, {"6-Hit Damage", R}, {atk(&C::tartagliaeragingtide6hitratio)}, hydro, normal),
    B(9, 1, {"Charged Attack Damage", R}, {atk(&C::tartagliaeragingtidechargedatkratio)}, hydro, charged),
    B(10, 1, {"Riptide Slash Damage", R}, {atk(&C::tartagliaeriptideslashratio)}, hydro, skill),
};

// Each burst hit is followed by a Vaporize twin whose last two numbers repeat that hit's second
// and first numbers: 2,1,1 after 1,1; 4,2,3 after 3,2; 6,3,5 after 5,3.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Havoc:Obliteration Melee Damage", R}, {atk(&C::tartagliaqhavocmeleeratio)}, hydro, burst),
    vaporize(2, 1, 1),
    B(3, 2, {"Havoc:Obliteration Ranged Damage", R}, {atk(&C::tartagliaqhavocrangedratio)}, hydro, burst),
    vaporize(4, 2, 3),
    B(5, 3, {"Riptide Blast Damage", R}, {atk(&C::tartagliaqriptideblastratio)}, hydro, burst),
    vaporize(6, 3, 5),
};

}  // namespace

// Registered under "tartaglia" with all three panels.
extern const CharacterHits kTartagliaHits{"tartaglia", kNormal, kSkill, kBurst};

}  // namespace vc
