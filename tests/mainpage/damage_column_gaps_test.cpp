// The damage column's vertical spacing: 10 pixels under each panel title (the title's own gap, no
// second one) and 5 under the first of the two snowtomb rows.
#include <gtest/gtest.h>

#include <vector>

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

}  // namespace

TEST(DamageColumnGaps, TenPixelsUnderEachPanelTitleAndFiveAfterTheSnowtombRow) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 4000});
  rig.state.weapon = "snowtomb";
  rig.page->markRebuild();
  rig.h.frame();
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  // Each title is a text 20 high; its gap, with the spacing after it, ends at the first row.
  for (const char* title : {"Normal ATK DMG Panel", "Elemental Burst Panel"}) {
    SCOPED_TRACE(title);
    const auto t = rig.h.text(title);
    ASSERT_TRUE(t);
    EXPECT_FLOAT_EQ(firstRowBelow(rig.h, t->pos.x, t->pos.y) - t->pos.y, 20.0f + 10.0f + spacing);
  }
  // Ganyu's first rows stand 10 apart; the two snowtomb rows 5.
  const std::vector<UiItem> rows = rig.h.items("##row");
  auto gapUnder = [&](const char* label) {
    const auto t = rig.h.text(label);
    EXPECT_TRUE(t) << label;
    const UiItem* row = t ? rowAt(rows, t->pos.y) : nullptr;
    EXPECT_TRUE(row) << label;
    return row ? firstRowBelow(rig.h, row->rect.Min.x, row->rect.Min.y) - row->rect.Max.y : 0.0f;
  };
  const float tenGap = gapUnder("Charged Aim Shoot Damage:(");
  EXPECT_FLOAT_EQ(gapUnder("Everfrost Icicle:("), tenGap - 5.0f);
}
