// Tighnari: his charged shots in dendro take constellation 1's CRIT Rate; the rest of his tile not.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

constexpr HitOptions kCR1{.alonebonusCR = [](const C& s) { return s.tighnaric1On ? 15.0 : 0.0; }};

// Row 11's label prints the clusterbloom ratio followed by ×4, but its term holds that ratio once.
// Row 12 is a fixed 150% ATK hit that shows only while tighnaric6On is set.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Aim Shoot Damage", R}, {atk(&C::tighnarichargedaimshootratio)}, dendro, charged)
        .opts(kCR1),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(4, 1, {"3-Hit Damage", Rx2}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(6, 1, {"Aim Shoot Damage", R}, {atk(&C::aimshootratio)}, physical, normal),
    B(7, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(8, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(9, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(10, 0, {"Wreath Arrow DMG", R}, {atk(&C::tighnariwreatharrowratio)}, dendro, charged).opts(kCR1),
    B(11, 0,
      computed(
          "Clusterbloom Arrow DMG",
          [](const C& s, Translate) { return ":(" + formatShortest(s.tighnariclusterbloomratio) + "%) ×4"; }),
      {atk(&C::tighnariclusterbloomratio)}, dendro, charged)
        .opts(kCR1),
    B(12, 0, lit("Clusterbloom Arrow DMG", ":(150%)"), {atk(150.0)}, dendro, charged)
        .opts(kCR1)
        .when([](const C& s) { return s.tighnaric6On; }),
};

// The skill panel has a single ATK-scaled dendro row.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Vijnana-Phala Mine DMG", R}, {atk(&C::tighnarievijnanamineratio)}, dendro, skill),
};

// Each burst label prints its ratio followed by "% * 6)", while each term carries the ratio once.
// A ratio of 55.6 is labelled that way but computes a single 55.6% hit.
constexpr HitRow kBurst[] = {
    B(1, 0,
      computed(
          "Tanglevine Shaft DMG",
          [](const C& s, Translate) { return ":(" + formatShortest(s.tighnariqtanglevineratio) + "% * 6)"; }),
      {atk(&C::tighnariqtanglevineratio)}, dendro, burst),
    B(2, 0,
      computed("Secondary Tanglevine Shaft DMG",
               [](const C& s, Translate) {
                 return ":(" + formatShortest(s.tighnariqsecondarytanglevineratio) + "% * 6)";
               }),
      {atk(&C::tighnariqsecondarytanglevineratio)}, dendro, burst),
};

}  // namespace

// Registers the three panels under "tighnari". The arrays sit in an unnamed namespace, so other
// files reach them only through this object.
extern const CharacterHits kTighnariHits{"tighnari", kNormal, kSkill, kBurst};

}  // namespace vc
