// The result rows as drawn on the page: the values and texts come from the damage subsystem, the
// bars follow the page's scales.
#include "mainpage/result_rows.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <vector>

#include "app/headless_ui.h"
#include "damage/format.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"

using namespace vc;

namespace {

// Each test draws rows into one undecorated 800 x 600 window at the origin, from a state that
// buildcalc fills once in the constructor. Tests take their own ActiveLocalization, so translation
// is active only while the test body runs.
class ResultRowsTest : public ::testing::Test {
 protected:
  ResultRowsTest() : l10n(prefs) {
    // The locale is started before buildcalc, so the state is computed with English already set
    // up.
    l10n.start("en_US.UTF-8");
    buildcalc(state);
  }

  // The draw callback keeps `rows` by copy and everything else by reference, and it stays
  // installed. A later h.frame() draws again with whatever the test's captured variables hold by
  // then.
  void draw(const std::function<void(PageContext&)>& rows) {
    h.setDraw([&, rows](Ui& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoDecoration);
      // The context gets the window's own 800 x 600 as its width and height, so rows lay out
      // against the room they really have.
      PageContext ctx(ui, page, actions, {}, 800, 600, {});
      rows(ctx);
      ImGui::End();
    });
    h.frame();
  }

  // prefs is declared before l10n because l10n is built from it, and members are initialized in
  // declaration order.
  MemoryPreferences prefs;
  Localization l10n;
  HeadlessUi h;
  CalcState state;
  PageState page;
  PageActions actions;
};

TEST_F(ResultRowsTest, ADamageRowShowsTheFormulasThreeValues) {
  ActiveLocalization active(l10n);
  // The expected numbers come from hitValues on the same state, hits and element. They are not
  // written out, so the test follows any change in the formula.
  const HitList hits = {BaseSectionItem(230.4, "allatk")};
  const ThreeValues v = hitValues(state, hits, {}, Element::cryo, AttackType::charged);
  // Crit must differ from non-crit, so the crit value and the non-crit value cannot both be found
  // as one shared text.
  ASSERT_GT(v.crit, v.noncrit);
  draw([&](PageContext& ctx) {
    builddamagebarwithcritB(ctx, {"ganyu", 1, 1}, state, page, kLabelBlack, "Frostflake Arrow", hits, {},
                            Element::cryo, AttackType::charged, 1.0);
  });
  EXPECT_TRUE(h.showsText("Frostflake Arrow"));
  EXPECT_TRUE(h.showsText("Non-Crit:"));
  EXPECT_TRUE(h.showsText("Expectation:"));
  EXPECT_TRUE(h.showsText("Crit:"));
  EXPECT_TRUE(h.showsText(formatOneDecimal(v.noncrit)));
  EXPECT_TRUE(h.showsText(formatOneDecimal(v.expectation)));
  EXPECT_TRUE(h.showsText(formatOneDecimal(v.crit)));
}

TEST_F(ResultRowsTest, ThePagesScaleShortensTheBarsButNotTheNumbers) {
  ActiveLocalization active(l10n);
  const ThreeValues v{5000, 7500, 10000};
  // The crit column (index 2) holds 10000. At dmgScale 10 its bar is 200 wide; at 5 it is 100. The
  // bar width goes in proportion to the scale.
  page.dmgScale = 10;
  const auto full = damageRowFromValues("Proc", elementShades(Element::physical), v, page.dmgScale);
  page.dmgScale = 5;
  const auto half = damageRowFromValues("Proc", elementShades(Element::physical), v, page.dmgScale);
  EXPECT_DOUBLE_EQ(full.columns[2].barWidth, 200.0);
  EXPECT_DOUBLE_EQ(half.columns[2].barWidth, 100.0);
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, {"ganyu", 4, 1}, page, "Proc", elementShades(Element::physical), v);
  });
  // The scale shortens only the bars: the value text stays "10000.0".
  EXPECT_TRUE(h.showsText("10000.0"));
}

TEST_F(ResultRowsTest, ARowWhoseLabelChangesKeepsEasingFromItsOldWidth) {
  ActiveLocalization active(l10n);
  // A stack count in the label: the row is the same row after the count changes.
  std::string label = "Lightfall Sword (1 stack)";
  ThreeValues v{1000, 1500, 2000};
  // The row's identity is the key {"eula", 3, 2}, not the label, so a new label still finds the
  // same easing bars.
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, {"eula", 3, 2}, page, label, elementShades(Element::physical), v);
  });
  const auto before = h.item("##bars");
  ASSERT_TRUE(before);
  const float oldW = before->rect.GetWidth();
  label = "Lightfall Sword (2 stacks)";
  v = {2000, 3000, 4000};
  // This frame reruns the stored callback, which reads `label` and `v` by reference and so draws
  // the new label and the doubled values.
  h.frame();
  ASSERT_TRUE(h.showsText("(2 stacks)"));
  const auto after = h.item("##bars");
  ASSERT_TRUE(after);
  EXPECT_GT(after->rect.GetWidth(), oldW);
  // The values doubled, so the target width is about twice the old one. After one frame the width
  // stands between the two.
  EXPECT_LT(after->rect.GetWidth(), 2.0f * oldW) << "still easing toward the new width";
}

// A damage row is three lines one under the other: the label on a line of 1.1 x 15 with its text
// in the middle; the captions and values on the face's own line box (two of the values state no
// line height); the bars, 20 high. A heal or shield row is the label's line and its bar. The row is
// as tall as that.
TEST_F(ResultRowsTest, ARowsLinesAreTheirStatedHeightsOneUnderTheOther) {
  ActiveLocalization active(l10n);
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, {"diy", 1, 1}, page, "Cryo DMG", elementShades(Element::cryo),
                           {111, 222, 333});
    buildstatbarwithstat(ctx, {"diy", 1, 2}, page, "Shield:(1234.5)", 0xFF9E9E9E, 1234.5);
  });
  const auto rows = h.items("##row");
  ASSERT_EQ(rows.size(), 2u);
  auto middle = [](const UiText& t) { return t.pos.y + t.size / 2; };
  // The label's line is 1.1 x 15 = 16.5 high, so the label text's middle sits 8.25 below the row's
  // top and the captions start 16.5 below it.
  const float labelLine = 15.0f * 1.1f;

  const auto label = h.text("Cryo DMG"), caption = h.text("Non-Crit:"), value = h.text("111.0");
  const auto bars = h.item("##bars");
  ASSERT_TRUE(label && caption && value && bars);
  const float top = rows[0].rect.Min.y;
  EXPECT_FLOAT_EQ(label->em, 15.0f);
  EXPECT_NEAR(middle(*label), top + labelLine / 2, 0.01f);
  EXPECT_FLOAT_EQ(caption->em, 15.0f);
  EXPECT_NEAR(caption->pos.y, top + labelLine, 0.01f) << "the values' line starts under the label's";
  EXPECT_FLOAT_EQ(value->pos.y, caption->pos.y);
  // The bars start where the captions' line box ends: its top plus the text size.
  EXPECT_NEAR(bars->rect.Min.y, caption->pos.y + caption->size, 0.5f) << "the bars right under the values";
  EXPECT_FLOAT_EQ(bars->rect.GetHeight(), 20.0f);
  EXPECT_FLOAT_EQ(rows[0].rect.Max.y, bars->rect.Max.y);

  const auto shield = h.text("Shield:(1234.5)");
  // The heal or shield row's single bar is the item labelled "segment".
  const auto bar = h.item("segment");
  ASSERT_TRUE(shield && bar);
  const float shieldTop = rows[1].rect.Min.y;
  EXPECT_NEAR(middle(*shield), shieldTop + labelLine / 2, 0.01f);
  EXPECT_NEAR(bar->rect.Min.y, shieldTop + labelLine, 0.5f);
  EXPECT_FLOAT_EQ(rows[1].rect.Max.y, bar->rect.Max.y);
}

TEST_F(ResultRowsTest, RowsWithEqualLabelsAreEachARowOfItsOwn) {
  ActiveLocalization active(l10n);
  // The two rows share a label but have different keys ({"diy",1,1} and {"diy",1,2}). The keys,
  // not the label, give the items their ids.
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, {"diy", 1, 1}, page, "Cryo DMG", elementShades(Element::cryo),
                           {111, 222, 333});
    builddamagebarwithcrit(ctx, {"diy", 1, 2}, page, "Cryo DMG", elementShades(Element::cryo),
                           {444, 555, 666});
  });
  const auto rows = h.items("##row");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(rows[0].id, rows[1].id);
  const auto bars = h.items("##bars");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_NE(bars[0].id, bars[1].id) << "each row's bars ease on their own";
  EXPECT_TRUE(rows[0].rect.Contains(bars[0].rect));
  EXPECT_TRUE(rows[1].rect.Contains(bars[1].rect));
  EXPECT_LE(rows[0].rect.Max.y, rows[1].rect.Min.y) << "the second row stands below the first";
  EXPECT_TRUE(h.showsText("333.0"));
  EXPECT_TRUE(h.showsText("666.0"));
}

TEST_F(ResultRowsTest, ARowsTextsCanBeCopied) {
  ActiveLocalization active(l10n);
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, {"diy", 1, 1}, page, "Cryo DMG 50%", elementShades(Element::cryo),
                           {111, 222, 333});
  });
  const auto label = h.text("Cryo DMG 50%");
  ASSERT_TRUE(label);
  // A right click on a text opens a menu with "Copy".
  h.click(ImVec2(label->pos.x + 5, label->pos.y + 5), ImGuiMouseButton_Right);
  ASSERT_TRUE(h.click("Copy"));
  EXPECT_EQ(h.clipboard(), "Cryo DMG 50%");
  const auto values = h.text("Non-Crit:");
  ASSERT_TRUE(values);
  h.click(ImVec2(values->pos.x + 5, values->pos.y + 5), ImGuiMouseButton_Right);
  ASSERT_TRUE(h.click("Copy"));
  // The values line is copied as one string: each caption joined to its value, with blanks between
  // the pairs.
  EXPECT_EQ(h.clipboard(), "Non-Crit:111.0 Expectation:222.0 Crit:333.0");
}

// A row wider than the window scrolls sideways with Shift and the wheel; its texts can still be
// copied where they then stand. A row that fits beside it stays where it is.
TEST_F(ResultRowsTest, OnlyARowWiderThanItsRoomScrollsSideways) {
  ActiveLocalization active(l10n);
  // With 120 W's the label is wider than the 800-pixel window, so this row overflows and "Narrow"
  // does not.
  const std::string wide = "Wide " + std::string(120, 'W');
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, {"diy", 1, 1}, page, wide, elementShades(Element::cryo), {111, 222, 333});
    builddamagebarwithcrit(ctx, {"diy", 1, 2}, page, "Narrow", elementShades(Element::cryo), {444, 555, 666});
  });
  // Shift is held only for the wheel event and is released before the extra frame. The lambda
  // returns how far the label moved along x: negative means it scrolled left.
  auto sideways = [&](std::string_view label) {
    const auto at = h.text(label);
    EXPECT_TRUE(at);
    if (!at) return 0.0f;
    // GetIO reads the current ImGui context, so the harness's context is made current before each
    // change to the Shift key.
    ImGui::SetCurrentContext(h.context());
    ImGui::GetIO().KeyShift = true;
    h.scroll({at->pos.x + 30, at->pos.y + 5}, -2.0f);
    ImGui::SetCurrentContext(h.context());
    ImGui::GetIO().KeyShift = false;
    h.frame();
    const auto after = h.text(label);
    EXPECT_TRUE(after);
    return after ? after->pos.x - at->pos.x : 0.0f;
  };
  EXPECT_EQ(sideways("Narrow"), 0.0f);
  EXPECT_LT(sideways(wide), 0.0f);
  // The wide row has a scroll bar under its content; dragging it to the end shows the rest.
  const auto rows = h.items("##row");
  ASSERT_EQ(rows.size(), 2u);
  const float bar = ImGui::GetStyle().ScrollbarSize;
  // The wide row is taller by exactly ScrollbarSize, the height of its horizontal scroll bar.
  EXPECT_EQ(rows[0].rect.GetHeight() - bar, rows[1].rect.GetHeight());
  const auto wheeled = h.text(wide);
  ASSERT_TRUE(wheeled);
  // This aims at the middle of the scroll bar along the row's bottom edge. The drag ends 50 past
  // the row's right edge, so it reaches the end.
  const float barY = rows[0].rect.Max.y - bar / 2;
  h.drag({rows[0].rect.Min.x + 20, barY}, {rows[0].rect.Max.x + 50, barY});
  h.frame();
  const auto label = h.text(wide);
  ASSERT_TRUE(label);
  EXPECT_LT(label->pos.x, wheeled->pos.x);
  EXPECT_EQ(h.text("Narrow")->pos.x, rows[1].rect.Min.x) << "the row that fits stays";
  // The label, scrolled past the row's left edge, is copied where it shows.
  h.click(ImVec2(rows[0].rect.Min.x + 20, label->pos.y + 5), ImGuiMouseButton_Right);
  ASSERT_TRUE(h.click("Copy"));
  EXPECT_EQ(h.clipboard(), wide);
}

TEST_F(ResultRowsTest, ATilesTitleCanBeAWholeDamageRow) {
  ActiveLocalization active(l10n);
  draw([&](PageContext& ctx) {
    // The title is a lambda that draws a full damage row. The tile starts closed, and
    // endExpansionTile is called only when it reports open.
    const bool open = beginExpansionTile("ganyu.1.tile1", TileStart::Closed, [&] {
      builddamagebarwithcrit(ctx, {"ganyu", 1, 1}, page, "Frostflake Arrow", elementShades(Element::cryo),
                             {100, 150, 200});
    });
    if (open) {
      builddamagebarwithcrit(ctx, {"ganyu", 1, 2}, page, "Frostflake Arrow Bloom",
                             elementShades(Element::cryo), {300, 450, 600});
      endExpansionTile();
    }
  });
  EXPECT_FALSE(h.showsText("Frostflake Arrow Bloom"));
  const auto title = h.text("Frostflake Arrow");
  ASSERT_TRUE(title);
  h.click(ImVec2(title->pos.x + 5, title->pos.y + 5));
  EXPECT_TRUE(h.showsText("Frostflake Arrow Bloom")) << "a tap on the row opens its tile";
  const auto values = h.text("Crit:");
  ASSERT_TRUE(values);
  // A click on the values line, not only on the label, toggles the tile back closed.
  h.click(ImVec2(values->pos.x + 5, values->pos.y + 5));
  EXPECT_FALSE(h.showsText("Frostflake Arrow Bloom")) << "and closes it";
}

TEST_F(ResultRowsTest, DraggingAWideTitleRowsScrollBarLeavesItsTileAlone) {
  ActiveLocalization active(l10n);
  const std::string wide = "Wide " + std::string(120, 'W');
  draw([&](PageContext& ctx) {
    if (beginExpansionTile("ganyu.1.tile1", TileStart::Closed, [&] {
          builddamagebarwithcrit(ctx, {"ganyu", 1, 1}, page, wide, elementShades(Element::cryo),
                                 {100, 150, 200});
        })) {
      builddamagebarwithcrit(ctx, {"ganyu", 1, 2}, page, "Child row", elementShades(Element::cryo),
                             {300, 450, 600});
      endExpansionTile();
    }
  });
  const auto row = h.item("##row");
  ASSERT_TRUE(row);
  const auto before = h.text(wide);
  ASSERT_TRUE(before);
  const float barY = row->rect.Max.y - ImGui::GetStyle().ScrollbarSize / 2;
  // A drag on the title row's scroll bar must scroll the row without counting as a click that
  // opens the tile.
  h.drag({row->rect.Min.x + 20, barY}, {row->rect.Max.x, barY});
  EXPECT_FALSE(h.showsText("Child row"));
  const auto after = h.text(wide);
  ASSERT_TRUE(after);
  EXPECT_LT(after->pos.x, before->pos.x);
  // The click uses the label's old y, still inside the row, at a point away from the scroll bar.
  h.click(ImVec2(row->rect.Min.x + 20, before->pos.y + 5));
  EXPECT_TRUE(h.showsText("Child row")) << "a click on the row itself still opens the tile";
}

// Kept widths are measured again in another display scale (or font) or for new texts, not otherwise.
TEST_F(ResultRowsTest, KeptWidthsHoldForTheirFontAndScale) {
  // A second harness at display scale 2.0 gives a context whose measurements differ from h's.
  HeadlessUi twice(HeadlessUi::Options{{800, 600}, {}, 2.0f});
  h.frame();
  twice.frame();
  KeptWidths kept;
  std::vector<bool> stale;
  ImGui::SetCurrentContext(h.context());
  // The expected pattern is true, false, true, true, false. The first query finds nothing measured
  // yet, and a repeat in the same context is not stale. Switching to the 2.0 context makes it
  // stale again, forget() does too, and the next repeat is not.
  stale.push_back(kept.stale());
  stale.push_back(kept.stale());
  ImGui::SetCurrentContext(twice.context());
  stale.push_back(kept.stale());
  kept.forget();
  stale.push_back(kept.stale());
  stale.push_back(kept.stale());
  EXPECT_EQ(stale, (std::vector<bool>{true, false, true, true, false}));
}

TEST_F(ResultRowsTest, AStatBarShowsItsLegend) {
  ActiveLocalization active(l10n);
  const StatLegendItem items[] = {{0xFF2196F3, "Base", "942"}, {0xFFF44336, "Weapon", "608"}};
  // The segments carry the same colours as the legend items, in the same order.
  const BarSegment segments[] = {{0, 0xFF2196F3, 942, 134.6}, {1, 0xFFF44336, 608, 86.9}};
  draw([&](PageContext& ctx) { drawStatBar(ctx, "atk", items, segments); });
  EXPECT_TRUE(h.showsText("Base"));
  EXPECT_TRUE(h.showsText("942"));
  EXPECT_TRUE(h.showsText("Weapon"));
  EXPECT_TRUE(h.showsText("608"));
  // Each kind turns a value and a scale into a width. Flat 700 at scale 10 gives 100, Hp 15000 at
  // 1 gives 20, and Percent 50 at 1 gives 100.
  EXPECT_NEAR(statBarSegmentWidth(StatBarKind::Flat, 700, 10), 100.0, 1e-9);
  EXPECT_NEAR(statBarSegmentWidth(StatBarKind::Hp, 15000, 1), 20.0, 1e-9);
  EXPECT_NEAR(statBarSegmentWidth(StatBarKind::Percent, 50, 1), 100.0, 1e-9);
}

}  // namespace
