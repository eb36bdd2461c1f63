// The snack-bar queue: bars appear one at a time in the order they were asked for, each for its
// own time counted from when it appears; a bar with an action waits for it (or its "×").
#include "ui/snack_bars.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "platform/url_launcher.h"
#include "ui/ui.h"

using namespace vc;

namespace {

class SnackBarsTest : public ::testing::Test {
 protected:
  SnackBarsTest() {
    // Every frame notes the bar in front and when it appeared.
    h.setDraw([this](Ui& ui) {
      const SnackBar* bar = ui.snackBars().current();
      const auto since = ui.snackBars().shownSince();
      if (bar && since && (seen.empty() || seen.back().time != *since)) seen.push_back({*since, bar->text});
    });
    h.setFrameTime(0.125f);
  }

  SnackBarQueue& bars() { return h.ui().snackBars(); }
  double now() {
    ImGui::SetCurrentContext(h.context());
    return ImGui::GetTime();
  }

  struct Seen {
    double time;
    std::string text;
  };
  HeadlessUi h;
  std::vector<Seen> seen;
};

TEST_F(SnackBarsTest, ThreeRequestsShowInOrderEachForItsOwnTime) {
  h.frame();
  bars().show({"Saved", 0xFF2196F3, 1.0});
  bars().show({"Failed to post 401", 0xFFF44336, 2.0});
  bars().show({"Copied to your clipboard !", 0xFF323232, 0.5});
  EXPECT_EQ(bars().size(), 3u);
  h.frame();
  EXPECT_TRUE(h.showsText("Saved"));
  EXPECT_FALSE(h.showsText("Failed to post")) << "one at a time";
  while (seen.size() < 3) h.frame();
  // Each appears when the one before has stood for its own time.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, "Saved");
  EXPECT_EQ(seen[1].text, "Failed to post 401");
  EXPECT_EQ(seen[2].text, "Copied to your clipboard !");
  EXPECT_DOUBLE_EQ(seen[1].time - seen[0].time, 1.0);
  EXPECT_DOUBLE_EQ(seen[2].time - seen[1].time, 2.0);
  // The last one: still there a frame before its half second is up, gone when it is.
  while (now() < seen[2].time + 0.5 - 0.125) h.frame();
  EXPECT_TRUE(h.showsText("Copied to your clipboard !"));
  while (now() < seen[2].time + 0.5) h.frame();
  EXPECT_EQ(bars().size(), 0u);
  EXPECT_FALSE(h.showsText("Copied to your clipboard !"));
  EXPECT_FALSE(h.item("##snackbar")) << "nothing drawn once the queue is empty";
  EXPECT_FALSE(bars().secondsLeft(now())) << "an idle window need not wake";
}

TEST_F(SnackBarsTest, TheLoopIsToldWhenTheShownBarsTimeIsUp) {
  bars().show({"Saved", 0xFF2196F3, 10.0});
  EXPECT_EQ(bars().secondsLeft(now()), 0.0) << "a waiting bar wants a frame at once";
  h.frame();
  const auto left = bars().secondsLeft(now());
  ASSERT_TRUE(left);
  EXPECT_DOUBLE_EQ(*left, 10.0 - 0.125);  // shown in the first of the two frames
}

TEST_F(SnackBarsTest, AnActionBarWaitsForItsAction) {
  int undone = 0;
  bars().show({"Build removed", 0xFF323232, 1.0, true, SnackAction{"Undo", [&] { ++undone; }}});
  bars().show({"Next", 0xFF323232, 1.0});
  h.frame();
  while (now() < 5.0) h.frame();
  EXPECT_TRUE(h.showsText("Build removed")) << "long after its time";
  EXPECT_FALSE(bars().secondsLeft(now())) << "no deadline to wake for";
  ASSERT_TRUE(h.click("Undo"));
  EXPECT_EQ(undone, 1);
  h.frame();
  EXPECT_FALSE(h.showsText("Build removed"));
  EXPECT_TRUE(h.showsText("Next")) << "the next in line follows";
}

TEST_F(SnackBarsTest, TheCrossHidesTheShownBarAndTheNextFollows) {
  int undone = 0;
  bars().show({"Build removed", 0xFF323232, 1.0, true, SnackAction{"Undo", [&] { ++undone; }}});
  bars().show({"Unreleased Content Mode Activated", 0xFFF44336, kOneDaySeconds});
  bars().show({"Last", 0xFF323232, 4.0});
  h.frame();
  ASSERT_TRUE(h.click("×##snackclose"));
  EXPECT_EQ(undone, 0) << "the × is not the action";
  h.frame();
  EXPECT_TRUE(h.showsText("Unreleased Content Mode Activated"));
  ASSERT_TRUE(h.click("×##snackclose"));
  h.frame();
  EXPECT_TRUE(h.showsText("Last"));
  bars().hideCurrent();
  h.frame();
  EXPECT_EQ(bars().size(), 0u);
  EXPECT_FALSE(h.showsText("Last"));
}

// A bar of a day (an error, "Loading.....") does not hold back the bars asked for after it: once it
// has been seen, the next one takes its place at once, and it does not come back.
TEST_F(SnackBarsTest, ABarOfADayGivesWayToALaterBarAndIsGone) {
  struct Case {
    const char* name;
    SnackBar later;
    bool laterStays;  // still shown a minute on
  };
  const Case cases[] = {
      {"a bar of a few seconds", {"Your build is saved.", 0xFF2196F3, 10.0}, false},
      {"another bar of a day", {"Loading.....", 0xFF2196F3, kOneDaySeconds}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bars().show({"Error: not JSON", 0xFFF44336, kOneDaySeconds});
    h.frame();
    const double start = now();
    while (now() < start + 5.0) h.frame();
    EXPECT_TRUE(h.showsText("Error: not JSON")) << "alone, it stays";
    EXPECT_GT(bars().secondsLeft(now()).value_or(0), 3600) << "nothing to wake for while it is alone";
    bars().show(c.later);
    EXPECT_EQ(bars().secondsLeft(now()), 0.0) << "the later bar wants a frame at once";
    h.frame();
    EXPECT_TRUE(h.showsText(c.later.text));
    EXPECT_FALSE(h.showsText("Error: not JSON"));
    EXPECT_EQ(bars().size(), 1u) << "the error bar is gone, not waiting to come back";
    while (now() < start + 65.0) h.frame();
    EXPECT_EQ(h.showsText(c.later.text), c.laterStays);
    EXPECT_FALSE(h.showsText("Error: not JSON"));
    for (int i = 0; i < 5 && bars().current(); ++i) {
      bars().hideCurrent();
      h.frame();
    }
  }
}

// One that appears with others already waiting is shown long enough to be read, then gives way;
// bars of a few seconds keep their order and their time.
TEST_F(SnackBarsTest, ABarOfADayIsReadBeforeItGivesWay) {
  bars().show({"Saved", 0xFF2196F3, 1.0});
  bars().show({"Error: not JSON", 0xFFF44336, kOneDaySeconds});
  bars().show({"Copied to your clipboard !", 0xFF323232, 4.0});
  bars().show({"Your build is saved.", 0xFF2196F3, 10.0});
  h.frame();
  while (seen.size() < 2 && now() < 60.0) h.frame();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_DOUBLE_EQ(*bars().secondsLeft(now()), seen[1].time + kGiveWaySeconds - now())
      << "the loop wakes when its moment is up";
  while (seen.size() < 4 && now() < 60.0) h.frame();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].text, "Error: not JSON");
  EXPECT_DOUBLE_EQ(seen[1].time - seen[0].time, 1.0);
  EXPECT_EQ(seen[2].text, "Copied to your clipboard !");
  EXPECT_DOUBLE_EQ(seen[2].time - seen[1].time, kGiveWaySeconds);
  EXPECT_GE(seen[2].time - seen[1].time, 2.0) << "long enough to read it";
  EXPECT_EQ(seen[3].text, "Your build is saved.");
  EXPECT_DOUBLE_EQ(seen[3].time - seen[2].time, 4.0);
  while (now() < seen[3].time + 10.0) h.frame();
  EXPECT_EQ(bars().size(), 0u);
}

// 200 quick saves once queued 86 bars of ten seconds each, and an error bar waited behind them.
TEST_F(SnackBarsTest, TheSameBarAgainRestartsItsTimeInsteadOfQueueing) {
  const SnackBar saved{"Your build is saved.", 0xFF2196F3, 10.0};
  const SnackBar error{"Error: disk full", 0xFFF44336, 2.0};
  bars().show(saved);
  h.frame();
  while (now() < 4.0) h.frame();
  const double again = now();
  bars().show(saved);  // shown: its ten seconds start again
  bars().show(error);
  bars().show(error);  // waiting: still one
  bars().show(saved);
  EXPECT_EQ(bars().size(), 2u);
  // Same text, another kind: a message of its own.
  bars().show({"Your build is saved.", 0xFFF44336, 1.0});
  EXPECT_EQ(bars().size(), 3u);
  while (seen.size() < 4 && now() < again + 60) h.frame();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[1].text, "Your build is saved.") << "the same bar, its time restarted at the next frame";
  EXPECT_DOUBLE_EQ(seen[1].time, again + 0.125);
  EXPECT_EQ(seen[2].text, "Error: disk full") << "then the others in request order";
  EXPECT_DOUBLE_EQ(seen[2].time - seen[1].time, 10.0);
  EXPECT_EQ(seen[3].text, "Your build is saved.");
  EXPECT_DOUBLE_EQ(seen[3].time - seen[2].time, 2.0);
}

// A bar that several requests share stays until the last of them takes it away.
TEST(SnackBarQueueShared, GoesWithTheLastRequestThatWantsIt) {
  SnackBarQueue q;
  const SnackBarId first = q.show({"Loading.....", 0xFF2196F3, kOneDaySeconds});
  const SnackBarId second = q.show({"Loading.....", 0xFF2196F3, kOneDaySeconds});
  ASSERT_EQ(q.size(), 1u);
  q.hide(first);
  EXPECT_EQ(q.size(), 1u) << "the second request still runs";
  q.hide(second);
  EXPECT_EQ(q.size(), 0u);
}

// An action that hides "the bar shown now" finds its own bar gone already: the next one stays.
TEST_F(SnackBarsTest, AnActionThatHidesTheShownBarLeavesTheNextOne) {
  bars().show(
      {"Build removed", 0xFF323232, 1.0, true, SnackAction{"Undo", [this] { bars().hideCurrent(); }}});
  bars().show({"Next", 0xFF323232, 4.0});
  h.frame();
  ASSERT_TRUE(h.click("Undo"));
  h.frame();
  EXPECT_EQ(bars().size(), 1u);
  EXPECT_TRUE(h.showsText("Next"));
}

}  // namespace

namespace {

// A progress bar taken away by its id: whether it is shown or still waits, and never another bar in
// its place once it is gone.
TEST(SnackBarQueueHide, TakesAwayOnlyItsOwnBar) {
  SnackBarQueue q;
  const SnackBarId error = q.show({"Error: x", 0xFFF44336, kOneDaySeconds});
  const SnackBarId loading = q.show({"Loading.....", 0xFF2196F3, kOneDaySeconds});
  q.hide(loading);  // waiting behind the error bar
  ASSERT_EQ(q.size(), 1u);
  EXPECT_EQ(q.current()->text, "Error: x");

  const SnackBarId second = q.show({"Loading.....", 0xFF2196F3, kOneDaySeconds});
  q.hide(error);  // the error bar went; the loading bar is in front now
  q.hide(second);
  EXPECT_EQ(q.size(), 0u);

  q.show({"Copied to your clipboard !"});
  q.hide(second);  // gone already: the bar shown since stays
  q.hide(error);
  EXPECT_EQ(q.size(), 1u);
}

}  // namespace

namespace {

// Bars of a topic go together, the one shown and those waiting; the others keep their places, and
// the next in line appears with its whole time. A bar of no topic is never taken for one of a topic,
// even with the same words.
TEST_F(SnackBarsTest, ATopicsBarsGoTogetherAndTheOthersStay) {
  bars().show({"Error: level", 0xFFF44336, kOneDaySeconds}, "load");
  bars().show({"Your build is saved.", 0xFF2196F3, 10.0});
  bars().show({"Failed to get 404", 0xFFF44336, kOneDaySeconds}, "load");
  bars().show({"Error: level", 0xFFF44336, kOneDaySeconds});
  ASSERT_EQ(bars().size(), 4u) << "a bar of no topic is not merged into one of a topic";
  h.frame();
  ASSERT_TRUE(h.showsText("Error: level"));
  h.frame();
  bars().hideTopic("other");
  EXPECT_EQ(bars().size(), 4u);
  bars().hideTopic("load");
  EXPECT_EQ(bars().size(), 2u);
  for (int frame = 0; frame < 200 && seen.size() < 3; ++frame) h.frame();  // 25 s at most
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].text, "Error: level");
  EXPECT_EQ(seen[1].text, "Your build is saved.") << "the next in line follows";
  EXPECT_EQ(seen[2].text, "Error: level") << "the bar of no topic stayed";
  EXPECT_DOUBLE_EQ(seen[2].time - seen[1].time, 10.0) << "the saved bar had its whole time";
  EXPECT_EQ(bars().current()->text, "Error: level");
}

}  // namespace

// An address that cannot be opened reaches the console and the bar as printable text: its escape
// sequences and line breaks cannot rewrite the terminal or forge a line.
TEST(OpenLink, NamesAnAddressItCannotOpenInPrintableText) {
  RecordingUrlLauncher urls;
  SnackBarQueue bars;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(openLink(bars, &urls, "https://v.example/\x1b[2J\nforged line"));
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(console, "Could not launch https://v.example/\\x1B[2J\\x0Aforged line\n");
  EXPECT_TRUE(urls.launched().empty());
  ASSERT_NE(bars.current(), nullptr);
  EXPECT_EQ(bars.current()->text, "Could not launch https://v.example/\\x1B[2J\\x0Aforged line: not a web address");
}

// A link that opens shows nothing; one the launcher refuses, or whose opener does not start, shows
// the red bar that says why, for the time the caller gives.
TEST(OpenLink, AFailedLinkIsARedBarThatSaysWhy) {
  struct Case {
    const char* url;
    bool noOpener;
    const char* bar;  // null: opened, no bar
  };
  const Case kCases[] = {
      {"https://example.test/", false, nullptr},
      {"javascript:alert(1)", false, "Could not launch javascript:alert(1): not a web address"},
      {"", false, "Could not launch: no address is configured"},
      {"https://example.test/", true, "Could not launch https://example.test/: no program to open web pages was found"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.url);
    RecordingUrlLauncher urls;
    urls.failToStart(c.noOpener);
    SnackBarQueue bars;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(openLink(bars, &urls, c.url, 30.0), c.bar == nullptr);
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(urls.launched().size(), c.bar ? 0u : 1u);
    if (!c.bar) {
      EXPECT_EQ(bars.current(), nullptr);
      EXPECT_EQ(console, "");
      continue;
    }
    ASSERT_NE(bars.current(), nullptr);
    EXPECT_EQ(bars.current()->text, c.bar);
    EXPECT_EQ(bars.current()->background, 0xFFF44336u);
    EXPECT_EQ(bars.current()->seconds, 30.0);
    EXPECT_TRUE(bars.current()->closeAction);
    EXPECT_EQ(console, "Could not launch " + std::string(c.url) + "\n");
  }
}
