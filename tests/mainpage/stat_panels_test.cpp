// The four stat panels as drawn: the stat scale, sections that come and go, segments that ease from
// their own width, the Copy menu, and every key of their tables in every language.
#include "damage/stat_panels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <string>

#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/page_state.h"

using namespace vc;
using ::testing::IsEmpty;

namespace {

class StatPanelsTest : public ::testing::Test {
 protected:
  StatPanelsTest() : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)) {
    buildcalc(state);
    h.setDraw([this](Ui& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({460, 4000});
      ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
      PageContext ctx(ui, page, actions, {}, 460, 4000, {});
      drawBasicPanel(ctx, state, page);
      drawCritPanel(ctx, state, page);
      drawDamageplusPanel(ctx, state, page);
      drawReactionPanel(ctx, state, page);
      ImGui::End();
      // Whether this frame asked for another one, handed on to the harness unchanged.
      animating = ui.takeAnimationRequest();
      if (animating) ui.requestAnimationFrame();
    });
    h.watchPage(page);
    h.frame();
  }

  // Width of a segment as drawn, by block and table row.
  float segmentWidth(const std::string& block, int row) {
    const auto item = h.item("##" + block + "." + std::to_string(row));
    return item ? item->rect.GetWidth() : -1.0f;
  }
  // Lets every bar finish its 500 ms animation.
  void settle() {
    h.setFrameTime(1.0f);
    h.frame();
    h.setFrameTime(1.0f / 60.0f);
  }
  void rebuild() {
    buildcalc(state);
    settle();
  }

  bool animating = false;
  MemoryPreferences prefs;
  Localization l10n;
  ActiveLocalization active;
  HeadlessUi h{HeadlessUi::Options{{460, 4000}, {}, 1.0f}};
  CalcState state;
  PageState page;
  PageActions actions;
};

TEST_F(StatPanelsTest, ShowsTheFourPanelsWithTheirHeaders) {
  for (const char* title : {"Basic Panel", "Crit Panel", "Damageplus Panel", "Reaction Panel"}) {
    EXPECT_TRUE(h.showsText(title)) << title;
  }
  EXPECT_TRUE(h.showsText("ATK:" + std::to_string(state.basicatk) + " + "));
  EXPECT_TRUE(h.showsText("Critical Rate:"));
  EXPECT_TRUE(h.showsText("Strong Willed1"));  // the default amos in the normal-attack section
}

TEST_F(StatPanelsTest, StatScaleOneShortensFlatAndHpSegmentsOnly) {
  const float atk = segmentWidth("atk", 0), hp = segmentWidth("hp", 0), def = segmentWidth("def", 0);
  const float er = segmentWidth("er", 0), cr = segmentWidth("cr", 0), em = segmentWidth("react.vaporize", 0);
  ASSERT_GT(atk, 10.0f);
  ASSERT_GT(hp, 10.0f);
  page.statScale = 1;
  settle();
  EXPECT_NEAR(segmentWidth("atk", 0), atk / 10, 0.01);
  EXPECT_NEAR(segmentWidth("hp", 0), hp / 10, 0.01);
  EXPECT_NEAR(segmentWidth("def", 0), def / 10, 0.01);
  EXPECT_FLOAT_EQ(segmentWidth("er", 0), er);
  EXPECT_FLOAT_EQ(segmentWidth("cr", 0), cr);
  EXPECT_FLOAT_EQ(segmentWidth("react.vaporize", 0), em);
}

TEST_F(StatPanelsTest, ShieldAndHealingPartsComeAndGoWithTheirTotals) {
  EXPECT_FALSE(h.showsText("Shield Strength"));
  EXPECT_FALSE(h.showsText("Healing Bonus"));
  state.geo2On = true;
  state.maiden2On = true;
  rebuild();
  EXPECT_TRUE(h.showsText("Shield Strength:15.0%"));
  EXPECT_TRUE(h.showsText("Healing Bonus+Incoming Healing Bonus:15.0% +0.0% =15.0%"));
  EXPECT_GT(segmentWidth("shield", 3), 0.0f);
  state.geo2On = false;
  state.maiden2On = false;
  rebuild();
  EXPECT_FALSE(h.showsText("Shield Strength"));
  EXPECT_FALSE(h.showsText("Healing Bonus"));
}

TEST_F(StatPanelsTest, ASegmentEasesFromItsOwnWidthWhenAnItemAppearsBeforeIt) {
  // The plume's segment (row 7) stays put when the flower's flat ATK (row 5) appears before it.
  const float plume = segmentWidth("atk", 7);
  ASSERT_GT(plume, 0.0f);
  state.stat1atkOn = true;
  state.stat1atk = 700;  // 100 wide: far from the plume's width
  buildcalc(state);
  h.frame();
  EXPECT_FLOAT_EQ(segmentWidth("atk", 7), plume);
  EXPECT_NEAR(segmentWidth("atk", 5), 100.0f, 0.01);
}

TEST_F(StatPanelsTest, ShiftWheelMovesAWideLegendSideways) {
  for (bool* on : {&state.pyro2On, &state.tena4pOn, &state.nob4pOn, &state.gladiator2On, &state.echo2On,
                   &state.vermillion2On, &state.dragonslayerOn, &state.bennetqOn, &state.kujoeOn}) {
    *on = true;
  }
  rebuild();
  const auto bennet = h.text("Bennet(burst)");
  const auto level = h.text("Level");  // the ATK legend's first item
  ASSERT_TRUE(bennet && level);
  const float before = bennet->pos.x;
  ASSERT_GT(before, 460.0f);  // past the panel's edge
  const ImVec2 over{level->pos.x + 2, level->pos.y + 4};
  // The plain wheel scrolls the page, not the legend.
  h.scroll(over, -1.0f);
  EXPECT_FLOAT_EQ(h.text("Bennet(burst)")->pos.x, before);
  struct Way {
    const char* what;
    bool shift;
    float wheel, sidewaysWheel;
  };
  for (const Way& way :
       {Way{"Shift + wheel", true, -1.0f, 0.0f}, Way{"a sideways wheel", false, 0.0f, -1.0f}}) {
    const float at = h.text("Bennet(burst)")->pos.x;
    h.moveMouse(over);
    ImGui::SetCurrentContext(h.context());
    ImGuiIO& io = ImGui::GetIO();
    io.KeyShift = way.shift;
    io.MouseWheel = way.wheel;
    io.MouseWheelH = way.sidewaysWheel;
    h.frame();
    ImGui::SetCurrentContext(h.context());
    ImGui::GetIO().KeyShift = false;
    EXPECT_LT(h.text("Bennet(burst)")->pos.x, at) << way.what;
  }
}

TEST_F(StatPanelsTest, NothingRedrawsWhileIdle) {
  settle();
  h.frame();
  EXPECT_FALSE(animating);
  page.statScale = 5;  // the ATK, DEF, mastery and HP segments shrink over 500 ms
  h.frame();
  EXPECT_TRUE(animating);
  settle();
  h.frame();
  EXPECT_FALSE(animating);
}

TEST_F(StatPanelsTest, RightClickOnAHeaderOffersCopy) {
  const std::string header = "ATK:" + std::to_string(state.basicatk) + " + ";
  const auto text = h.text(header);
  ASSERT_TRUE(text);
  h.click({text->pos.x + 5, text->pos.y + 5}, ImGuiMouseButton_Right);
  ASSERT_TRUE(h.click("Copy"));
  ImGui::SetCurrentContext(h.context());
  EXPECT_EQ(std::string(ImGui::GetClipboardText()), text->text);
}

TEST_F(StatPanelsTest, RightClickOnALegendValueCopiesTheValue) {
  const auto level = h.text(std::to_string(state.clevelatk));
  ASSERT_TRUE(level);
  h.click({level->pos.x + 2, level->pos.y + 6}, ImGuiMouseButton_Right);
  ASSERT_TRUE(h.click("Copy"));
  ImGui::SetCurrentContext(h.context());
  EXPECT_EQ(std::string(ImGui::GetClipboardText()), std::to_string(state.clevelatk));
}

TEST_F(StatPanelsTest, LiteralPiecesStayUntranslated) {
  state.pyro2On = true;
  ASSERT_TRUE(l10n.setLocale("zh-CN"));
  rebuild();
  EXPECT_TRUE(h.showsText("火元素共鸣%(25)"));
  EXPECT_TRUE(h.showsText("攻击力:" + std::to_string(state.basicatk) + " + "));
}

TEST(StatPanelKeys, EveryKeyIsInEveryLanguage) {
  ASSERT_GT(statPanelKeys().size(), 200u);
  EXPECT_THAT(untranslatedKeys(statPanelKeys()), IsEmpty());
}

// Every character of the translations, drawn, comes into the font atlas, names and rarer words
// included.
TEST(StatPanelKeys, EveryTranslationHasItsGlyphs) {
  HeadlessUi h;
  if (!h.fonts().cjk) GTEST_SKIP() << "no CJK font installed";
  MemoryPreferences prefs;
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  for (const char* locale : {"zh-CN", "ja"}) {
    ASSERT_TRUE(l10n.setLocale(locale));
    h.setDraw([&](Ui&) {
      ImGui::Begin("legends");
      for (std::string_view key : statPanelKeys()) sizedText(l10n.tr(std::string(key)), kBodyText);
      ImGui::End();
    });
    h.frame();
    for (std::string_view key : statPanelKeys()) {
      const char* text = l10n.tr(std::string(key));
      for (const char* p = text; *p != 0;) {
        unsigned int c = 0;
        p += ImTextCharFromUtf8(&c, p, nullptr);
        EXPECT_NE(h.fonts().font->FindGlyphNoFallback(static_cast<ImWchar>(c)), nullptr)
            << locale << ": " << text;
      }
    }
  }
}

}  // namespace
