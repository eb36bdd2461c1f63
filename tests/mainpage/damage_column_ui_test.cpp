// The damage column on the page: which panels show, tiles that open by click and by Enter and keep
// their state while their titles change, rows keyed by character, panel and number.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "damage/damage_column.h"
#include "damage/format.h"
#include "engine/tables_game.h"
#include "page_fixture.h"

using namespace vc;

namespace {

// A window tall enough that the whole column shows without scrolling.
const ImVec2 kTall{1600, 4000};

void select(PageRig& rig, std::string_view character) {
  rig.themes.setThemeId(themeIdForCharacter(character));
  rig.h.frame();
}

int textsContaining(const HeadlessUi& h, std::string_view needle) {
  int n = 0;
  for (const UiText& t : h.texts()) n += t.text.find(needle) != std::string::npos;
  return n;
}

// The rows drawn now, by their ImGui IDs (each row is an item "##row" of its own ID scope).
std::set<ImGuiID> rowIds(const HeadlessUi& h) {
  std::set<ImGuiID> out;
  for (const UiItem& i : h.items("##row")) out.insert(i.id);
  return out;
}

TEST(DamageColumnUi, BurstPanelIsLeftOutForXiao) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  select(rig, "ganyu");
  EXPECT_TRUE(rig.h.showsText("Elemental Burst Panel"));
  EXPECT_TRUE(rig.h.showsText("Celestial Shower/per Ice Shard"));
  select(rig, "xiao");
  EXPECT_TRUE(rig.h.showsText("Normal ATK DMG Panel"));
  EXPECT_TRUE(rig.h.showsText("Elemental Skill Panel"));
  EXPECT_FALSE(rig.h.showsText("Elemental Burst Panel"));
  EXPECT_TRUE(rig.h.showsText("Elemental Reactions Panel"));
  EXPECT_TRUE(rig.h.showsText("High Plunge Damage"));  // the title of his one tile
}

TEST(DamageColumnUi, TileOpensByClickAndByEnterAndStaysOpenWhileItsTitleChanges) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  select(rig, "raiden");
  // The state changes only before a stat pass: the column keeps its rows until the next one.
  rig.state.raidenqresolvestack = 0;
  rig.page->markRebuild();
  rig.h.frame();
  // Closed: only the title row of the burst tile carries the Resolve part.
  EXPECT_EQ(textsContaining(rig.h, "Resolve Bonus"), 1);
  const auto title = rig.h.text("Musounohitotachi");
  ASSERT_TRUE(title);
  rig.h.click({title->pos.x + 20, title->pos.y + 5});
  EXPECT_EQ(textsContaining(rig.h, "Resolve Bonus"), 10);
  const std::set<ImGuiID> before = rowIds(rig.h);
  ASSERT_GE(before.size(), 10u);

  // New stacks change every label; the tile stays open and the rows keep their identities, so
  // their bars ease from the old widths.
  rig.state.raidenqresolvestack = 40;
  rig.page->markRebuild();
  rig.h.frame();
  EXPECT_EQ(textsContaining(rig.h, "Resolve Bonus"), 10);
  EXPECT_TRUE(rig.h.showsText(formatFixed(40 * rig.state.raidenqresolvebonus, 2) + "%)"));
  EXPECT_EQ(rowIds(rig.h), before);

  // Clicking the title again closes it; the keyboard toggles it through its arrow.
  const auto again = rig.h.text("Musounohitotachi");
  ASSERT_TRUE(again);
  rig.h.click({again->pos.x + 20, again->pos.y + 5});
  EXPECT_EQ(textsContaining(rig.h, "Resolve Bonus"), 1);
}

TEST(DamageColumnUi, EnterTogglesAFocusedTile) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  select(rig, "keqing");
  // Keqing's burst tile starts open.
  EXPECT_TRUE(rig.h.showsText("Starward Sword Last Attack DMG"));
  std::optional<UiItem> arrow;
  for (const UiItem& i : rig.h.allItems()) {
    if (i.label == "###title") arrow = i;  // the last tile drawn: the burst tile
  }
  ASSERT_TRUE(arrow);
  rig.h.click(arrow->center());
  EXPECT_FALSE(rig.h.showsText("Starward Sword Last Attack DMG"));
  rig.h.pressKey(ImGuiKey_Enter);
  EXPECT_TRUE(rig.h.showsText("Starward Sword Last Attack DMG"));
  rig.h.pressKey(ImGuiKey_Enter);
  EXPECT_FALSE(rig.h.showsText("Starward Sword Last Attack DMG"));
}

TEST(DamageColumnUi, EqualLabelsInOnePanelAllShow) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  select(rig, "xiangling");
  rig.state.vaporizemultiplier = 100;
  // Open every tile, the last one first so the others keep their places.
  std::vector<ImVec2> titles;
  for (const UiItem& i : rig.h.allItems()) {
    if (i.label == "###title") titles.push_back(i.center());
  }
  for (auto it = titles.rbegin(); it != titles.rend(); ++it) rig.h.click(*it);
  // Four Vaporize twins in the burst tile with one label, each its own row.
  EXPECT_GE(textsContaining(rig.h, "Vaporize:("), 4);
}

TEST(DamageColumnUi, EveryKeyIsTranslated) {
  const std::vector<std::string_view> keys = damageColumnKeys();
  EXPECT_GT(keys.size(), 200u);
  EXPECT_THAT(untranslatedKeys(keys), ::testing::IsEmpty());
}

}  // namespace

namespace {

TEST(DamageColumnUi, RightClickOffersCopyOfTheLabelAndOfTheValues) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  select(rig, "ganyu");
  const auto row = rig.h.text("Trail of the Qilin DMG");
  ASSERT_TRUE(row);
  rig.h.click({row->pos.x + 20, row->pos.y + 5}, ImGuiMouseButton_Right);
  ASSERT_TRUE(rig.h.click("Copy"));
  EXPECT_THAT(std::string(ImGui::GetClipboardText()), ::testing::StartsWith("Trail of the Qilin DMG:("));
  // The values line offers its own text.
  const auto values = rig.h.text("Non-Crit:");
  ASSERT_TRUE(values);
  rig.h.click({values->pos.x + 5, values->pos.y + 5}, ImGuiMouseButton_Right);
  ASSERT_TRUE(rig.h.click("Copy"));
  const std::string line = ImGui::GetClipboardText();
  EXPECT_THAT(line, ::testing::StartsWith("Non-Crit:"));
  EXPECT_THAT(line, ::testing::HasSubstr(" Expectation:"));
}

}  // namespace

namespace {

TEST(DamageColumnUi, EveryCharacterDrawsItsPanels) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  for (const CharacterHits* h : allCharacterHits()) {
    SCOPED_TRACE(std::string(h->character));
    select(rig, h->character);
    EXPECT_EQ(rig.state.character, h->character);
    EXPECT_TRUE(rig.h.showsText("Normal ATK DMG Panel"));
    EXPECT_TRUE(rig.h.showsText("Elemental Skill Panel"));
    EXPECT_EQ(rig.h.showsText("Elemental Burst Panel"), hasBurstPanel(h->character));
    EXPECT_TRUE(rig.h.showsText("Superconduct:("));
  }
}

}  // namespace

namespace {

TEST(DamageColumnUi, ShiftAndTheWheelScrollAWideRowSideways) {
  MemoryPreferences prefs;
  PageRig rig(prefs, kTall);
  select(rig, "alhaitham");
  const std::string_view label = "Particular Field: Fetters of Phenomena Single Instance DMG";
  const auto before = rig.h.text(label);
  ASSERT_TRUE(before);
  const ImVec2 at{before->pos.x + 30, before->pos.y + 5};
  ImGui::SetCurrentContext(rig.h.context());
  ImGui::GetIO().KeyShift = true;
  rig.h.scroll(at, -2.0f);
  ImGui::SetCurrentContext(rig.h.context());
  ImGui::GetIO().KeyShift = false;
  const auto after = rig.h.text(label);
  ASSERT_TRUE(after);
  EXPECT_LT(after->pos.x, before->pos.x);
}

}  // namespace
