// Input through the real window: the application, wired as the program wires it, runs its own frame
// loop in a GLFW window on a private X display, while another thread sends mouse and keyboard events
// through XTest and reads back what the window shows. The headless harness feeds ImGui directly and
// cannot see what goes wrong between the window system and the screen: input lost between two
// frames, keys ImGui does not know, a change that no frame draws.
#include "real_window_fixture.h"

using namespace vc;
using namespace vc::realwin;
using namespace std::chrono_literals;

namespace {

TEST_F(RealWindow, ADrawerTapShowsItsPageWithNoFurtherInput) {
  themeId_ = app_->shell()->themes().themeId();
  bool drawer = false, page = false, drawerGone = false;
  std::optional<Rgb> bar;
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    drawer = showsWindow(window_->presented(), "##drawer");
    // Pressed and released in one go, as a touchpad taps; then nothing more.
    ASSERT_TRUE(tapItem("Daziz Oder", "##drawer"));
    const Presented p = window_->presented();
    page = showsCompanionPage(p);
    drawerGone = !showsWindow(p, "##drawer");
    bar = titleBarPixel();
  });
  EXPECT_TRUE(drawer);
  EXPECT_TRUE(page) << "the page was pushed but no frame drew it";
  EXPECT_TRUE(drawerGone);
  EXPECT_TRUE(near(bar, titleBarColour())) << "the window shows " << text(bar);
}

TEST_F(RealWindow, ADrawerTapShowsTheNotificationsDialogWithNoFurtherInput) {
  app_->state().notificationemergency = "Maintenance tonight";  // the entry stands first
  std::optional<ImRect> dialog;
  std::optional<Rgb> inside;
  Rgb background;
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    ASSERT_TRUE(tapItem("Notifications", "##drawer"));
    const Presented p = window_->presented();
    dialog = windowRect(p, "##dialog0");
    background = rgbOf(p.popupBg);
    // Inside the dialog's top padding, clear of its rounded corner.
    if (dialog)
      inside = input_->pixel(static_cast<int>(dialog->Min.x) + 14, static_cast<int>(dialog->Min.y) + 4);
  });
  ASSERT_TRUE(dialog) << "the dialog was opened but no frame showed it";
  EXPECT_TRUE(near(inside, background)) << "the window shows " << text(inside);
}

TEST_F(RealWindow, EscapeAndAltLeftEachLeaveAPage) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, bool>> keys;
  };
  const std::vector<Case> cases = {
      {"Escape", {{"Escape", true}, {"Escape", false}}},
      {"Alt+Left", {{"Alt_L", true}, {"Left", true}, {"Left", false}, {"Alt_L", false}}},
  };
  themeId_ = app_->shell()->themes().themeId();
  std::vector<std::string> failures;
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    for (const Case& c : cases) {
      // The drawer stays open under a page; its entry opens the page again.
      if (!tapItem("Daziz Oder", "##drawer")) {
        failures.push_back(std::string(c.name) + ": no drawer entry to tap, or the loop did not go quiet");
        continue;
      }
      if (!showsCompanionPage(window_->presented())) {
        failures.push_back(std::string(c.name) + ": the page did not open");
        continue;
      }
      act([&] {
        for (const auto& [key, down] : c.keys) input_->key(key, down);
      });
      if (showsCompanionPage(window_->presented()))
        failures.push_back(std::string(c.name) + ": the page stayed");
      if (near(titleBarPixel(), titleBarColour()))
        failures.push_back(std::string(c.name) + ": the window still shows the page");
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// The toolbox's tabs are the foot of its title bar, in its colour; a tap, or the arrow keys and
// Enter, choose a tab, and the white line moves under it. The tab the keys reached is shaded.
TEST_F(RealWindow, TheToolboxTabsAreTheFootOfItsTitleBar) {
  themeId_ = app_->shell()->themes().themeId();
  const char* const kTabs[] = {"Solmere Wiki", "Wish Counter", "Abyss Statistics"};
  // After each step, for every tab, what the window shows by its corner and at its foot's middle.
  struct Step {
    std::string name;
    int chosen;   // the tab with the line
    int focused;  // the tab shaded by the keyboard's focus (-1: none)
    std::vector<std::optional<Rgb>> corner, foot;
  };
  std::vector<Step> steps;
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    ASSERT_TRUE(tapItem("Solmere toolbox", "##drawer"));
    const auto look = [&](std::string name, int chosen, int focused) {
      // The pointer away from the tabs, so none is shaded as hovered.
      act([&] { input_->move(kWidth / 2, kHeight - 40); });
      Step s{std::move(name), chosen, focused, {}, {}};
      const Presented p = window_->presented();
      for (const char* label : kTabs) {
        const std::optional<UiItem> tab = findItem(p, label);
        const auto at = [&](float x, float y) {
          return tab ? input_->pixel(static_cast<int>(x), static_cast<int>(y)) : std::nullopt;
        };
        s.corner.push_back(at(tab ? tab->rect.Min.x + 4 : 0, tab ? tab->rect.Min.y + 4 : 0));
        s.foot.push_back(at(tab ? tab->center().x : 0, tab ? tab->rect.Max.y - 1 : 0));
      }
      steps.push_back(std::move(s));
    };
    look("opened", 0, -1);
    ASSERT_TRUE(tapItem("Wish Counter"));
    look("tapped the second tab", 1, -1);
    act([&] { input_->tap("Right"); });
    act([&] { input_->tap("Return"); });
    look("Right, then Enter", 2, 2);
  });
  ASSERT_EQ(steps.size(), 3u);
  for (const Step& s : steps) {
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(s.name + ", " + kTabs[i]);
      EXPECT_EQ(near(s.corner[i], titleBarColour()), i != s.focused)
          << "the window shows " << text(s.corner[i]) << ", the bar is " << text(titleBarColour());
      const Rgb line = i == s.chosen ? rgbOf(kWhite) : titleBarColour();
      EXPECT_TRUE(near(s.foot[i], line)) << "the window shows " << text(s.foot[i]);
    }
  }
}

// Chords as xdotool's "key" sends them, all at once: the modifier down, the key down, the modifier
// up, the key up. The modifier may reach the loop a frame before the rest (the events come a few
// milliseconds apart); either way the key goes down with its modifier held.
TEST_F(RealWindow, ChordsWhoseModifierIsReleasedFirstKeepTheirModifier) {
  // Taps `before`, then sends the chord and taps `after`; with `modifierAlone` the loop takes the
  // modifier's press before the rest is sent.
  const auto chord = [this](const char* modifier, const char* key, bool modifierAlone,
                            std::string_view before = {}, const char* after = nullptr) {
    if (!before.empty()) {
      act([&] {
        for (char c : before) input_->tap(std::string(1, c).c_str());
      });
    }
    if (modifierAlone) act([&] { input_->key(modifier, true); });
    act([&] {
      if (!modifierAlone) input_->key(modifier, true);
      input_->key(key, true);
      input_->key(modifier, false);
      input_->key(key, false);
      if (after) input_->tap(after);
    });
  };
  themeId_ = app_->shell()->themes().themeId();
  connectImGuiClipboard(fake_.clipboard);
  fake_.clipboard.setText("123");
  std::vector<std::string> failures;
  const auto expect = [&](bool ok, std::string what) {
    if (!ok) failures.push_back(std::move(what));
  };
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    for (const bool alone : {false, true}) {
      const std::string how = alone ? " (Alt a frame before)" : " (all at once)";
      ASSERT_TRUE(tapItem("Daziz Oder", "##drawer"));
      ASSERT_TRUE(showsCompanionPage(window_->presented()));
      chord("Alt_L", "Left", alone);
      expect(!showsCompanionPage(window_->presented()), "Alt+Left" + how + ": the page stayed");
    }
    act([&] { input_->tap("Escape"); });  // the drawer
    ASSERT_TRUE(tapItem("Speed dial##dial"));
    ASSERT_TRUE(tapItem("Import from uid"));
    const std::string& field = app_->page().uidController.text;
    ASSERT_TRUE(tapItem("uid-field"));
    for (const bool alone : {false, true}) {
      const std::string how = alone ? " (Ctrl a frame before)" : " (all at once)";
      chord("Control_L", "a", alone, "500", "BackSpace");
      expect(field.empty(), "Ctrl+A" + how + ", then BackSpace left \"" + field + "\"");
      chord("Control_L", "v", alone);
      expect(field == "123", "Ctrl+V" + how + " gave \"" + field + "\"");
      chord("Control_L", "a", false, {}, "BackSpace");
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST_F(RealWindow, TenClicksTwentyMillisecondsApartOnSaveBuildSaveTenBuilds) {
  run([&] {
    const std::optional<UiItem> save = findItem(window_->presented(), "Save Build");
    ASSERT_TRUE(save);
    act([&] { input_->move(static_cast<int>(save->center().x), static_cast<int>(save->center().y)); });
    act([&] {
      for (int i = 0; i < 10; ++i) {
        input_->click();
        input_->flush();
        std::this_thread::sleep_for(20ms);
      }
    });
  });
  EXPECT_EQ(prefs_.getStringList("items").value_or(std::vector<std::string>{}).size(), 10u);
}

// A pasted record whose character is 100 KiB of text: the red bar quoted all of it, covered the
// window and took seconds a frame. It shows a few lines, and the window answers its "×" at once.
TEST_F(RealWindow, PasteBuildWithAHugeRecordShowsAShortBar) {
  fake_.clipboard.setText("{\"character\":\"" + std::string(100u << 10, 'A') + "\"}");
  std::optional<ImRect> bar;
  std::optional<Rgb> inside;
  bool closed = false;
  run([&] {
    ASSERT_TRUE(tapItem("Paste Build"));
    bar = windowRect(window_->presented(), "##snackbar");
    // A bar taller than the window has no pixel of its own to read.
    if (bar && bar->Min.y >= 0)
      inside = input_->pixel(static_cast<int>(bar->Min.x) + 10, static_cast<int>(bar->Min.y) + 5);
    ASSERT_TRUE(tapItem("×"));
    closed = !windowRect(window_->presented(), "##snackbar");
  });
  ASSERT_TRUE(bar) << "no bar on screen";
  EXPECT_TRUE(near(inside, rgbOf(0xFFF44336u))) << "the window shows " << text(inside);
  EXPECT_LT(bar->GetHeight(), 100.0f) << "a few lines at most";
  EXPECT_TRUE(closed);
}

TEST_F(RealWindow, ABarRaisedByATimerIsOnScreenWithNoInput) {
  std::atomic<long> raisedAt{-1};
  timers_.after(Millis(500), [&] {
    app_->ui().snackBars().show({"Raised by a timer", 0xFFF44336, 8.0});
    raisedAt = window_->wakes();
  });
  std::optional<ImRect> bar;
  std::optional<Rgb> inside;
  run([&] {
    // No input at all: the timer wakes the loop, which goes quiet again with the bar up.
    for (int i = 0; i < 500 && raisedAt < 0; ++i) std::this_thread::sleep_for(10ms);
    ASSERT_GE(raisedAt, 0) << "the timer did not fire";
    window_->waitQuiet(raisedAt);
    bar = windowRect(window_->presented(), "##snackbar");
    if (bar) inside = input_->pixel(static_cast<int>(bar->Min.x) + 10, static_cast<int>(bar->Min.y) + 5);
  });
  ASSERT_TRUE(bar) << "the bar was raised but no frame showed it";
  EXPECT_TRUE(near(inside, rgbOf(0xFFF44336u))) << "the window shows " << text(inside);
}

// What a drawer entry answers with (a link that did not open) shows over the open drawer and its
// dimming, whole, and says which address and why.
TEST_F(RealWindow, ABarRaisedFromTheDrawerShowsOverIt) {
  std::vector<std::string> order;
  std::optional<ImRect> bar;
  std::optional<Rgb> inside;
  std::string message;
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    ASSERT_TRUE(tapItem("Official Website", "##drawer"));
    const Presented p = window_->presented();
    for (const auto& w : p.windows) order.push_back(w.name);
    bar = windowRect(p, "##snackbar");
    if (bar) inside = input_->pixel(static_cast<int>(bar->Min.x) + 10, static_cast<int>(bar->Min.y) + 5);
    if (const SnackBar* current = app_->ui().snackBars().current()) message = current->text;
  });
  // Back to front, as ImGui draws them; -1 when not shown.
  const auto at = [&](std::string_view name) {
    const auto it = std::find(order.begin(), order.end(), name);
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  };
  ASSERT_GE(at("##drawer"), 0) << "the drawer stays open";
  ASSERT_TRUE(bar) << "no bar";
  EXPECT_GT(at("##snackbar"), at("##drawer")) << "drawn under the drawer";
  EXPECT_TRUE(near(inside, rgbOf(0xFFF44336u))) << "the bar shows " << text(inside) << ", dimmed";
  EXPECT_EQ(message, "Could not launch: no address is configured");
}

// A snack bar belongs to the page: a dialog opened over it (the weapon picker over the bar of a
// saved build) covers it, and the dialog's barrier dims it like the page.
TEST_F(RealWindow, ASnackBarStaysUnderADialogsBarrier) {
  std::optional<ImRect> bar, dialog;
  std::optional<Rgb> barShows, overlapShows;
  Rgb dimmed, dialogBackground;
  run([&] {
    ASSERT_TRUE(tapItem("Save Build"));
    ASSERT_TRUE(tapItem("weapon##card"));
    const Presented p = window_->presented();
    bar = windowRect(p, "##snackbar");
    dialog = windowRect(p, "##dialog0");
    ASSERT_TRUE(bar && dialog && p.bar);
    EXPECT_FLOAT_EQ(p.dimRatio, 1.0f) << "the dimming had not finished fading in";
    const float a = p.dimBg.w * p.dimRatio;
    const Rgb own = rgbOf(*p.bar);
    const auto blend = [a](int from, float to) {
      return static_cast<int>(from * (1 - a) + to * 255 * a + 0.5f);
    };
    dimmed = {blend(own.r, p.dimBg.x), blend(own.g, p.dimBg.y), blend(own.b, p.dimBg.z)};
    dialogBackground = rgbOf(p.popupBg);
    // Inside the bar's padding, left of the dialog; and where the dialog's lower right corner lies
    // over the bar (inside its rounding and its padding).
    barShows = input_->pixel(static_cast<int>(bar->Min.x) + 10, static_cast<int>(bar->Min.y) + 5);
    ASSERT_LT(bar->Min.x + 10, dialog->Min.x);
    ASSERT_LT(bar->Min.y + 6, dialog->Max.y);
    overlapShows = input_->pixel(static_cast<int>(dialog->Max.x) - 4, static_cast<int>(bar->Min.y) + 6);
  });
  ASSERT_TRUE(bar);
  EXPECT_TRUE(near(barShows, dimmed))
      << "the bar shows " << text(barShows) << ", under the barrier it is " << text(dimmed);
  EXPECT_TRUE(near(overlapShows, dialogBackground))
      << "where the dialog lies over the bar the window shows " << text(overlapShows);
}

// The widget set-up page saved where no secret store answers: the red bar it raises lies over the
// lower rows of the server picker opened after it. The picker is drawn over the bar, and a row
// there is chosen with a click.
TEST_F(RealWindow, ThePickerOpenedOverABarIsDrawnAboveItAndTakesTheClick) {
  credentials_->unavailable = true;
  pages_->routes().push<AppWidgetPage>(pages_->env());
  std::vector<std::string> order;
  std::optional<ImRect> bar;
  std::optional<UiItem> row;
  std::optional<Rgb> overlap;
  std::optional<int> chosen;
  run([&] {
    ASSERT_TRUE(tapItem("Save"));
    ASSERT_TRUE(window_->presented().bar) << "saving raised no bar";
    ASSERT_TRUE(tapItem(std::string(serverlist[0].name)));
    const Presented p = window_->presented();
    for (const auto& w : p.windows) order.push_back(w.name);
    bar = windowRect(p, "##snackbar");
    ASSERT_TRUE(bar);
    // The picker's row that lies across the bar's middle.
    for (const auto& server : serverlist) {
      const auto it = findItem(p, server.name);
      if (it && it->window != "##snackbar" && it->rect.Contains(bar->GetCenter())) row = it;
    }
    ASSERT_TRUE(row) << "no row of the picker under the bar";
    overlap = input_->pixel(static_cast<int>(bar->Min.x) + 10, static_cast<int>(bar->GetCenter().y));
    ASSERT_TRUE(tap(row));
    chosen = window_->presented().widgetServer;
  });
  const auto at = [&](std::string_view prefix) {
    const auto it =
        std::find_if(order.begin(), order.end(), [&](const std::string& n) { return n.starts_with(prefix); });
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  };
  ASSERT_TRUE(bar && row);
  EXPECT_GT(at("##Popup_"), at("##snackbar")) << "the bar is drawn over the picker";
  EXPECT_TRUE(near(overlap, rgbOf(kWhite)))
      << "where the picker lies over the bar the window shows " << text(overlap);
  const auto index = std::find_if(serverlist.begin(), serverlist.end(),
                                  [&](const SolmereServer& s) { return s.name == row->shownLabel(); });
  EXPECT_EQ(chosen, static_cast<int>(index - serverlist.begin())) << "the click on " << row->shownLabel();
}

// The item of a speed-dial entry, by its key, in any language.
std::optional<UiItem> dialEntry(const Presented& p, std::string_view key) {
  for (const UiItem& it : p.items) {
    if (it.label.ends_with(std::string("###dial.") + std::string(key)) && !it.clipped) return it;
  }
  return std::nullopt;
}

// A paste that fails raises a red bar of a day. The speed-dial button stands above it at every width,
// and opens the dial; each entry of the open dial lies inside the window and clear of the bar, and
// the farthest one opens its dialog. Closed, the bar takes the button back down to its corner. In
// each language of the interface, whose labels widen the dial.
class RealWindowDial : public RealWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealWindowDial, TheButtonStandsAboveTheBarAndEveryEntryOfTheOpenDialCanBePressed) {
  app_->shell()->localization().setLocale(GetParam());
  fake_.clipboard.setText("not a build record");
  constexpr int kShortHeight = 600;
  constexpr float kMargin = 16;
  std::vector<std::string> failures;
  float restedAt = 0;
  run([&] {
    ASSERT_TRUE(tapItem("Speed dial##dial"));
    ASSERT_TRUE(tap(dialEntry(window_->presented(), "Paste Build")));
    ASSERT_TRUE(window_->presented().bar) << "the paste raised no bar";
    for (const int width : {1600, 1280, 800}) {
      const std::string at = std::to_string(width) + " x " + std::to_string(kShortHeight) + ": ";
      ASSERT_TRUE(resizeTo(width, kShortHeight));
      Presented p = window_->presented();
      const auto bar = windowRect(p, "##snackbar");
      const auto button = findItem(p, "Speed dial##dial");
      ASSERT_TRUE(bar && button) << at << "no bar, or no button";
      if (button->rect.Max.y > bar->Min.y - kMargin + 0.5f)
        failures.push_back(at + "the button " + describe(button->rect) + " is not above the bar " +
                           describe(*bar));
      if (!tap(button) || !dialEntry(window_->presented(), "Character Damage Card")) {
        failures.push_back(at + "a click on the button opened no dial");
        continue;
      }
      p = window_->presented();
      const ImRect window({0, 0}, {static_cast<float>(width), static_cast<float>(kShortHeight)});
      int entries = 0;
      for (const UiItem& it : p.items) {
        if (it.label.find("###dial.") == std::string::npos || it.clipped) continue;
        ++entries;
        if (!window.Contains(it.rect))
          failures.push_back(at + it.label + " runs off the window " + describe(it.rect));
        if (it.rect.Overlaps(*bar))
          failures.push_back(at + it.label + " lies under the bar " + describe(it.rect));
      }
      if (entries != (width < 1200 ? 10 : 5))
        failures.push_back(at + std::to_string(entries) + " entries in view");
      if (!tap(dialEntry(p, "Import from uid")) || !windowRect(window_->presented(), "##dialog0"))
        failures.push_back(at + "the farthest entry opened no dialog");
      act([&] { input_->tap("Escape"); });
    }
    ASSERT_TRUE(tapItem("×"));
    if (windowRect(window_->presented(), "##snackbar")) failures.push_back("the bar did not close");
    if (const auto button = findItem(window_->presented(), "Speed dial##dial")) restedAt = button->rect.Max.y;
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  EXPECT_FLOAT_EQ(restedAt, kShortHeight - kMargin) << "the button is back in its corner";
}

INSTANTIATE_TEST_SUITE_P(Languages, RealWindowDial, ::testing::Values("en", "zh-CN", "ja"),
                         [](const auto& info) {
                           std::string name = info.param;
                           std::erase(name, '-');
                           return name;
                         });

// A click that lands straight on another tab while the pointer rests on one, as a touch screen, a
// pen, a remote desktop or a macro tool clicks: the move and the press reach the window together.
// A tab counts as hovered only when nothing else was hovered the frame before, so a press that
// reached ImGui in the frame of its move was lost (not always: the two may reach the window apart).
// Every tab from every other one, twice.
TEST_F(RealWindow, AClickThatLandsOnAnotherTabSwitchesToIt) {
  const auto tabs = websiteTabs();
  std::vector<std::string> failures;
  run([&] {
    ASSERT_TRUE(tapItem("Menu##drawer"));
    ASSERT_TRUE(tapItem(tr("Solmere toolbox"), "##drawer"));
    ASSERT_EQ(window_->presented().websiteTab, 0) << "the toolbox page did not open on its first tab";
    for (const int to : {1, 2, 0, 2, 1, 0, 1, 2, 0, 2, 1, 0}) {
      const int from = window_->presented().websiteTab.value_or(-1);
      const std::string label = tr(tabs[to].label);
      const std::string what = std::to_string(from) + " -> " + std::to_string(to);
      if (!tap(findTopmostItem(window_->presented(), label))) {
        failures.push_back(what + ": no tab \"" + label + "\" on screen, or the loop did not go quiet");
        continue;
      }
      const std::optional<int> shown = window_->presented().websiteTab;
      if (shown != to)
        failures.push_back(what + ": the page shows tab " + (shown ? std::to_string(*shown) : "none"));
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// A press that comes with its move waits a frame for it; the click still acts where it lands, on a
// button, a chip and a drawer entry, the pointer resting on another item before it.
TEST_F(RealWindow, AClickThatComesWithItsMoveStillActsOnAButtonAChipAndADrawerEntry) {
  const std::string chip = "Undivided Heart: CRIT Rate + 20%";
  const std::string neighbour = "Harmony between Heaven and Earth: Cryo DMG + 20%";
  const bool chipWas = app_->state().ganyuundividedheartOn;
  std::vector<std::string> failures;
  const auto expect = [&](bool ok, std::string what) {
    if (!ok) failures.push_back(std::move(what));
  };
  run([&] {
    ASSERT_TRUE(restOn("Paste Build"));
    ASSERT_TRUE(tapItem("Save Build"));
    expect(prefs_.getStringList("items").value_or(std::vector<std::string>{}).size() == 1,
           "Save Build saved no build");

    // The chip stands in the Options panel, below the stat panels: its column is scrolled until the
    // chip is in the upper half of the window.
    for (int i = 0; i < 40; ++i) {
      const Presented p = window_->presented();
      const auto at = std::find_if(p.items.begin(), p.items.end(),
                                   [&](const UiItem& it) { return itemMatches(it, chip, {}); });
      ASSERT_NE(at, p.items.end()) << "no chip \"" << chip << "\" on the page";
      if (!at->clipped && at->center().y < kHeight / 2.0f) break;
      act([&] {
        input_->move(static_cast<int>(at->center().x), kHeight / 2);
        input_->click(5);  // the wheel, down
      });
    }
    ASSERT_TRUE(restOn(neighbour));
    ASSERT_TRUE(tapItem(chip));
    expect(app_->state().ganyuundividedheartOn != chipWas, "the chip did not switch");

    ASSERT_TRUE(tapItem("Menu##drawer"));
    ASSERT_TRUE(tapItem("Daziz Oder", "##drawer"));
    expect(showsCompanionPage(window_->presented()), "the drawer entry opened no page");
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// After a lookup the import button counts down once a second while nobody touches anything: each
// tick that lowers the count comes with no input, and still has the new number drawn.
TEST_F(RealWindow, TheImportCountdownFallsOnceASecondWithNoInput) {
  fake_.settings.profileServiceUrl = "http://profile.test";
  // Each count the window showed, and when it first showed it (loop thread).
  std::mutex mutex;
  std::map<int, std::chrono::steady_clock::time_point> firstShown;
  const auto note = window_->notePresented;
  window_->notePresented = [&, note](Presented& p) {
    note(p);
    for (const UiItem& it : p.items) {
      const std::string_view shown = it.shownLabel();
      int count = 0;
      if (!it.label.ends_with("###countdown") ||
          std::from_chars(shown.data(), shown.data() + shown.size(), count).ec != std::errc())
        continue;
      std::lock_guard lock(mutex);
      firstShown.emplace(count, std::chrono::steady_clock::now());
    }
  };
  // Before the press: no count can show earlier than its seconds after this.
  std::chrono::steady_clock::time_point pressed;
  run([&] {
    ASSERT_TRUE(tapItem("Speed dial##dial"));
    ASSERT_TRUE(tapItem("Import from uid"));
    pressed = std::chrono::steady_clock::now();
    ASSERT_TRUE(tapItem("import", "##dialog"));
    std::this_thread::sleep_for(4500ms);
  });
  std::lock_guard lock(mutex);
  ASSERT_TRUE(firstShown.count(100)) << "the countdown never showed 100";
  // Never faster than the clock; no later than a frame held up on a loaded machine allows.
  for (int count = 99; count >= 97; --count) {
    ASSERT_TRUE(firstShown.count(count)) << "the window kept showing " << count + 1;
    const double at = std::chrono::duration<double>(firstShown[count] - pressed).count();
    const double due = 100 - count;
    EXPECT_GE(at, due - 0.05) << count << " showed too soon";
    EXPECT_LE(at, due + 1.5) << count << " showed too late";
  }
}

// Opened at 1600 wide, a dialog stays centred in the window and inside it as the window is narrowed
// to 800 and widened again.
TEST_F(RealWindow, ADialogStaysCentredInTheWindowAsTheWindowIsResized) {
  const char* const kEntries[] = {"Panel Analysis", "Import from uid"};
  const ImVec2 kSizes[] = {{800, kHeight}, {kWidth, kHeight}};
  std::vector<std::string> failures;
  run([&] {
    for (const char* entry : kEntries) {
      ASSERT_TRUE(tapItem("Speed dial##dial"));
      ASSERT_TRUE(tapItem(entry, "##speeddial"));
      for (const ImVec2& size : kSizes) {
        const std::string at = std::string(entry) + " at " + std::to_string(static_cast<int>(size.x));
        resizeTo(static_cast<int>(size.x), static_cast<int>(size.y));
        const Presented p = window_->presented();
        if (p.display.x != size.x || p.display.y != size.y) {
          failures.push_back(at + ": the window did not take the size");
          continue;
        }
        const auto rect = windowRect(p, "##dialog0");
        if (!rect) {
          failures.push_back(at + ": no dialog shown");
          continue;
        }
        if (!ImRect({0, 0}, size).Contains(*rect))
          failures.push_back(at + ": outside the window " + describe(*rect));
        const ImVec2 centre = rect->GetCenter();
        if (std::abs(centre.x - size.x / 2) > 1 || std::abs(centre.y - size.y / 2) > 1)
          failures.push_back(at + ": off centre " + describe(*rect));
      }
      act([&] { input_->tap("Escape"); });
      if (windowRect(window_->presented(), "##dialog0"))
        failures.push_back(std::string(entry) + ": did not close");
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// Scrolled down, closed and opened again, a dialog opens at its top: the damage card with its title,
// the weapon picker with the start of its list.
TEST_F(RealWindow, ADialogScrolledDownOpensAgainAtItsTop) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> taps;  // label, window
  };
  const std::vector<Case> cases = {
      {"the damage card", {{"Speed dial##dial", ""}, {"Character Damage Card", "##speeddial"}}},
      {"the weapon picker", {{"weapon##card", ""}}},
  };
  std::vector<std::string> failures;
  run([&] {
    for (const Case& c : cases) {
      const auto open = [&] {
        for (const auto& [label, window] : c.taps) {
          if (!tapItem(label, window))
            failures.push_back(std::string(c.name) + ": nothing to tap for " + label);
        }
      };
      open();
      const std::vector<UiText> starts = dialogAreaStarts(window_->presented());
      const auto rect = windowRect(window_->presented(), "##dialog0");
      if (starts.empty() || !rect) {
        failures.push_back(std::string(c.name) + ": no dialog with a scrolling area");
        continue;
      }
      if (!allInView(window_->presented(), starts))
        failures.push_back(std::string(c.name) + ": opened scrolled");
      wheelDown(static_cast<int>(rect->GetCenter().x), static_cast<int>(rect->GetCenter().y), 40);
      if (allInView(window_->presented(), starts))
        failures.push_back(std::string(c.name) + ": the wheel did not scroll it");
      act([&] { input_->tap("Escape"); });
      open();
      if (!allInView(window_->presented(), starts))
        failures.push_back(std::string(c.name) + ": opened again scrolled, its start out of view");
      act([&] { input_->tap("Escape"); });
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// Narrowed to 800, scrolled far down and widened again, the page shows its end: the last line at
// the bottom of the window, with no band below it kept for the speed-dial button, which stands
// beside that line at this width.
TEST_F(RealWindow, ThePageWidenedAfterScrollingDownShowsItsEnd) {
  float narrowScroll = 0;
  std::optional<ImRect> lastLine, dial;
  run([&] {
    ASSERT_TRUE(resizeTo(800, kHeight));
    wheelDown(400, 300, 60);  // over column 1, which hands the wheel to the page
    for (const auto& w : window_->presented().windows)
      if (w.name == "##page") narrowScroll = w.scrollY;
    ASSERT_TRUE(resizeTo(kWidth, kHeight));
    const Presented p = window_->presented();
    for (const UiText& t : p.texts) {
      if (t.window != "##page") continue;
      const ImRect r = textRect(t);
      if (r.Min.y < p.display.y && (!lastLine || r.Max.y > lastLine->Max.y)) lastLine = r;
    }
    if (const auto it = findItem(p, "Speed dial##dial")) dial = it->rect;
  });
  ASSERT_GT(narrowScroll, 0.0f) << "the wheel did not scroll the page";
  ASSERT_TRUE(lastLine && dial);
  EXPECT_LE(lastLine->Max.y, static_cast<float>(kHeight)) << "the last line is cut " << describe(*lastLine);
  EXPECT_LT(kHeight - lastLine->Max.y, dial->GetHeight()) << "an empty band under " << describe(*lastLine);
}

// ---- The keyboard through the window --------------------------------------------------------

TEST_F(RealWindow, TabMovesTheFocusAtEveryPressThroughEveryColumnTheActionsAndTheSpeedDial) {
  struct Step {
    ImGuiID focus;
    std::string window;
    std::string label;
    bool clipped;
    bool ring;
  };
  std::vector<Step> steps;
  std::vector<ImGuiID> back;
  std::vector<std::string> columns;  // the four columns' windows, left to right
  run([&] {
    const Presented first = window_->presented();
    std::vector<Presented::Shown> cols;
    for (const auto& c : first.children)
      if (c.name.rfind("##page/column", 0) == 0) cols.push_back(c);
    std::sort(cols.begin(), cols.end(), [](const auto& a, const auto& b) { return a.rect.Min.x < b.rect.Min.x; });
    for (const auto& c : cols) columns.push_back(c.name);
    // Until the focus comes round to where it started.
    for (int i = 0; i < 300; ++i) {
      ASSERT_TRUE(press("Tab"));
      const Presented p = window_->presented();
      const std::optional<UiItem> it = focusedItem(p);
      steps.push_back({p.focus, it ? it->window : "", it ? std::string(it->shownLabel()) : "",
                       !it || !wholeInView(p, *it), p.ring});
      if (steps.size() > 1 && steps.back().focus == steps.front().focus) break;
    }
    // Shift+Tab goes back the same way.
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(press("Tab", "Shift_L"));
      back.push_back(window_->presented().focus);
    }
  });
  ASSERT_EQ(columns.size(), 4u) << "four columns side by side at 1600 wide";
  ASSERT_GT(steps.size(), 20u);
  EXPECT_EQ(steps.back().focus, steps.front().focus) << "Tab comes round to the first control again";
  std::vector<bool> columnReached(4, false);
  bool actions = false, dial = false, appBar = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("press " + std::to_string(i + 1) + ": " + s.label + " in " + s.window);
    if (i > 0) {
      EXPECT_NE(s.focus, steps[i - 1].focus) << "the focus moved";
    }
    EXPECT_NE(s.focus, 0u);
    EXPECT_FALSE(s.clipped) << "the focused control is in view";
    EXPECT_TRUE(s.ring);
    for (std::size_t c = 0; c < columns.size(); ++c)
      if (s.window.rfind(columns[c], 0) == 0) columnReached[c] = true;
    if (s.label == "Import Data" || s.label == "Save Build") actions = true;
    if (s.window == "##speeddial") dial = true;
    if (s.window == "##appbar") appBar = true;
  }
  for (std::size_t c = 0; c < 4; ++c) EXPECT_TRUE(columnReached[c]) << "column " << c + 1;
  EXPECT_TRUE(actions) << "the action strip";
  EXPECT_TRUE(dial) << "the speed-dial button";
  EXPECT_TRUE(appBar) << "the drawer's button";
  // From the first control again: back to the last, and the one before it.
  const std::size_t n = steps.size() - 1;  // the last step is the first control again
  ASSERT_GE(n, 3u);
  EXPECT_EQ(back[0], steps[n - 1].focus);
  EXPECT_EQ(back[1], steps[n - 2].focus);
  EXPECT_EQ(back[2], steps[n - 3].focus);
}

TEST_F(RealWindow, EnterOnAFocusedTileTitleOpensTheTile) {
  std::size_t before = 0, after = 0;
  bool found = false;
  run([&] {
    const std::optional<UiItem> title = tabTo("Usual Buffs");
    ASSERT_TRUE(title) << "Tab reaches the tile's title";
    found = true;
    before = window_->presented().items.size();
    ASSERT_TRUE(press("Return"));
    after = window_->presented().items.size();
  });
  ASSERT_TRUE(found);
  // Its resonance, party and weapon-buff controls come onto the page.
  EXPECT_GT(after, before + 20) << before << " items before, " << after << " after";
}

TEST_F(RealWindow, SpaceOnAFocusedChipTogglesItsSwitch) {
  double critBefore = 0, critAfter = 0;
  bool on = false;
  run([&] {
    ASSERT_TRUE(tabTo("Undivided Heart")) << "Tab reaches the chip";
    critBefore = app_->state().allCRpercent;
    ASSERT_TRUE(press("space"));
    on = app_->state().ganyuundividedheartOn;
    critAfter = app_->state().allCRpercent;
  });
  EXPECT_TRUE(on);
  EXPECT_DOUBLE_EQ(critAfter, critBefore + 20.0) << "the CRIT Rate it feeds";
}

TEST_F(RealWindow, EnterOnTheWeaponCardOpensThePickerAndEscapeClosesIt) {
  bool opened = false, closed = false, focusBack = false;
  run([&] {
    const std::optional<UiItem> card = tabTo("weapon");
    ASSERT_TRUE(card);
    ASSERT_TRUE(press("Return"));
    opened = showsWindow(window_->presented(), "##dialog0");
    ASSERT_TRUE(press("Escape"));
    const Presented p = window_->presented();
    closed = !showsWindow(p, "##dialog0");
    focusBack = p.focus == card->id;
  });
  EXPECT_TRUE(opened);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(focusBack) << "the focus is back on the card";
}

TEST_F(RealWindow, EscapeClosesTheOpenSpeedDial) {
  bool open = false, closed = false;
  run([&] {
    ASSERT_TRUE(press("Tab", "Shift_L")) << "back from the start: the speed-dial button, the page's last";
    ASSERT_TRUE(press("Return"));
    open = findItem(window_->presented(), "Reset Buffs").has_value();
    ASSERT_TRUE(press("Escape"));
    closed = !findItem(window_->presented(), "Reset Buffs").has_value();
  });
  EXPECT_TRUE(open);
  EXPECT_TRUE(closed);
}

}  // namespace
