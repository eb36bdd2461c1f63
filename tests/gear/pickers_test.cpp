// The weapon picker and the set pickers as the user meets them: the rows offered, a row pressed
// (writes, closes with "user1", rebuilds the page), and a dismissal that changes nothing.
#include "gear/pickers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "engine/weapon_lists.h"
#include "ui/page_state.h"

namespace vc {
namespace {

// A headless UI bound to a fresh CalcState and PageState. Each test pushes a dialog, draws frames
// and reads back what the dialog wrote into them.
class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The page draw is empty, so the rows on screen come from the dialogs each test pushes.
    h_.setDraw([](Ui&) {});
    h_.watch(state_, page_);
  }
  // The rows the open dialog shows, by their keys, in drawing order.
  std::vector<std::string> rowKeys() const {
    std::vector<std::string> keys;
    for (const UiItem& item : h_.allItems()) {
      // A row label reads "name###key", and the text after "###" is the ImGui ID part. So "Amos'
      // Bow###amos" yields "amos"; the + 3 skips the marker.
      const auto at = item.label.find("###");
      if (at != std::string::npos) keys.push_back(item.label.substr(at + 3));
    }
    return keys;
  }
  // Whether the row's centre lies inside the list's visible part (a row cut by the edge is not clipped).
  bool shownWhole(const UiItem& item) const {
    // If no window has that name, the row does not count as shown.
    const ImGuiWindow* list = ImGui::FindWindowByName(item.window.c_str());
    return list && list->InnerClipRect.Contains(item.rect.GetCenter());
  }
  // Scrolls the list with the mouse wheel until the row is in view, then presses it.
  bool pick(std::string_view label) {
    // Tries at most 40 wheel steps. If the row never comes into view, the pick fails instead of
    // looping on.
    for (int i = 0; i < 40; ++i) {
      const auto item = h_.item(label);
      // A label that no drawn item carries cannot be reached by scrolling.
      if (!item) return false;
      // Clicks only when the row is not clipped and its centre lies inside the list's visible
      // part.
      if (!item->clipped && shownWhole(*item)) return h_.click(label);
      // Over a row in the middle of the view: the list, not the page, takes the wheel.
      std::vector<UiItem> shown;
      for (const UiItem& row : h_.allItems())
        if (row.label.find("###") != std::string::npos && !row.clipped) shown.push_back(row);
      if (shown.empty()) return false;
      // Wheel -2 over the middle shown row (e.g. index 4 of 9) scrolls the list down toward later
      // rows.
      h_.scroll(shown[shown.size() / 2].center(), -2.0f);
    }
    return false;
  }

  HeadlessUi h_;
  CalcState state_;
  PageState page_;
};

TEST_F(PickerTest, WeaponRowsFollowTheCharactersWeaponType) {
  struct Case {
    const char* character;
    std::size_t rows;
    const char* first;
  };
  // The character's weapon type picks the list: ganyu gets a list of 16, raiden a list of 15, and
  // "diy" gets all 73 rows.
  const Case kCases[] = {{"ganyu", 16, "amos"}, {"raiden", 15, "engulfinglightning"}, {"diy", 73, "amos"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    state_.character = c.character;
    h_.ui().dialogs().push<WeaponPicker>();
    h_.frame();
    EXPECT_TRUE(h_.showsText("Select Weapon:"));
    const auto keys = rowKeys();
    ASSERT_EQ(keys.size(), c.rows);
    EXPECT_EQ(keys.front(), c.first);
    // The list of the character's type, whole and in order ("diy": bow to catalyst).
    std::vector<std::string> expected;
    // findCharacter must know each case's character. Its wtype feeds weaponPickerRows, which
    // supplies the expected order.
    for (const WeaponListRow& row : weaponPickerRows(findCharacter(c.character)->wtype))
      expected.emplace_back(row.key);
    EXPECT_EQ(keys, expected);
    // Escape closes the picker. The ASSERT keeps the next case from opening on top of a dialog
    // left open.
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

// The picker lists as the player reads them: each row's shown name and the weapon it picks.
struct ShownRow {
  const char* name;
  const char* key;
};
// Each row pairs the label drawn with the key written on a pick. Every weapon list ends with a
// Custom row keyed by its type.
constexpr ShownRow kBowRows[] = {
    {"Amos' Bow", "amos"},
    {"Skyward Harp", "skywardharp"},
    {"Thundering Pulse", "thunderingpulse"},
    {"Hunter\u2019s Path", "hunter"},
    {"Prototype Crescent", "prototypecrescent"},
    {"Rust", "rust"},
    {"Polar Star", "polarstar"},
    {"Aqua Simulacra", "aqua"},
    {"Hamayumi", "hamayumi"},
    {"The Stringless", "thestringless"},
    {"The Viridescent Hunt", "theviridescenthunt"},
    {"Elegy for the End", "elegyfortheend"},
    {"Favonius Warbow", "favoniuswarbow"},
    {"Sacrificial Bow", "sacrificialbow"},
    {"Slingshot", "slingshot"},
    {"Custom", "bow"},
};
constexpr ShownRow kSwordRows[] = {
    {"Mistsplitter Reforged", "mistsplitterreforged"},
    {"Primordial Jade Cutter", "jadecutter"},
    {"Haran Geppaku Futsu", "haran"},
    {"Skyward Blade", "skywardblade"},
    {"Key of Khaj-Nisut", "khaj"},
    {"Freedom-Sworn", "freedomsworn"},
    {"Light of Foliar Incision", "foliar"},
    {"Amenoma Kageuchi", "amenomakageuchi"},
    {"Blackcliff Longsword", "blackclifflongsword"},
    {"The Black Sword", "theblacksword"},
    {"Sacrificial Sword", "sacrificial"},
    {"Iron Sting", "ironsting"},
    {"Lion's Roar", "lionroar"},
    {"Favonius Sword", "favoniussword"},
    {"Harbinger of Dawn", "harbinger"},
    {"Custom", "sword"},
};
constexpr ShownRow kClaymoreRows[] = {
    {"Song of Broken Pines", "brokenpines"},
    {"Redhorn Stonethresher", "redhorn"},
    {"Wolf's Gravestone", "wolf"},
    {"Beacon of the Reed Sea", "reedsea"},
    {"Luxurious Sea-Lord", "sealord"},
    {"Serpent Spine", "serpent"},
    {"Snow-Tombed Starsilver", "snowtomb"},
    {"The Unforged", "unforged"},
    {"Skyward Pride", "skywardpride"},
    {"Whiteblind", "whiteblind"},
    {"Custom", "claymore"},
};
constexpr ShownRow kPolearmRows[] = {
    {"Engulfing Lightning", "engulfinglightning"},
    {"Skyward Spine", "skywardspine"},
    {"The Catch", "catch"},
    {"Staff of Homa", "homa"},
    {"Primordial Jade Winged-Spear", "primordialjadewingedspear"},
    {"Staff of the Scarlet Sands", "scarletsand"},
    {"Deathmatch", "deathmatch"},
    {"Dragon's Bane", "dragonsbane"},
    {"Vortex Vanquisher", "vortex"},
    {"Favonius Lance", "favoniuslance"},
    {"Black Tassel", "blacktassel"},
    {"Dragon Spine", "dragonspine"},
    {"Crescent Pike", "crescentpike"},
    {"White Tassel", "whitetassel"},
    {"Custom", "polearm"},
};
// Row 2 is labelled by its short key "atfd"; the English table names it as the others do.
constexpr ShownRow kCatalystRows[] = {
    {"Kagura's Verity", "kagura"},
    {"ATFD (catalyst)", "atfd"},
    {"Memory of Dust", "memoryofdust"},
    {"Tulaytullah\u2019s Remembrance", "tulaytullah"},
    {"Skyward Atlas", "skywardatlas"},
    {"Lost Prayer to the Sacred Winds", "lostprayer"},
    {"The Widsith", "widsith"},
    {"Sacrificial Fragments", "sacrificialfragments"},
    {"Wandering Evenstar", "wanderingevenstar"},
    {"Everlasting Moonglow", "moonglow"},
    {"Prototype Amber", "amber"},
    {"Thrilling Tales of Dragon Slayers", "ttds"},
    {"Magic Guide", "magicguide"},
    {"Jadefall's Splendor", "jadefall"},
    {"Custom", "catalyst"},
};
// The 27 sets shown by both set pickers, from blizzard to glow.
constexpr ShownRow kSetRows[] = {
    {"Blizzard Strayer", "blizzard"},
    {"Troupe's Dawnlight", "troupe"},
    {"Noblesse Oblige", "royal"},
    {"Gladiator's Finale", "gladiator"},
    {"Maiden Beloved", "maiden"},
    {"Thundering Fury", "thunderbird"},
    {"Thundersoother", "thundersoother"},
    {"Reminiscence of Shime", "reminiscenceofshime"},
    {"Emblem of Severed Fate", "tsuba"},
    {"Crimson Witch of Flames", "witch"},
    {"Echoes of an Offering", "echo"},
    {"Vermillion Hereafter", "vermillion"},
    {"Pale Flame", "pale"},
    {"Husk of Opulent Dreams", "husk"},
    {"Bloodstained Chivalry", "blood"},
    {"Viridescent Venerer", "viridescent"},
    {"Archaic Petra", "archaic"},
    {"Tenacity of the Millelith", "tenacity"},
    {"Retracing Bolide", "bolide"},
    {"Heart of Depth", "heartofdepth"},
    {"Ocean-Hued Clam", "oceanhued"},
    {"Gilded Dreams", "glideddream"},
    {"Deepwood Memories", "deepwood"},
    {"Desert Pavilion Chronicle", "desert"},
    {"Flower of Paradise Lost", "flower"},
    {"Nymph\u2019s Dream", "nymph"},
    {"Vourukasha\u2019s Glow", "glow"},
};

// "name###key" of each row, as the open dialog draws them.
std::vector<std::string> shownRows(std::initializer_list<std::span<const ShownRow>> lists) {
  // Joins the lists, in the order given, into "name###key" strings, so "diy" can expect bow
  // through catalyst in one run.
  std::vector<std::string> rows;
  for (auto list : lists) {
    for (const ShownRow& r : list) rows.push_back(std::string(r.name) + "###" + r.key);
  }
  return rows;
}

class PickerNamesTest : public PickerTest {
 protected:
  // Unlike rowKeys, this keeps the whole label, so both the drawn name and the key are compared.
  std::vector<std::string> drawnRows() const {
    std::vector<std::string> rows;
    for (const UiItem& item : h_.allItems()) {
      if (item.label.find("###") != std::string::npos) rows.push_back(item.label);
    }
    return rows;
  }
};

TEST_F(PickerNamesTest, EveryWeaponListShowsEachWeaponUnderItsName) {
  struct Case {
    const char* character;
    std::vector<std::string> rows;
  };
  // Each of the five characters covers one weapon type, and "diy" expects all five lists back to
  // back.
  const Case kCases[] = {
      {"ganyu", shownRows({kBowRows})},
      {"ayaka", shownRows({kSwordRows})},
      {"eula", shownRows({kClaymoreRows})},
      {"raiden", shownRows({kPolearmRows})},
      {"nahida", shownRows({kCatalystRows})},
      {"diy", shownRows({kBowRows, kSwordRows, kClaymoreRows, kPolearmRows, kCatalystRows})},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.character);
    state_.character = c.character;
    h_.ui().dialogs().push<WeaponPicker>();
    h_.frame();
    EXPECT_EQ(drawnRows(), c.rows);
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

TEST_F(PickerNamesTest, BothSetPickersShowEachSetUnderItsName) {
  for (char slot : {'A', 'B'}) {
    SCOPED_TRACE(slot);
    h_.ui().dialogs().push<SetPicker>(slot);
    h_.frame();
    // Slot A and slot B draw identical rows: all 27 sets under their names.
    EXPECT_EQ(drawnRows(), shownRows({kSetRows}));
    h_.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(h_.ui().dialogs().empty());
  }
}

// Picking a weapon writes only the weapon key. Level 50 and refinement 3 survive, the dialog
// closes, the page label becomes "user1" and a rebuild is requested.
TEST_F(PickerTest, PressingAWeaponSelectsItClosesAndRebuilds) {
  state_.character = "raiden";
  state_.weaponlv = 50;
  state_.weaponref = 3;
  h_.ui().dialogs().push<WeaponPicker>();
  h_.frame();
  ASSERT_TRUE(h_.click("Staff of Homa"));
  h_.frame();
  EXPECT_EQ(state_.weapon, "homa");
  EXPECT_TRUE(h_.ui().dialogs().empty());
  EXPECT_EQ(page_.labelText, "user1");
  EXPECT_TRUE(h_.rebuildRequested());
  EXPECT_EQ(state_.weaponlv, 50);
  EXPECT_EQ(state_.weaponref, 3);
}

// Custom is the last claymore row, so it is reached through pick(), which scrolls to it. The bare
// claymore then has base ATK 0 at every level of the grid.
TEST_F(PickerTest, CustomClaymoreIsABareWeapon) {
  state_.character = "eula";
  buildcalc(state_);
  h_.ui().dialogs().push<WeaponPicker>();
  h_.frame();
  const auto custom = h_.item("Custom");
  ASSERT_TRUE(custom);
  EXPECT_EQ(custom->label, "Custom###claymore");
  ASSERT_TRUE(pick("Custom"));
  EXPECT_EQ(state_.weapon, "claymore");
  // Every level of the weapon-level grid: 1, 5, 10 ... 90.
  for (int lv = 0; lv <= 90; lv += 5) {
    // std::max turns the loop's first value, 0, into level 1.
    state_.weaponlv = std::max(lv, 1);
    buildcalc(state_);
    EXPECT_EQ(state_.weaponbasicatk, 0) << lv;
  }
}

// The weapon is already khaj with khajstack 0. Pressing it again still runs the selection, which
// sets khajstack to 3.
TEST_F(PickerTest, PickingTheCurrentKhajRunsTheCatalogueAgain) {
  state_.character = "alhaitham";
  state_.weapon = "khaj";
  state_.khajstack = 0;
  h_.ui().dialogs().push<WeaponPicker>();
  h_.frame();
  ASSERT_TRUE(h_.click("Key of Khaj-Nisut"));
  EXPECT_EQ(state_.khajstack, 3);
}

// Two Down presses and Enter must pick a row other than amos, the first row, and close the picker
// with "user1", as a click does.
TEST_F(PickerTest, KeyboardPicksWithEnter) {
  state_.character = "ganyu";
  h_.ui().dialogs().push<WeaponPicker>();
  h_.frame();
  h_.pressKey(ImGuiKey_DownArrow);
  h_.pressKey(ImGuiKey_DownArrow);
  h_.pressKey(ImGuiKey_Enter);
  EXPECT_TRUE(h_.ui().dialogs().empty());
  EXPECT_NE(state_.weapon, "amos");
  EXPECT_EQ(page_.labelText, "user1");
}

TEST_F(PickerTest, DismissingChangesNothing) {
  // Six dismissals in all: Escape or a click at (3, 3), on each of the three pickers.
  for (bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "outside click");
    for (int kind = 0; kind < 3; ++kind) {
      if (kind == 0) h_.ui().dialogs().push<WeaponPicker>();
      if (kind == 1) h_.ui().dialogs().push<SetPicker>('A');
      if (kind == 2) h_.ui().dialogs().push<SetPicker>('B');
      h_.frame();
      // Copied after the opening frame, so only the dismissal itself is compared, through
      // CalcState's ==.
      const CalcState before = state_;
      if (escape) {
        h_.pressKey(ImGuiKey_Escape);
      } else {
        h_.click(ImVec2(3, 3));
      }
      EXPECT_TRUE(h_.ui().dialogs().empty());
      EXPECT_TRUE(state_ == before);
      // Unlike a pick, a dismissal leaves labelText empty and requests no rebuild.
      EXPECT_EQ(page_.labelText, "");
      EXPECT_FALSE(h_.rebuildRequested());
    }
  }
}

TEST_F(PickerTest, BothSetPickersListTheSameSetsUnderTheirTitles) {
  // Each slot's picker shows only its own title, and both list the same 27 keys, from blizzard to
  // glow.
  std::vector<std::string> rows[2];
  const char* kTitles[] = {"Select Artifact 2-Set A:", "Select Artifact 2-Set B:"};
  for (int i = 0; i < 2; ++i) {
    h_.ui().dialogs().push<SetPicker>(i == 0 ? 'A' : 'B');
    h_.frame();
    EXPECT_TRUE(h_.showsText(kTitles[i]));
    EXPECT_FALSE(h_.showsText(kTitles[1 - i]));
    rows[i] = rowKeys();
    h_.pressKey(ImGuiKey_Escape);
  }
  ASSERT_EQ(rows[0].size(), 27u);
  EXPECT_EQ(rows[0], rows[1]);
  EXPECT_EQ(rows[0].front(), "blizzard");
  EXPECT_EQ(rows[0].back(), "glow");
}

TEST_F(PickerTest, SetPicks) {
  struct Case {
    const char* name;
    char slot;
    const char* a;
    const char* b;
    const char* pick;
    // Pointers to CalcState's bool flags that must be on, or off, after the pick.
    std::vector<bool CalcState::*> on;
    std::vector<bool CalcState::*> off;
  };
  // Picking witch into A while B is already witch turns on the 4-piece flag as well as the
  // 2-piece, and blizzard2On goes off. Picking deepwood into B beside glow in A leaves both
  // 2-pieces on and neither 4-piece.
  const Case kCases[] = {
      {"witch into A beside a witch",
       'A',
       "blizzard",
       "witch",
       "Crimson Witch of Flames",
       {&CalcState::witch2On, &CalcState::witch4On},
       {&CalcState::blizzard2On}},
      {"deepwood into B beside a glow",
       'B',
       "glow",
       "glow",
       "Deepwood Memories",
       {&CalcState::glow2On, &CalcState::deepwood2On},
       {&CalcState::glow4On, &CalcState::deepwood4setOn}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The state is reset for each case, and clearing labelText makes the "user1" check refer to
    // this pick only.
    state_ = CalcState{};
    state_.artifactAselect = c.a;
    state_.artifactBselect = c.b;
    page_.labelText.clear();
    h_.ui().dialogs().push<SetPicker>(c.slot);
    h_.frame();
    // pick() scrolls the list as needed before pressing the row.
    ASSERT_TRUE(pick(c.pick));
    EXPECT_TRUE(h_.ui().dialogs().empty());
    EXPECT_EQ(page_.labelText, "user1");
    EXPECT_TRUE(h_.rebuildRequested());
    for (auto f : c.on) EXPECT_TRUE(state_.*f);
    for (auto f : c.off) EXPECT_FALSE(state_.*f);
  }
  // After the loop, state_ holds the last case, whose pick replaced B's glow with deepwood.
  EXPECT_EQ(state_.artifactBselect, "deepwood");
}

// Both Blizzard 4-piece flags are switched off by hand; picking Blizzard Strayer for A turns them
// back on.
TEST_F(PickerTest, RepickingTheSameSetRestoresChipsChangedByHand) {
  state_.blizzard4frozenOn = false;
  state_.blizzard4cryoOn = false;
  h_.ui().dialogs().push<SetPicker>('A');
  h_.frame();
  ASSERT_TRUE(h_.click("Blizzard Strayer"));
  EXPECT_EQ(state_.artifactAselect, "blizzard");
  EXPECT_TRUE(state_.blizzard4frozenOn);
  EXPECT_TRUE(state_.blizzard4cryoOn);
}

}  // namespace
}  // namespace vc
