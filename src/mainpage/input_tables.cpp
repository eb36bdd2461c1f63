/*
 * Holds the page's input controls as constant tables and hands them out as spans over static
 * arrays, so each view outlives the call that returns it. Every entry pairs translation keys with
 * CalcState member pointers, so one routine can read or write any variable through s.*field. An
 * artifact piece ties together its main-stat dropdown, its star and level variable names and its
 * own sub-stat list. The star and level sliders are built on request from those fields, and
 * substatCardLines reads the same pointers back as card text.
 */
#include "mainpage/input_tables.h"

#include "damage/format.h"
#include "engine/tables_colors.h"
#include "platform/localization.h"

namespace vc {

namespace {

// Each name matches the member it points to and becomes the control's ID, so the character's and
// the weapon's "Lv" sliders stay distinct.
constexpr InputSlider kCharacterSliders[] = {
    {"level", "Lv", &CalcState::level, 1, 90, 9},
    {"normalatklv", "Normal Attack Lv", &CalcState::normalatklv, 1, 15, 14},
    {"eskilllv", "Elemental Skill Lv", &CalcState::eskilllv, 1, 15, 14},
    {"eburstlv", "Elemental Burst Lv", &CalcState::eburstlv, 1, 15, 14},
    {"Constellation", "Constellation", &CalcState::Constellation, 0, 6, 6},
};

constexpr InputSlider kWeaponSliders[] = {
    {"weaponlv", "Lv", &CalcState::weaponlv, 1, 90, 18},
    {"weaponref", "Refinement", &CalcState::weaponref, 1, 5, 4},
};

// Codes belong to each dropdown: 1 to 4 agree across sands, goblet and circlet, but 5 means Energy
// Recharge here, Physical Damage on a goblet and Critical Rate on a circlet.
constexpr MainStatItem kSandsItems[] = {
    {1, "HP", true},
    {2, "ATK", true},
    {3, "DEF", true},
    {4, "Elemental Mastery", false},
    {5, "Energy Recharge", true},
};

constexpr MainStatItem kGobletItems[] = {
    {1, "HP", true},
    {2, "ATK", true},
    {3, "DEF", true},
    {4, "Elemental Mastery", false},
    {5, "Physical Damage", true},
    {6, "Pyro Damage", true},
    {7, "Hydro Damage", true},
    {8, "Cryo Damage", true},
    {9, "Electro Damage", true},
    {10, "Anemo Damage", true},
    {11, "Geo Damage", true},
    {12, "Dendro Damage", true},
};

constexpr MainStatItem kCircletItems[] = {
    {1, "HP", true},
    {2, "ATK", true},
    {3, "DEF", true},
    {4, "Elemental Mastery", false},
    {5, "Critical Rate", true},
    {6, "Critical Damage", true},
    {7, "Healing Bonus", true},
};

// The card's order, which is not the state's: percentages first, then the flat stats.
#define VC_SUBSTAT_LINES(n)                                                                                 \
  {                                                                                                         \
    {"ATK", "%:", &CalcState::stat##n##atkpercentOn, &CalcState::stat##n##atkpercent, nullptr},             \
        {"HP", "%:", &CalcState::stat##n##hppercentOn, &CalcState::stat##n##hppercent, nullptr},            \
        {"DEF", "%:", &CalcState::stat##n##defpercentOn, &CalcState::stat##n##defpercent, nullptr},         \
        {"Critical Rate", "%:", &CalcState::stat##n##CRpercentOn, &CalcState::stat##n##CRpercent, nullptr}, \
        {"Critical Damage", "%:", &CalcState::stat##n##CDpercentOn, &CalcState::stat##n##CDpercent,         \
         nullptr},                                                                                          \
        {"Elemental Mastery", ":", &CalcState::stat##n##EMOn, nullptr, &CalcState::stat##n##EM},            \
        {"Energy Recharge", "%:", &CalcState::stat##n##ERpercentOn, &CalcState::stat##n##ERpercent,         \
         nullptr},                                                                                          \
        {"ATK", ":", &CalcState::stat##n##atkOn, nullptr, &CalcState::stat##n##atk},                        \
        {"HP", ":", &CalcState::stat##n##hpOn, nullptr, &CalcState::stat##n##hp},                           \
        {"DEF", ":", &CalcState::stat##n##defOn, nullptr, &CalcState::stat##n##def},                        \
  }

// Token pasting picks each piece's own members: VC_SUBSTAT_LINES(3) yields stat3atkpercentOn,
// stat3atkpercent and so on. Percentage lines set only real and flat ones only integer, which the
// null test in substatCardLines relies on.
constexpr SubstatLine kFlowerLines[] = VC_SUBSTAT_LINES(1);
constexpr SubstatLine kPlumeLines[] = VC_SUBSTAT_LINES(2);
constexpr SubstatLine kSandsLines[] = VC_SUBSTAT_LINES(3);
constexpr SubstatLine kGobletLines[] = VC_SUBSTAT_LINES(4);
constexpr SubstatLine kCircletLines[] = VC_SUBSTAT_LINES(5);
#undef VC_SUBSTAT_LINES

// Flower and plume carry a fixed main-stat key with no member pointer and no items; the other
// three leave the key empty and point at their dropdown code.
constexpr ArtifactSlotInfo kArtifactSlots[] = {
    {ArtifactPiece::kFlower,
     "Flower:",
     "HP",
     nullptr,
     {},
     "fstar",
     &CalcState::fstar,
     "flv",
     &CalcState::flv,
     kFlowerLines},
    {ArtifactPiece::kPlume,
     "Plume:",
     "ATK",
     nullptr,
     {},
     "pstar",
     &CalcState::pstar,
     "plv",
     &CalcState::plv,
     kPlumeLines},
    {ArtifactPiece::kSands, "Sands:", "", &CalcState::artifact3mainstatcat, kSandsItems, "sstar",
     &CalcState::sstar, "slv", &CalcState::slv, kSandsLines},
    {ArtifactPiece::kGoblet, "Goblet:", "", &CalcState::artifact4mainstatcat, kGobletItems, "gstar",
     &CalcState::gstar, "glv", &CalcState::glv, kGobletLines},
    {ArtifactPiece::kCirclet, "Circlet:", "", &CalcState::artifact5mainstatcat, kCircletItems, "cstar",
     &CalcState::cstar, "clv", &CalcState::clv, kCircletLines},
};

// Only Usual Buffs and Manual Adjusts start folded.
constexpr OptionTileInfo kOptionTiles[] = {
    {OptionTile::kCharacter, "Character", true},
    {OptionTile::kWeapon, "Weapon", true},
    {OptionTile::kArtifact, "Artifact", true},
    {OptionTile::kUsualBuffs, "Usual Buffs", false},
    {OptionTile::kManualAdjusts, "Manual Adjusts", false},
    {OptionTile::kDiy, "diy", true},
};

}  // namespace

std::span<const InputSlider> characterSliders() {
  return kCharacterSliders;
}

std::span<const InputSlider> weaponSliders() {
  return kWeaponSliders;
}

std::span<const ArtifactSlotInfo> artifactSlots() {
  return kArtifactSlots;
}

// One division over the range 4 to 5 leaves the two rarities as the only stops; the level's range
// of 1 to 20 takes five divisions.
InputSlider artifactStarSlider(const ArtifactSlotInfo& slot) {
  return {slot.starName, "Star", slot.star, 4, 5, 1};
}

InputSlider artifactLevelSlider(const ArtifactSlotInfo& slot) {
  return {slot.lvName, "Lv", slot.lv, 1, 20, 5};
}

// Each enabled sub-stat becomes its translated key, then its separator, then its value. For
// example, Elemental Mastery switched on at 40 gives the translation of "Elemental Mastery", then
// ":", then "40". Reals go through formatShortest and integers through std::to_string;
// switched-off lines are skipped and card order is kept.
std::vector<std::string> substatCardLines(const CalcState& s, const ArtifactSlotInfo& slot) {
  std::vector<std::string> lines;
  for (const auto& l : slot.substats) {
    if (!(s.*l.on)) continue;
    std::string line = tr(l.key);
    line += l.separator;
    line += l.real ? formatShortest(s.*l.real) : std::to_string(s.*l.integer);
    lines.push_back(std::move(line));
  }
  return lines;
}

std::span<const EnemyResColumn> enemyResColumns() {
  // Built on first use: the swatches are defined in another file.
  static const EnemyResColumn kColumns[] = {
      {"Physical", 0xFF000000u, &CalcState::enemyphysicalres},
      {"Pyro", kRed.primary(), &CalcState::enemypyrores},
      {"Hydro", kBlue.primary(), &CalcState::enemyhydrores},
      {"Dendro", kGreen.primary(), &CalcState::enemydendrores},
      {"Electro", kPurple.primary(), &CalcState::enemyelectrores},
      {"Anemo", kGreen.shade(700), &CalcState::enemyanemores},
      {"Cryo", kBlue.shade(100), &CalcState::enemycryores},
      {"Geo", kYellow.primary(), &CalcState::enemygeores},
  };
  // Returns a view of the function-local static array, which stays valid after the call returns.
  return kColumns;
}

std::span<const OptionTileInfo> optionTiles() {
  return kOptionTiles;
}

}  // namespace vc
