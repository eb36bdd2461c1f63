// The stat panels and the damage column keep what they build between stat passes: a handler's
// change, another language and either bar scale show at the next frame, and a redraw that leaves out
// what is out of view shows exactly what a full drawing shows.
#include "mainpage/panel_cache.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app/headless_ui.h"
#include "damage/stat_panels.h"
#include "engine/buildcalc.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "page_fixture.h"
#include "platform/localization.h"
#include "platform/preferences.h"

using namespace vc;

namespace {

// A window tall enough that both columns show whole.
const ImVec2 kTallPage{1600, 4000};

// The first text drawn that starts with `prefix`.
std::string textStartingWith(const HeadlessUi& h, std::string_view prefix) {
  for (const UiText& t : h.texts()) {
    if (t.text.starts_with(prefix)) return t.text;
  }
  return {};
}

// The values line of the first damage row: "Non-Crit:..." up to the first value.
std::string firstNonCritValue(const HeadlessUi& h) {
  const std::vector<UiText>& texts = h.texts();
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
    if (texts[i].text == std::string(tr("Non-Crit")) + ":") return texts[i + 1].text;
  }
  return {};
}

// The Basic panel's ATK line as the state's last pass has it.
std::string atkHeader(const CalcState& state, const PageState& page) {
  for (const PanelSection& s : basicPanel(state, page.statScale).sections) {
    if (s.header && s.header->key == "ATK") return s.header->english();
  }
  return {};
}

float itemWidth(const HeadlessUi& h, std::string_view label) {
  const auto item = h.item(label);
  return item ? item->rect.GetWidth() : -1.0f;
}

// Lets every bar finish easing.
void settle(PageRig& rig) {
  rig.h.setFrameTime(1.0f);
  rig.h.frame();
  rig.h.setFrameTime(1.0f / 60.0f);
  rig.h.frame();
}

TEST(PanelCache, AChangeThroughAHandlerShowsAtTheNextFrame) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTallPage);
  const std::string atk = textStartingWith(rig.h, "ATK:");
  const std::string nonCrit = firstNonCritValue(rig.h);
  ASSERT_FALSE(atk.empty());
  ASSERT_FALSE(nonCrit.empty());

  // Written without a pass the state is not what the page shows: redraws reuse the last pass's
  // panels (the page's handlers always run a pass).
  rig.state.manualatkOn = true;
  rig.state.manualatk = 300;
  rig.h.frame();
  EXPECT_EQ(textStartingWith(rig.h, "ATK:"), atk);

  rig.pageState.requestRebuild([&] { rig.state.manualatk = 500; });
  rig.h.frame();
  EXPECT_NE(textStartingWith(rig.h, "ATK:"), atk);
  EXPECT_EQ(textStartingWith(rig.h, "ATK:"), atkHeader(rig.state, rig.pageState));
  EXPECT_NE(firstNonCritValue(rig.h), nonCrit);
}

TEST(PanelCache, SectionsComeAndGoWithThePasses) {
  // A new pass's panels take the place of the last ones': nothing of a section left out stays.
  MemoryPreferences prefs;
  PageRig rig(prefs, kTallPage);
  ASSERT_FALSE(rig.h.showsText("Shield Strength"));
  rig.pageState.requestRebuild([&] {
    rig.state.geo2On = true;
    rig.state.maiden2On = true;
    rig.state.royal2On = true;
  });
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("Elemental Burst Damage:20.0%"));
  EXPECT_TRUE(rig.h.showsText("Shield Strength:15.0%"));
  EXPECT_TRUE(rig.h.showsText("Healing Bonus+Incoming Healing Bonus:15.0% +0.0% =15.0%"));
  rig.pageState.requestRebuild([&] {
    rig.state.geo2On = false;
    rig.state.maiden2On = false;
    rig.state.royal2On = false;
  });
  rig.h.frame();
  EXPECT_FALSE(rig.h.showsText("Elemental Burst Damage")) << "the section stays, without its header";
  EXPECT_FALSE(rig.h.showsText("Shield Strength"));
  EXPECT_FALSE(rig.h.showsText("Healing Bonus"));
  EXPECT_TRUE(rig.h.showsText("Energy Recharge:"));
}

TEST(PanelCache, AnotherLanguageShowsAtTheNextFrame) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTallPage);
  ASSERT_TRUE(rig.h.showsText("Basic Panel"));
  ASSERT_TRUE(rig.h.showsText("Elemental Reactions Panel"));
  // A new atlas has the page built again: the atlas holds the Chinese text already.
  rig.learnTheGlyphsOf("zh-CN");
  const long passes = rig.page->statPassRuns();
  const long atlases = rig.atlasesBuilt();

  ASSERT_TRUE(rig.l10n.setLocale("zh-CN"));
  rig.h.frame();
  ASSERT_EQ(rig.atlasesBuilt(), atlases);
  for (const char* key : {"Basic Panel", "Crit Panel", "Normal ATK DMG Panel", "Elemental Reactions Panel"}) {
    EXPECT_NE(std::string(tr(key)), key);
    EXPECT_TRUE(rig.h.showsText(tr(key))) << key;
    EXPECT_FALSE(rig.h.showsText(key)) << key;
  }
  EXPECT_FALSE(firstNonCritValue(rig.h).empty()) << "the rows' captions are translated too";
  EXPECT_EQ(rig.page->statPassRuns(), passes) << "a language needs no stat pass";
}

TEST(PanelCache, EitherBarScaleShowsAtTheNextFrame) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTallPage);
  settle(rig);
  const float atk = itemWidth(rig.h, "##atk.0");
  const float bars = itemWidth(rig.h, "##bars");
  ASSERT_GT(atk, 10.0f);
  ASSERT_GT(bars, 10.0f);

  // Set as the page's own fields, without a pass: the panels read them whenever they change.
  rig.pageState.statScale = 5;
  settle(rig);
  EXPECT_NEAR(itemWidth(rig.h, "##atk.0"), atk / 2, 1.0f);
  EXPECT_FLOAT_EQ(itemWidth(rig.h, "##bars"), bars);

  rig.pageState.dmgScale = 5;
  settle(rig);
  EXPECT_NEAR(itemWidth(rig.h, "##bars"), bars / 2, 1.0f);
}

// The two columns (the enemy panels with the stat panels) in one scrolled window with a cache of
// their own; `pass` stands for the page's stat-pass count.
class ScrolledColumns : public ::testing::Test {
 protected:
  static constexpr float kWidth = 460, kHeight = 700;

  ScrolledColumns() : l10n(prefs), active((l10n.start("en_US.UTF-8"), l10n)) {
    state.character = "raiden";
    buildcalc(state);
    h.setDraw([this](Ui& ui) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({width, kHeight});
      ImGui::Begin("columns", nullptr, ImGuiWindowFlags_NoDecoration);
      ImGui::SetScrollY(scrollY);
      PageContext ctx(ui, page, actions, {}, width, kHeight, {}, pass);
      ctx.panelCaches = &caches;
      drawBasicPanel(ctx, state, page);
      drawCritPanel(ctx, state, page);
      drawDamageplusPanel(ctx, state, page);
      drawReactionPanel(ctx, state, page);
      drawEnemyPanels(ctx, state, page);
      drawDamageColumn(ctx, state, page);
      scrollMaxY = ImGui::GetScrollMaxY();
      ImGui::End();
      // A bar easing asks for frames until it is done: taken here, so that each call of frame()
      // draws its two frames and no more.
      ui.takeAnimationRequest();
      if (passEveryFrame) ++pass;
    });
    h.frame();
  }

  // What shows inside the window: texts and items, with where they stand.
  using Shown = std::vector<std::tuple<std::string, float, float, float>>;
  Shown inView() const {
    Shown out;
    auto visible = [](ImVec2 min) { return min.y >= 10.0f && min.y <= kHeight - 10.0f; };
    for (const UiText& t : h.texts()) {
      if (visible(t.pos)) out.emplace_back(t.text, t.pos.x, t.pos.y, 0.0f);
    }
    for (const UiItem& i : h.allItems()) {
      if (visible(i.rect.Min) && !i.label.empty()) {
        out.emplace_back(i.label, i.rect.Min.x, i.rect.Min.y, i.rect.GetWidth());
      }
    }
    return out;
  }
  // What shows at every scroll position, from the top down.
  std::vector<Shown> everyView() {
    std::vector<Shown> views;
    for (scrollY = 0.0f;; scrollY += kHeight - 100.0f) {
      h.frame();
      h.frame();
      views.push_back(inView());
      if (scrollY >= scrollMaxY) break;
    }
    scrollY = 0.0f;
    return views;
  }
  // The same drawn afresh every frame, in a context that runs no passes.
  std::vector<Shown> everyFreshView() {
    const long kept = pass;
    const bool every = passEveryFrame;
    pass = -1;
    passEveryFrame = false;
    std::vector<Shown> views = everyView();
    pass = kept;
    passEveryFrame = every;
    return views;
  }
  float segmentWidth(const std::string& name) const {
    const auto item = h.item(name);
    return item ? item->rect.GetWidth() : -1.0f;
  }
  // The height of the row a segment stands in: a row too wide for its room has a scroll bar under it.
  float rowHeightOf(const std::string& segment) const {
    const auto item = h.item(segment);
    if (!item) return -1.0f;
    for (const UiItem& row : h.items("##row")) {
      if (row.rect.Contains(item->rect.GetCenter())) return row.rect.GetHeight();
    }
    return -1.0f;
  }

  MemoryPreferences prefs;
  Localization l10n;
  ActiveLocalization active;
  HeadlessUi h{HeadlessUi::Options{{kWidth, kHeight}, {}, 1.0f}};
  CalcState state;
  PageState page;
  PageActions actions;
  PanelCaches caches;
  long pass = 1;
  bool passEveryFrame = true;
  float width = kWidth;
  float scrollY = 0.0f;
  float scrollMaxY = 0.0f;
};

TEST_F(ScrolledColumns, ARedrawThatLeavesOutWhatIsOutOfViewShowsWhatAFullDrawingShows) {
  for (float y : {0.0f, 800.0f, 1600.0f}) {
    scrollY = y;
    // Every frame a pass: everything is drawn.
    passEveryFrame = true;
    h.frame();
    h.frame();
    const Shown full = inView();
    // Everything drawn registers its items; a row left out is one empty item of its size.
    const std::size_t fullItems = h.allItems().size();
    const float fullMax = scrollMaxY;
    ASSERT_GT(fullMax, 1600.0f);
    // The same pass again: rows out of view are left out.
    passEveryFrame = false;
    h.frame();
    h.frame();
    EXPECT_EQ(inView(), full) << "scrolled to " << y;
    EXPECT_EQ(scrollMaxY, fullMax);
    EXPECT_LT(h.allItems().size(), fullItems) << "rows out of view were left out";
  }
}

TEST_F(ScrolledColumns, WithoutPassesEveryFrameIsBuiltAfresh) {
  // A context that runs no passes (-1): a change of the state shows at once.
  passEveryFrame = false;
  pass = -1;
  h.frame();
  const std::string atk = textStartingWith(h, "ATK:");
  state.manualatkOn = true;
  state.manualatk = 500;
  buildcalc(state);
  h.frame();
  EXPECT_NE(textStartingWith(h, "ATK:"), atk);
}

TEST_F(ScrolledColumns, AnotherWidthLaysTheKeptPanelsOutAnew) {
  passEveryFrame = false;  // one pass for the whole test: whatever is kept stays kept
  const std::vector<Shown> wide = everyView();
  ASSERT_GT(wide.size(), 2u);
  // Narrow enough that titles shrink and legends scroll sideways, then back.
  for (float w : {150.0f, 300.0f, kWidth}) {
    width = w;
    const std::vector<Shown> kept = everyView();
    EXPECT_EQ(kept, everyFreshView()) << "at " << w;
    if (w == kWidth) {
      EXPECT_EQ(kept, wide);
    }
  }
}

TEST_F(ScrolledColumns, AnotherLanguageLaysTheKeptPanelsOutAnew) {
  passEveryFrame = false;
  h.frame();
  const std::string english = textStartingWith(h, "ATK:");
  ASSERT_TRUE(l10n.setLocale("zh-CN"));
  h.frame();
  EXPECT_NE(textStartingWith(h, std::string(tr("ATK")) + ":"), "");
  EXPECT_EQ(textStartingWith(h, "ATK:"), "");
  EXPECT_EQ(everyView(), everyFreshView());
  ASSERT_TRUE(l10n.setLocale("en"));
  h.frame();
  EXPECT_EQ(textStartingWith(h, "ATK:"), english);
  EXPECT_EQ(everyView(), everyFreshView());
}

TEST_F(ScrolledColumns, ArrowKeysPassTheSegmentsBy) {
  // The segments are items of their own, to be found and hovered, but nothing to move to: the keys
  // go from control to control (the enemy panels' dropdown and sliders, the rows' views).
  std::set<ImGuiID> segments;
  for (const UiItem& item : h.allItems()) {
    if (item.label.starts_with("##") && item.label.find('.') != std::string::npos) segments.insert(item.id);
  }
  ASSERT_GT(segments.size(), 10u);
  std::set<ImGuiID> visited;
  for (int i = 0; i < 30; ++i) {
    h.pressKey(ImGuiKey_DownArrow);
    visited.insert(h.context()->NavId);
    EXPECT_EQ(segments.count(h.context()->NavId), 0u) << "after " << i + 1 << " presses";
  }
  EXPECT_GT(visited.size(), 3u) << "the keys move";
}

TEST_F(ScrolledColumns, ASegmentEasesOnWhenItsBarComesToScroll) {
  passEveryFrame = false;
  width = 800;  // wide enough for the whole ATK legend
  h.setFrameTime(1.0f);
  h.frame();
  h.setFrameTime(0.05f);
  const float before = segmentWidth("##atk.0");
  ASSERT_GT(before, 10.0f);
  page.statScale = 5;  // the ATK segments halve over 500 ms
  h.frame();
  const float easing = segmentWidth("##atk.0");
  ASSERT_LT(easing, before);
  const float fittingRow = rowHeightOf("##atk.0");
  ASSERT_GT(fittingRow, 0.0f);
  // So narrow that the ATK legend scrolls sideways: the segment goes on from where it stood,
  // neither starting over nor jumping to its end.
  width = 150;
  h.frame();
  const float after = segmentWidth("##atk.0");
  ASSERT_GT(rowHeightOf("##atk.0"), fittingRow) << "the legend scrolls, with a scroll bar under it";
  EXPECT_LT(after, easing);
  EXPECT_GT(after, before / 2 + 0.5f);
  h.setFrameTime(1.0f);
  h.frame();
  EXPECT_NEAR(segmentWidth("##atk.0"), before / 2, 1.0f);
}

}  // namespace
