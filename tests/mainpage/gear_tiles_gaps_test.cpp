// The Weapon and Artifact tiles' spacing, measured from the items' rectangles: a 10-high gap under
// the heading, 10 between the rows (and between a 4-piece bonus and its stack chips), 10 between
// choice chips, a stack block beside the 2-piece chip where it fits, and a 10-high gap that ends the
// tile.
#include <gtest/gtest.h>

#include <algorithm>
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

// The heading (on a line `lineHeight` high), the lines of `rows`, the marker; 10 between each.
void expectTensBetween(const OptionsRig& rig, const char* heading, std::span<const OptionRow> rows,
                       float lineHeight = 0) {
  std::vector<LaidBlock> blocks = {headingBlock(heading, lineHeight)};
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
  // "Weapon bonus" takes the tile title's style: size 15 on a line 1.1 high.
  expectTensBetween(rig, "Weapon bonus", blocks.front()->rows, 1.1f);
}

TEST(GearTilesGaps, ArtifactTileLinesAndStackChipsStandTenApart) {
  OptionsRig rig(400.0f, tileThenMarker<drawArtifactOptionsTile>);
  rig.state.artifactAselect = rig.state.artifactBselect = "witch";
  recomputeSetSwitches(rig.state);
  rig.h.frame();
  expectTensBetween(rig, "Artifact Bonus", shownArtifactRows(rig.state));
}

// Choice chips never show a tick and take no room for one: those of a line stand 10 apart, as do the
// widsith theme chips, which pick one of a row the same way.
TEST(GearTilesGaps, ChoiceChipsStandTenApart) {
  struct Case {
    OptionsContent tile;
    const char* character;
    const char* weapon;
    const char* set;
    std::vector<const char*> labels;  // chips by their labels; none: the chips labelled with numbers
  };
  const Case kCases[] = {
      {drawCharacterOptionsTile, "xiao", "amos", "blizzard", {}},
      {drawWeaponOptionsTile, "ganyu", "khaj", "blizzard", {}},
      {drawWeaponOptionsTile, "ganyu", "primordialjadewingedspear", "blizzard", {}},
      {drawWeaponOptionsTile, "ganyu", "widsith", "blizzard", {"ATK + 60%###chip", "DMG + 48%###chip"}},
      {drawArtifactOptionsTile, "ganyu", "amos", "glow", {}},
      {drawArtifactOptionsTile, "ganyu", "amos", "witch", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.character << ", " << c.weapon << ", " << c.set);
    OptionsRig rig(400.0f, c.tile);
    rig.state.character = c.character;
    weaponstatcontrol(rig.state, c.weapon);
    rig.state.keepweaponOn = true;
    rig.state.artifactAselect = rig.state.artifactBselect = c.set;
    recomputeSetSwitches(rig.state);
    rig.h.frame();
    std::vector<UiItem> chips;
    if (c.labels.empty()) {
      chips = choiceChipItems(rig.h);
    } else {
      for (const char* label : c.labels) {
        auto chip = rig.h.item(label);
        ASSERT_TRUE(chip) << label;
        chips.push_back(*chip);
      }
    }
    int pairs = 0;
    for (std::size_t i = 0; i + 1 < chips.size(); ++i) {
      if (chips[i + 1].rect.Min.y != chips[i].rect.Min.y) continue;  // the next line, or the next row
      EXPECT_FLOAT_EQ(chips[i + 1].rect.Min.x - chips[i].rect.Max.x, 10.0f) << chips[i].label;
      ++pairs;
    }
    EXPECT_GE(pairs, 1);
  }
}

// A set's 4-piece block (its chips over its stack chips) is one item of the tile's wrap: beside the
// 2-piece chip, tops level and 10 after it, where the block fits the column; under it otherwise.
TEST(GearTilesGaps, AStackBlockStandsBesideTheTwoPieceChipWhereItFits) {
  struct Case {
    const char* set;
    float column;
    bool beside;
  };
  const Case kCases[] = {
      {"pale", 800.0f, true},         {"glideddream", 800.0f, true}, {"vermillion", 800.0f, true},
      {"witch", 800.0f, false},       {"pale", 400.0f, false},       {"glideddream", 400.0f, true},
      {"glideddream", 300.0f, false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.set << " in a column " << c.column << " wide");
    OptionsRig rig(c.column, drawArtifactOptionsTile);
    rig.state.artifactAselect = rig.state.artifactBselect = c.set;
    recomputeSetSwitches(rig.state);
    rig.h.frame();
    const std::vector<OptionRow> rows = shownArtifactRows(rig.state);
    const auto twoPiece = rig.h.item(labelText(rows.front().label, rig.state) + "###chip");
    const auto it =
        std::find_if(rows.begin(), rows.end(), [](const OptionRow& r) { return r.columnLines > 0; });
    ASSERT_NE(it, rows.end());
    const auto fourPiece = rig.h.item(labelText(it->label, rig.state) + "###chip");
    const std::vector<UiItem> stack = choiceChipItems(rig.h);
    ASSERT_TRUE(twoPiece && fourPiece);
    ASSERT_FALSE(stack.empty());
    if (c.beside) {
      EXPECT_FLOAT_EQ(fourPiece->rect.Min.y, twoPiece->rect.Min.y);
      EXPECT_FLOAT_EQ(fourPiece->rect.Min.x - twoPiece->rect.Max.x, 10.0f);
    } else {
      EXPECT_FLOAT_EQ(fourPiece->rect.Min.y - twoPiece->rect.Max.y, 10.0f);
      EXPECT_FLOAT_EQ(fourPiece->rect.Min.x, twoPiece->rect.Min.x);
    }
    // The stack chips 10 under the block's chips, at its left.
    float blockBottom = fourPiece->rect.Max.y;
    for (const UiItem& item : rig.h.allItems()) {
      if (item.label.ends_with("###chip") && item.rect.Min.y >= fourPiece->rect.Min.y &&
          item.rect.Max.y <= stack.front().rect.Min.y)
        blockBottom = std::max(blockBottom, item.rect.Max.y);
    }
    EXPECT_FLOAT_EQ(stack.front().rect.Min.y - blockBottom, 10.0f);
    EXPECT_FLOAT_EQ(stack.front().rect.Min.x, fourPiece->rect.Min.x);
  }
}
