/*
 * Defines the constant data behind the lookup tables: nine shared sets of artifact main-stat
 * values copied into one table per slot, party-buff arrays keyed by talent level and party size,
 * the reaction base by character level, and five empty element-DMG holders. Each LookupTable holds
 * only two spans, over a key grid from the header and a value array from this file, and both have
 * static storage, so the spans never dangle. find takes the key's position in the grid and reads
 * the value at the same index. Compile-time checks tie each value array's length to its key grid.
 */
#include "engine/tables_lookup.h"

namespace vc {

namespace {

// Common definitions: several slots share one set of main-stat values, each slot keeps its own table.
//                                                   rarity 4: levels 1, 4, 8, 12, 16, 20 (20 repeats 16)
//                                                   rarity 5: levels 1, 4, 8, 12, 16, 20
constexpr ArtifactMainStatTable kFlatHp = {{828, 1377, 2108, 2839, 3571, 3571},
                                           {920, 1530, 2342, 3155, 3967, 4780}};
// Example: a2atkbyLVL.at(5, 20) reads rarity5[5], 311; at(4, 20) reads 232, the level 16 value
// again; a rarity other than 4 or 5 gives an empty optional from find and 0 from at.
constexpr ArtifactMainStatTable kFlatAtk = {{54, 90, 137, 185, 232, 232}, {60, 100, 152, 205, 258, 311}};
// Shared by seven slot tables: HP% and ATK% of slots 3 to 5 and the element DMG of slot 4.
constexpr ArtifactMainStatTable kHpAtkElementPercent = {{8.1, 13.4, 20.6, 27.7, 34.8, 34.8},
                                                        {9, 14.9, 22.8, 30.8, 38.7, 46.6}};
// Shared by the DEF% tables of slots 3 to 5 and the physical DMG table of slot 4.
constexpr ArtifactMainStatTable kDefPhysicalPercent = {{10.1, 16.8, 25.7, 34.6, 43.5, 43.5},
                                                       {11.2, 18.6, 28.6, 38.5, 48.4, 58.3}};
constexpr ArtifactMainStatTable kElementalMastery = {{32, 54, 82, 111, 139, 139},
                                                     {36, 60, 91, 123, 155, 187}};
constexpr ArtifactMainStatTable kEnergyRecharge = {{9, 14.9, 22.8, 30.8, 38.7, 38.7},
                                                   {10, 16.6, 25.4, 34.2, 43, 51.8}};
constexpr ArtifactMainStatTable kCritRate = {{5.4, 9, 13.7, 18.5, 23.2, 23.2},
                                             {6, 9.9, 15.2, 20.5, 25.8, 31.1}};
constexpr ArtifactMainStatTable kCritDmg = {{10.8, 17.9, 27.4, 36.9, 46.4, 46.4},
                                            {12, 19.9, 30.5, 41, 51.6, 62.2}};
constexpr ArtifactMainStatTable kHealingBonus = {{6.2, 10.3, 15.8, 21.3, 26.8, 26.8},
                                                 {6.9, 11.5, 17.6, 23.7, 29.8, 35.9}};

//                                   talent levels 1 to 15
constexpr double kBennetQ[] = {56,   60.2,  64.4,  70,  74.2, 78.4, 84, 89.6,
                               95.2, 100.8, 106.4, 112, 119,  126,  133};
constexpr double kKujoE[] = {42.96, 46.18, 49.4,  53.7,  56.92, 60.14, 64.44, 68.74,
                             73.03, 77.33, 81.62, 85.92, 91.29, 96.66, 102.03};
// Whole numbers, read with atInt, which truncates the double toward zero.
constexpr double kGorouE[] = {206, 222, 237, 258, 273, 289, 309, 330, 350, 371, 392, 412, 438, 464, 490};
// From talent level 10 on, the values stop rising, so levels 10 to 15 all give 0.3; the Mona and
// Shenhe burst arrays below level off the same way.
constexpr double kRaidenE[] = {0.22, 0.23, 0.24, 0.25, 0.26, 0.27, 0.28, 0.29,
                               0.3,  0.3,  0.3,  0.3,  0.3,  0.3,  0.3};
constexpr double kMonaQ[] = {42, 44, 46, 48, 50, 52, 54, 56, 58, 60, 60, 60, 60, 60, 60};
constexpr double kFaruzanQ[] = {18,   19.4, 20.7, 22.5, 23.8, 25.2, 27,  28.8,
                                30.6, 32.4, 34.2, 36,   38.3, 40.5, 42.8};
constexpr double kShenheQ[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 15, 15, 15, 15, 15};
constexpr double kShenheE[] = {45.66, 49.08, 52.5,  57.07, 60.49, 63.92,  68.48, 73.05,
                               77.62, 82.18, 86.75, 91.31, 97.02, 102.73, 108.43};
constexpr double kYunjinQ[] = {32.16, 34.57, 36.98, 40.2,  42.61, 45.02, 48.24, 51.46,
                               54.67, 57.89, 61.1,  64.32, 68.34, 72.36, 76.38};
//                                    element types 1 to 4
constexpr double kYunjinPartyNum[] = {2.5, 5, 7.5, 11.5};

//                                    character levels 1 to 90, ten per line
constexpr double kReactionBase[] = {
    8,   9,   9,   10,  11,  12,  12,  13,  16,  17,   //
    18,  20,  22,  23,  27,  29,  31,  34,  37,  40,   //
    42,  46,  48,  51,  53,  56,  59,  61,  64,  68,   //
    71,  75,  78,  81,  85,  88,  92,  96,  100, 104,  //
    108, 112, 117, 122, 128, 134, 141, 148, 155, 162,  //
    168, 175, 182, 189, 199, 208, 217, 226, 236, 246,  //
    257, 270, 283, 296, 312, 326, 340, 354, 368, 383,  //
    397, 412, 426, 439, 457, 473, 490, 506, 522, 538,  //
    555, 571, 588, 605, 627, 644, 663, 682, 703, 723,
};

// A value array one short would not fail at run time: find would locate level 15 in the keys, see
// index 14 beyond the values and give no value, so at would quietly return its fallback. These
// checks turn that into a build error.
static_assert(std::size(kBennetQ) == kTalentLevels.size() && std::size(kKujoE) == kTalentLevels.size() &&
              std::size(kGorouE) == kTalentLevels.size() && std::size(kRaidenE) == kTalentLevels.size() &&
              std::size(kMonaQ) == kTalentLevels.size() && std::size(kFaruzanQ) == kTalentLevels.size() &&
              std::size(kShenheQ) == kTalentLevels.size() && std::size(kShenheE) == kTalentLevels.size() &&
              std::size(kYunjinQ) == kTalentLevels.size());
// Example: yunjinpartynumtoratio.at(3) is index 2, 7.5; at(5) has no key and gives the fallback 0.
static_assert(std::size(kYunjinPartyNum) == kPartySizes.size());
// kAllCharacterLevels is dense from 1, so keyIndex answers level 90 as 90 - 1 = 89, the last value
// 723, without a loop; levels 0 and 91 give -1.
static_assert(std::size(kReactionBase) == kAllCharacterLevels.size());

}  // namespace

// Each slot table is initialised as its own copy of a shared value set, so a3HPpercentbyLVL and
// a4HPpercentbyLVL are distinct objects with equal values.
const ArtifactMainStatTable a1hpbyLVL = kFlatHp;
const ArtifactMainStatTable a2atkbyLVL = kFlatAtk;
const ArtifactMainStatTable a3HPpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a4HPpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a5HPpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a3atkpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a4atkpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a5atkpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a4ElementDMGpercentbyLVL = kHpAtkElementPercent;
const ArtifactMainStatTable a3defpercentbyLVL = kDefPhysicalPercent;
const ArtifactMainStatTable a4defpercentbyLVL = kDefPhysicalPercent;
const ArtifactMainStatTable a5defpercentbyLVL = kDefPhysicalPercent;
const ArtifactMainStatTable a4PhysicalDMGpercentbyLVL = kDefPhysicalPercent;
const ArtifactMainStatTable a3EMbyLVL = kElementalMastery;
const ArtifactMainStatTable a4EMbyLVL = kElementalMastery;
const ArtifactMainStatTable a5EMbyLVL = kElementalMastery;
const ArtifactMainStatTable a3ERpercentbyLVL = kEnergyRecharge;
// Crit rate, crit DMG and healing bonus exist only for slot 5: a5CRbyLVL.at(5, 20) is 31.1.
const ArtifactMainStatTable a5CRbyLVL = kCritRate;
const ArtifactMainStatTable a5CDbyLVL = kCritDmg;
const ArtifactMainStatTable a5HBbyLVL = kHealingBonus;

// kTalentLevels holds 1 to 15, so bennetqlvtoratio.at(11) takes index 10 by the dense-grid
// shortcut and gives 106.4, while at(0) or at(16) gives the fallback.
const LookupTable bennetqlvtoratio{kTalentLevels, kBennetQ};
const LookupTable kujoelvtoratio{kTalentLevels, kKujoE};
const LookupTable gorouelvtodef{kTalentLevels, kGorouE};
const LookupTable raidenelvtoratio{kTalentLevels, kRaidenE};
const LookupTable monaqlvtoratio{kTalentLevels, kMonaQ};
const LookupTable faruzanqlvtoratio{kTalentLevels, kFaruzanQ};
const LookupTable shenheqlvtoratio{kTalentLevels, kShenheQ};
const LookupTable shenheelvtoratio{kTalentLevels, kShenheE};
const LookupTable yunjinqlvtoratio{kTalentLevels, kYunjinQ};
const LookupTable yunjinpartynumtoratio{kPartySizes, kYunjinPartyNum};

// Keyed by every character level from 1 to 90, not by the ten-step grid, so at(47) is index 46,
// giving 141.
const LookupTable electroReactionBaseBYlv{kAllCharacterLevels, kReactionBase};

// Value-initialised, so both spans are empty: find never gives a value, at gives its fallback (0
// by default) and empty() is true.
const LookupTable cleveltoPhysicalDMGpercent{};
const LookupTable cleveltoPyroDMGpercent{};
const LookupTable cleveltoCryoDMGpercent{};
const LookupTable cleveltoElectroDMGpercent{};
const LookupTable cleveltoAnemoDMGpercent{};

}  // namespace vc
