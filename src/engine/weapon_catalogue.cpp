/*
 * Describes the weapon catalogue and applies a weapon choice to the calculation state. Constant
 * curve tables give base ATK and secondary-stat values at 19 weapon levels. kCatalogue ties each
 * weapon key to one base-ATK curve and to one secondary holder with its curve, and
 * kWeaponCurveValues and weaponCurveTable expose the curves by their WeaponCurve value.
 * weaponstatcontrol first resets every curve holder and the weapon stat amounts, then installs the
 * chosen entry's curves. It then runs the passive-switch, stack and count-switch tables in that
 * order, so a count switch can override a flag the switch table left unchanged.
 */
#include "engine/weapon_catalogue.h"

#include <array>
#include <cstddef>
#include <string>

#include "engine/calcstate.h"
#include "engine/pass_keys.h"

namespace vc {

namespace {

using C = WeaponCurve;

// Values at weapon levels 1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90.
using Curve = std::array<double, 19>;

// The curve of zeroes: weaponstatcontrol gives base ATK this curve rather than Empty, so a key the
// catalogue lacks still reads 0 at every level.
constexpr Curve kZero{};

// One row per curve, as the curve tables read.
// clang-format off
// Base ATK; indexed from B1.
constexpr Curve kBaseAtk[] = {
    /* B1  */ {38, 48, 61, 73, 86, 105, 129, 140, 151, 182, 193, 223, 234, 264, 274, 304, 314, 344, 354},
    /* B2  */ {38, 48, 61, 73, 86, 117, 129, 140, 151, 182, 193, 223, 234, 264, 274, 304, 314, 344, 354},
    /* B3  */ {39, 50, 65, 79, 94, 127, 141, 155, 169, 202, 216, 249, 263, 296, 309, 342, 355, 388, 401},
    /* B4  */ {41, 54, 69, 84, 99, 140, 155, 169, 184, 224, 238, 278, 293, 333, 347, 387, 401, 440, 454},
    /* B5  */ {42, 56, 74, 91, 109, 152, 170, 187, 205, 248, 266, 306, 327, 370, 388, 431, 449, 492, 510},
    /* B6  */ {42, 56, 74, 91, 109, 152, 170, 187, 205, 248, 266, 309, 327, 370, 388, 431, 449, 492, 510},
    /* B7  */ {44, 58, 76, 93, 110, 158, 176, 193, 210, 258, 275, 324, 341, 390, 408, 457, 475, 524, 542},
    /* B8  */ {44, 59, 79, 99, 119, 165, 185, 205, 226, 273, 293, 340, 361, 408, 429, 476, 497, 544, 565},
    /* B9  */ {46, 62, 82, 102, 122, 173, 194, 214, 235, 287, 308, 361, 382, 435, 457, 510, 532, 586, 608},
    /* B10 */ {48, 65, 87, 110, 133, 188, 212, 236, 261, 316, 341, 398, 423, 480, 506, 563, 590, 648, 674},
    /* B11 */ {49, 68, 93, 119, 145, 203, 230, 258, 286, 346, 374, 435, 464, 525, 555, 617, 648, 709, 741},
};

// Secondary stats; indexed from S1. S1..S23 in percent, S24..S28 Elemental Mastery (integers).
constexpr Curve kSecondary[] = {
    /* S1  */ {4.5, 5.2, 6.1, 7.0, 8.0, 8.9, 9.8, 10.7, 11.6, 12.5, 13.4, 14.3, 15.2, 16.1, 17.0, 17.9, 18.9, 19.8, 20.7},
    /* S2  */ {4.8, 5.6, 6.5, 7.5, 8.5, 9.5, 10.4, 11.4, 12.4, 13.3, 14.3, 15.3, 16.2, 17.2, 18.2, 19.1, 20.1, 21.1, 22.1},
    /* S3  */ {5.1, 5.9, 7.0, 8.0, 9.0, 10.0, 11.1, 12.1, 13.1, 14.2, 15.2, 16.2, 17.3, 18.3, 19.3, 20.3, 21.4, 22.4, 23.4},
    /* S4  */ {6.0, 7.0, 8.2, 9.4, 10.6, 11.8, 13.0, 14.2, 15.5, 16.7, 17.9, 19.1, 20.3, 21.5, 22.7, 23.9, 25.1, 26.4, 27.6},
    /* S5  */ {6.7, 7.7, 9.1, 10.4, 11.8, 13.1, 14.5, 15.8, 17.2, 18.5, 19.9, 21.2, 22.6, 23.9, 25.2, 26.6, 27.9, 29.3, 30.6},
    /* S6  */ {6.8, 7.9, 9.3, 10.6, 12.0, 13.4, 14.8, 16.1, 17.5, 18.9, 20.3, 21.6, 23.0, 24.4, 25.3, 27.1, 28.5, 29.9, 31.2},
    /* S7  */ {7.2, 8.4, 9.8, 11.3, 12.7, 14.2, 15.6, 17.1, 18.5, 20.0, 21.4, 22.9, 24.4, 25.8, 27.3, 28.7, 30.2, 31.6, 33.1},
    /* S8  */ {7.5, 8.7, 10.2, 11.7, 13.3, 14.8, 16.3, 17.8, 19.3, 20.8, 22.4, 23.9, 25.4, 26.9, 28.4, 29.9, 31.5, 33.0, 34.5},
    /* S9  */ {7.7, 8.9, 10.4, 12.0, 13.5, 15.1, 16.6, 18.2, 19.7, 21.3, 22.8, 24.4, 25.9, 27.5, 29.0, 30.5, 32.1, 33.6, 35.2},
    /* S10 */ {8.0, 9.3, 10.9, 12.5, 14.1, 15.8, 17.4, 19.0, 20.6, 22.2, 23.8, 25.4, 27.1, 28.7, 30.3, 31.9, 33.5, 35.1, 36.8},
    /* S11 */ {9.0, 9.3, 10.9, 12.5, 14.1, 15.8, 17.4, 19.0, 20.6, 22.2, 23.8, 25.4, 27.1, 28.7, 30.3, 31.9, 33.5, 35.1, 36.8},
    /* S12 */ {9.0, 10.5, 12.3, 14.1, 15.9, 17.7, 19.5, 21.4, 23.2, 25.0, 26.8, 28.6, 30.4, 32.3, 34.1, 35.7, 37.7, 39.5, 41.3},
    /* S13 */ {9.0, 10.5, 12.3, 14.1, 15.9, 17.7, 19.5, 21.4, 23.2, 25.0, 26.8, 28.6, 30.4, 32.3, 34.1, 35.9, 37.7, 39.5, 41.3},
    /* S14 */ {9.6, 11.2, 13.1, 15.0, 17.0, 18.9, 20.8, 22.8, 24.7, 26.7, 28.6, 30.5, 32.5, 34.4, 36.3, 38.3, 40.2, 42.2, 44.1},
    /* S15 */ {10.0, 11.6, 13.6, 15.7, 17.7, 19.7, 21.7, 23.7, 25.8, 27.8, 29.8, 31.8, 33.8, 35.9, 37.9, 39.9, 41.9, 43.9, 45.9},
    /* S16 */ {10.2, 11.9, 13.9, 16.0, 18.0, 20.1, 22.2, 24.2, 26.3, 28.4, 30.4, 32.5, 34.6, 36.6, 38.7, 40.7, 42.8, 44.9, 46.9},
    /* S17 */ {10.8, 12.5, 14.7, 16.9, 19.1, 21.3, 23.4, 25.6, 27.8, 30.0, 32.2, 34.4, 36.5, 38.7, 40.9, 43.1, 45.3, 47.4, 49.6},
    /* S18 */ {11.3, 13.1, 15.3, 17.6, 19.9, 22.2, 24.4, 26.7, 29.0, 31.3, 33.5, 35.8, 38.1, 40.4, 42.6, 44.9, 47.2, 49.5, 51.7},
    /* S19 */ {12.0, 13.9, 16.4, 18.8, 21.2, 23.6, 26.1, 28.5, 30.9, 33.3, 35.7, 38.2, 40.6, 43.0, 45.4, 47.9, 50.3, 52.7, 55.1},
    /* S20 */ {13.3, 15.5, 18.2, 20.9, 23.6, 26.3, 28.9, 31.6, 34.3, 37.0, 39.7, 42.4, 45.1, 47.8, 50.5, 53.2, 55.9, 58.6, 61.3},
    /* S21 */ {14.4, 16.7, 19.6, 22.5, 25.4, 28.4, 31.3, 34.2, 37.1, 40.0, 42.9, 45.8, 48.7, 51.6, 54.5, 57.4, 60.3, 63.2, 66.2},
    /* S22 */ {15.0, 17.4, 20.5, 23.5, 26.5, 29.6, 32.6, 35.6, 38.7, 41.7, 44.7, 47.8, 50.8, 53.8, 56.8, 59.9, 62.9, 65.9, 69.0},
    /* S23 */ {19.2, 22.3, 26.2, 30.0, 33.9, 37.8, 41.7, 45.6, 49.4, 53.3, 57.2, 61.1, 65.0, 68.8, 72.7, 76.6, 80.4, 84.3, 88.2},
    /* S24 */ {36, 42, 49, 56, 64, 71, 78, 85, 93, 100, 107, 115, 122, 129, 136, 144, 151, 158, 165},
    /* S25 */ {41, 47, 56, 64, 72, 80, 89, 97, 105, 113, 122, 130, 138, 146, 154, 163, 171, 179, 187},
    /* S26 */ {43, 50, 59, 68, 76, 85, 94, 103, 111, 120, 129, 137, 146, 155, 164, 172, 181, 190, 198},
    /* S27 */ {48, 56, 65, 75, 85, 95, 104, 114, 124, 133, 143, 153, 162, 172, 182, 191, 201, 211, 221},
    /* S28 */ {58, 67, 79, 90, 102, 113, 125, 137, 148, 160, 172, 183, 195, 206, 218, 230, 241, 253, 265},
};
// clang-format on

static_assert(std::size(kBaseAtk) == static_cast<std::size_t>(C::B11) - static_cast<std::size_t>(C::B1) + 1);
// Together with the base-ATK check above, a curve added to or removed from the enumeration without
// a matching row fails to compile, which keeps the offset arithmetic in kWeaponCurveValues and
// weaponCurveTable in bounds.
static_assert(std::size(kSecondary) ==
              static_cast<std::size_t>(C::S28) - static_cast<std::size_t>(C::S1) + 1);

// The holders a secondary stat can fill.
constexpr WeaponCurveSlot kATKpercent = &WeaponValues::weapontoatkpercent;
// Only these eight holders appear as a secondary stat in kCatalogue; the elemental DMG holders are
// still cleared on every call through kReplacedHolders.
constexpr WeaponCurveSlot kHPpercent = &WeaponValues::weapontoHPpercent;
constexpr WeaponCurveSlot kDEFpercent = &WeaponValues::weapontodefpercent;
constexpr WeaponCurveSlot kERpercent = &WeaponValues::weapontoERpercent;
constexpr WeaponCurveSlot kEM = &WeaponValues::weapontoEM;
constexpr WeaponCurveSlot kCRpercent = &WeaponValues::weapontoCRpercent;
constexpr WeaponCurveSlot kCDpercent = &WeaponValues::weapontoCDpercent;
constexpr WeaponCurveSlot kPhysicalDMGpercent = &WeaponValues::weapontoPhysicalDMGpercent;

// key, type, base ATK, secondary stat, curve
constexpr WeaponCatalogueEntry kCatalogue[] = {
    {"amos", "bow", C::B9, kATKpercent, C::S17},
    {"skywardharp", "bow", C::B10, kCRpercent, C::S2},
    {"prototypecrescent", "bow", C::B5, kATKpercent, C::S12},
    {"ironsting", "sword", C::B5, kEM, C::S24},
    {"thestringless", "bow", C::B5, kEM, C::S24},
    {"wanderingevenstar", "catalyst", C::B5, kEM, C::S24},
    {"theviridescenthunt", "bow", C::B5, kCRpercent, C::S4},
    {"thunderingpulse", "bow", C::B9, kCDpercent, C::S21},
    {"freedomsworn", "sword", C::B9, kEM, C::S26},
    {"atfd", "catalyst", C::B7, kEM, C::S28},
    {"kagura", "catalyst", C::B9, kCDpercent, C::S21},
    {"rust", "bow", C::B6, kATKpercent, C::S13},
    {"lionroar", "sword", C::B6, kATKpercent, C::S13},
    {"mistsplitterreforged", "sword", C::B10, kCDpercent, C::S14},
    {"tulaytullah", "catalyst", C::B10, kCDpercent, C::S14},
    {"jadecutter", "sword", C::B7, kCRpercent, C::S14},
    {"foliar", "sword", C::B7, kCDpercent, C::S23},
    {"hunter", "bow", C::B7, kCRpercent, C::S14},
    {"khaj", "sword", C::B7, kHPpercent, C::S21},
    {"scarletsand", "polearm", C::B7, kCRpercent, C::S14},
    {"skywardblade", "sword", C::B9, kERpercent, C::S19},
    {"amenomakageuchi", "sword", C::B4, kATKpercent, C::S19},
    {"blackclifflongsword", "sword", C::B8, kCDpercent, C::S10},
    {"theblacksword", "sword", C::B6, kCRpercent, C::S4},
    {"amber", "catalyst", C::B6, kHPpercent, C::S13},
    {"moonglow", "catalyst", C::B9, kHPpercent, C::S17},
    {"jadefall", "catalyst", C::B9, kHPpercent, C::S17},
    {"ttds", "catalyst", C::B3, kHPpercent, C::S9},
    {"engulfinglightning", "polearm", C::B9, kERpercent, C::S19},
    {"elegyfortheend", "bow", C::B9, kERpercent, C::S19},
    {"catch", "polearm", C::B6, kERpercent, C::S15},
    {"skywardspine", "polearm", C::B10, kERpercent, C::S10},
    {"favoniuslance", "polearm", C::B8, kERpercent, C::S5},
    {"sacrificialbow", "bow", C::B8, kERpercent, C::S5},
    {"homa", "polearm", C::B9, kCDpercent, C::S21},
    {"primordialjadewingedspear", "polearm", C::B10, kCRpercent, C::S2},
    {"deathmatch", "polearm", C::B4, kCRpercent, C::S11},
    {"dragonsbane", "polearm", C::B4, kEM, C::S27},
    {"magicguide", "catalyst", C::B1, kEM, C::S25},
    {"dragonspine", "polearm", C::B4, kPhysicalDMGpercent, C::S22},
    {"crescentpike", "polearm", C::B8, kPhysicalDMGpercent, C::S8},
    {"brokenpines", "claymore", C::B11, kPhysicalDMGpercent, C::S1},
    {"redhorn", "claymore", C::B7, kCDpercent, C::S23},
    {"aqua", "bow", C::B7, kCDpercent, C::S23},
    {"wolf", "claymore", C::B9, kATKpercent, C::S17},
    {"sealord", "claymore", C::B4, kATKpercent, C::S19},
    {"sacrificialfragments", "catalyst", C::B4, kEM, C::S27},
    {"hamayumi", "bow", C::B4, kATKpercent, C::S19},
    {"serpent", "claymore", C::B6, kCRpercent, C::S4},
    {"whiteblind", "claymore", C::B6, kDEFpercent, C::S18},
    {"widsith", "catalyst", C::B6, kCDpercent, C::S19},
    {"polarstar", "bow", C::B9, kCRpercent, C::S7},
    {"reedsea", "claymore", C::B9, kCRpercent, C::S7},
    {"slingshot", "bow", C::B2, kCRpercent, C::S6},
    {"haran", "sword", C::B9, kCRpercent, C::S7},
    {"lostprayer", "catalyst", C::B9, kCRpercent, C::S7},
    {"blacktassel", "polearm", C::B1, kHPpercent, C::S16},
    {"harbinger", "sword", C::B3, kCDpercent, C::S16},
    {"whitetassel", "polearm", C::B3, kCRpercent, C::S3},
    {"snowtomb", "claymore", C::B8, kPhysicalDMGpercent, C::S8},
    {"vortex", "polearm", C::B9, kATKpercent, C::S17},
    {"unforged", "claymore", C::B9, kATKpercent, C::S17},
    {"memoryofdust", "catalyst", C::B9, kATKpercent, C::S17},
    {"skywardpride", "claymore", C::B10, kERpercent, C::S10},
    {"skywardatlas", "catalyst", C::B10, kATKpercent, C::S7},
    {"sacrificial", "sword", C::B4, kERpercent, C::S20},
    {"favoniuswarbow", "bow", C::B4, kERpercent, C::S20},
    {"favoniussword", "sword", C::B4, kERpercent, C::S20},
};
// Adding or removing a weapon means changing this count and kWeaponKeys together; the next check
// then holds each row to the position of its key in kWeaponKeys, so the rows can't be reordered on
// their own.
static_assert(std::size(kCatalogue) == 68);

// The stat pass knows the weapons by their position in this table.
static_assert(rowsFollowKeys(kCatalogue, kWeaponKeys));

// What choosing a passive switch's own weapon does to it; choosing any other key switches it off.
enum class OnChoosing { On, Off, Unchanged };

// Ties one bool of WeaponValues to a weapon key. A weapon may own several rows, one per flag, and
// the member pointer lets a single loop in weaponstatcontrol write any of them.
struct PassiveSwitch {
  std::string_view weapon;
  bool WeaponValues::*flag;
  OnChoosing onChoosing;
};

// Choosing "deathmatch" turns passive1 on and passive2 off, and turns off every flag of every
// other row. Choosing "wolf" keeps wolfpassive2On as it stood, so choosing wolf again after
// another weapon leaves it off, because the other choice cleared it.
constexpr PassiveSwitch kPassiveSwitches[] = {
    {"amos", &WeaponValues::amospassive1On, OnChoosing::On},
    {"amos", &WeaponValues::amospassive2On, OnChoosing::On},
    {"skywardharp", &WeaponValues::skywardharppassive1On, OnChoosing::On},
    {"prototypecrescent", &WeaponValues::prototypecrescentpassiveOn, OnChoosing::On},
    {"rust", &WeaponValues::rustpassiveOn, OnChoosing::On},
    {"jadecutter", &WeaponValues::jadecutterpassiveOn, OnChoosing::On},
    {"thunderingpulse", &WeaponValues::thunderingpulsepassive1On, OnChoosing::On},
    {"thunderingpulse", &WeaponValues::thunderingpulsepassive2On, OnChoosing::On},
    {"foliar", &WeaponValues::foliarpassive2On, OnChoosing::On},
    {"magicguide", &WeaponValues::magicguidepassiveOn, OnChoosing::On},
    {"mistsplitterreforged", &WeaponValues::mistsplitterreforgedpassive1On, OnChoosing::On},
    {"mistsplitterreforged", &WeaponValues::mistsplitterreforgedpassive2On, OnChoosing::On},
    {"skywardblade", &WeaponValues::skywardbladepassive1On, OnChoosing::On},
    {"skywardblade", &WeaponValues::skywardbladepassive2On, OnChoosing::On},
    {"amenomakageuchi", &WeaponValues::amenomakageuchipassiveOn, OnChoosing::On},
    {"blackclifflongsword", &WeaponValues::blackclifflongswordpassiveOn, OnChoosing::On},
    {"theblacksword", &WeaponValues::theblackswordpassiveOn, OnChoosing::On},
    {"engulfinglightning", &WeaponValues::engulfinglightningpassive1On, OnChoosing::On},
    {"engulfinglightning", &WeaponValues::engulfinglightningpassive2On, OnChoosing::On},
    {"hunter", &WeaponValues::hunterpassive2On, OnChoosing::On},
    {"khaj", &WeaponValues::khajmaxstackOn, OnChoosing::On},
    {"wolf", &WeaponValues::wolfpassive2On, OnChoosing::Unchanged},  // the main page's chip turns it on
    {"skywardspine", &WeaponValues::skywardspinepassive1On, OnChoosing::On},
    {"skywardspine", &WeaponValues::skywardspinepassive2On, OnChoosing::On},
    {"primordialjadewingedspear", &WeaponValues::primordialjadewingedspearpassive1On, OnChoosing::On},
    // Follows its stack count (kCountSwitches).
    {"primordialjadewingedspear", &WeaponValues::primordialjadewingedspearpassive2On, OnChoosing::Unchanged},
    {"deathmatch", &WeaponValues::deathmatchpassive1On, OnChoosing::On},
    {"deathmatch", &WeaponValues::deathmatchpassive2On, OnChoosing::Off},
    {"dragonsbane", &WeaponValues::dragonsbanepassiveOn, OnChoosing::On},
    {"brokenpines", &WeaponValues::brokenpinespassive2On, OnChoosing::On},
    {"reedsea", &WeaponValues::reedseapassive1On, OnChoosing::On},
    {"reedsea", &WeaponValues::reedseapassive2On, OnChoosing::On},
    {"reedsea", &WeaponValues::reedseapassive3On, OnChoosing::On},
};

// Stacks that choosing their weapon sets; choosing another weapon leaves them as they are.
struct PassiveStack {
  std::string_view weapon;
  int WeaponValues::*stack;
  // The value written into the stack when its weapon is chosen.
  int onChoosing;
};

// Choosing "khaj" sets khajstack to 3. Choosing another weapon keeps the count, while
// kPassiveSwitches switches khajmaxstackOn off.
constexpr PassiveStack kPassiveStacks[] = {
    {"khaj", &WeaponValues::khajstack, 3},
};

// Switches that stand for a full stack count: choosing their weapon sets them from the kept count,
// so the switch agrees with the stack chips that show the count.
struct CountSwitch {
  std::string_view weapon;
  bool WeaponValues::*flag;
  // A counter of CalcState, not of WeaponValues, so it is read through the full state rather than
  // through the WeaponValues reference.
  int CalcState::*count;
  // The count at which the flag turns on; any other count, lower or higher, turns it off.
  int full;
};

// Choosing "primordialjadewingedspear" with a kept stack of 7 turns passive2 on; with a stack of 6
// it turns off. Its kPassiveSwitches row is Unchanged, so on this choice only this row decides the
// flag, and choosing any other weapon still turns it off there.
constexpr CountSwitch kCountSwitches[] = {
    {"primordialjadewingedspear", &WeaponValues::primordialjadewingedspearpassive2On,
     &CalcState::primordialjadewingedspearstack, 7},
};

// The holders every call replaces: all but weapontoDendroDMGpercent.
constexpr WeaponCurveSlot kReplacedHolders[] = {
    &WeaponValues::weapontoatkpercent,      &WeaponValues::weapontodefpercent,
    &WeaponValues::weapontoERpercent,       &WeaponValues::weapontoPhysicalDMGpercent,
    &WeaponValues::weapontoPyroDMGpercent,  &WeaponValues::weapontoHydroDMGpercent,
    &WeaponValues::weapontoCryoDMGpercent,  &WeaponValues::weapontoElectroDMGpercent,
    &WeaponValues::weapontoAnemoDMGpercent, &WeaponValues::weapontoGeoDMGpercent,
    &WeaponValues::weapontoHPpercent,       &WeaponValues::weapontoEM,
    &WeaponValues::weapontoCRpercent,       &WeaponValues::weapontoCDpercent,
};

// Zeroes the weapon's stat amounts alongside the curve reset, so no amount left from the
// previously chosen weapon remains in the state.
void resetWeaponStatValues(WeaponValues& w) {
  w.weaponhppercent = 0.0;
  w.weaponhpfromsub = 0.0;
  w.weaponatkpercent = 0.0;
  w.weaponatkfromsub = 0.0;
  w.weapondefpercent = 0.0;
  w.weapondeffromsub = 0.0;
  w.weaponERpercent = 0.0;
  w.weaponCRpercent = 0.0;
  w.weaponCDpercent = 0.0;
  w.weaponEM = 0;
  w.weaponPhysicalDMGpercent = 0.0;
  w.weaponPyroDMGpercent = 0.0;
  w.weaponHydroDMGpercent = 0.0;
  w.weaponCryoDMGpercent = 0.0;
  w.weaponElectroDMGpercent = 0.0;
  w.weaponAnemoDMGpercent = 0.0;
  w.weaponGeoDMGpercent = 0.0;
}

}  // namespace

// Built at compile time: index i holds the values of the curve whose WeaponCurve value is i. Zero
// points at kZero, B1 + i at kBaseAtk[i] and S1 + i at kSecondary[i], so B3 lands on kBaseAtk[2].
// Slots not set here stay nullptr from the value-initialised array. Every row lives in a constexpr
// array of static storage, so the pointers stay valid for the whole run.
constinit const std::array<const double*, kWeaponCurveCount> kWeaponCurveValues = [] {
  std::array<const double*, kWeaponCurveCount> at{};
  at[static_cast<std::size_t>(C::Zero)] = kZero.data();
  for (std::size_t i = 0; i < std::size(kBaseAtk); ++i)
    at[static_cast<std::size_t>(C::B1) + i] = kBaseAtk[i].data();
  for (std::size_t i = 0; i < std::size(kSecondary); ++i)
    at[static_cast<std::size_t>(C::S1) + i] = kSecondary[i].data();
  return at;
}();

// Returns a pointer to the first of the curve's 19 values. It returns nullptr for a value at or
// past kWeaponCurveCount and for any slot the table left unset.
const double* weaponCurveValues(WeaponCurve curve) {
  const auto c = static_cast<std::size_t>(curve);
  return c < kWeaponCurveCount ? kWeaponCurveValues[c] : nullptr;
}

// Pairs kWeaponLevels with the curve's row through range checks of its own rather than through
// kWeaponCurveValues; for example, S3 yields kSecondary[2].
LookupTable weaponCurveTable(WeaponCurve curve) {
  const auto c = static_cast<std::size_t>(curve);
  if (curve == C::Zero) return {kWeaponLevels, kZero};
  if (curve >= C::B1 && curve <= C::B11)
    return {kWeaponLevels, kBaseAtk[c - static_cast<std::size_t>(C::B1)]};
  if (curve >= C::S1 && curve <= C::S28)
    return {kWeaponLevels, kSecondary[c - static_cast<std::size_t>(C::S1)]};
  return {};  // Empty, or a value outside the enumeration
}

// The span covers kCatalogue in its own order, which the static checks tie to kWeaponKeys.
std::span<const WeaponCatalogueEntry> weaponCatalogue() {
  return kCatalogue;
}

// A linear scan with exact, case-sensitive comparison; it returns a pointer into the static table,
// or nullptr.
const WeaponCatalogueEntry* findWeapon(std::string_view key) {
  for (const auto& e : kCatalogue) {
    if (e.key == key) return &e;
  }
  return nullptr;
}

// Order matters here. Clearing comes before installing, so the chosen entry's holders survive. The
// switch loop runs before the count-switch loop, so a count switch can overwrite a flag left
// Unchanged. Because only the entry's own secondary holder is written, every other holder stays
// Empty.
void weaponstatcontrol(CalcState& s, std::string_view key) {
  // The key may point into s.weapon itself; keep a copy before writing.
  const std::string chosen(key);
  s.weapon = chosen;
  // Binds the WeaponValues part of the state; the count switches below still need s itself.
  WeaponValues& w = s;

  w.weapontoatk.curve = C::Zero;
  // Every replaced holder goes Empty first, so only the holder the entry names below is left with
  // a curve.
  for (WeaponCurveSlot holder : kReplacedHolders) (w.*holder).curve = C::Empty;
  resetWeaponStatValues(w);

  // For example, "amos" gives base ATK B9 and fills weapontoatkpercent with S17, which read 608
  // and 49.6 at level 90. A key the catalogue lacks skips this block and keeps the reset curves.
  if (const WeaponCatalogueEntry* e = findWeapon(chosen)) {
    w.weapontoatk.curve = e->baseAtk;
    (w.*(e->secondary)).curve = e->secondaryCurve;
  }
  // Rows of other weapons always turn off. Rows of the chosen weapon turn on or off by onChoosing,
  // or keep their flag when it is Unchanged.
  for (const auto& p : kPassiveSwitches) {
    if (p.weapon != chosen) {
      w.*(p.flag) = false;
    } else if (p.onChoosing != OnChoosing::Unchanged) {
      w.*(p.flag) = p.onChoosing == OnChoosing::On;
    }
  }
  // Stacks of other weapons are left as they are.
  for (const auto& p : kPassiveStacks) {
    if (p.weapon == chosen) w.*(p.stack) = p.onChoosing;
  }
  for (const auto& c : kCountSwitches) {
    // Runs last, so it overrides the switch loop for the same flag; the flag is true only when the
    // kept count equals full exactly.
    if (c.weapon == chosen) w.*(c.flag) = s.*(c.count) == c.full;
  }
}

}  // namespace vc
