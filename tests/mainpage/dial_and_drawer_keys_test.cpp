// The keyboard in the open speed dial and on the way back from a companion page. The open dial is a
// layer like a menu: Tab, Shift+Tab and the arrows go round its entries and its button only; closed by
// Escape or an entry it leaves the focus on its button, and an entry that scrolls the page puts the
// focus on the first control of its section. Back from a page the drawer entry that opened it has the
// focus, and the drawer closed leaves it on the menu button.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "page_fixture.h"
#include "ui/keyboard_focus.h"
#include "ui/snack_bars.h"

using namespace vc;

namespace {

// The control the keyboard's focus is on, as the last frame drew it.
std::optional<UiItem> focusedControl(const HeadlessUi& h) {
  ImGui::SetCurrentContext(h.context());
  const ImGuiID id = GImGui->NavId;
  for (const UiItem& it : h.allItems())
    if (id != 0 && it.id == id) return it;
  return std::nullopt;
}

// Its shown label, or its whole label where it shows none ("##level"); "-" when nothing has the focus.
std::string focusedName(const HeadlessUi& h) {
  const std::optional<UiItem> it = focusedControl(h);
  if (!it) return "-";
  return it->shownLabel().empty() ? it->label : std::string(it->shownLabel());
}

bool ringShows(const HeadlessUi& h) {
  ImGui::SetCurrentContext(h.context());
  return currentKeyboardFocus()->ringShown();
}

// Whether the control lies whole inside what its window and the windows around it show.
bool wholeInItsWindow(const HeadlessUi& h, const UiItem& it) {
  ImGui::SetCurrentContext(h.context());
  for (const ImGuiWindow* w = ImGui::FindWindowByName(it.window.c_str()); w;
       w = w == w->RootWindow ? nullptr : w->ParentWindow) {
    ImRect shown = w->InnerClipRect;
    shown.Expand(1.0f);  // a clip rectangle is rounded to whole pixels
    if (!shown.Contains(it.rect)) return false;
  }
  return true;
}

// From the start, Shift+Tab reaches the speed-dial button, the page's last control; Enter opens the dial.
void openDialFromTheKeyboard(PageRig& rig) {
  rig.h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  ASSERT_EQ(focusedName(rig.h), "Speed dial");
  rig.h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(rig.page->speedDialOpen());
}

TEST(DialKeys, TheOpenDialKeepsTabShiftTabAndTheArrowsGoingRoundItsEntriesAndItsButton) {
  struct Key {
    const char* name;
    ImGuiKey key;
    ImGuiKeyModFlags mods;
    bool awayFromTheButton;  // to the nearest entry first, or to the farthest
  };
  // In pairs, each key's opposite beside it.
  const Key kKeys[] = {{"Tab", ImGuiKey_Tab, ImGuiKeyModFlags_None, true},
                       {"Shift+Tab", ImGuiKey_Tab, ImGuiKeyModFlags_Shift, false},
                       {"Up", ImGuiKey_UpArrow, ImGuiKeyModFlags_None, true},
                       {"Down", ImGuiKey_DownArrow, ImGuiKeyModFlags_None, false}};
  for (const ImVec2 size : {ImVec2(1600, 1000), ImVec2(800, 600)}) {
    SCOPED_TRACE(size.x);
    MemoryPreferences prefs;
    PageRig rig(prefs, size);
    openDialFromTheKeyboard(rig);
    // Round once from the button: every entry in the dial's order (the first nearest the button), the
    // button again, and on to the first entry again.
    std::vector<std::string> round;
    for (const DialEntry& e : dialEntries(size.x)) round.emplace_back(e.label);
    for (const Key& k : kKeys) {
      SCOPED_TRACE(k.name);
      std::vector<std::string> expected = round;
      if (!k.awayFromTheButton) std::reverse(expected.begin(), expected.end());
      expected.push_back("Speed dial");
      expected.push_back(expected.front());
      std::vector<std::string> seen;
      for (std::size_t i = 0; i < expected.size(); ++i) {
        rig.h.pressKey(k.key, k.mods);
        seen.push_back(focusedName(rig.h));
        const std::optional<UiItem> it = focusedControl(rig.h);
        if (it) {
          EXPECT_TRUE(wholeInItsWindow(rig.h, *it)) << seen.back() << " is scrolled into view";
        }
      }
      EXPECT_EQ(seen, expected);
      EXPECT_TRUE(rig.page->speedDialOpen());
      // Back to the button for the next key.
      const Key& back = kKeys[(&k - kKeys) ^ 1];
      rig.h.pressKey(back.key, back.mods);
      ASSERT_EQ(focusedName(rig.h), "Speed dial");
    }
    // Sideways there is nothing: the focus stays.
    rig.h.pressKey(ImGuiKey_Tab);
    rig.h.pressKey(ImGuiKey_LeftArrow);
    EXPECT_EQ(focusedName(rig.h), round.front());
  }
}

TEST(DialKeys, ClosedByEscapeOrByAnEntryTheDialLeavesTheFocusOnItsButton) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 1000});
  openDialFromTheKeyboard(rig);
  rig.h.pressKey(ImGuiKey_Tab);
  rig.h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focusedName(rig.h), "Reset Buffs");
  rig.h.pressKey(ImGuiKey_Escape);
  EXPECT_FALSE(rig.page->speedDialOpen());
  EXPECT_EQ(focusedName(rig.h), "Speed dial");
  EXPECT_TRUE(ringShows(rig.h));

  rig.h.pressKey(ImGuiKey_Enter);
  rig.h.pressKey(ImGuiKey_Tab);
  rig.h.pressKey(ImGuiKey_Tab);
  rig.h.pressKey(ImGuiKey_Enter);  // Reset Buffs
  EXPECT_FALSE(rig.page->speedDialOpen());
  EXPECT_EQ(focusedName(rig.h), "Speed dial");
  // A click on an entry too (with no ring).
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  ASSERT_TRUE(rig.click("Reset Buffs"));
  EXPECT_EQ(focusedName(rig.h), "Speed dial");
  EXPECT_FALSE(ringShows(rig.h));
}

TEST(DialKeys, AnEntryThatScrollsThePagePutsTheFocusOnTheFirstControlOfItsSection) {
  struct Case {
    const char* entry;
    const char* focused;  // "-": nothing, for the Basic Panel's section has no control
    const char* nextTab;  // where Tab goes on from there
  };
  const Case kCases[] = {
      {"More functions", "Import Data", "Export Data"},
      {"DMG Panel", "###title", "###title"},  // the first damage rows
      {"Options Panel", "Character", "Undivided Heart: CRIT Rate + 20%"},
      {"Basic Panel", "-", "##enemytype"},  // the next control on the page
      {"Character Stats", "##level", "##normalatklv"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.entry);
    MemoryPreferences prefs;
    PageRig rig(prefs, {800, 600});
    rig.h.setFrameTime(0.1f);
    // From the end of the page, for Character Stats to have somewhere to go.
    rig.h.scroll(rig.page->columnRect(0).GetCenter(), -1000.0f);
    openDialFromTheKeyboard(rig);
    const auto entry = [&](const DialEntry& e) { return e.label == c.entry; };
    const std::vector<DialEntry> entries = dialEntries(800);
    const auto at = std::find_if(entries.begin(), entries.end(), entry);
    ASSERT_NE(at, entries.end());
    for (auto i = entries.begin(); i <= at; ++i) rig.h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(focusedName(rig.h), c.entry);
    rig.h.pressKey(ImGuiKey_Enter);
    for (int i = 0; i < 3; ++i) rig.h.frame();  // the scroll, 400 ms

    EXPECT_EQ(focusedName(rig.h), c.focused);
    if (const std::optional<UiItem> it = focusedControl(rig.h)) {
      EXPECT_TRUE(wholeInItsWindow(rig.h, *it)) << "it shows";
      EXPECT_TRUE(ringShows(rig.h));
    }
    if (std::string_view(c.focused) == "-") {
      EXPECT_NEAR(rig.pageState.basicPanelKey.y, 56.0f, 1.0f) << "the section stays at the top of the view";
    }
    rig.h.pressKey(ImGuiKey_Tab);
    EXPECT_EQ(focusedName(rig.h), c.nextTab);
  }
}

// The Basic Panel's section has no control: Shift+Tab from there goes back to the control before it.
TEST(DialKeys, FromASectionWithNoControlShiftTabGoesToTheControlBeforeIt) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {800, 600});
  rig.h.setFrameTime(0.1f);
  openDialFromTheKeyboard(rig);
  const std::vector<DialEntry> entries = dialEntries(800);
  const auto basic = std::find_if(entries.begin(), entries.end(),
                                  [](const DialEntry& e) { return e.action == DialAction::BasicPanel; });
  for (auto i = entries.begin(); i <= basic; ++i) rig.h.pressKey(ImGuiKey_Tab);
  rig.h.pressKey(ImGuiKey_Enter);
  for (int i = 0; i < 3; ++i) rig.h.frame();
  ASSERT_EQ(focusedName(rig.h), "-");
  rig.h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  const std::string before = focusedName(rig.h);
  rig.h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focusedName(rig.h), "##enemytype") << "the control after the one before is the section's next";
  EXPECT_NE(before, "##enemytype");
  EXPECT_NE(before, "Speed dial");
}

// A bar shows over the drawer: Tab round the drawer leaves no entry (nor its ring) under the bar.
TEST(DrawerKeys, WithABarShownNoEntryTheKeysFocusIsUnderIt) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {800, 600});
  rig.h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focusedName(rig.h), "Menu");
  rig.h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(rig.page->drawerOpen());
  rig.h.ui().snackBars().show({"Error: not a build record: expected a JSON object", 0xFFF44336, kOneDaySeconds, true});
  rig.h.frame();
  ImGui::SetCurrentContext(rig.h.context());
  const ImGuiWindow* bar = ImGui::FindWindowByName("##snackbar");
  ASSERT_TRUE(bar && bar->Active);
  const ImRect barRect = bar->Rect();
  std::vector<std::string> covered;
  int entries = 0;
  for (int i = 0; i < 80; ++i) {
    rig.h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
    const std::optional<UiItem> it = focusedControl(rig.h);
    if (!it || it->window.rfind("##drawer", 0) != 0) continue;
    ++entries;
    ImRect ring = it->rect;
    ring.Expand(3.0f);  // the ring stands this far outside its control
    if (ring.Overlaps(barRect)) covered.push_back(focusedName(rig.h));
  }
  EXPECT_GT(entries, 20);
  EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
}

// A companion page stands in for the real ones (they belong to another layer of the program): a
// window over the whole display, which takes the focus as it appears and leaves on Escape.
struct PageStandIn {
  bool shown = false;
  void draw() {
    const ImGuiViewport* vp = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(vp->WorkPos);
    ImGui::SetNextWindowSize(vp->WorkSize);
    ImGui::Begin("##page1", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    (void)ImGui::Button("back", {40, 40});
    ImGui::End();
    if (takeEscape(0)) shown = false;
  }
};

TEST(DrawerKeys, BackFromAPageTheEntryThatOpenedItHasTheFocusAndTheClosedDrawerLeavesItOnTheMenuButton) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {800, 600});
  PageStandIn page;
  PageActions& hooks = rig.page->hooks();
  hooks.openDazizOder = hooks.openWebsitePage = hooks.openDonatePage = [&] { page.shown = true; };
  rig.h.setDraw([&](Ui& ui) {
    if (page.shown) {
      page.draw();
    } else {
      rig.page->draw(ui, rig.state, rig.pageState);
    }
  });
  rig.h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focusedName(rig.h), "Menu");
  rig.h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(rig.page->drawerOpen());
  // The last one far down the drawer, out of view at this height.
  for (const char* entry : {"Daziz Oder", "Solmere toolbox", "Buy Me a Coffee"}) {
    SCOPED_TRACE(entry);
    for (int i = 0; i < 80 && focusedName(rig.h) != entry; ++i) rig.h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(focusedName(rig.h), entry);
    rig.h.pressKey(ImGuiKey_Enter);
    ASSERT_TRUE(page.shown);
    rig.h.pressKey(ImGuiKey_Escape);
    ASSERT_FALSE(page.shown);
    ASSERT_TRUE(rig.page->drawerOpen());
    EXPECT_EQ(focusedName(rig.h), entry);
    EXPECT_TRUE(ringShows(rig.h));
    if (const std::optional<UiItem> it = focusedControl(rig.h)) {
      EXPECT_EQ(it->window.rfind("##drawer", 0), 0u) << it->window;
      EXPECT_TRUE(wholeInItsWindow(rig.h, *it));
    }
  }
  rig.h.pressKey(ImGuiKey_Escape);
  EXPECT_FALSE(rig.page->drawerOpen());
  EXPECT_EQ(focusedName(rig.h), "Menu");
  EXPECT_TRUE(ringShows(rig.h));
  // A click beside the drawer closes it too, and leaves the focus there, with no ring.
  ASSERT_TRUE(rig.click("Menu##drawer"));
  rig.h.pressKey(ImGuiKey_Tab);
  rig.h.click({700, 300});
  EXPECT_FALSE(rig.page->drawerOpen());
  EXPECT_EQ(focusedName(rig.h), "Menu");
  EXPECT_FALSE(ringShows(rig.h));
}

}  // namespace
