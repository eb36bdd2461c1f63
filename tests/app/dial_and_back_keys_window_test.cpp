// Through the real window, the keyboard in the open speed dial and on the way back from a companion
// page: with the dial open Tab and Shift+Tab go round its entries and its button and nowhere else,
// Escape gives the focus back to the button, and the rings show whole; back from a page the drawer
// entry that opened it has the focus, and the drawer closed leaves it on the menu button.
#include "real_window_fixture.h"

using namespace vc;
using namespace vc::realwin;

namespace {

std::vector<UiItem> openDialEntries(const Presented& p) {
  std::vector<UiItem> entries;
  for (const UiItem& it : p.items)
    if (it.label.find("###dial.") != std::string::npos && !it.clipped) entries.push_back(it);
  return entries;
}

struct FocusStep {
  std::string label;
  std::string window;
  bool ring = false;
  bool inView = false;
};

FocusStep focusStep(const Presented& p) {
  const std::optional<UiItem> it = focusedItem(p);
  if (!it) return {};
  return {it->label, it->window, p.ring, wholeInView(p, *it)};
}

// The focused control's shown label, "" when nothing has the focus.
std::string focusedShownLabel(const Presented& p) {
  const std::optional<UiItem> it = focusedItem(p);
  return it ? std::string(it->shownLabel()) : std::string();
}

std::vector<std::string> labels(const std::vector<FocusStep>& steps) {
  std::vector<std::string> out;
  for (const FocusStep& s : steps) out.push_back(s.label);
  return out;
}

using RealWindowDialKeys = RealWindow;

TEST_F(RealWindowDialKeys, WithTheDialOpenTabGoesRoundItsEntriesAndItsButtonAndEscapeReturnsToTheButton) {
  std::vector<std::string> failures;
  run([&] {
    for (const auto& [width, height] : {std::pair{1600, 1000}, std::pair{800, 600}}) {
      const std::string at = std::to_string(width) + " x " + std::to_string(height) + ": ";
      ASSERT_TRUE(resizeTo(width, height));
      // From the start the button is the last control; at the second size it still has the focus.
      if (focusStep(window_->presented()).label != "Speed dial##dial") {
        ASSERT_TRUE(press("Tab", "Shift_L"));
      }
      const std::optional<UiItem> button = focusedItem(window_->presented());
      ASSERT_TRUE(button && button->label == "Speed dial##dial") << at << "Shift+Tab reached no speed dial";
      // Its ring stands whole round the disc, past the right and lower edges of the button's own window.
      const int cx = static_cast<int>(button->rect.GetCenter().x),
                cy = static_cast<int>(button->rect.GetCenter().y);
      const int edge = static_cast<int>(button->rect.GetWidth() / 2);
      if (!ringBeyond(cx + edge, cy, 1, 0)) failures.push_back(at + "the button's ring is cut on the right");
      if (!ringBeyond(cx, cy + edge, 0, 1)) failures.push_back(at + "the button's ring is cut below");

      ASSERT_TRUE(press("Return"));
      const std::size_t n = openDialEntries(window_->presented()).size();
      ASSERT_EQ(n, width < 1200 ? 10u : 5u) << at;
      std::vector<FocusStep> forward, back;
      for (std::size_t i = 0; i <= n; ++i) {
        ASSERT_TRUE(press("Tab"));
        forward.push_back(focusStep(window_->presented()));
        // An entry's ring stands whole round its disc too, out past the end of its row.
        const std::optional<UiItem> it = focusedItem(window_->presented());
        if (i == 0 && it &&
            !ringBeyond(static_cast<int>(it->rect.Max.x), static_cast<int>(it->rect.Min.y) + 22, 1, 0))
          failures.push_back(at + "the entry's ring is cut on the right");
      }
      ASSERT_TRUE(press("Tab"));
      forward.push_back(focusStep(window_->presented()));
      for (std::size_t i = 0; i <= n; ++i) {
        ASSERT_TRUE(press("Tab", "Shift_L"));
        back.push_back(focusStep(window_->presented()));
      }
      std::vector<std::string> seen;
      for (const FocusStep& s : forward) {
        if (s.window.rfind("##speeddial", 0) != 0)
          failures.push_back(at + "Tab left the dial for " + s.label);
        if (!s.ring || !s.inView) failures.push_back(at + s.label + ": no ring, or not in view");
        seen.push_back(s.label);
      }
      std::sort(seen.begin(), seen.end() - 1);
      if (std::unique(seen.begin(), seen.end() - 1) != seen.end() - 1)
        failures.push_back(at + "Tab came to an entry twice in one round");
      if (forward[n].label != "Speed dial##dial")
        failures.push_back(at + "the round ends elsewhere than the button");
      if (forward[n + 1].label != forward[0].label) failures.push_back(at + "Tab does not come round again");
      std::vector<std::string> expectedBack = labels(forward);
      expectedBack.pop_back();
      std::reverse(expectedBack.begin(), expectedBack.end());
      if (labels(back) != expectedBack)
        failures.push_back(at + "Shift+Tab " + ::testing::PrintToString(labels(back)) +
                           " is not Tab backwards");

      if (width < 1200) {
        // Up from Paste Build goes to the entry above it, not to the page behind.
        for (int i = 0; i < 12 && focusedShownLabel(window_->presented()) != "Paste Build"; ++i)
          ASSERT_TRUE(press("Tab"));
        ASSERT_TRUE(press("Up"));
        const FocusStep up = focusStep(window_->presented());
        if (up.window.rfind("##speeddial", 0) != 0)
          failures.push_back(at + "Up from Paste Build went to " + up.label);
      }
      ASSERT_TRUE(press("Escape"));
      const Presented closed = window_->presented();
      if (!openDialEntries(closed).empty()) failures.push_back(at + "Escape did not close the dial");
      if (closed.focus != button->id || !closed.ring)
        failures.push_back(at + "the focus is not back on the button, ringed, but on " +
                           focusStep(closed).label);

      // An entry that opens a dialog: the dialog closed, the focus is on the button (the entry is gone).
      ASSERT_TRUE(press("Return"));
      for (int i = 0; i < 12 && focusedShownLabel(window_->presented()) != "Panel Analysis"; ++i)
        ASSERT_TRUE(press("Tab"));
      ASSERT_TRUE(press("Return"));
      if (!showsWindow(window_->presented(), "##dialog0"))
        failures.push_back(at + "Panel Analysis opened no dialog");
      ASSERT_TRUE(press("Escape"));
      const Presented afterDialog = window_->presented();
      if (afterDialog.focus != button->id)
        failures.push_back(at + "after the dialog the focus is on " + focusStep(afterDialog).label);
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

TEST_F(RealWindow, BackFromAPageTheFocusIsOnTheDrawerEntryThatOpenedIt) {
  struct Case {
    const char* entry;
    bool clicked;  // opened with a click, else with Tab and Enter
    const char* way;
    std::function<void()> back;
    bool ring;  // a way back on the keyboard shows the ring, a click does not
  };
  const std::vector<Case> cases = {
      {"Daziz Oder", false, "Escape", [&] { input_->tap("Escape"); }, true},
      {"Solmere toolbox", true, "Alt+Left",
       [&] {
         input_->key("Alt_L", true);
         input_->tap("Left");
         input_->key("Alt_L", false);
       },
       true},
      {"Daziz Oder", false, "the back arrow",
       [&] {
         const std::optional<UiItem> arrow = findItem(window_->presented(), "back");
         if (!arrow) return;
         input_->move(static_cast<int>(arrow->center().x), static_cast<int>(arrow->center().y));
         input_->click();
       },
       false},
      // Far down the drawer, out of view until Tab scrolls to it.
      {"Buy Me a Coffee", false, "the mouse's back button", [&] { input_->click(8); }, false},
  };
  std::vector<std::string> failures;
  std::optional<FocusStep> menu;
  run([&] {
    ASSERT_TRUE(resizeTo(kWidth, 600));
    ASSERT_TRUE(press("Tab"));
    ASSERT_EQ(focusStep(window_->presented()).label, "Menu##drawer");
    ASSERT_TRUE(press("Return"));
    for (const Case& c : cases) {
      const std::string name = std::string(c.entry) + " and " + c.way + ": ";
      if (c.clicked) {
        ASSERT_TRUE(tapItem(c.entry, "##drawer"));
      } else {
        for (int i = 0; i < 80 && focusedShownLabel(window_->presented()) != c.entry; ++i)
          ASSERT_TRUE(press("Tab"));
        ASSERT_TRUE(press("Return"));
      }
      if (!showsCompanionPage(window_->presented())) {
        failures.push_back(name + "no page opened");
        continue;
      }
      act(c.back);
      const Presented p = window_->presented();
      const FocusStep s = focusStep(p);
      if (showsCompanionPage(p)) failures.push_back(name + "the page stayed");
      if (focusedShownLabel(p) != c.entry || s.window.rfind("##drawer", 0) != 0)
        failures.push_back(name + "the focus is on " + s.label + " in " + s.window);
      if (!s.inView) failures.push_back(name + "the entry is not in view");
      if (s.ring != c.ring) failures.push_back(name + (c.ring ? "no ring" : "a ring after a click"));
    }
    ASSERT_TRUE(press("Escape"));
    if (showsWindow(window_->presented(), "##drawer")) failures.push_back("Escape did not close the drawer");
    menu = focusStep(window_->presented());
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->label, "Menu##drawer") << "the drawer closed leaves the focus on the menu button";
  EXPECT_TRUE(menu->ring);
}

}  // namespace
