// The Weapon and Artifact tiles' spacing, measured from the items' rectangles: a 10-high gap under
// the heading, 10 between the rows (and between a 4-piece bonus and its stack chips), and a 10-high
// gap that ends the tile.
#include <gtest/gtest.h>

#include <vector>

#include "engine/artifact_sets.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/artifact_options.h"
#include "mainpage/weapon_options.h"
#include "options_tile_rig.h"

using namespace vc;

namespace {

// A tile, then a marker under it, to measure the gap that ends the tile.
template <OptionsContent tile>
void tileThenMarker(PageContext& ctx, CalcState& s, PageState& page) {
  tile(ctx, s, page);
  ImGui::Button("after the tile");
}

// The heading, the lines of `rows`, the marker; 10 between each.
void expectTensBetween(const OptionsRig& rig, const char* heading, std::span<const OptionRow> rows) {
  std::vector<LaidBlock> blocks = {headingBlock(heading)};
  for (LaidBlock& b : lineBlocks(rows, rig.state)) blocks.push_back(std::move(b));
  blocks.push_back(lineBlock("after the tile"));
  ASSERT_GE(blocks.size(), 5u) << "a heading, three lines at least and the marker";
  expectGaps(rig.h, blocks, std::vector<float>(blocks.size() - 1, 10.0f));
}

}  // namespace

TEST(GearTilesGaps, WeaponTileRowsStandTenApart) {
  OptionsRig rig(400.0f, tileThenMarker<drawWeaponOptionsTile>);
  weaponstatcontrol(rig.state, "khaj");
  rig.h.frame();
  const auto blocks = shownWeaponBlocks(rig.state);
  ASSERT_EQ(blocks.size(), 1u);
  expectTensBetween(rig, "Weapon bonus", blocks.front()->rows);
}

TEST(GearTilesGaps, ArtifactTileLinesAndStackChipsStandTenApart) {
  OptionsRig rig(400.0f, tileThenMarker<drawArtifactOptionsTile>);
  rig.state.artifactAselect = rig.state.artifactBselect = "witch";
  recomputeSetSwitches(rig.state);
  rig.h.frame();
  expectTensBetween(rig, "Artifact Bonus", shownArtifactRows(rig.state));
}
