// The damage column's vertical spacing, measured from the items' rectangles: 10 pixels under each
// panel title's line, 10 under a row or tile, 5 under the first of the two snowtomb rows, and in the skill
// panel a 10-pixel gap before the character's block for every character (under ganyu's Qilin HP
// line, or under the title's own gap). And in every language each row holds its texts inside its
// own height, no two texts of a row on each other and no text on a bar.
#include <gtest/gtest.h>
#include <imgui.h>

#include <optional>
#include <string>
#include <vector>

#include "damage/damage_column.h"
#include "engine/tables_game.h"
#include "page_fixture.h"
#include "ui/widgets.h"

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
  const std::vector<UiItem> rows = rig.h.items("##row");
  const UiItem* qilinRow = rowOf(rows, *qilin);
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

namespace {

// A text's em box (its size, centred in the face's line box) and its width.
struct Box {
  const UiText* text;
  ImRect rect;
};

// Whether two rectangles share more than half a pixel both ways.
bool overlap(const ImRect& a, const ImRect& b) {
  return std::min(a.Max.x, b.Max.x) - std::max(a.Min.x, b.Min.x) > 0.5f &&
         std::min(a.Max.y, b.Max.y) - std::max(a.Min.y, b.Min.y) > 0.5f;
}

bool inside(const ImRect& row, ImVec2 p) {
  return p.x >= row.Min.x - 0.5f && p.x < row.Max.x && p.y >= row.Min.y && p.y <= row.Max.y;
}

}  // namespace

TEST(DamageColumnTexts, EveryRowHoldsItsTextsApartInEachLanguage) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 4000});
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    SCOPED_TRACE(locale);
    ASSERT_TRUE(rig.l10n.setLocale(locale));
    for (const CharacterHits* hits : allCharacterHits()) {
      SCOPED_TRACE(std::string(hits->character));
      rig.themes.setThemeId(themeIdForCharacter(hits->character));
      rig.h.frame();
      ASSERT_EQ(rig.state.character, hits->character);
      ImGui::SetCurrentContext(rig.h.context());
      const std::vector<UiItem> segments = rig.h.items("segment");
      int texts = 0;
      for (const UiItem& row : rig.h.items("##row")) {
        std::vector<Box> boxes;
        for (const UiText& t : rig.h.texts()) {
          const float top = t.pos.y + (t.size - t.em) / 2;
          if (t.window != row.window || !inside(row.rect, {t.pos.x, top + t.em / 2})) continue;
          boxes.push_back({&t, ImRect(t.pos.x, top, t.pos.x + textWidth(t.text, t.em), top + t.em)});
        }
        texts += static_cast<int>(boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i) {
          const Box& a = boxes[i];
          SCOPED_TRACE(a.text->text);
          EXPECT_GE(a.rect.Min.y, row.rect.Min.y - 0.5f);
          EXPECT_LE(a.rect.Max.y, row.rect.Max.y + 0.5f);
          for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(overlap(a.rect, boxes[j].rect)) << boxes[j].text->text;
          }
          for (const UiItem& s : segments) {
            if (s.window == row.window && inside(row.rect, s.rect.GetCenter())) {
              EXPECT_FALSE(overlap(a.rect, s.rect));
            }
          }
        }
      }
      EXPECT_GT(texts, 20);
    }
  }
}
