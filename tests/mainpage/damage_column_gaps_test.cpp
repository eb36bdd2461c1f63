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

const UiItem* rowAt(const std::vector<UiItem>& rows, float y) {
  for (const UiItem& i : rows)
    if (i.rect.Min.y == y) return &i;
  return nullptr;
}

// The bottom of a panel title (a text of size 20).
float titleBottom(const UiText& title) {
  return title.pos.y + title.size;
}

}  // namespace

TEST(DamageColumnGaps, TenPixelsUnderEachPanelTitleAndEachRowAndFiveAfterTheSnowtombRow) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 4000});
  rig.state.weapon = "snowtomb";
  rig.page->markRebuild();
  rig.h.frame();
  // A title of size 20 on a line of its height (1.1 times its size for the first and last panels,
  // the text in the middle), then 10.
  struct Title {
    const char* text;
    float lineHeight;
  };
  for (const Title& title : {Title{"Normal ATK DMG Panel", 1.1f}, Title{"Elemental Burst Panel", 1.0f},
                             Title{"Elemental Reactions Panel", 1.1f}}) {
    SCOPED_TRACE(title.text);
    const auto t = rig.h.text(title.text);
    ASSERT_TRUE(t);
    const float leading = 20.0f * (title.lineHeight - 1.0f) / 2.0f;
    EXPECT_NEAR(firstRowBelow(rig.h, t->pos.x, t->pos.y) - (titleBottom(*t) + leading), 10.0f, 1e-4f);
  }
  const std::vector<UiItem> rows = rig.h.items("##row");
  auto gapUnder = [&](const char* label) {
    const auto t = rig.h.text(label);
    EXPECT_TRUE(t) << label;
    const UiItem* row = t ? rowAt(rows, t->pos.y) : nullptr;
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
  // Ganyu: title, 10, the Qilin HP line with its bar, 10, the block.
  const auto title = rig.h.text("Elemental Skill Panel");
  const auto qilin = rig.h.text("Trail of the Qilin HP:(");
  ASSERT_TRUE(title && qilin);
  EXPECT_FLOAT_EQ(qilin->pos.y - titleBottom(*title), 10.0f);
  std::optional<UiItem> bar;
  for (const UiItem& i : rig.h.items("segment")) {
    if (i.rect.Min.y > qilin->pos.y && (!bar || i.rect.Min.y < bar->rect.Min.y)) bar = i;
  }
  ASSERT_TRUE(bar);
  // Right under the text's line, 1.1 times its size (on a whole pixel).
  EXPECT_NEAR(bar->rect.Min.y - qilin->pos.y, 15.0f * 1.1f, 0.5f);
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
    EXPECT_FLOAT_EQ(firstRowBelow(rig.h, t->pos.x, t->pos.y) - titleBottom(*t), 10.0f + 10.0f);
  }
}
