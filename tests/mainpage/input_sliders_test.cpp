#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/tables_game.h"
#include "mainpage/input_controls.h"
#include "mainpage/input_tables.h"
#include "page_fixture.h"

using namespace vc;

namespace {

// Clicks a stop slider (found by its "##name" label) at stop k of d.
bool clickStop(HeadlessUi& h, std::string_view id, int k, int d) {
  const auto it = h.item(id);
  if (!it || it->clipped) return false;
  // The track runs between the thumb's radius (8) in from either end. The mouse stands on whole
  // pixels: the first one at or after the stop, since a slider without divisions truncates (a 0 to
  // 100 slider has a little more than one pixel per stop).
  const float x0 = it->rect.Min.x + 8.0f, x1 = it->rect.Max.x - 8.0f;
  h.click({std::ceil(x0 + (x1 - x0) * static_cast<float>(k) / static_cast<float>(d)), it->center().y});
  return true;
}

std::vector<int> everyInteger(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(InputSliders, EverySliderOfTheInputPanelsStoresItsGridAtEachStop) {
  struct Case {
    const char* id;
    int CalcState::*var;
    std::vector<int> stored;  // at stop 0, 1, ... d
  };
  const std::vector<int> artifactLevels{1, 4, 8, 12, 16, 20};
  const Case kCases[] = {
      {"##level", &CalcState::level, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {"##normalatklv", &CalcState::normalatklv, everyInteger(1, 15)},
      {"##eskilllv", &CalcState::eskilllv, everyInteger(1, 15)},
      {"##eburstlv", &CalcState::eburstlv, everyInteger(1, 15)},
      {"##Constellation", &CalcState::Constellation, everyInteger(0, 6)},
      {"##weaponlv",
       &CalcState::weaponlv,
       {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
      {"##weaponref", &CalcState::weaponref, everyInteger(1, 5)},
      {"##fstar", &CalcState::fstar, {4, 5}},
      {"##pstar", &CalcState::pstar, {4, 5}},
      {"##sstar", &CalcState::sstar, {4, 5}},
      {"##gstar", &CalcState::gstar, {4, 5}},
      {"##cstar", &CalcState::cstar, {4, 5}},
      {"##flv", &CalcState::flv, artifactLevels},
      {"##plv", &CalcState::plv, artifactLevels},
      {"##slv", &CalcState::slv, artifactLevels},
      {"##glv", &CalcState::glv, artifactLevels},
      {"##clv", &CalcState::clv, artifactLevels},
      {"##enemylv", &CalcState::enemylv, everyInteger(1, 100)},
      {"##enemydefinput", &CalcState::enemydefinput, everyInteger(0, 100)},
  };
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});  // tall enough that no column scrolls a slider out of view
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const int d = static_cast<int>(c.stored.size()) - 1;
    // Backwards, so the first click moves off the default.
    for (int k = d; k >= 0; --k) {
      SCOPED_TRACE(k);
      ASSERT_TRUE(clickStop(rig.h, c.id, k, d));
      EXPECT_EQ(rig.state.*c.var, c.stored[static_cast<std::size_t>(k)]);
    }
  }
}

TEST(InputSliders, MovingTheLevelRerunsTheStatPassOnceAndTheCaptionFollows) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  EXPECT_TRUE(rig.h.showsText("Lv: 80"));
  const long passes = rig.page->statPassRuns();
  const double atkAt80 = rig.state.allatk;
  ASSERT_TRUE(clickStop(rig.h, "##level", 1, 9));
  EXPECT_EQ(rig.state.level, 10);
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
  EXPECT_LT(rig.state.allatk, atkAt80) << "the stat pass read the new level";
  EXPECT_TRUE(rig.h.showsText("Lv: 10"));
  // Clicking the stop it already stands at changes nothing and builds nothing.
  ASSERT_TRUE(clickStop(rig.h, "##level", 1, 9));
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
}

TEST(InputSliders, TheDefReductionSliderStandsAtTheUsersPartWhileItsCaptionShowsTheTotal) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  rig.themes.setThemeId(themeIdForCharacter("ayaka"));
  rig.state.ayakac4On = true;  // worth 30 % more
  rig.h.frame();
  ASSERT_TRUE(clickStop(rig.h, "##enemydefinput", 20, 100));
  EXPECT_EQ(rig.state.enemydefinput, 20);
  EXPECT_EQ(rig.state.enemydefdebuff, 50);
  EXPECT_TRUE(rig.h.showsText("EnemyDefenceDebuff%: 50%"));
  EXPECT_TRUE(rig.h.showsText("EnemyLv: 80"));
}

// Caption widths are kept from frame to frame: one asked for again after a language switch, or at
// another size, is that of the caption shown then.
TEST(InputSliders, AKeptCaptionWidthFollowsTheLanguageAndTheSize) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  const InputSlider& talent = characterSliders()[1];  // "Normal Attack Lv", 1 to 15
  const auto measured = [&](float size) {
    ImGui::SetCurrentContext(rig.h.context());
    return reservedCaptionWidth(std::string(tr(talent.label)) + ": ", 2, size);
  };
  for (const char* locale : {"en", "zh-CN", "en"}) {
    SCOPED_TRACE(locale);
    rig.l10n.setLocale(locale);
    rig.h.frame();
    for (float size : {20.0f, 15.0f, 20.0f}) {
      const float expected = measured(size);
      EXPECT_FLOAT_EQ(sliderCaptionWidth(talent, size), expected) << size;
    }
  }
  rig.l10n.setLocale("zh-CN");
  rig.h.frame();
  const float zh = measured(20.0f);
  rig.l10n.setLocale("en");
  rig.h.frame();
  EXPECT_NE(zh, measured(20.0f)) << "the two languages' captions differ, so a stale width would show";
}

TEST(CharacterInputs, TheNamePlateFollowsTheSelectedCharacter) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  EXPECT_TRUE(rig.h.showsText(tr("ganyu")));
  rig.themes.setThemeId(themeIdForCharacter("diy"));
  rig.h.frame();
  EXPECT_EQ(rig.state.character, "diy");
  EXPECT_TRUE(rig.h.showsText(tr("diy")));
  // Every slider of the column is there for the user-defined character too.
  for (const InputSlider& sl : characterSliders()) {
    EXPECT_TRUE(rig.h.item("##" + std::string(sl.name))) << sl.name;
  }
}

}  // namespace
