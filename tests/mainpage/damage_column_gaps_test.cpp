// The damage column's vertical spacing, measured from the items' rectangles: 10 pixels under each
// panel title's line, 10 under a row or tile, 5 under the first of the two snowtomb rows, and in the skill
// panel a 10-pixel gap before the character's block for every character (under ganyu's Qilin HP
// line, or under the title's own gap).
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/tables_game.h"
#include "page_fixture.h"

using namespace vc;

namespace {

// The top of the first row under `y` in the damage column, which starts at `x`.
float firstRowBelow(const HeadlessUi& h, float x, float y) {
  float best = 1e9f;
  for (const UiItem& i : h.items("##row")) {
    if (i.rect.Min.x == x && i.rect.Min.y > y) best = std::min(best, i.rect.Min.y);
  }
  return best;
}

// The row whose label is `t`: the text starts at the row's left edge, within its height.
const UiItem* rowOf(const std::vector<UiItem>& rows, const UiText& t) {
  const float middle = t.pos.y + t.size / 2;
  for (const UiItem& i : rows)
    if (i.rect.Min.x == t.pos.x && i.rect.Min.y <= middle && middle <= i.rect.Max.y) return &i;
  return nullptr;
}

// A text's line: `lineHeight` times its em (0: the face's own box), the text's box centred in it.
float lineTop(const UiText& t, float lineHeight) {
  return lineHeight > 0 ? t.pos.y + (t.size - lineHeight * t.em) / 2 : t.pos.y;
}
float lineBottom(const UiText& t, float lineHeight) {
  return lineHeight > 0 ? t.pos.y + (t.size + lineHeight * t.em) / 2 : t.pos.y + t.size;
}

}  // namespace

TEST(DamageColumnGaps, TenPixelsUnderEachPanelTitleAndEachRowAndFiveAfterTheSnowtombRow) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 4000});
  rig.state.weapon = "snowtomb";
  rig.page->markRebuild();
  rig.h.frame();
  // A title of size 20 on a line of its own (1.1 times its size for the first and last panels, the
  // text in the middle), then 10.
  struct Title {
    const char* text;
    float lineHeight;
  };
  for (const Title& title : {Title{"Normal ATK DMG Panel", 1.1f}, Title{"Elemental Burst Panel", 0.0f},
                             Title{"Elemental Reactions Panel", 1.1f}}) {
    SCOPED_TRACE(title.text);
    const auto t = rig.h.text(title.text);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(t->em, 20.0f);
    EXPECT_NEAR(firstRowBelow(rig.h, t->pos.x, t->pos.y) - lineBottom(*t, title.lineHeight), 10.0f, 0.5f);
  }
  const std::vector<UiItem> rows = rig.h.items("##row");
  auto gapUnder = [&](const char* label) {
    const auto t = rig.h.text(label);
    EXPECT_TRUE(t) << label;
    const UiItem* row = t ? rowOf(rows, *t) : nullptr;
    EXPECT_TRUE(row) << label;
    return row ? firstRowBelow(rig.h, row->rect.Min.x, row->rect.Min.y) - row->rect.Max.y : 0.0f;
  };
  // A closed tile's title row, then the next tile; the two snowtomb rows.
  EXPECT_FLOAT_EQ(gapUnder("Charged Aim Shoot Damage:("), 10.0f);
  EXPECT_FLOAT_EQ(gapUnder("Everfrost Icicle:("), 5.0f);
}

TEST(DamageColumnGaps, TheSkillBlockStandsTenUnderTheQilinLineOrTwentyUnderTheTitle) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 4000});
  // Ganyu: title, 10, the Qilin HP line (1.1 times its size of 15) with its bar, 10, the block.
  const auto title = rig.h.text("Elemental Skill Panel");
  const auto qilin = rig.h.text("Trail of the Qilin HP:(");
  ASSERT_TRUE(title && qilin);
  EXPECT_FLOAT_EQ(qilin->em, 15.0f);
  EXPECT_NEAR(lineTop(*qilin, 1.1f) - lineBottom(*title, 0.0f), 10.0f, 0.5f);
  const UiItem* qilinRow = rowOf(rig.h.items("##row"), *qilin);
  ASSERT_TRUE(qilinRow);
  EXPECT_NEAR(lineTop(*qilin, 1.1f), qilinRow->rect.Min.y, 0.01f) << "the text in the middle of its line";
  std::optional<UiItem> bar;
  for (const UiItem& i : rig.h.items("segment")) {
    if (i.rect.Min.y > qilin->pos.y && (!bar || i.rect.Min.y < bar->rect.Min.y)) bar = i;
  }
  ASSERT_TRUE(bar);
  // Right under the text's line (on a whole pixel).
  EXPECT_NEAR(bar->rect.Min.y, lineBottom(*qilin, 1.1f), 0.5f);
  EXPECT_FLOAT_EQ(firstRowBelow(rig.h, title->pos.x, bar->rect.Min.y) - bar->rect.Max.y, 10.0f);

  // Every other character: the title's gap and the panel's own.
  for (const char* character : {"raiden", "xiao"}) {
    SCOPED_TRACE(character);
    for (int theme = 0; theme < 29; ++theme) {
      if (themeidtocharacter(theme) == character) rig.themes.setThemeId(theme);
    }
    rig.h.frame();
    ASSERT_EQ(rig.state.character, character);
    const auto t = rig.h.text("Elemental Skill Panel");
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(firstRowBelow(rig.h, t->pos.x, t->pos.y) - lineBottom(*t, 0.0f), 10.0f + 10.0f);
  }
}

// A plain reaction row: the label on a line of 1.1 x 15, then each value line (its caption and value
// state no line height: the face's own box) with its bar right under it; Swirl's four lines 5 apart.
TEST(DamageColumnGaps, AReactionRowsValueLinesStandUnderItsLabelWithTheirBars) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 4000});
  const auto label = rig.h.text("Swirl:(");
  const auto cryo = rig.h.text("DMG on Cryo:"), pyro = rig.h.text("DMG on Pyro:");
  ASSERT_TRUE(label && cryo && pyro);
  auto barUnder = [&](const UiText& t) {
    std::optional<UiItem> bar;
    for (const UiItem& i : rig.h.items("segment")) {
      if (i.rect.Min.y > t.pos.y && (!bar || i.rect.Min.y < bar->rect.Min.y)) bar = i;
    }
    return bar;
  };
  EXPECT_NEAR(cryo->pos.y, lineBottom(*label, 1.1f), 0.5f);
  const auto cryoBar = barUnder(*cryo);
  ASSERT_TRUE(cryoBar);
  EXPECT_NEAR(cryoBar->rect.Min.y, lineBottom(*cryo, 0.0f), 0.5f);
  EXPECT_NEAR(pyro->pos.y - cryoBar->rect.Max.y, 5.0f, 0.5f);
}
