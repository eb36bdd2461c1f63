#include "app/app.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/frame_sequence.h"
#include "app/frame_settle.h"
#include "platform/png.h"
#include "platform/stop_signals.h"

namespace vc {

namespace {
// Woken this much after a snack bar's time is up, so the frame then surely sees it up.
constexpr double kSnackBarMargin = 0.001;
// Frames are paced at this rate when the display does not tell its own.
constexpr double kUnknownRefreshRate = 60.0;
// Frames in a row drawn only because the one before had not settled: ImGui's own steps take a few
// (a modal's dimming fades in over some ten), and this bounds anything that would change every
// frame without asking for animation frames.
constexpr int kMaxSettleFrames = 30;
// The wall clock, so a script can subtract the moment it started the program.
void reportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("first-frame-realtime %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
  std::fflush(stdout);
}

// What the font atlas holds after a build, for the same scripts: its texture and its glyphs.
void reportFontAtlas(const ImFontAtlas& atlas) {
  int glyphs = 0;
  for (const ImFont* font : atlas.Fonts) glyphs += font->Glyphs.Size;
  std::printf("font-atlas %dx%d fonts %d glyphs %d\n", atlas.TexWidth, atlas.TexHeight, atlas.Fonts.Size,
              glyphs);
  std::fflush(stdout);
}

// Start-up frees much more than it keeps (font files, atlas pixels, the GL driver's shader
// compilation); glibc keeps freed pages that are not at the top of the heap. Handed back once, when
// the loop first goes idle.
void releaseFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}
}  // namespace

App::App(std::unique_ptr<UiContext> ui, std::unique_ptr<Window> window, AppOptions options)
    : ui_(std::move(ui)), window_(std::move(window)), options_(std::move(options)) {
  // The first frames lay out the page; draw them before waiting for input.
  pendingFrames_ = 2;
}

App::~App() = default;

void App::addTasks(std::unique_ptr<LoopTasks> tasks) {
  tasks_.push_back(std::move(tasks));
}

void App::attachShell(std::unique_ptr<AppShell> shell) {
  shell_ = std::move(shell);
  if (shell_) {
    frameUi_.attach(&shell_->themes(), &shell_->localization());
    shell_->reportStorageProblems(frameUi_);
  } else {
    frameUi_.attach(nullptr, nullptr);
  }
}

double App::frameInterval() const {
  const double rate = window_->refreshRate();
  return 1.0 / (rate >= 1.0 ? rate : kUnknownRefreshRate);
}

double App::paceDelay() const {
  // A screenshot's frames are never shown: they follow each other at once.
  if (framesDrawn_ == 0 || !options_.screenshotPath.empty()) return 0.0;
  return std::max(0.0, lastFrameStart_ + frameInterval() - window_->time());
}

bool App::drawDue() const {
  return changeDue() || caretDue();
}

bool App::caretDue() const {
  const std::optional<double> due = caret_.due();
  return due && window_->time() >= *due;
}

bool App::changeDue() const {
  if (pendingFrames_ > 0 || owed_ || !options_.screenshotPath.empty() || window_->inputQueued()) return true;
  if (page_.rebuildRequested() || frameUi_.animationRequested()) return true;
  if (stepDue_ && window_->time() >= *stepDue_) return true;
  if (frameUi_.dialogs().size() != dialogsDrawn_) return true;
  ImGui::SetCurrentContext(ui_->context());
  // A bar waiting to appear, or one whose time is up.
  const std::optional<double> left = frameUi_.snackBars().secondsLeft(uiNow());
  return left && *left <= 0.0;
}

double App::uiNow() const {
  return ImGui::GetTime() + std::max(window_->time() - lastNewFrame_, 0.0);
}

double App::waitTimeout() const {
  if (drawDue()) return paceDelay();
  std::optional<double> timeout;
  for (const auto& t : tasks_) {
    if (auto due = t->secondsUntilNextDue()) timeout = std::min(timeout.value_or(*due), *due);
  }
  // The next step of an animation that moves in steps, the caret's next change.
  for (const std::optional<double>& due : {stepDue_, caret_.due()}) {
    if (due) timeout = std::min(timeout.value_or(*due - window_->time()), *due - window_->time());
  }
  ImGui::SetCurrentContext(ui_->context());
  // A snack bar goes when its time is up, even when nothing else happens.
  if (auto left = frameUi_.snackBars().secondsLeft(uiNow())) {
    const double due = *left + kSnackBarMargin;
    timeout = std::min(timeout.value_or(due), due);
  }
  if (!timeout) return -1.0;
  return std::max(*timeout, 0.0);
}

bool App::drawFrame(std::optional<Image>* capture) {
  ImGui::SetCurrentContext(ui_->context());
  lastFrameStart_ = window_->time();
  if (shell_ && shell_->applyStyle(ImGui::GetStyle())) frameUi_.requestAnimationFrame();
  // This frame's input (the window hands it over here), then the frame itself: the atlas brought up
  // to date, the keyboard's steps, the page and its overlays (frame_sequence.h).
  window_->newFrame();
  lastNewFrame_ = window_->time();
  const FrameOutcome frame = drawProgramFrame({*ui_, frameUi_, &state_, &page_, window_.get()}, [this] {
    if (pageDraw_) pageDraw_(frameUi_, state_, page_);
  });
  if (frame.fontsRebuilt) {
    if (options_.reportStartup) reportFontAtlas(*ImGui::GetIO().Fonts);
    // The old atlas is freed: handed back at the next idle, as start-up's was.
    settled_ = false;
  }
  // A frame that met text the atlas lacks (a size, a weight, characters), which the atlas adds before
  // the next one, is not shown: the next is, with it. Characters no face has are asked for once, so
  // this ends; the bound only keeps a run of ever-new texts from hiding every frame.
  if (ui_->fontsWanted() && hiddenFrames_ < kMaxHiddenFrames) {
    ++hiddenFrames_;
    return frame.popupsChanged;
  }
  hiddenFrames_ = 0;
  window_->render(ImGui::GetDrawData());
  if (capture) *capture = window_->capture();
  if (!shown_) {
    window_->showMaximized();
    shown_ = true;
  }
  window_->present();
  if (framesDrawn_ == 0 && options_.reportStartup) reportFirstFrame();
  ++framesDrawn_;
  return frame.popupsChanged;
}

void App::runTasks() {
  // The page is first shown by the next frame: start its fetches, deep link, restore and autosave.
  if (shell_ && !shell_->started()) shell_->initState(state_, page_, options_.deepLink);
  for (auto& t : tasks_) t->runDue();
}

bool App::frameWanted() const {
  return drawDue();
}

void App::step() {
  runTasks();
  drawStep();
}

void App::drawStep() {
  const bool last = !options_.screenshotPath.empty() && framesDrawn_ + 1 >= options_.screenshotFrames;
  // Input handed to ImGui in this frame (queued, or the wake's own) gets one frame more: everything
  // drawn before a changed control catches up, hover states settle, and what the press or release
  // set going at the end of the frame (a page pushed, a dialog opened) is drawn.
  const bool forInput = window_->inputQueued() || inputFromIdle_;
  const bool caretOnly = !changeDue();
  inputFromIdle_ = false;
  owed_ = false;
  std::optional<Image> shot;
  caret_.beforeFrame(*ui_->context(), window_->time());
  const bool popupsChanged = drawFrame(last ? &shot : nullptr);
  caret_.afterFrame(*ui_->context(), lastNewFrame_);
  dialogsDrawn_ = frameUi_.dialogs().size();
  if (pendingFrames_ > 0) --pendingFrames_;
  const bool rebuild = page_.takeRebuildRequest();
  const bool now = frameUi_.animationRequested();
  const std::optional<double> step = frameUi_.animationStep();
  frameUi_.takeAnimationRequest();
  if (rebuild || now || forInput || ui_->fontsWanted() || ui_->keyboard().frameWanted())
    pendingFrames_ = std::max(pendingFrames_, 1);
  // Counted from the start of the frame that asked, as the animation counted.
  stepDue_.reset();
  if (step) stepDue_ = lastFrameStart_ + *step;
  settle(popupsChanged, caretOnly);
  if (last) {
    if (shot && writePng(options_.screenshotPath, *shot)) {
      screenshotStatus_ = 0;
    } else {
      std::fprintf(stderr, "vellocrest: could not write the screenshot to %s\n",
                   options_.screenshotPath.c_str());
      screenshotStatus_ = 1;
    }
  }
}

void App::settle(bool popupsChanged, bool caretOnly) {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  // The colour the window is cleared with belongs to the picture too.
  const std::uint64_t signature =
      drawnFrameSignature(*ImGui::GetDrawData(), g.Style.Colors[ImGuiCol_WindowBg]);
  const bool changed = !lastSignature_ || *lastSignature_ != signature;
  lastSignature_ = signature;
  if (pendingFrames_ > 0 || window_->inputQueued() || stepDue_) {
    settleFrames_ = 0;  // a frame comes anyway
    return;
  }
  if (!((changed && !caretOnly) || popupsChanged || imguiWantsAnotherFrame(g))) return;
  if (settleFrames_ >= kMaxSettleFrames) return;
  ++settleFrames_;
  pendingFrames_ = 1;
}

int App::run() {
  while (!window_->shouldClose() && !(endRequests_ && endRequests_->requested())) {
    const bool due = drawDue();
    const double timeout = waitTimeout();
    if (!due && !settled_) {
      settled_ = true;
      if (framesDrawn_ > 0 && options_.firstScreenFonts) {
        options_.firstScreenFonts(ui_->fontOptions());
        options_.firstScreenFonts = nullptr;
      }
      window_->releaseIdleMemory();
      releaseFreedMemory();
    }
    const bool input = window_->waitEvents(timeout);
    if (input) {
      owed_ = true;
      if (!due) inputFromIdle_ = true;
      caret_.input(window_->time());
    }
    runTasks();
    // A wake that brought no input and changed nothing (a timer such as the autosave, a reply that
    // altered nothing) draws nothing.
    if (!frameWanted()) continue;
    // Too soon after the last frame: the next wait lasts the rest of the interval (input that comes
    // meanwhile waits in the window's queue).
    if (paceDelay() > 0.0) {
      owed_ = true;
      continue;
    }
    drawStep();
    if (screenshotStatus_) return *screenshotStatus_;
  }
  // Not before the start-up restored the stored build: that would store the default one over it.
  if (shell_ && shell_->started() && shell_->hooks().closing) shell_->hooks().closing();
  return 0;
}

}  // namespace vc
