// The Options panel's "Character" tile: the reaction row, the heading "Talents" with the selected
// character's talent blocks, then the heading "Constellation" with its constellation block. A block
// is drawn in a shade of its character's element colour.
#include <imgui.h>

#include <string>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/character_options.h"
#include "mainpage/options_tiles.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/widgets.h"

namespace vc {
namespace {

constexpr float kHeadingSize = 15.0f;
constexpr float kGapAboveHeading = 10.0f;
constexpr float kGapUnderHeading = 4.0f;

RowColors colorsOf(std::string_view character) {
  const CharacterInfo* c = findCharacter(character);
  const MaterialSwatch& swatch = elementtocolor(c ? c->element : std::string_view());
  return {ChipColors{swatch.shade(300), swatch.shade(100)}, swatch.shade(400)};
}

// "Talents" and "Constellation": selectable, so they can be copied like the page's other titles.
void heading(std::string_view key) {
  itemGap(kGapAboveHeading);
  selectableText(tr(std::string(key)), kHeadingSize);
  itemGap(kGapUnderHeading);
}

void drawBlocks(PageContext& ctx, CalcState& s, PageState& page, std::span<const OptionBlock> blocks) {
  // Independent tests, not a chain: every block of the selected character appears, in table order.
  bool first = true;
  for (const OptionBlock& b : blocks) {
    if (b.character != s.character) continue;
    if (!first) itemGap(kOptionLineGap);
    first = false;
    ImGui::PushID(b.rows.data());
    drawOptionRows(ctx, s, page, b.rows, colorsOf(b.character));
    ImGui::PopID();
  }
}

}  // namespace

void drawCharacterOptionsTile(PageContext& ctx, CalcState& state, PageState& page) {
  ImGui::PushID("reactions");
  drawOptionRows(ctx, state, page, reactionRows(), colorsOf(state.character));
  ImGui::PopID();
  heading("Talents");
  ImGui::PushID("talents");
  drawBlocks(ctx, state, page, talentBlocks());
  ImGui::PopID();
  heading("Constellation");
  ImGui::PushID("constellations");
  drawBlocks(ctx, state, page, constellationBlocks());
  ImGui::PopID();
  itemGap(kOptionLineGap);
}

std::vector<std::string_view> characterTileKeys() {
  std::vector<std::string_view> keys{"Character", "Talents", "Constellation"};
  collectKeys(reactionRows(), keys);
  for (const OptionBlock& b : talentBlocks()) collectKeys(b.rows, keys);
  for (const OptionBlock& b : constellationBlocks()) collectKeys(b.rows, keys);
  return keys;
}

}  // namespace vc
