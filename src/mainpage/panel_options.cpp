// Column 3, last: the Options panel, whose expandable tiles hold every switch that changes the
// calculation. The tiles' contents are drawn by options_tiles.h.
#include <imgui.h>

#include <string>

#include "engine/calcstate.h"
#include "mainpage/input_tables.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

using TileContent = void (*)(PageContext&, CalcState&, PageState&);

TileContent contentOf(OptionTile tile) {
  switch (tile) {
    case OptionTile::kCharacter:
      return drawCharacterOptionsTile;
    case OptionTile::kWeapon:
      return drawWeaponOptionsTile;
    case OptionTile::kArtifact:
      return drawArtifactOptionsTile;
    case OptionTile::kUsualBuffs:
      return drawUsualBuffsTile;
    case OptionTile::kManualAdjusts:
      return drawManualAdjustsTile;
    case OptionTile::kDiy:
      return drawDiyTile;
  }
  return nullptr;
}

}  // namespace

std::optional<TileStart> optionTileStart(OptionTile tile, const CalcState& s) {
  for (const OptionTileInfo& t : optionTiles()) {
    if (t.tile != tile) continue;
    if (t.tile == OptionTile::kDiy) {
      if (s.character != "diy") return std::nullopt;
      // It leaves the page with its character and opens again when it returns.
      return TileStart::OpenWhenShown;
    }
    return t.openAtFirst ? TileStart::Open : TileStart::Closed;
  }
  return std::nullopt;
}

void drawOptionsPanel(PageContext& ctx, CalcState& state, PageState& page) {
  PanelBox box;
  panelTitle(tr("Options Panel"));
  for (const OptionTileInfo& t : optionTiles()) {
    const auto start = optionTileStart(t.tile, state);
    if (!start) continue;
    const std::string id(t.title);
    if (beginExpansionTile(id.c_str(), tr(id), *start)) {
      if (TileContent draw = contentOf(t.tile)) draw(ctx, state, page);
      endExpansionTile();
    }
  }
}

}  // namespace vc
