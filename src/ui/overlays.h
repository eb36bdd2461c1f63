#pragma once
// Snack bars and dialogs of the main page.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/ui.h"

namespace vc {

inline constexpr double kOneDaySeconds = 24.0 * 60.0 * 60.0;

struct SnackBar {
  std::string text;
  std::uint32_t background = 0xFF323232;
  double seconds = 4.0;
  bool closeAction = true;  // a white "×" that hides it
};

// One snack bar at a time at the bottom of the window; a new one replaces the one shown.
class SnackBarHost {
 public:
  // Asked to wake the frame loop once `seconds` from now, so a bar goes when its time is up even
  // when nothing else is drawn. May be empty.
  std::function<void(double seconds)> wakeAfter;

  void show(SnackBar bar);
  void hide() { current_.reset(); }
  const std::optional<SnackBar>& current() const { return current_; }
  // Draws the current bar over the page; `now` is ImGui's time in seconds.
  void draw(double now);

 private:
  std::optional<SnackBar> current_;
  std::optional<double> shownAt_;  // set at the first frame that draws it
};

// A modal dialog that closes on a click outside it or on Escape, giving no result. Open it with
// openDialog(); while beginDialog() returns true draw its content and call endDialog().
void openDialog(const char* id);
bool beginDialog(const char* id, float width = 0.0f);  // width in logical pixels
void endDialog();
// Closes the dialog being drawn (for its own buttons).
void closeDialog();

}  // namespace vc
