#pragma once
// The contents of the Options panel's tiles. The panel (panel_options.cpp) draws each tile's header
// and, while the tile is open, calls its content function below.
#include <optional>

#include "mainpage/input_tables.h"
#include "ui/widgets.h"

namespace vc {

struct PageState;
class PageContext;

// How a tile starts: open or closed when first built; the "diy" tile opens whenever it comes onto
// the page. None while the tile is not shown (the "diy" tile for any other character).
std::optional<TileStart> optionTileStart(OptionTile tile, const CalcState& s);

// "Character": the reaction row, the talent options and the constellation options.
void drawCharacterOptionsTile(PageContext& ctx, CalcState& state, PageState& page);
// "Weapon": the weapon's passive options.
void drawWeaponOptionsTile(PageContext& ctx, CalcState& state, PageState& page);
// "Artifact": the set-bonus options.
void drawArtifactOptionsTile(PageContext& ctx, CalcState& state, PageState& page);
// "Usual Buffs": party buffs, resonances and weapon buffs.
void drawUsualBuffsTile(PageContext& ctx, CalcState& state, PageState& page);
// "Manual Adjusts": the eleven switched flat bonuses.
void drawManualAdjustsTile(PageContext& ctx, CalcState& state, PageState& page);
// "diy": the user-defined character's talent multipliers.
void drawDiyTile(PageContext& ctx, CalcState& state, PageState& page);

}  // namespace vc
