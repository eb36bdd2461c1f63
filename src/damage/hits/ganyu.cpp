// Ganyu: charged shots and Frostflake arrows in cryo with their Melt twins; the Qilin's HP line.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// The bloom entry carries the same bonus field as the separate bloom row 15, so the combined row
// agrees with rows 13 and 15.
constexpr EntryDef kFrostflakeAll[] = {
    {{atk(&C::ganyufrostflakeratio)}},
    {{atk(&C::ganyufrostflakebloomratio)}, {&C::amosfrostflakebloomDMGpercent}},
};

// The full charged shot and Frostflake rows are cryo, while the normal string and the plain aimed
// shot are physical. Rows 13–18 take tiles 2 to 4, and each is followed by its melt twin.
constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Aim Shoot Damage", R}, {atk(&C::ganyuchargedaimshootratio)}, cryo, charged),
    melt(2, 1, 1),
    B(3, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, physical, normal),
    B(4, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, physical, normal),
    B(5, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, physical, normal),
    B(6, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, physical, normal),
    B(7, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, physical, normal),
    B(8, 1, {"6-Hit Damage", R}, {atk(&C::normalatk6hitratio)}, physical, normal),
    B(9, 1, {"Aim Shoot Damage", R}, {atk(&C::aimshootratio)}, physical, normal),
    B(10, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, physical, plunge),
    B(11, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, physical, plunge),
    B(12, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, physical, plunge),
    B(13, 2, {"Frostflake Arrow", R}, {atk(&C::ganyufrostflakeratio)}, cryo, charged),
    melt(14, 2, 13),
    B(15, 3, {"Frostflake Bloom", R}, {atk(&C::ganyufrostflakebloomratio)}, cryo, charged,
      {&C::amosfrostflakebloomDMGpercent}),
    melt(16, 3, 15),
    L(17, 4, lit("Frostflake Arrow All", ":"), kFrostflakeAll, cryo, charged),
    melt(18, 4, 17),
};

// The Qilin's HP is shown with one decimal, and this row is placed in tile 0, apart from the
// damage hit in tile 1.
constexpr HitRow kSkill[] = {
    X(1, 0,
      computed("Trail of the Qilin HP",
               [](const C& s, Translate) { return ":(" + formatOneDecimal(s.ganyueqilinhp) + ")"; }),
      &C::ganyueqilinhp, kGrey900, 500.0),
    B(2, 1, {"Trail of the Qilin DMG", R}, {atk(&C::ganyueqilinratio)}, cryo, skill),
    melt(3, 1, 2),
};

// Each ice shard is counted once, and a melt twin follows it.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Celestial Shower/per Ice Shard", R}, {atk(&C::ganyuqcelestialshowerratio)}, cryo, burst),
    melt(2, 1, 1),
};

}  // namespace

// The registration follows the same shape as the other characters.
extern const CharacterHits kGanyuHits{"ganyu", kNormal, kSkill, kBurst};

}  // namespace vc
