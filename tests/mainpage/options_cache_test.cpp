// The Options tiles build what they show once per stat pass and redraw from it: every change that
// reaches the page (a chip, a value set from outside with a rebuild, another language, another page)
// shows on the next frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/weapon_catalogue.h"
#include "mainpage/weapon_options.h"
#include "page_fixture.h"

namespace vc {
namespace {

std::string chipLabel(std::string_view text) {
  return std::string(text) + "###chip";
}

// The khaj block's first label ("HP+20% EM+..."), as the state has it now.
std::string khajLabel(const CalcState& s) {
  return labelText(shownWeaponBlocks(s).at(0)->rows.at(0).label, s);
}

// A page tall enough that the Options panel is in view, weapon khaj at a refinement.
struct KhajRig : PageRig {
  KhajRig(MemoryPreferences& prefs, int refinement) : PageRig(prefs, {1600, 7000}) {
    weaponstatcontrol(state, "khaj");
    state.keepweaponOn = true;
    state.weaponref = refinement;
    pageState.requestRebuild();
    h.frame();
  }
  bool shows(const std::string& label) const { return h.item(chipLabel(label)).has_value(); }
};

TEST(OptionsCache, ChipTapShowsTheNewStateAndLabelsOnTheNextFrame) {
  MemoryPreferences prefs;
  KhajRig rig(prefs, 1);
  ASSERT_EQ(rig.state.khajstack, 3);
  const std::string before = khajLabel(rig.state);
  ASSERT_TRUE(rig.shows(before));
  // Stack 3 again clears the count: the label's EM part drops to 0 and the full-stack chip goes.
  ASSERT_TRUE(rig.click(chipLabel("3")));
  EXPECT_EQ(rig.state.khajstack, 0);
  const std::string after = khajLabel(rig.state);
  ASSERT_NE(after, before);
  EXPECT_TRUE(rig.shows(after));
  EXPECT_FALSE(rig.shows(before));
  ASSERT_TRUE(rig.click(chipLabel("2")));
  EXPECT_TRUE(rig.shows(khajLabel(rig.state)));
  EXPECT_FALSE(rig.shows(after));
}

TEST(OptionsCache, RefinementSetWithARebuildShowsNewNumbers) {
  MemoryPreferences prefs;
  KhajRig rig(prefs, 1);
  ASSERT_TRUE(rig.h.showsText("HP+20% "));
  rig.state.weaponref = 5;
  rig.pageState.requestRebuild();
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("HP+40% "));
  EXPECT_FALSE(rig.h.showsText("HP+20% "));
  EXPECT_TRUE(rig.shows(khajLabel(rig.state)));
}

TEST(OptionsCache, AnotherLanguageShowsOnTheNextFrameWithoutAStatPass) {
  MemoryPreferences prefs;
  KhajRig rig(prefs, 1);
  const std::string english = khajLabel(rig.state);
  const std::string usualBuffs = "Bennet(burst)";
  ASSERT_TRUE(rig.click("Usual Buffs###title"));
  ASSERT_TRUE(rig.shows(usualBuffs));
  // A new atlas has the page built again: the atlas holds the Chinese text already.
  rig.learnTheGlyphsOf("zh-CN");
  const long passes = rig.page->statPassRuns();
  const long atlases = rig.atlasesBuilt();
  rig.l10n.setLocale("zh-CN");
  rig.h.frame();
  ASSERT_EQ(rig.atlasesBuilt(), atlases);
  EXPECT_EQ(rig.page->statPassRuns(), passes);
  const std::string chinese = khajLabel(rig.state);
  ASSERT_NE(chinese, english);
  EXPECT_TRUE(rig.shows(chinese));
  EXPECT_FALSE(rig.shows(english));
  EXPECT_TRUE(rig.shows(tr("Bennet(burst)")));
  EXPECT_FALSE(rig.shows(usualBuffs));
}

// Hovering a chip is drawn by frames without a stat pass: its tooltip shows from what was built.
TEST(OptionsCache, HoverShowsTheTooltipOnRedraws) {
  MemoryPreferences prefs;
  KhajRig rig(prefs, 1);
  const std::string label = khajLabel(rig.state);
  const auto item = rig.h.item(chipLabel(label));
  ASSERT_TRUE(item);
  const long passes = rig.page->statPassRuns();
  rig.h.moveMouse(item->center());
  rig.h.frame();
  EXPECT_EQ(rig.page->statPassRuns(), passes);
  bool tooltip = false;
  for (const UiText& t : rig.h.texts())
    tooltip = tooltip || (t.text == label && t.window.starts_with("##Tooltip"));
  EXPECT_TRUE(tooltip);
}

// A new page in a new window after another at the same pass count shows its own state, not what the
// old one built (the two may even share addresses).
TEST(OptionsCache, ANewPageNeverShowsAnOldPagesBuild) {
  MemoryPreferences prefs;
  auto first = std::make_unique<KhajRig>(prefs, 1);
  ASSERT_TRUE(first->h.showsText("HP+20% "));
  const long passes = first->page->statPassRuns();
  first.reset();
  const auto second = std::make_unique<KhajRig>(prefs, 5);
  ASSERT_EQ(second->page->statPassRuns(), passes);
  EXPECT_TRUE(second->h.showsText("HP+40% "));
  EXPECT_FALSE(second->h.showsText("HP+20% "));
}

// A narrower window lays the lines out again in the room they have: every chip stays inside its
// column.
TEST(OptionsCache, ANewWidthLaysTheRowsOutAgain) {
  MemoryPreferences prefs;
  KhajRig rig(prefs, 1);
  ASSERT_TRUE(rig.click("Usual Buffs###title"));
  for (const float width : {1200.0f, 1000.0f}) {
    rig.h.setDisplaySize({width, 7000});
    rig.h.frame();
    int chips = 0;
    for (const UiItem& item : rig.h.allItems()) {
      if (!item.label.ends_with("###chip")) continue;
      ++chips;
      bool inside = false;
      for (int c = 0; c < 5; ++c) {
        const ImRect& col = rig.page->columnRect(c);
        inside = inside || (item.rect.Min.x >= col.Min.x - 1 && item.rect.Max.x <= col.Max.x + 1 &&
                            item.rect.Min.y >= col.Min.y - 1);
      }
      EXPECT_TRUE(inside) << item.label << " at width " << width;
    }
    EXPECT_GT(chips, 40);
  }
}

}  // namespace
}  // namespace vc
