// Keqing: her strings turn electro while infused; the whole burst is ten hits.
#include "damage/hits/hits.h"

namespace vc {
namespace {

using C = CalcState;
using enum Element;
using enum AttackType;
using enum Suffix;

// Electro while keqingelectroinfusionOn is set, physical otherwise; every normal-panel row reads
// it, the charged attack and plunges included.
constexpr ElementOf EK = [](const C& s) { return s.keqingelectroinfusionOn ? electro : physical; };

constexpr HitRow kNormal[] = {
    B(1, 1, {"Charged Attack Damage", R2}, {atk(&C::chargedatkratio)}, EK, charged),
    B(2, 1, {"1-Hit Damage", R}, {atk(&C::normalatk1hitratio)}, EK, normal),
    B(3, 1, {"2-Hit Damage", R}, {atk(&C::normalatk2hitratio)}, EK, normal),
    B(4, 1, {"3-Hit Damage", R}, {atk(&C::normalatk3hitratio)}, EK, normal),
    B(5, 1, {"4-Hit Damage", R}, {atk(&C::normalatk4hitratio)}, EK, normal),
    B(6, 1, {"5-Hit Damage", R}, {atk(&C::normalatk5hitratio)}, EK, normal),
    B(7, 1, {"Plunge Damage", R}, {atk(&C::plungeratio)}, EK, plunge),
    B(8, 1, {"Low Plunge Damage", R}, {atk(&C::lowplungeratio)}, EK, plunge),
    B(9, 1, {"High Plunge Damage", R}, {atk(&C::highplungeratio)}, EK, plunge),
};

// Skill rows are always electro, whatever EK gives.
constexpr HitRow kSkill[] = {
    B(1, 0, {"Lightning Stiletto DMG", R}, {atk(&C::keqingestilettoratio)}, electro, skill),
    B(2, 0, {"Stellar Restoration Slashing DMG", R}, {atk(&C::keqingeslashingratio)}, electro, skill),
    B(3, 0, {"Thunderclap Slash DMG", R}, {atk(&C::keqingethunderclapratio)}, electro, skill),
    B(4, 0, lit("AoE Electro DMG", ":(50%)"), {atk(50.0)}, electro, skill).when([](const C& s) {
      // The 50% AoE row shows only with keqingc1On set; its label is fixed text, not built from
      // state.
      return s.keqingc1On;
    }),
};

// Ten hits; the reaction addition applies on every third (the 1st, 4th, 7th and 10th).
constexpr Term kSlash = atk(&C::keqingqconsecutiveslashratio);
// The first and last entries use their own ratios and the eight between share kSlash; the third
// field is false exactly at entries 1, 4, 7 and 10, so reordering entries moves where the addition
// lands.
constexpr EntryDef kWhole[] = {
    {{atk(&C::keqingqfirstattackratio)}, {}, false},
    {{kSlash}, {}, true},
    {{kSlash}, {}, true},
    {{kSlash}, {}, false},
    {{kSlash}, {}, true},
    {{kSlash}, {}, true},
    {{kSlash}, {}, false},
    {{kSlash}, {}, true},
    {{kSlash}, {}, true},
    {{atk(&C::keqingqlastattackratio)}, {}, false},
};

// The whole-burst row draws on kWhole; rows 2 to 4 show the first, consecutive and last hits
// singly with the same ratios.
constexpr HitRow kBurst[] = {
    L(1, 1, lit("Starward Sword whole DMG", ":"), kWhole, electro, burst).open(),
    B(2, 1, {"Starward Sword First Attack DMG", R}, {atk(&C::keqingqfirstattackratio)}, electro, burst),
    B(3, 1, {"Starward Sword Consecutive Slash DMG", R}, {atk(&C::keqingqconsecutiveslashratio)}, electro,
      burst),
    B(4, 1, {"Starward Sword Last Attack DMG", R}, {atk(&C::keqingqlastattackratio)}, electro, burst),
};

}  // namespace

extern const CharacterHits kKeqingHits{"keqing", kNormal, kSkill, kBurst};

}  // namespace vc
