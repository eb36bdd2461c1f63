#include "app/app.h"

#include <imgui.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/png.h"

namespace vc {

namespace {
// A text field's cursor blinks; while one has focus the loop wakes this often to redraw it.
constexpr double kCursorBlinkSeconds = 0.4;
// Woken this much after a snack bar's time is up, so the frame then surely sees it up.
constexpr double kSnackBarMargin = 0.001;
// The wall clock, so a script can subtract the moment it started the program.
void reportFirstFrame() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::printf("first-frame-realtime %lld.%06ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec / 1000);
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

double App::waitTimeout() const {
  if (pendingFrames_ > 0 || !options_.screenshotPath.empty()) return 0.0;
  std::optional<double> timeout;
  for (const auto& t : tasks_) {
    if (auto due = t->secondsUntilNextDue()) timeout = std::min(timeout.value_or(*due), *due);
  }
  ImGui::SetCurrentContext(ui_->context());
  if (ImGui::GetIO().WantTextInput)
    timeout = std::min(timeout.value_or(kCursorBlinkSeconds), kCursorBlinkSeconds);
  // A snack bar goes when its time is up, even when nothing else happens.
  if (auto left = frameUi_.snackBars().secondsLeft(ImGui::GetTime())) {
    const double due = *left > 0 ? *left + kSnackBarMargin : 0.0;
    timeout = std::min(timeout.value_or(due), due);
  }
  if (!timeout) return -1.0;
  return std::max(*timeout, 0.0);
}

void App::drawFrame(std::optional<Image>* capture) {
  ImGui::SetCurrentContext(ui_->context());
  if (shell_ && shell_->applyStyle(ImGui::GetStyle())) frameUi_.requestAnimationFrame();
  // Characters typed since the last frame, and any drawn text met that the atlas lacked, are added
  // to it now, between frames.
  ImGuiIO& io = ImGui::GetIO();
  for (ImWchar c : io.InputQueueCharacters) ui_->noteChar(c);
  if (ui_->rebuildFontsIfNeeded()) window_->fontsChanged();
  window_->newFrame();
  ImGui::NewFrame();
  if (pageDraw_) pageDraw_(frameUi_, state_, page_);
  frameUi_.drawOverlays(state_, page_);
  ImGui::Render();
  window_->render(ImGui::GetDrawData());
  if (capture) *capture = window_->capture();
  if (!shown_) {
    window_->showMaximized();
    shown_ = true;
  }
  window_->present();
  if (framesDrawn_ == 0 && options_.reportStartup) reportFirstFrame();
  ++framesDrawn_;
}

void App::runTasks() {
  // The page is first shown by the next frame: start its fetches, deep link, restore and autosave.
  if (shell_ && !shell_->started()) shell_->initState(state_, page_, options_.deepLink);
  for (auto& t : tasks_) t->runDue();
}

bool App::frameWanted() const {
  if (waitTimeout() == 0.0 || page_.rebuildRequested() || frameUi_.animationRequested()) return true;
  if (frameUi_.dialogs().size() != dialogsDrawn_) return true;
  ImGui::SetCurrentContext(ui_->context());
  return ImGui::GetIO().WantTextInput;  // the cursor blinks
}

void App::step() {
  runTasks();
  drawStep();
}

void App::drawStep() {
  const bool last = !options_.screenshotPath.empty() && framesDrawn_ + 1 >= options_.screenshotFrames;
  std::optional<Image> shot;
  drawFrame(last ? &shot : nullptr);
  dialogsDrawn_ = frameUi_.dialogs().size();
  if (pendingFrames_ > 0) --pendingFrames_;
  if (ui_->fontsWanted()) pendingFrames_ = std::max(pendingFrames_, 1);
  const bool rebuild = page_.takeRebuildRequest();
  if (frameUi_.takeAnimationRequest() || rebuild) pendingFrames_ = std::max(pendingFrames_, 1);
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

int App::run() {
  while (!window_->shouldClose()) {
    const double timeout = waitTimeout();
    if (timeout != 0.0 && !settled_) {
      settled_ = true;
      window_->releaseIdleMemory();
      releaseFreedMemory();
    }
    const bool input = window_->waitEvents(timeout);
    runTasks();
    // A wake that brought no input and changed nothing (a timer such as the autosave, a reply that
    // altered nothing) draws nothing.
    if (!input && !frameWanted()) continue;
    drawStep();
    if (screenshotStatus_) return *screenshotStatus_;
    // Woken by input: one more frame lets everything drawn before a changed control catch up and
    // hover states settle.
    if (input && timeout != 0.0) pendingFrames_ = std::max(pendingFrames_, 1);
  }
  if (shell_ && shell_->hooks().closing) shell_->hooks().closing();
  return 0;
}

}  // namespace vc
