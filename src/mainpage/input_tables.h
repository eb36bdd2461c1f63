#pragma once
// The controls of the character, equipment, artifact and enemy inputs as data: which variable each
// slider, dropdown and line shows and writes, with its label key, range and stops. The panels draw
// these rows; the tests read the same rows.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calcstate.h"
#include "ui/gear_art.h"

namespace vc {

// A slider with integer stops: `divisions` 0 means every integer of the range.
struct InputSlider {
  std::string_view name;   // the variable's name, which also names the control
  std::string_view label;  // translation key
  int CalcState::*value;
  int min;
  int max;
  int divisions;
};

// Column 1: level, the three talent levels and the constellation.
std::span<const InputSlider> characterSliders();
// The weapon box: weapon level and refinement.
std::span<const InputSlider> weaponSliders();

// ---- Artifact pieces ----

// One item of a main-stat dropdown: its code, its label key and whether "%" follows the label.
struct MainStatItem {
  int code;
  std::string_view key;
  bool percent;
};

// One sub-stat of a piece: its switch, its value (a real or an integer) and how its line reads.
struct SubstatLine {
  std::string_view key;        // translation key of the label
  std::string_view separator;  // "%:" or ":"
  bool CalcState::*on;
  double CalcState::*real;  // set for the percentages
  int CalcState::*integer;  // set for elemental mastery and the flat stats
};

inline constexpr int kArtifactPieceCount = 5;

struct ArtifactSlotInfo {
  ArtifactPiece piece;
  std::string_view label;          // "Flower:" ...
  std::string_view fixedMainStat;  // "HP" or "ATK" for flower and plume, else empty
  int CalcState::*mainStat;        // the main-stat code (sands, goblet, circlet), else null
  std::span<const MainStatItem> mainStatItems;
  std::string_view starName;
  int CalcState::*star;
  std::string_view lvName;
  int CalcState::*lv;
  std::span<const SubstatLine> substats;  // in the order the card lists them
};

// The five pieces, flower to circlet.
std::span<const ArtifactSlotInfo> artifactSlots();

// The rarity and level sliders every piece has.
InputSlider artifactStarSlider(const ArtifactSlotInfo& slot);
InputSlider artifactLevelSlider(const ArtifactSlotInfo& slot);

// The lines of a piece's sub-stat card, translated; empty when no sub-stat is switched on.
std::vector<std::string> substatCardLines(const CalcState& s, const ArtifactSlotInfo& slot);

// ---- Enemy ----

// One column of the "EnemyResistance Panel".
struct EnemyResColumn {
  std::string_view label;  // translation key
  std::uint32_t color;     // 0xAARRGGBB
  int CalcState::*value;
};
std::span<const EnemyResColumn> enemyResColumns();

inline constexpr InputSlider kEnemyLevelSlider{"enemylv", "EnemyLv", &CalcState::enemylv, 1, 100, 0};
inline constexpr InputSlider kEnemyDefSlider{
    "enemydefinput", "EnemyDefenceDebuff", &CalcState::enemydefinput, 0, 100, 0};

// ---- Options panel ----

enum class OptionTile { kCharacter, kWeapon, kArtifact, kUsualBuffs, kManualAdjusts, kDiy };

struct OptionTileInfo {
  OptionTile tile;
  std::string_view title;  // translation key
  bool openAtFirst;
};
// In the panel's order; the "diy" tile stands only while the user-defined character is selected.
std::span<const OptionTileInfo> optionTiles();

}  // namespace vc
