// The four stat panels as drawn: the stat scale, sections that come and go, segments that ease from
// their own width, the Copy menu, and every key of their tables in every language.
#include "damage/stat_panels.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "page_fixture.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/stat_panel_builds.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

using namespace vc;
using ::testing::IsEmpty;

namespace {

class StatPanelsTest : public ::testing::Test {
 protected:
  StatPanelsTest() : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)) {
    buildcalc(state);
    h.setDraw([this](Ui& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({width, 4000});
      ImGui::Begin("column", nullptr, ImGuiWindowFlags_NoDecoration);
      PageContext ctx(ui, page, actions, {}, width, 4000, {});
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
  float width = 460;  // the column's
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

// A legend item is two lines of 1.1 x 10, each text in the middle of its line; the bar row stands
// right under the legend row.
TEST_F(StatPanelsTest, TheBarRowStandsRightUnderTheLegendsTwoLines) {
  const auto label = h.text("Level");  // the ATK legend's first item
  const auto value = h.text(std::to_string(state.clevelatk));
  const auto segment = h.item("##atk.0");
  ASSERT_TRUE(label && value && segment);
  auto middle = [](const UiText& t) { return t.pos.y + t.size / 2; };
  EXPECT_FLOAT_EQ(label->em, 10.0f);
  EXPECT_FLOAT_EQ(value->em, 10.0f);
  EXPECT_NEAR(middle(*value) - middle(*label), 11.0f, 0.01f);
  EXPECT_NEAR(segment->rect.Min.y, middle(*value) + 5.5f, 0.01f);
  EXPECT_FLOAT_EQ(segment->rect.GetHeight(), 20.0f);
}

// In the narrowest column the page gives (a quarter of 992 pixels), titles and headers keep their
// sizes in every language; one wider than the panel wraps at the panel's edge, each line inside the
// panel, never inside a number ("45." above "0%") nor before a closing sign.
TEST_F(StatPanelsTest, HeadersWiderThanANarrowPanelWrapAtTheirSize) {
  width = 248;
  for (bool* on : {&state.maiden2On, &state.geo2On, &state.tena4pOn}) *on = true;  // shield and healing
  ImGui::SetCurrentContext(h.context());
  const float padding = ImGui::GetStyle().WindowPadding.x;
  const float left = padding + 20.0f, right = width - padding - 20.0f;  // inside the panel box
  auto numberPart = [](char c) { return (c >= '0' && c <= '9') || c == '.' || c == '%'; };
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    SCOPED_TRACE(locale);
    ASSERT_TRUE(l10n.setLocale(locale));
    rebuild();
    int wrapped = 0;
    for (const UiText& t : h.texts()) {
      if (t.em == 10.0f) continue;  // legend texts scroll with their rows
      SCOPED_TRACE(t.text);
      EXPECT_TRUE(t.em == 15.0f || t.em == 20.0f) << t.em;
      EXPECT_GE(t.pos.x, left - 0.5f);
      if (t.wrapWidth > 0) {
        EXPECT_LE(t.pos.x + t.wrapWidth, right + 0.5f);
      }
      std::string_view rest = t.text;
      for (std::size_t lines = 0;; ++lines) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        ImGui::SetCurrentContext(h.context());
        EXPECT_LE(t.pos.x + textWidth(line.substr(0, line.find_last_not_of(' ') + 1), t.em), right + 0.5f)
            << line;
        if (end == std::string_view::npos) {
          if (lines > 0) ++wrapped;
          break;
        }
        rest.remove_prefix(end + 1);
        ASSERT_FALSE(line.empty() || rest.empty());
        EXPECT_FALSE(numberPart(line.back()) && numberPart(rest.front())) << line << " | " << rest;
        EXPECT_EQ(std::string_view(":%)").find(rest.front()), std::string_view::npos) << rest;
        EXPECT_FALSE(rest.starts_with("\uFF1A") || rest.starts_with("\uFF09")) << rest;
      }
    }
    EXPECT_GT(wrapped, 0) << "some header is wider than the panel";
  }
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

// With every source on, in every language, at the page's narrowest column and at the width it has
// at 1600: no text of the panels stands on another or on a segment. (Legend rows scroll sideways, so
// only what shares a row is compared: texts and segments of the same vertical band.)
TEST_F(StatPanelsTest, NoTextStandsOnAnotherOrOnASegmentInEachLanguage) {
  switchEverySourceOn(state);
  everyStackAtMax(state);
  auto overlap = [](const ImRect& a, const ImRect& b) {
    return std::min(a.Max.x, b.Max.x) - std::max(a.Min.x, b.Min.x) > 0.5f &&
           std::min(a.Max.y, b.Max.y) - std::max(a.Min.y, b.Min.y) > 0.5f;
  };
  for (const float w : {248.0f, 400.0f}) {
    width = w;
    for (const char* locale : {"en", "zh-CN", "ja"}) {
      SCOPED_TRACE(locale);
      ASSERT_TRUE(l10n.setLocale(locale));
      rebuild();
      ImGui::SetCurrentContext(h.context());
      // Each text's em box (its size centred in the face's line box), one line of a wrapped text each.
      std::vector<std::pair<std::string, ImRect>> boxes;
      for (const UiText& t : h.texts()) {
        const float top = t.pos.y + (t.size - t.em) / 2;
        std::string_view rest = t.text;
        for (float y = top;; y += t.size) {
          const std::size_t end = rest.find('\n');
          const std::string_view line = rest.substr(0, end);
          boxes.emplace_back(std::string(line),
                             ImRect(t.pos.x, y, t.pos.x + textWidth(line, t.em), y + t.em));
          if (end == std::string_view::npos) break;
          rest.remove_prefix(end + 1);
        }
      }
      ASSERT_GT(boxes.size(), 100u);
      const std::vector<UiItem> segments = h.items("", "column");
      for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(boxes[i].first);
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
          EXPECT_FALSE(overlap(boxes[i].second, boxes[j].second)) << boxes[j].first;
        }
        for (const UiItem& s : segments) {
          if (s.label.starts_with("##") && s.label.find('.') != std::string::npos) {
            EXPECT_FALSE(overlap(boxes[i].second, s.rect)) << s.label;
          }
        }
      }
    }
  }
}

}  // namespace
