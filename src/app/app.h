#pragma once
// The application object: owns the calculator state, the page state, the ImGui context and the
// platform objects, and runs the frame loop.
//
// Frame loop: wait for input (or the next timer deadline), run the tasks that are due, draw one frame,
// show it. An idle window waits in the window system and uses no CPU. A rebuild request
// (PageState::requestRebuild, from a control, a reply or a timer) or an animation
// (Ui::requestAnimationFrame) gets one more frame right away.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_shell.h"
#include "app/loop_tasks.h"
#include "engine/calcstate.h"
#include "platform/window.h"
#include "ui/page_state.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

namespace vc {

struct AppOptions {
  std::optional<std::string> deepLink;  // the link the app was opened with
  // When set: draw screenshotFrames frames, write the window to this PNG file and stop.
  std::string screenshotPath;
  int screenshotFrames = 5;
  // Print "first-frame-realtime <seconds>" on stdout once the first frame is swapped.
  bool reportStartup = false;
};

class App {
 public:
  // `ui` is the context `window` was bound to.
  App(std::unique_ptr<UiContext> ui, std::unique_ptr<Window> window, AppOptions options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // Runs the frame loop until the window closes (or the screenshot is written); the exit status.
  int run();

  // One turn of the loop without waiting: run due tasks, draw and show a frame.
  void step();
  // Whether the loop would draw after a wake that brought no input: something asked for a frame (a
  // rebuild, an animation, a snack bar or dialog that came or went, a blinking cursor).
  bool frameWanted() const;
  // How long the next wait may block: negative for no limit, 0 when a frame is wanted right away.
  double waitTimeout() const;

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
  void drawFrame(std::optional<Image>* capture);
  void runTasks();
  void drawStep();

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
  bool shown_ = false;
  bool settled_ = false;                 // the loop has gone idle once since start
  std::size_t dialogsDrawn_ = 0;         // dialogs open when the last frame was drawn
  std::optional<int> screenshotStatus_;  // set once the screenshot is written (or failed)
};

}  // namespace vc
