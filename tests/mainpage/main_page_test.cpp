/*
 * Drives the main page through PageRig as a user would, with in-memory preferences: clicking,
 * resizing, swiping and typing, then reading back CalcState, the page state, drawn items and snack
 * bars. The tests cover the character drawer and a restart on the same preferences, drawer entries
 * per notice and language, and the column grid at breakpoint widths and at double content scale.
 * They also cover the speed dial, hooks, the URL launcher, scale sliders, the swipe gesture, and
 * option tiles across the 992 px relayout. statPassRuns is cumulative, so each check compares it
 * before and after an action: one change costs one pass, plus one per new atlas.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "page_fixture.h"

using namespace vc;

namespace {

// One column's rectangle as the page reports it.
struct Column {
  ImRect rect;
};

// Reads the five column rectangles by index, so the tests' cols[0] to cols[4] are the page's
// columns 0 to 4.
std::vector<Column> columns(const MainPage& page) {
  std::vector<Column> cols;
  for (int i = 0; i < 5; ++i) cols.push_back({page.columnRect(i)});
  return cols;
}

TEST(MainPage, ChoosingACharacterInTheDrawerSelectsItAndSurvivesARestart) {
  MemoryPreferences prefs;
  {
    PageRig rig(prefs, {1600, 2400});  // tall enough to show the whole character list
    EXPECT_EQ(rig.state.character, "ganyu");
    // Taken after the first frame so that later checks are deltas from this count.
    const long passes = rig.page->statPassRuns();
    EXPECT_EQ(passes, 1 + rig.atlasesBuilt())
        << "the first frame runs the stat pass once (and once for each new atlas)";
    // Hovering and redrawing without a change do not rerun the pass.
    rig.h.moveMouse({700, 600});
    rig.h.frame();
    EXPECT_EQ(rig.page->statPassRuns(), passes);

    // Choosing a character may build a new font atlas, and each new atlas also costs a pass. The
    // count is taken here so that those passes can be subtracted.
    const long atlases = rig.atlasesBuilt();
    ASSERT_TRUE(rig.click("Menu##drawer"));
    ASSERT_TRUE(rig.page->drawerOpen());
    ASSERT_TRUE(rig.click("Nahida"));
    EXPECT_EQ(rig.state.character, "nahida");
    // Nahida selects theme 20, and the id is saved as the string "20" under "selectedThemeId".
    EXPECT_EQ(rig.themes.themeId(), 20);
    EXPECT_EQ(prefs.getString("selectedThemeId"), "20");
    EXPECT_EQ(rig.page->statPassRuns(), passes + 1 + (rig.atlasesBuilt() - atlases))
        << "one change, one stat pass (and one for each new atlas)";
    EXPECT_TRUE(rig.page->drawerOpen()) << "the drawer stays open";
    EXPECT_EQ(rig.state.lastcharacter, "nahida");
  }
  // A second rig on the same MemoryPreferences stands for a restart. Its character comes only from
  // what the first rig saved.
  PageRig restarted(prefs);
  EXPECT_EQ(restarted.state.character, "nahida");
  EXPECT_EQ(restarted.page->statPassRuns(), 1 + restarted.atlasesBuilt());
}

TEST(MainPage, TheCustomCharacterTakesThemeSeventeen) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2400});
  ASSERT_TRUE(rig.click("Menu##drawer"));
  ASSERT_TRUE(rig.click("Custom Character"));
  EXPECT_EQ(rig.state.character, "diy");
  EXPECT_EQ(rig.themes.themeId(), 17);
}

// Draws the drawer at a size that shows all of it and returns the titles of its tiles in order.
std::vector<std::string> drawerTitles(PageRig& rig) {
  // Opens the drawer only when it is closed, so repeated calls read the same open drawer.
  if (!rig.page->drawerOpen()) {
    EXPECT_TRUE(rig.click("Menu##drawer"));
  }
  std::vector<std::string> titles;
  // Keeps every item drawn in a window whose name contains "##drawer" and that shows a label, in
  // the order allItems returns them.
  for (const UiItem& it : rig.h.allItems()) {
    if (it.window.find("##drawer") != std::string::npos && !it.shownLabel().empty()) {
      titles.emplace_back(it.shownLabel());
    }
  }
  return titles;
}

TEST(MainPage, DrawerEntriesFollowTheNoticesTheLanguageAndThePlatform) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  auto titles = drawerTitles(rig);
  ASSERT_FALSE(titles.empty());
  EXPECT_EQ(titles.front(), "Official Website");
  EXPECT_EQ(titles.back(), "Notifications") << "no headline: the notices entry is last";
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Notifications"), 1);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Recommended Video"), 0);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "App Icon"), 0) << "not on a desktop";
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Setup Widget"), 0);

  // An emergency notice and a newer server version go in directly. One frame redraws the page with
  // the notices entry moved to the top and both texts shown.
  rig.state.notificationemergency = "Maintenance tonight";
  rig.state.newversionOn = true;
  rig.state.serverversion = "3.0";
  rig.h.frame();
  titles = drawerTitles(rig);
  EXPECT_EQ(titles.front(), "Notifications") << "a headline puts the notices entry first";
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "Notifications"), 1);
  EXPECT_TRUE(rig.h.showsText("New version 3.0 is available,please update"));
  EXPECT_TRUE(rig.h.showsText("Maintenance tonight"));

  // A new atlas has the page built again: the atlas holds the Chinese text already.
  rig.learnTheGlyphsOf("zh-CN");
  // The Chinese glyphs were loaded before the switch, so changing language must build no atlas and
  // cost exactly one pass.
  const long passes = rig.page->statPassRuns();
  const long atlases = rig.atlasesBuilt();
  ASSERT_TRUE(rig.click("简体中文"));
  EXPECT_EQ(rig.l10n.locale(), "zh-CN");
  ASSERT_EQ(rig.atlasesBuilt(), atlases);
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
  titles = drawerTitles(rig);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "推荐视频&专栏"), 1) << "videos with the Chinese table";
  // Guards the next two checks: if "Save Build" had no Chinese text, finding tr("Save Build")
  // would prove nothing.
  ASSERT_STRNE(tr("Save Build"), "Save Build");
  EXPECT_TRUE(rig.h.item(tr("Save Build"))) << "the action buttons follow the language";
  EXPECT_FALSE(rig.h.item("Save Build"));
  ASSERT_TRUE(rig.click("日本語"));
  EXPECT_EQ(rig.l10n.locale(), "ja");
  titles = drawerTitles(rig);
  EXPECT_EQ(std::count(titles.begin(), titles.end(), "推荐视频&专栏"), 0);
}

TEST(MainPage, GridColumnsAtTheBreakpointWidths) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  // Each breakpoint is tested one pixel either side (575/576, 991/992 and 1199/1200), with 1600 as
  // a wide case.
  for (float w : {575.0f, 576.0f, 991.0f, 992.0f, 1199.0f, 1200.0f, 1600.0f}) {
    SCOPED_TRACE(w);
    rig.h.setDisplaySize({w, 1000});
    rig.h.frame();
    const auto cols = columns(*rig.page);
    ASSERT_EQ(cols.size(), 5u);
    // Below 992 the five columns share column 0's left edge and width, and each starts below the
    // one before it.
    if (w < 992) {
      for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_FLOAT_EQ(cols[i].rect.Min.x, cols[0].rect.Min.x);
        EXPECT_NEAR(cols[i].rect.GetWidth(), cols[0].rect.GetWidth(), 1.5f);
        EXPECT_GE(cols[i].rect.Min.y, cols[i - 1].rect.Max.y - 0.5f) << "stacked in order";
      }
    } else {
      // From 992 up, column 0's width is the unit q. Columns 1 to 3 sit on the same top at 1q, 2q
      // and 3q to the right, and column 4 is 2q wide starting under column 0. For example, column
      // 2 starts at Min.x + 2q.
      const float quarter = cols[0].rect.GetWidth();
      for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cols[i].rect.Min.y, cols[0].rect.Min.y);
        EXPECT_NEAR(cols[i].rect.Min.x, cols[0].rect.Min.x + quarter * static_cast<float>(i), 1.5f);
        EXPECT_NEAR(cols[i].rect.GetWidth(), quarter, 1.5f);
      }
      EXPECT_NEAR(cols[4].rect.GetWidth(), 2 * quarter, 1.5f);
      EXPECT_FLOAT_EQ(cols[4].rect.Min.x, cols[0].rect.Min.x);
      // Column 1 is always H high; columns 2 to 4 only above 1200.
      EXPECT_FLOAT_EQ(cols[0].rect.GetHeight(), 800);
      // A column as tall as its content keeps its height in a taller window; a fixed one follows H.
      rig.h.setDisplaySize({w, 1300});
      // The same width redrawn at 1300 tall, to tell fixed-height columns from content-height
      // ones.
      rig.h.frame();
      const auto tall = columns(*rig.page);
      // Only strictly above 1200 does column 2 follow the window: 800 at 1000 tall and 1100 at
      // 1300 tall, which is the height less 200 both times. At 1200 and below it keeps its content
      // height.
      if (w > 1200) {
        EXPECT_FLOAT_EQ(cols[2].rect.GetHeight(), 800);
        EXPECT_FLOAT_EQ(tall[2].rect.GetHeight(), 1100);
      } else {
        EXPECT_FLOAT_EQ(tall[2].rect.GetHeight(), cols[2].rect.GetHeight());
      }
      // Column 0 follows the window at every width from 992: 1300 tall gives 1100.
      EXPECT_FLOAT_EQ(tall[0].rect.GetHeight(), 1100);
    }
  }
}

TEST(MainPage, AtTwiceTheContentScaleThePageIsDrawnTwiceAsLarge) {
  // The same logical window on a desktop that draws twice as large: every box doubles (positions
  // within the rounding of a pixel at each scale).
  MemoryPreferences prefs;
  PageRig normal(prefs, {1600, 1000});
  // The same logical window as `normal` at content scale 2: 3200 by 2000 pixels.
  PageRig hidpi(prefs, {3200, 2000}, 2.0f);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const ImRect a = normal.page->columnRect(i), b = hidpi.page->columnRect(i);
    // Two pixels of slack cover rounding to whole pixels at each scale.
    EXPECT_NEAR(b.Min.x, 2 * a.Min.x, 2.0f);
    EXPECT_NEAR(b.GetWidth(), 2 * a.GetWidth(), 2.0f);
  }
  // Column 0's logical 800 becomes 1600 at scale 2.
  EXPECT_FLOAT_EQ(hidpi.page->columnRect(0).GetHeight(), 2 * 800.0f);
  // The weapon card, a box of fixed size inside the equipment panel.
  const auto card = normal.h.item("weapon##card"), bigCard = hidpi.h.item("weapon##card");
  ASSERT_TRUE(card);
  ASSERT_TRUE(bigCard);
  // The weapon card has a fixed width: 200 at scale 1 and exactly 400 at scale 2.
  EXPECT_FLOAT_EQ(card->rect.GetWidth(), 200.0f);
  EXPECT_FLOAT_EQ(bigCard->rect.GetWidth(), 400.0f);
  EXPECT_NEAR(bigCard->rect.Min.x, 2 * card->rect.Min.x, 2.0f);
}

// Counts speed-dial entries by the "###dial." id in their labels, whatever text they show.
int dialEntryCount(const HeadlessUi& h) {
  int n = 0;
  for (const UiItem& it : h.allItems()) {
    if (it.label.find("###dial.") != std::string::npos) ++n;
  }
  return n;
}

TEST(MainPage, SpeedDialShowsTheSectionEntriesOnlyBelow1200) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1199, 1000});
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  // At 1199 the dial holds 10 entries, including section jumps and "More functions".
  EXPECT_EQ(dialEntryCount(rig.h), 10);
  EXPECT_TRUE(rig.h.item("More functions"));
  // Folds the dial before resizing, so the count at 1200 comes from opening it fresh.
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  rig.h.setDisplaySize({1200, 1000});
  rig.h.frame();
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  // At 1200 only 5 entries remain and the section entries are gone.
  EXPECT_EQ(dialEntryCount(rig.h), 5);
  EXPECT_FALSE(rig.h.item("More functions"));
}

TEST(MainPage, ResetBuffsFromTheSpeedDial) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  // Two buffs and a typed amount are set, along with a set flag that the reset must leave alone.
  rig.state.bennetqOn = true;
  rig.state.manualatkOn = true;
  rig.state.manualatk = 300;
  rig.state.blizzard4cryoOn = true;
  const long passes = rig.page->statPassRuns();
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  ASSERT_TRUE(rig.click("Reset Buffs"));
  EXPECT_FALSE(rig.state.bennetqOn);
  EXPECT_FALSE(rig.state.manualatkOn);
  EXPECT_EQ(rig.state.manualatk, 300) << "typed values stay";
  EXPECT_TRUE(rig.state.blizzard4cryoOn) << "set flags other than Deepwood stay";
  // One reset is one change, so one pass, and choosing the entry folds the dial.
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
  EXPECT_FALSE(rig.page->speedDialOpen());
}

TEST(MainPage, SectionEntriesScrollThePage) {
  MemoryPreferences prefs;
  // At 800 wide the columns stack, so "More functions" has to scroll the whole page.
  PageRig rig(prefs, {800, 1000});
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  ASSERT_TRUE(rig.click("More functions"));
  // 0.25 s per frame: three frames are 750 ms, longer than the 400 ms scroll.
  rig.h.setFrameTime(0.25f);
  for (int i = 0; i < 3; ++i) rig.h.frame();  // the 400 ms scroll
  // The credit line, the end of the action column, comes into view.
  EXPECT_GT(rig.page->pageScrollY(), 0.0f);
  // The target's key was laid out, and the scroll controller's offset is the page's scroll.
  EXPECT_TRUE(rig.pageState.moreFunctionsKey.placed);
  EXPECT_FLOAT_EQ(rig.pageState.scrollController.offset, rig.page->pageScrollY());
  auto credit = rig.h.text("Made by the test");
  ASSERT_TRUE(credit);
  // The credit line lies inside the window, between y 56 and the window's 1000 px height.
  EXPECT_GT(credit->pos.y, 56.0f);
  EXPECT_LT(credit->pos.y, 1000.0f);
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  // "Character Stats" scrolls back to the top; five frames leave the scroll time to finish.
  ASSERT_TRUE(rig.click("Character Stats"));
  for (int i = 0; i < 5; ++i) rig.h.frame();
  EXPECT_FLOAT_EQ(rig.page->pageScrollY(), 0.0f);
}

TEST(MainPage, HooksRunFromTheirButtonsAndTheWebsiteGoesThroughTheLauncher) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2400});
  int analysis = 0, saves = 0;
  // Both hooks are replaced by counters. "Share Build" has no hook, so its click must change
  // neither count.
  rig.page->hooks().showPanelAnalysis = [&] { ++analysis; };
  rig.page->hooks().saveBuild = [&] { ++saves; };
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  ASSERT_TRUE(rig.click("Panel Analysis"));
  ASSERT_TRUE(rig.click("Save Build"));
  // Buttons without their work yet do nothing.
  ASSERT_TRUE(rig.click("Share Build"));
  EXPECT_EQ(analysis, 1);
  EXPECT_EQ(saves, 1);

  ASSERT_TRUE(rig.click("Menu##drawer"));
  ASSERT_TRUE(rig.click("Official Website"));
  // The website opens through the rig's launcher, and a successful launch shows no snack bar.
  EXPECT_EQ(rig.urls.launched(), std::vector<std::string>{"https://example.invalid/home"});
  EXPECT_FALSE(rig.h.ui().snackBars().current());
}

// The bar names the address and says why it was not opened.
TEST(MainPage, AnAddressThatCannotBeOpenedIsReported) {
  // An address paired with the exact text its snack bar must show.
  struct Case {
    const char* address;
    const char* bar;
  };
  const Case cases[] = {
      {"file:///etc/passwd", "Could not launch file:///etc/passwd: not a web address"},
      {"", "Could not launch: no address is configured"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    MemoryPreferences prefs;
    PageRig rig(prefs, {1600, 2400});
    // The address is overridden before the click. The launcher must record nothing and the bar
    // must give the reason.
    rig.page->environment().homePageUrl = c.address;
    ASSERT_TRUE(rig.click("Menu##drawer"));
    ASSERT_TRUE(rig.click("Official Website"));
    EXPECT_TRUE(rig.urls.launched().empty());
    ASSERT_TRUE(rig.h.ui().snackBars().current());
    EXPECT_EQ(rig.h.ui().snackBars().current()->text, c.bar);
  }
}

// Clicks two pixels inside each end of "Dmg scale" to hit its lowest and highest stops, 1 and 10.
// statScale staying 10 shows that the click moved only this slider.
TEST(MainPage, ScaleSlidersStoreOneToTen) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  auto slider = rig.h.item("Dmg scale");
  ASSERT_TRUE(slider);
  rig.h.click({slider->rect.Min.x + 2, slider->center().y});
  EXPECT_EQ(rig.pageState.dmgScale, 1) << "the lowest stop stores 1";
  EXPECT_EQ(rig.pageState.statScale, 10);
  rig.h.click({slider->rect.Max.x - 2, slider->center().y});
  EXPECT_EQ(rig.pageState.dmgScale, 10);
}

// Presses or releases the left button where the mouse is.
void setButton(HeadlessUi& h, bool down) {
  // IO belongs to the current context, so the rig's context is made current first. The frame lets
  // ImGui see the press or release.
  ImGui::SetCurrentContext(h.context());
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = down;
  h.frame();
}

// Moves from `from` to `to` in `steps` equal moves, leaving out `from` itself. For example, 20
// steps over 200 px make 10 px moves.
void strokeTo(HeadlessUi& h, ImVec2 from, ImVec2 to, int steps) {
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    h.moveMouse({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
  }
}

TEST(MainPage, SwipeRightThenLeftOverThePageSwitchesOnTheUnreleasedMode) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  // Empty page space right of the action column.
  const ImVec2 start(1000, 900);
  // Both gestures start here with the button up. Releasing after the right stroke alone must leave
  // the mode off.
  rig.h.moveMouse(start);
  setButton(rig.h, true);
  strokeTo(rig.h, start, {1200, 900}, 20);
  setButton(rig.h, false);
  EXPECT_FALSE(rig.state.unreleasedmodeOn) << "right alone does nothing";
  EXPECT_FALSE(rig.h.ui().snackBars().current());

  const long passes = rig.page->statPassRuns();
  rig.h.moveMouse(start);
  setButton(rig.h, true);
  strokeTo(rig.h, start, {1200, 900}, 20);
  strokeTo(rig.h, {1200, 900}, start, 20);
  // The mode is already on at the end of the return stroke, before the button is released.
  EXPECT_TRUE(rig.state.unreleasedmodeOn);
  setButton(rig.h, false);
  ASSERT_TRUE(rig.h.ui().snackBars().current());
  EXPECT_EQ(rig.h.ui().snackBars().current()->text, "Unreleased Content Mode Activated");
  EXPECT_EQ(rig.h.ui().snackBars().current()->background, 0xFFF44336u);
  // Switching the mode on is one change, so one pass.
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
  // The "×" hides it.
  ASSERT_TRUE(rig.click("×##snackclose"));
  EXPECT_FALSE(rig.h.ui().snackBars().current());
}

}  // namespace

namespace {

// Choosing an entry folds the menu and the button is back at the bottom right in the very next
// frame: the loop may draw nothing more for a while, so no frame may show it elsewhere.
TEST(MainPage, TheSpeedDialButtonStaysPutWhenAnEntryIsChosen) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  // The button's place while the dial is folded, before anything is clicked.
  const auto before = rig.h.item("Speed dial##dial");
  ASSERT_TRUE(before);
  std::vector<float> closedFrameButtonY;  // the button's top in every frame drawn with the menu folded
  // Wraps the page's draw to record the dial window's top in each frame that began with the dial
  // folded. Frames that begin open are skipped.
  rig.h.setDraw([&](Ui& ui) {
    const bool open = rig.page->speedDialOpen();
    rig.page->draw(ui, rig.state, rig.pageState);
    if (open) return;
    const ImGuiWindow* w = ImGui::FindWindowByName("##speeddial");
    if (w) closedFrameButtonY.push_back(w->Pos.y);
  });
  ASSERT_TRUE(rig.click("Speed dial##dial"));
  ASSERT_TRUE(rig.page->speedDialOpen());
  // Drops frames recorded while opening, so only the frames after the entry is chosen remain.
  closedFrameButtonY.clear();
  ASSERT_TRUE(rig.click("Paste Build"));  // no hook here: nothing asks for more frames
  EXPECT_FALSE(rig.page->speedDialOpen());
  // At least one folded frame must have been drawn after the choice, or the loop below checks
  // nothing.
  ASSERT_FALSE(closedFrameButtonY.empty());
  for (float y : closedFrameButtonY) EXPECT_FLOAT_EQ(y, before->rect.Min.y);
}

}  // namespace

namespace {

// The options tiles keep the state the user left them in when the window crosses 992 px, where the
// page lays its columns out anew.
TEST(MainPage, OptionTilesKeepTheirStateAcross992) {
  MemoryPreferences prefs;
  // 3000 tall so that every tile fits on screen; 1000 wide is just above 992.
  PageRig rig(prefs, {1000, 3000});
  // Reads a tile's open state from the rig's ImGui context, passing the title as both arguments.
  auto open = [&](const char* title) {
    ImGui::SetCurrentContext(rig.h.context());
    return expansionTileOpen(title, title);
  };
  // Defaults: "Usual Buffs" folded and "Character" open. The two clicks swap them.
  ASSERT_EQ(open("Usual Buffs"), false);
  ASSERT_EQ(open("Character"), true);
  ASSERT_TRUE(rig.click("Usual Buffs"));
  ASSERT_TRUE(rig.click("Character"));
  // Crosses 992 down, up, down again, then far up. After each relayout both tiles must keep the
  // user's state.
  for (float width : {980.0f, 1000.0f, 980.0f, 1600.0f}) {
    SCOPED_TRACE(width);
    rig.h.setDisplaySize({width, 3000});
    rig.h.frame();
    EXPECT_EQ(open("Usual Buffs"), true);
    EXPECT_EQ(open("Character"), false);
  }
}

}  // namespace
