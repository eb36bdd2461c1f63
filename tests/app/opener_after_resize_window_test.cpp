// Through the real window, the focus after a resize: a card opens its dialog from the keyboard, the
// window is resized across the width where the columns stand side by side, and Escape gives the focus
// back to that card as the page is laid out now, ringed and whole in view. And the last field of a
// column scrolled to its end shows its whole ring.
#include "real_window_fixture.h"

using namespace vc;
using namespace vc::realwin;

namespace {

class RealWindowFocusAfterResize : public RealWindow {
 protected:
  void SetUp() override {
    RealWindow::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every frame's focused control, for Tab sent in runs.
    window_->notePresented = [this, before = window_->notePresented](Presented& p) {
      if (before) before(p);
      const std::optional<UiItem> it = focusedItem(p);
      std::lock_guard lock(focusMutex_);
      focusLog_.push_back({p.focus, it ? it->label : std::string()});
    };
  }
  // Tab until the focus is on the control with this label (as passed to its widget); its item. Tab
  // goes in runs of eight presses, each taking a frame of its own; where the control was passed, as
  // many Shift+Tab go back to it.
  std::optional<UiItem> tabToLabel(std::string_view label) {
    if (const std::optional<UiItem> it = focusedItem(window_->presented()); it && it->label == label) return it;
    for (int run = 0; run < 40; ++run) {
      std::size_t from = 0;
      {
        std::lock_guard lock(focusMutex_);
        from = focusLog_.size();
      }
      if (!act([&] { taps(8); })) return std::nullopt;
      int past = -1;  // controls focused after it
      {
        std::lock_guard lock(focusMutex_);
        ImGuiID last = 0;
        for (std::size_t f = from; f < focusLog_.size(); ++f) {
          if (focusLog_[f].first == 0 || focusLog_[f].first == last) continue;
          last = focusLog_[f].first;
          if (past >= 0) ++past;
          if (past < 0 && focusLog_[f].second == label) past = 0;
        }
      }
      if (past < 0) continue;
      if (past > 0) act([&] {
          input_->key("Shift_L", true);
          taps(past);
          input_->key("Shift_L", false);
        });
      const std::optional<UiItem> it = focusedItem(window_->presented());
      return it && it->label == label ? it : std::nullopt;
    }
    return std::nullopt;
  }
  // Tab pressed `n` times, each press apart from the one before: presses that come at the same moment
  // as a release are taken for the key held down and repeating.
  void taps(int n) {
    for (int i = 0; i < n; ++i) {
      input_->tap("Tab");
      input_->flush();
      std::this_thread::sleep_for(20ms);
    }
  }
  // Whether the ring's dark line shows under the control, just below its foot, at its middle.
  bool ringFootShows(const UiItem& it) {
    return ringBeyond(static_cast<int>(it.rect.GetCenter().x), static_cast<int>(it.rect.Max.y) + 1, 0, 1);
  }
  // Whether the control and its ring show whole in what shows of its window.
  static bool ringInView(const Presented& p, UiItem it) {
    it.rect.Expand(focusRingReach());
    return wholeInView(p, it);
  }

  std::mutex focusMutex_;
  std::vector<std::pair<ImGuiID, std::string>> focusLog_;  // each frame's focused control
};

TEST_F(RealWindowFocusAfterResize, EscapeGivesTheFocusBackToTheCardThatOpenedTheDialogAsLaidOutNow) {
  struct Case {
    const char* card;  // its widget's label
    const char* dialogTitle;
    ImVec2 from, to;
  };
  const ImVec2 wide(1600, 1000), narrow(800, 600);
  // In this order each case starts at the size the one before left, and close to its card.
  const Case kCases[] = {{"weapon##card", "weapon picker", wide, narrow},
                         {"weapon##card", "weapon picker", narrow, wide},
                         {"##substats5", "sub-stat editor", wide, narrow},
                         {"##substats5", "sub-stat editor", narrow, wide}};
  std::vector<std::string> failures;
  run([&] {
    for (const Case& c : kCases) {
      const std::string at = std::string(c.dialogTitle) + " from " + std::to_string(static_cast<int>(c.from.x)) +
                             " to " + std::to_string(static_cast<int>(c.to.x));
      ASSERT_EQ(window_->presented().display.x, c.from.x);
      const std::optional<UiItem> card = tabToLabel(c.card);
      if (!card) {
        failures.push_back(at + ": Tab never reached the card");
        continue;
      }
      press("Return");
      if (!showsWindow(window_->presented(), "##dialog0")) {
        failures.push_back(at + ": Enter opened no dialog");
        continue;
      }
      resizeTo(static_cast<int>(c.to.x), static_cast<int>(c.to.y));
      press("Escape");
      const Presented p = window_->presented();
      const std::optional<UiItem> back = focusedItem(p);
      if (showsWindow(p, "##dialog0")) failures.push_back(at + ": the dialog did not close");
      if (!back) {
        failures.push_back(at + ": no control has the focus");
      } else if (back->label != c.card) {
        failures.push_back(at + ": the focus is on " + back->label);
      } else {
        if (back->window == card->window) failures.push_back(at + ": the page was not laid out anew");
        if (!p.ring) failures.push_back(at + ": no ring");
        if (!ringInView(p, *back)) failures.push_back(at + ": not whole in view, at " + describe(back->rect));
        if (!ringFootShows(*back)) failures.push_back(at + ": the ring's foot does not show");
      }
    }
  });
  EXPECT_TRUE(failures.empty()) << ::testing::PrintToString(failures);
}

// With the Manual Adjusts tile open at 1600 x 1000, its last field ends the third column: Tab to it
// scrolls the column to its end, and the field's ring shows whole there, its foot included.
TEST_F(RealWindowFocusAfterResize, TheLastFieldOfAColumnShowsItsWholeRing) {
  bool reached = false, ring = false, inView = false, foot = false;
  std::string where;
  run([&] {
    // The tile stands low in the third column: the wheel over it brings it into view.
    for (int i = 0; i < 30 && !findItem(window_->presented(), "Manual Adjusts"); ++i) wheelDown(1000, 500, 5);
    ASSERT_TRUE(tapItem("Manual Adjusts"));
    const std::optional<UiItem> field = tabToLabel("manualERpercent");
    ASSERT_TRUE(field);
    reached = true;
    const Presented p = window_->presented();
    const std::optional<UiItem> it = focusedItem(p);
    ASSERT_TRUE(it);
    where = it->label + " " + describe(it->rect);
    ring = p.ring;
    inView = ringInView(p, *it);
    foot = ringFootShows(*it);
  });
  EXPECT_TRUE(reached);
  EXPECT_TRUE(ring);
  EXPECT_TRUE(inView) << where;
  EXPECT_TRUE(foot) << where;
}

}  // namespace
