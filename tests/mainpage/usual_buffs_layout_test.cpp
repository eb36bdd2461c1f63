// The Usual Buffs tile's spacing, measured from the items' rectangles: headings right above their
// wraps, a 10-high gap after each member row (kept on both sides of a hidden one), none between the
// Shenhe, Faruzan and Mika rows, a member row's wrapped runs 10 apart, the weapon buffs' chips right
// above their refinements, and the Bennett, Kujou Sara and refinement pickers centred in rows 210 wide.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "mainpage/usual_buffs.h"
#include "options_tile_rig.h"
#include "platform/localization.h"
#include "platform/preferences.h"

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

// A member's row that wraps, as it does in the page's third column at 1600 and 1280 pixels: its runs
// stand 10 apart, in every language, measured from its controls' rectangles (a field's box, a
// dropdown's box, a chip).
TEST(UsualBuffsLayout, AMembersWrappedRunsStandTenApart) {
  int wraps = 0;
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    MemoryPreferences prefs;
    Localization l10n(prefs);
    l10n.start("en_US.UTF-8");
    ASSERT_TRUE(l10n.setLocale(locale));
    ActiveLocalization active(l10n);
    for (const float column : {412.0f, 332.0f}) {
      SCOPED_TRACE(testing::Message() << locale << " in a column " << column << " wide");
      OptionsRig rig(column, drawUsualBuffsTile);
      for (const BuffGroup& g : usualBuffGroups()) {
        if (!g.centred) continue;
        std::vector<ImRect> controls;
        for (const OptionRow& r : g.controls) {
          SCOPED_TRACE(r.name);
          std::optional<ImRect> rect;
          if (r.kind == RowKind::IntegerField) {
            rect = fieldBox(rig.h, r.name);
          } else if (auto it =
                         rig.h.item(r.kind == RowKind::Dropdown ? std::string(r.name)
                                                                : controlLabel(r, rig.state) + "###chip")) {
            rect = it->rect;
          }
          ASSERT_TRUE(rect);
          controls.push_back(*rect);
        }
        // Runs: the controls that stand beside each other, top to bottom.
        std::sort(controls.begin(), controls.end(),
                  [](const ImRect& a, const ImRect& b) { return a.Min.y < b.Min.y; });
        float runBottom = controls.front().Max.y;
        for (const ImRect& c : controls) {
          if (c.Min.y < runBottom) {
            runBottom = std::max(runBottom, c.Max.y);
            continue;
          }
          EXPECT_FLOAT_EQ(c.Min.y - runBottom, 10.0f) << g.controls.front().name;
          runBottom = c.Max.y;
          ++wraps;
        }
      }
    }
  }
  EXPECT_GT(wraps, 30) << "rows wrap in these columns";
}
