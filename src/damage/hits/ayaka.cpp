// Ayaka: normal hits in cryo while infused, else physical; skill and burst in cryo with Melt twins.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Only the infusion switch is checked. Skill and burst rows name cryo directly, so the switch
// leaves them alone.
constexpr ElementOf E = [](const C& s) { return s.ayakacryoinfusionOn ? cryo : physical; };

constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", Rx3}, {atk(&C::chargedatkratio)}, E, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, E, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, E, normal),
    B(4, 1, {"3-Hit Damage", Rx3}, {atk(&C::normalatk3hitratio)}, E, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, E, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, E, normal),
    B(7, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, E, plunge),
    B(8, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, E, plunge),
    B(9, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, E, plunge),
};

// Each melt entry comes right after the hit it pairs with. Its last argument is the number of that
// hit's row, here row 1.
constexpr HitRow kSkill[] = {
    B(1, 1, {"Hyouka", R}, {atk(&C::ayakaehyoukaratio)}, cryo, skill),
    melt(2, 1, 1),
};

// Cutting fills rows 1–2 of tile 1 and Bloom fills rows 3–4 of tile 2. melt(4, 2, 3) points back
// at row 3, so Bloom's twin stays with Bloom.
constexpr HitRow kBurst[] = {
    B(1, 1, {"Soumetsu(Cutting)", R}, {atk(&C::ayakaqsoumetsucuttingratio)}, cryo, burst),
    melt(2, 1, 1),
    B(3, 2, {"Soumetsu(Bloom)", R}, {atk(&C::ayakaqsoumetsubloomratio)}, cryo, burst),
    melt(4, 2, 3),
};

}  // namespace

extern const CharacterHits kAyakaHits{"ayaka", kNormal, kSkill, kBurst};

}  // namespace vc
