#pragma once
// The damage column as plain values: for the selected character, each damage panel's tiles and rows
// (label, three results and bar widths, or one amount with one bar), the weapon extra hits and the
// elemental reactions. Computed from the state after the stat pass and the page's damage scale;
// the main page only draws it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "damage/hit_table.h"
#include "damage/rows.h"

namespace vc {

// A text line with one bar (ganyu's Qilin HP, itto's Akaushi HP, kokomi's heals).
struct TextBarRow {
  std::string text;
  std::uint32_t color = 0;
  double barWidth = 0.0;
  bool operator==(const TextBarRow&) const = default;
};

using RowContent = std::variant<DamageRowValues, StatValueBar, TextBarRow>;

struct ColumnRow {
  int number = 0;  // the row's number in its table: its stable identity on the page
  RowContent content;
};

// A tile (its first titleRows rows are its title) or a row standing alone (tile 0, one row).
struct ColumnGroup {
  int tile = 0;
  int titleRows = 1;
  bool startsOpen = false;
  std::vector<ColumnRow> rows;
  float gapAfter = 10.0f;  // logical pixels under the group
  float gapBefore = 0.0f;  // logical pixels above it: the panel frame's gap before the block
};

struct DamagePanelModel {
  DamagePanel panel = DamagePanel::normal;
  std::string_view titleKey;
  std::vector<ColumnGroup> groups;
};

// One value line of a plain reaction row: caption ("DMG:" ...), value text, colour, bar width.
struct ReactionLine {
  std::string caption;
  std::string text;
  std::uint32_t color = 0;
  double barWidth = 0.0;
  bool operator==(const ReactionLine&) const = default;
};
struct ReactionRow {
  int number = 0;
  std::string label;  // the three-value form carries its label in `three`
  std::vector<ReactionLine> lines;
  std::optional<DamageRowValues> three;
  float gapAfter = 10.0f;
};

struct DamageColumnModel {
  std::vector<DamagePanelModel> panels;  // normal, skill and (unless left out) burst
  std::vector<ReactionRow> reactions;
};

// The characters whose burst has no rows of its own: the burst panel is left out whole.
bool hasBurstPanel(std::string_view character);

// Every character's blocks, and the custom character's; nullptr for an unknown key.
const CharacterHits* characterHits(std::string_view character);
std::span<const CharacterHits* const> allCharacterHits();

// One row of a table (a twin from its base row), whatever its guard.
RowContent computeRow(const CalcState& s, std::span<const HitRow> table, const HitRow& row, int dmgScale,
                      Translate tr);
// The rows of one table as shown now (guards applied, twins expanded), grouped into tiles.
std::vector<ColumnGroup> buildGroups(const CalcState& s, std::span<const HitRow> table, int dmgScale,
                                     Translate tr);
// The weapon extra-hit rows (P rows 1 to 12) and those that apply now, numbered from kWeaponRowIds.
inline constexpr int kWeaponRowIds = 100;
std::span<const HitRow> weaponExtraHitRows();
std::vector<ColumnGroup> weaponExtraHitGroups(const CalcState& s, int dmgScale, Translate tr);
std::vector<ReactionRow> reactionRows(const CalcState& s, int dmgScale, Translate tr);
// The reaction keys and value captions the reactions panel shows.
std::vector<std::string_view> reactionKeys();

DamageColumnModel buildDamageColumn(const CalcState& s, int dmgScale, Translate tr);

// The label of a row (not of a twin): key, second key and suffix.
std::string rowLabel(const CalcState& s, const HitRow& row, Translate tr);
// A twin's label: its prefix key, the reaction's key and ":(" k x multiplier "%)".
std::string twinLabel(const CalcState& s, const HitRow& twin, Element element, Translate tr);

// The R2 ratio: rounded to two decimals, then written as a number (123.4, 120.0).
std::string ratioText2(double ratio);

// The keys the tables hold, for the translation completeness check.
std::vector<std::string_view> damageColumnKeys();

}  // namespace vc
