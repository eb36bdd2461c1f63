#pragma once
// The application object: owns the calculator state, the page state, the ImGui context and the
// platform objects, and runs the frame loop.
//
// Frame loop: wait for input (or the next timer deadline), run the tasks that are due, draw a frame,
// show it. An idle window waits in the window system and uses no CPU. What changes the screen gets
// its frames from the loop, and no caller counts them:
// - input, one change per frame (the window's queue) and one frame more for hover states;
// - a rebuild request (PageState::requestRebuild, from a control, a reply or a timer), an animation
//   (Ui::requestAnimationFrame), a dialog pushed or gone, a snack bar to show;
// - then, after every frame, whatever ImGui still has to settle (a window that appears hidden and
//   sized a frame later, a popup opened or closed, a modal's dimming) and, while the frame differs
//   from the one before, the next (screens place things by what they measured in the last frame);
// - the caret of a text field being edited, only when its blink shows or hides it, and not at all
//   once it has rested 10 s with no input (it then stays shown; see app/caret_blink.h).
// Frames follow each other no faster than the display refreshes (60 Hz when it does not say),
// whatever vsync does: a spinner on a display without vsync does not become a busy loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/caret_blink.h"
#include "app/loop_tasks.h"
#include "engine/calcstate.h"
#include "platform/fonts.h"
#include "platform/window.h"
#include "ui/page_state.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

namespace vc {

class EndRequests;

struct AppOptions {
  std::optional<std::string> deepLink;  // the link the app was opened with
  // When set: draw screenshotFrames frames, write the window to this PNG file and stop.
  std::string screenshotPath;
  int screenshotFrames = 5;
  // Print "first-frame-realtime <seconds>" on stdout once the first frame is swapped.
  bool reportStartup = false;
  // Called once, when the loop first goes idle after a frame was shown, with the fonts the atlas
  // holds then: what the first screen asked for, kept for the next start.
  std::function<void(const FontOptions&)> firstScreenFonts;
};

class App {
 public:
  // `ui` is the context `window` was bound to.
  App(std::unique_ptr<UiContext> ui, std::unique_ptr<Window> window, AppOptions options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs the frame loop until the window closes (or the screenshot is written, or an end is
  // requested); the exit status.
  int run();
  // Asked after every wake: once it says so, the loop ends as when the window closes (a signal from
  // the desktop). Null for none.
  void setEndRequests(const EndRequests* requests) { endRequests_ = requests; }

  // One turn of the loop without waiting: run due tasks, draw and show a frame.
  void step();
  // Whether the loop would draw after a wake that brought no input: something asked for a frame (a
  // rebuild, an animation, a snack bar or dialog that came or went, input still queued, a frame
  // still settling, the caret of the text field being edited appearing or going).
  bool frameWanted() const;
  // How long the next wait may block: negative for no limit, 0 when a frame is wanted right away,
  // and while one is wanted the rest of the display's refresh interval since the last frame.
  double waitTimeout() const;
  // The shortest time between two frames: one refresh of the display (60 Hz when unknown).
  double frameInterval() const;

  void addTasks(std::unique_ptr<LoopTasks> tasks);
  // The application frame around the page (localization, themes, start-up, frame dialogs). Attach
  // before run(); the page's start-up steps run right before the first frame.
  void attachShell(std::unique_ptr<AppShell> shell);
  AppShell* shell() { return shell_.get(); }

  // What every frame draws under the overlays; nothing until one is set.
  using PageDraw = std::function<void(Ui&, CalcState&, PageState&)>;
  void setPage(PageDraw draw) { pageDraw_ = std::move(draw); }
  const PageDraw& pageDraw() const { return pageDraw_; }

  CalcState& state() { return state_; }
  PageState& page() { return page_; }
  // What the frame hands to the screens; its dialogs and snack bars are drawn after the page.
  Ui& ui() { return frameUi_; }
  Window& window() { return *window_; }
  const AppOptions& options() const { return options_; }
  long framesDrawn() const { return framesDrawn_; }

 private:
  // Whether the open popups changed while the frame was built.
  bool drawFrame(std::optional<Image>* capture);
  void runTasks();
  void drawStep();
  // A frame is owed now (as opposed to a deadline to wake for).
  bool drawDue() const;
  // The same, leaving out the caret's blink: a frame drawn for it alone changes nothing else.
  bool changeDue() const;
  bool caretDue() const;
  // Seconds until the next frame may start.
  double paceDelay() const;
  // ImGui's clock as it stands now: it moves only when a frame starts, so the time the window's clock
  // has run since then is added (a snack bar's time is up while no frame is drawn).
  double uiNow() const;
  // After a frame: draws another while ImGui or the picture has not settled (a frame drawn only for
  // the caret changed nothing else).
  void settle(bool popupsChanged, bool caretOnly);

  // Declared first so it goes last: the window's backends need the ImGui context.
  std::unique_ptr<UiContext> ui_;
  std::unique_ptr<Window> window_;
  std::vector<std::unique_ptr<LoopTasks>> tasks_;
  std::unique_ptr<AppShell> shell_;
  AppOptions options_;
  CalcState state_;
  PageState page_;
  Ui frameUi_;
  PageDraw pageDraw_;
  int pendingFrames_ = 0;
  long framesDrawn_ = 0;
  // Frames in a row not shown for text the atlas lacked.
  int hiddenFrames_ = 0;
  static constexpr int kMaxHiddenFrames = 3;
  bool shown_ = false;
  bool settled_ = false;          // the loop has gone idle since start, or since the atlas was rebuilt
  bool owed_ = false;             // a wake brought something to draw that no frame has drawn yet
  bool inputFromIdle_ = false;    // and it was input that came while no frame was due
  std::size_t dialogsDrawn_ = 0;  // dialogs open when the last frame was drawn
  double lastFrameStart_ = 0.0;   // on the window's clock
  double lastNewFrame_ = 0.0;     // when the window last set ImGui's clock, on the window's clock
  std::optional<std::uint64_t> lastSignature_;  // of the frame drawn last
  int settleFrames_ = 0;                 // frames in a row drawn only because the one before had not settled
  std::optional<double> stepDue_;        // when an animation that moves in steps takes its next one
  std::optional<int> screenshotStatus_;  // set once the screenshot is written (or failed)
  CaretBlink caret_;
  const EndRequests* endRequests_ = nullptr;
};

}  // namespace vc
