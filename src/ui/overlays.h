#pragma once
// How the overlays look: a snack bar at the bottom of the window and the modal dialog frame. The
// snack-bar queue (ui/snack_bars.h) and the dialog stack (ui/dialog_stack.h) decide what is shown.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace vc {

inline constexpr double kOneDaySeconds = 24.0 * 60.0 * 60.0;

// A labelled button on a snack bar besides its "×"; the bar stays until one of them is pressed.
struct SnackAction {
  std::string label;
  std::function<void()> run;
};

struct SnackBar {
  SnackBar() = default;
  SnackBar(std::string text, std::uint32_t background = 0xFF323232, double seconds = 4.0,
           bool closeAction = true, std::optional<SnackAction> action = std::nullopt)
      : text(std::move(text)),
        background(background),
        seconds(seconds),
        closeAction(closeAction),
        action(std::move(action)) {}

  std::string text;
  std::uint32_t background = 0xFF323232;
  double seconds = 4.0;
  bool closeAction = true;  // a white "×" that hides it
  std::optional<SnackAction> action;
};

// What was pressed on a snack bar in this frame.
enum class SnackPress { None, Action, Close };

// A bar as drawn in this frame: what was pressed on it, and how far up from the window's bottom edge
// it reaches (its margin below included), in screen pixels.
struct DrawnSnackBar {
  SnackPress pressed = SnackPress::None;
  float reach = 0;
};

// A bar shows at most this many lines of its text.
inline constexpr int kSnackBarMaxLines = 3;

// What to draw of `text` in the current font at `wrapWidth`, where only `maxLines` lines have room: its
// lines as the line breaker breaks them (line ends between them), and where they are too many, as
// much of its start as fits with "…". It costs the same for a text of any length (outside text: a
// reply, a pasted record), and so does drawing what it gives.
std::string fitTextLines(std::string_view text, float wrapWidth, int maxLines);

// At the end of a window's scrolling content, while a snack bar reaching `barReach` up from the
// display's bottom covers the window's foot: room under the content as high as what the bar covers,
// so the last controls can be scrolled clear of the bar (a control the keys focus is). Nothing where
// the content ends above the bar. The window notes that it kept the room in this frame.
void keepRoomForBar(float barReach);
// Whether a window inside the current one kept that room in this frame: the page scrolls there.
bool innerWindowKeptRoomForBar();

// Draws one bar over the page, behind any open dialog (and its dimming), picker or list; draw it
// after them, so one opened in the same frame is already behind.
DrawnSnackBar drawSnackBar(const SnackBar& bar);
// Called inside a modal popup that belongs to the page (the drawer): snack bars are drawn over it
// and its dimming, as over the page.
void letSnackBarsOver();

// The least room, in logical pixels, kept between a dialog and each edge of the window.
inline constexpr float kDialogMargin = 16.0f;

// The frame of a modal dialog at the window's centre, `width` logical pixels wide (0 fits the
// content), for the popup `id` opened before. It stays centred when the window or its content
// changes size, and within the window less kDialogMargin on every side: narrower than `width` when
// the window is, scrolling when its content is taller than the room. False when it is not drawn this frame:
// not open, or closed now by a click outside it or by Escape while it is the topmost popup. While true, draw
// the content and call endDialog().
bool beginDialog(const char* id, float width = 0.0f);
void endDialog();

// A dialog's title: text of size 20, the material dialog title, then the gap of 12 a simple dialog
// leaves between its title and its content.
inline constexpr float kDialogTitleSize = 20.0f;
inline constexpr float kDialogTitleGap = 12.0f;
void dialogTitle(std::string_view title);

}  // namespace vc
