#pragma once
// The page's five-column responsive grid: width tiers, spans out of 12, lines, and the column
// heights; and the speed dial's entries, five of which appear only on narrow windows.
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace vc {

enum class WidthTier { xs, sm, md, lg, xl };

// W < 576 xs, < 768 sm, < 992 md, < 1200 lg, else xl.
WidthTier widthTier(float width);

struct GridColumn {
  int spanNarrow;  // xs, sm, md
  int spanWide;    // lg, xl
};

// Character inputs, equipment, stat panels, damage column, action column.
inline constexpr std::array<GridColumn, 5> kPageColumns = {{{12, 3}, {12, 3}, {12, 3}, {12, 3}, {12, 6}}};

struct GridCell {
  int line = 0;
  float x = 0;  // from the grid's left edge
  float width = 0;
};

// Columns in order into lines: a column whose span would take the line above 12 starts a new one;
// widths are proportional to the spans, a short line leaves the rest empty on the right.
std::vector<GridCell> layoutGrid(float width, std::span<const GridColumn> columns);
// The same into `cells`, whose buffer the page reuses frame to frame.
void layoutGrid(float width, std::span<const GridColumn> columns, std::vector<GridCell>& cells);

// The fixed column height H: window height - 200, at least 800.
float columnHeight(float windowHeight);
// Columns 2 to 4 take H only when the window is wider than 1200; otherwise they are as tall as
// their content. Column 1 always takes H.
bool fixedColumnHeights(float width);

enum class DialAction {
  DamageCard,
  ResetBuffs,
  PanelAnalysis,
  PasteBuild,
  MoreFunctions,
  DmgPanel,
  OptionsPanel,
  BasicPanel,
  CharacterStats,
  ImportFromUid,
};

struct DialEntry {
  DialAction action;
  std::string_view label;  // translation key
  bool narrowOnly;         // shown only while the window is narrower than 1200
};

inline constexpr std::array<DialEntry, 10> kDialEntries = {{
    {DialAction::DamageCard, "Character Damage Card", false},
    {DialAction::ResetBuffs, "Reset Buffs", false},
    {DialAction::PanelAnalysis, "Panel Analysis", false},
    {DialAction::PasteBuild, "Paste Build", false},
    {DialAction::MoreFunctions, "More functions", true},
    {DialAction::DmgPanel, "DMG Panel", true},
    {DialAction::OptionsPanel, "Options Panel", true},
    {DialAction::BasicPanel, "Basic Panel", true},
    {DialAction::CharacterStats, "Character Stats", true},
    {DialAction::ImportFromUid, "Import from uid", false},
}};

// The entries shown at this window width, in menu order.
std::vector<DialEntry> dialEntries(float width);
void dialEntries(float width, std::vector<DialEntry>& entries);

}  // namespace vc
