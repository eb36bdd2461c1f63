// The result rows as drawn on the page: the values and texts come from the damage subsystem, the
// bars follow the page's scales.
#include "mainpage/result_rows.h"

#include <gtest/gtest.h>
#include <imgui.h>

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

class ResultRowsTest : public ::testing::Test {
 protected:
  ResultRowsTest() : l10n(prefs) {
    l10n.start("en_US.UTF-8");
    buildcalc(state);
  }

  void draw(const std::function<void(PageContext&)>& rows) {
    h.setDraw([&, rows](Ui& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      ImGui::Begin("rows", nullptr, ImGuiWindowFlags_NoDecoration);
      PageContext ctx(ui, page, actions, snacks, {}, 800, 600, {});
      rows(ctx);
      ImGui::End();
    });
    h.frame();
  }

  MemoryPreferences prefs;
  Localization l10n;
  HeadlessUi h;
  CalcState state;
  PageState page;
  PageActions actions;
  SnackBarHost snacks;
};

TEST_F(ResultRowsTest, ADamageRowShowsTheFormulasThreeValues) {
  ActiveLocalization active(l10n);
  const HitList hits = {BaseSectionItem(230.4, "allatk")};
  const ThreeValues v = hitValues(state, hits, {}, Element::cryo, AttackType::charged);
  ASSERT_GT(v.crit, v.noncrit);
  draw([&](PageContext& ctx) {
    builddamagebarwithcritB(ctx, state, page, kLabelBlack, "Frostflake Arrow", hits, {}, Element::cryo,
                            AttackType::charged, 1.0);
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
  page.dmgScale = 10;
  const auto full = damageRowFromValues("Proc", elementShades(Element::physical), v, page.dmgScale);
  page.dmgScale = 5;
  const auto half = damageRowFromValues("Proc", elementShades(Element::physical), v, page.dmgScale);
  EXPECT_DOUBLE_EQ(full.columns[2].barWidth, 200.0);
  EXPECT_DOUBLE_EQ(half.columns[2].barWidth, 100.0);
  draw([&](PageContext& ctx) {
    builddamagebarwithcrit(ctx, page, "Proc", elementShades(Element::physical), v);
  });
  EXPECT_TRUE(h.showsText("10000.0"));
}

TEST_F(ResultRowsTest, AStatBarShowsItsLegend) {
  ActiveLocalization active(l10n);
  const StatLegendItem items[] = {{0xFF2196F3, "Base", "942"}, {0xFFF44336, "Weapon", "608"}};
  const BarSegment segments[] = {{0, 0xFF2196F3, 942, 134.6}, {1, 0xFFF44336, 608, 86.9}};
  draw([&](PageContext& ctx) { drawStatBar(ctx, "atk", items, segments); });
  EXPECT_TRUE(h.showsText("Base"));
  EXPECT_TRUE(h.showsText("942"));
  EXPECT_TRUE(h.showsText("Weapon"));
  EXPECT_TRUE(h.showsText("608"));
  EXPECT_NEAR(statBarSegmentWidth(StatBarKind::Flat, 700, 10), 100.0, 1e-9);
  EXPECT_NEAR(statBarSegmentWidth(StatBarKind::Hp, 15000, 1), 20.0, 1e-9);
  EXPECT_NEAR(statBarSegmentWidth(StatBarKind::Percent, 50, 1), 100.0, 1e-9);
}

}  // namespace
