#pragma once
// What a screen may ask of the frame loop while it draws, besides a rebuild (PageState::requestRebuild):
// animation frames, the theme and language, and the window's dialogs and snack bars. Every screen is a
// function `void drawXxx(Ui&, CalcState&, PageState&)`; the frame loop owns one Ui and hands it to them.
#include <optional>
#include <string>
#include <string_view>

#include "ui/dialog_stack.h"
#include "ui/snack_bars.h"

namespace vc {

struct CalcState;
struct PageState;
class Localization;
class ThemeSwitcher;

class Ui {
 public:
  // Something moves (an animated bar): keep drawing frames instead of waiting for input. The loop
  // draws them as fast as the display refreshes, no faster.
  void requestAnimationFrame() { animate_ = true; }
  // Something that changes its picture in steps (a spinner): the next frame in `seconds`, when its
  // next step is due, rather than at every refresh of the display.
  void requestAnimationStep(double seconds) {
    if (!step_ || seconds < *step_) step_ = seconds;
  }

  // A frame asked for right away.
  bool animationRequested() const { return animate_; }
  // The earliest step asked for, in seconds from the start of the frame that asked.
  std::optional<double> animationStep() const { return step_; }
  // For the frame loop: whether an animation frame or step was asked for, clearing the requests.
  bool takeAnimationRequest() {
    bool wanted = animate_ || step_;
    animate_ = false;
    step_.reset();
    return wanted;
  }

  // The theme switcher: the current theme id is the selected character (themeidtocharacter).
  // Setting it switches the theme and stores the id; the caller requests a rebuild as for any
  // change. Without a switcher attached (tests of single screens) the id is only kept here.
  int themeId() const;
  void setThemeId(int id);

  // The localization component: the current locale ("en", "zh-CN", "ja"), and switching it, which
  // stores the choice. Setting the current locale again does nothing.
  std::string_view locale() const;
  void setLocale(std::string_view tag);

  // The dialogs over the page: `ui.dialogs().push<WeaponPicker>(state.character);`.
  DialogStack& dialogs() { return dialogs_; }
  const DialogStack& dialogs() const { return dialogs_; }
  // The snack bars at the bottom of the window: `ui.snackBars().show({text, background, seconds});`.
  SnackBarQueue& snackBars() { return snackBars_; }
  const SnackBarQueue& snackBars() const { return snackBars_; }
  // For the frame loop, after the page: the dialogs, then the snack bar, which belongs to the page:
  // it is shown under every open dialog and its barrier.
  void drawOverlays(CalcState& state, PageState& page);

  // For the application: the switcher and localization the screens reach through this Ui.
  void attach(ThemeSwitcher* themes, Localization* localization) {
    themes_ = themes;
    localization_ = localization;
  }

 private:
  bool animate_ = false;
  std::optional<double> step_;
  ThemeSwitcher* themes_ = nullptr;
  Localization* localization_ = nullptr;
  int localThemeId_ = 0;
  std::string localLocale_ = "en";
  SnackBarQueue snackBars_;
  DialogStack dialogs_;
};

}  // namespace vc
