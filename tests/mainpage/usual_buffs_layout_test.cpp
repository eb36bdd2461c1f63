// The Usual Buffs tile's spacing, measured from the items' rectangles: headings right above their
// wraps, a 10-high gap after each member row (kept on both sides of a hidden one), none between the
// Shenhe, Faruzan and Mika rows, the weapon buffs' chips right above their refinements, and the
// Bennett, Kujou Sara and refinement pickers centred in rows 210 wide.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "mainpage/usual_buffs.h"
#include "options_tile_rig.h"

using namespace vc;

namespace {

constexpr float kColumn = 1200.0f;  // wide enough for each member on one line

// The tile, then a marker under it, to measure the gap that ends the tile.
void tileThenMarker(PageContext& ctx, CalcState& s, PageState& page) {
  drawUsualBuffsTile(ctx, s, page);
  ImGui::Button("after the tile");
}

LaidBlock heading(const char* text) {
  return headingBlock(text);
}
LaidBlock line(const char* firstItem) {
  return lineBlock(firstItem);
}

}  // namespace

TEST(UsualBuffsLayout, GapsBetweenHeadingsRowsAndWeaponBuffsAreTheirStatedSizes) {
  OptionsRig rig(kColumn, tileThenMarker);
  const std::vector<LaidBlock> blocks = {
      heading("Elemental Resonance"),
      line("2 Pyro: ATK + 25%###chip"),
      heading("Character Buffs"),
      line("Zhongli(skill):Enemy All res - 20%###chip"),
      line("Bennet(burst)###chip"),
      line("Kujo(skill)###chip"),
      line("Kazuha(talent)###chip"),
      line("Baizhu(talent)###chip"),
      line("Mona(burst)###chip"),
      line("Raiden(skill)###chip"),
      line("Gorou(skill:1 geo)###chip"),
      line("Yun Jin(burst)###chip"),
      line("Shenhe(skill:press)###chip"),
      line("Faruzan(burst)###chip"),
      line("Mika(Talent)###chip"),
      heading("Weapon Buffs"),
      line("Thrilling Tales of Dragon Slayers(R5): ATK +48%###chip"),
      line("Elegy for the End: EM +100ATK +20%###chip"),
      line("elegyfortheendref"),
      line("Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% ATK +20%###chip"),
      line("freedomswornref"),
      line("after the tile"),
  };
  expectGaps(rig.h, blocks,
             {
                 0,  10,                          // resonance wrap, then Character Buffs
                 0,  10,                          // debuff wrap, then Bennett
                 10, 10, 10, 10, 10, 10, 10, 10,  // Bennett ... Yun Jin, each followed by a gap
                 0,  0,  10,                      // Shenhe, Faruzan, Mika touch; Weapon Buffs
                 0,  10, 0,                       // Dragon Slayers, gap, Elegy right above its refinement
                 10, 0,                           // gap, Freedom-Sworn right above its refinement
                 10,                              // the gap that ends the tile
             });
}

TEST(UsualBuffsLayout, AHiddenRowLeavesBothItsGaps) {
  struct Case {
    const char* character;  // hides the row
    const char* before;
    const char* hidden;
    const char* after;
  };
  const Case kCases[] = {
      {"baizhu", "Kazuha(talent)###chip", "Baizhu(talent)###chip", "Mona(burst)###chip"},
      {"raiden", "Mona(burst)###chip", "Raiden(skill)###chip", "Gorou(skill:1 geo)###chip"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    OptionsRig rig(kColumn, drawUsualBuffsTile);
    rig.select(c.character);
    ASSERT_FALSE(rig.h.item(c.hidden));
    const ImRect before = itemsFromTo(rig.h, c.before, c.after);
    const ImRect after = itemsFromTo(rig.h, c.after);
    EXPECT_FLOAT_EQ(after.Min.y - before.Max.y, 10.0f + 10.0f);
  }
}

// Caption and dropdown stand in the middle of a row 210 wide: as much room on either side.
TEST(UsualBuffsLayout, LevelAndRefinementPickersSitCentredInRows210Wide) {
  OptionsRig rig(kColumn, drawUsualBuffsTile);
  struct Case {
    const char* caption;
    const char* dropdown;
    float rowRight;  // where the 210-wide row ends
  };
  // Bennett's line ends with the row and is centred in the column; Kujou's row is followed by a chip;
  // a refinement row stands at the start of the column, under its chip.
  const auto bennett = rig.h.item("Bennet(burst)###chip");
  const auto kujoC6 = rig.h.item("Kujo(C6)###chip");
  const auto elegy = rig.h.item("Elegy for the End: EM +100ATK +20%###chip");
  const auto freedom =
      rig.h.item("Freedom-Sworn: Normal Attack/Charged Attack/Plunge Attack +16% ATK +20%###chip");
  ASSERT_TRUE(bennett && kujoC6 && elegy && freedom);
  const Case kCases[] = {
      {"Bennet Burst lv:", "bennetqlv", kColumn - bennett->rect.Min.x},
      {"Kujo Skill lv:", "kujoelv", kujoC6->rect.Min.x - kWrapSpacing},
      {"Refinement:", "elegyfortheendref", elegy->rect.Min.x + 210.0f},
      {"Refinement:", "freedomswornref", freedom->rect.Min.x + 210.0f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.dropdown);
    const auto dropdown = rig.h.item(c.dropdown);
    ASSERT_TRUE(dropdown);
    // The caption on the dropdown's line.
    std::optional<UiText> caption;
    for (const UiText& t : rig.h.texts()) {
      if (t.text == c.caption && t.pos.y > dropdown->rect.Min.y && t.pos.y < dropdown->rect.Max.y)
        caption = t;
    }
    ASSERT_TRUE(caption);
    const float left = caption->pos.x - (c.rowRight - 210.0f);
    const float right = c.rowRight - dropdown->rect.Max.x;
    EXPECT_GT(right, 10.0f);
    EXPECT_NEAR(left, right, 1.0f);
  }
}

// A member's row that wraps: its runs touch, but for Faruzan's and Mika's, which stand 10 apart.
TEST(UsualBuffsLayout, AMembersWrappedRunsTouchButFaruzansStandTenApart) {
  OptionsRig rig(400.0f, drawUsualBuffsTile);
  struct Case {
    const char* field;  // ends the first run, the row's tallest item
    const char* next;   // on the run after it
    float gap;
  };
  const Case kCases[] = {
      {"bennetbasicatk", "bennetqlv", 0.0f},
      {"kujobasicatk", "Kujo(C6)###chip", 0.0f},
      {"faruzanbasicatk", "Faruzan(C6)###chip", 10.0f},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    const auto box = fieldBox(rig.h, c.field);
    const auto next = rig.h.item(c.next);
    ASSERT_TRUE(box && next);
    EXPECT_FLOAT_EQ(next->rect.Min.y - box->Max.y, c.gap);
  }
}
