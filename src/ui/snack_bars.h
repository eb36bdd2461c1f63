#pragma once
// The snack bars of the window: shown one at a time at the bottom, in the order they were asked
// for. Each stays for its own time, counted from when it appears; a bar with an action stays until
// its action or its "×" is pressed. Bars that wait behind it keep their full time. A bar of a day
// (an error, "Loading.....") stays only while nothing else is asked for: once it has been shown for
// kGiveWaySeconds, a later bar takes its place and it is gone.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/overlays.h"

namespace vc {

class UrlLauncher;

using SnackBarId = std::uint64_t;

// How long a bar of a day is shown, at least, before a later bar takes its place: time to read it.
inline constexpr double kGiveWaySeconds = 2.0;
// The time a material snack bar takes to come in or to go. The bar itself appears and goes at once;
// what makes room for it (the floating button above it) moves over this time.
inline constexpr double kSnackBarMotionSeconds = 0.25;

class SnackBarQueue {
 public:
  // Adds a bar behind those already waiting; its id lets its owner take it away again. A bar with the
  // same text and colour as one shown or waiting is not added again: that bar's time starts over
  // instead (a bar with an action of its own is always added). The id then names that bar.
  // `topic` names what the bar tells of, for hideTopic(); none by default.
  SnackBarId show(SnackBar bar, std::string_view topic = {});
  // Hides the bar shown now (the "×" of every bar); the next one in line follows. A bar that has not
  // appeared yet is not shown: within a bar's action, the next one in line stays.
  void hideCurrent();
  // Takes this bar away, shown or waiting (a progress bar whose work ended); nothing when it is
  // gone already, so a bar shown since is never hidden in its place. A bar that several requests
  // share goes with the last of their ids.
  void hide(SnackBarId id);
  // Takes away every bar shown or waiting that was shown with this topic (news that made them
  // stale: a build that loaded after one that failed); the next one in line follows.
  void hideTopic(std::string_view topic);

  // The bar shown now, or the next to show; null when none waits.
  const SnackBar* current() const { return bars_.empty() ? nullptr : &bars_.front().bar; }
  // Bars shown or waiting.
  std::size_t size() const { return bars_.size(); }
  // When the bar in front appeared (ImGui's time); none while it waits for its first frame.
  std::optional<double> shownSince() const { return shownAt_; }
  // How far up from the window's bottom edge the bar drawn in the last frame reaches, in screen
  // pixels; 0 when none was drawn, or it was closed in that frame with none to follow. What stands
  // in the window's bottom corner (the floating button) keeps above it.
  float shownReach() const { return reach_; }

  // For the frame loop: seconds from `now` until the shown bar's time is up (0 when a bar waits to
  // appear); none when nothing is timed, so an idle window sleeps.
  std::optional<double> secondsLeft(double now) const;
  // Draws the bar in front, first taking off those whose time is up; `now` is ImGui's time in seconds.
  void draw(double now);

 private:
  struct Queued {
    SnackBar bar;
    std::vector<SnackBarId> ids;  // every request this bar stands for
    std::string topic;
  };
  void dropFront();
  // How long the bar in front stands, counted from when it appeared.
  double frontSeconds() const;
  std::deque<Queued> bars_;
  SnackBarId nextId_ = 1;
  std::optional<double> shownAt_;  // when the front bar first appeared
  bool restart_ = false;           // the front bar was asked for again: its time starts over
  float reach_ = 0;
};

// The grey bar after a copy to the clipboard, the same wherever the copy was made: "Copied to your
// clipboard !", 4 s, no action and no "×".
inline constexpr double kCopiedSeconds = 4.0;
void copiedsnackbar(SnackBarQueue& snacks);

// Opens a link the player asked for. One the launcher refuses (no address, not a web address) or
// cannot hand to a browser is named on the console and told in a red bar with why
// (launchRefusedText), for `seconds`; false then.
bool openLink(SnackBarQueue& snacks, UrlLauncher* urls, const std::string& url, double seconds = 4.0);
// Opens a link whose failure goes to the console only (the companion pages' links, which tell the
// player nothing): false then.
bool openLinkQuietly(UrlLauncher* urls, const std::string& url);
// The red bar of a link that did not open, with the text that says why.
void linkFailedSnackBar(SnackBarQueue& snacks, std::string text, double seconds = 4.0);

}  // namespace vc
