/*
 * Runs one ImGui context with the app's fonts and a recorder of what each frame draws. Every input
 * method sets ImGui's input, then calls frame(), which draws through drawProgramFrame and goes on
 * while the page, an animation, the fonts or the keyboard ask for more. Queries read the recorder,
 * so they see only the last frame; rebuildSeen_ is cleared at each input and gathers rebuild
 * requests over all its frames.
 */
#include "app/headless_ui.h"

#include <algorithm>
#include <cstdio>

#include "app/frame_sequence.h"

namespace vc {

namespace {
// An empty window name matches everything; "Main" matches "Main" and "Main/list" but not "Mainx".
bool inWindow(const std::string& itemWindow, std::string_view window) {
  if (window.empty()) return true;
  if (itemWindow == window) return true;
  // Child windows are named "<parent>/<child>".
  return itemWindow.size() > window.size() && itemWindow.compare(0, window.size(), window) == 0 &&
         itemWindow[window.size()] == '/';
}
}  // namespace

HeadlessUi::HeadlessUi() : HeadlessUi(Options{}) {}

HeadlessUi::HeadlessUi(const Options& options)
    : ctx_(std::make_unique<UiContext>()), displaySize_(options.displaySize) {
  static FontconfigLocator locator;
  FontOptions fonts = options.fonts;
  // Font size grows with the scale: a size of 16 px at scale 2 loads as 32 px.
  fonts.sizePixels *= options.scale;
  ctx_->loadSharedFonts(locator, fonts);
  ctx_->scaleStyle(options.scale);
  recorder_ = std::make_unique<ItemRecorder>(ctx_->context());
  ImGuiIO& io = ImGui::GetIO();
  // The harness is its own "backend": keys are addressed by their ImGuiKey value.
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  // -FLT_MAX tells ImGui the mouse is absent until a test moves it.
  io.MousePos = ImVec2(-FLT_MAX, -FLT_MAX);
  // The clipboard hooks reach this harness through the user-data pointer, so the harness must stay
  // where it is; copying is deleted.
  io.ClipboardUserData = this;
  io.SetClipboardTextFn = [](void* self, const char* text) {
    static_cast<HeadlessUi*>(self)->clipboard_ = text;
  };
  io.GetClipboardTextFn = [](void* self) { return static_cast<HeadlessUi*>(self)->clipboard_.c_str(); };
}

HeadlessUi::~HeadlessUi() {
  // The recorder is released with this harness's context current, not whichever harness ran last.
  makeCurrent();
  recorder_.reset();
}

void HeadlessUi::makeCurrent() const {
  ImGui::SetCurrentContext(ctx_->context());
}

void HeadlessUi::setDraw(std::function<void(Ui&)> draw) {
  draw_ = std::move(draw);
}
void HeadlessUi::setDisplaySize(ImVec2 size) {
  displaySize_ = size;
}
void HeadlessUi::setFrameTime(float seconds) {
  frameTime_ = seconds;
}

void HeadlessUi::drawOne() {
  makeCurrent();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = displaySize_;
  io.DeltaTime = frameTime_;
  // Cleared before drawing, so item and text queries describe only this frame.
  recorder_->clear();
  // The frame as the app builds it, its dialogs drawn with the watched state.
  drawProgramFrame({*ctx_, ui_, state_, page_}, [this] {
    if (draw_) draw_(ui_);
  });
  // Warned once per harness: without a state the dialogs are never drawn.
  if (!state_ && !ui_.dialogs().empty() && !warnedNoState_) {
    std::fprintf(stderr,
                 "HeadlessUi: a dialog was pushed but no state is watched; call watch(state, page)\n");
    warnedNoState_ = true;
  }
}

bool HeadlessUi::takeFrameRequest() {
  // The page's request is taken first so it is consumed on every call, even when an animation
  // already asks for a frame.
  const bool rebuild = page_ && page_->takeRebuildRequest();
  if (rebuild) rebuildSeen_ = true;
  return ui_.takeAnimationRequest() || rebuild || ctx_->fontsWanted() || ctx_->keyboard().frameWanted();
}

void HeadlessUi::frame() {
  // Like the app's loop: every wake-up draws a frame and one more to settle (popups and auto-sized
  // windows appear one frame after they are opened).
  drawOne();
  // The first frame's request is dropped: the second frame is drawn in any case.
  takeFrameRequest();
  drawOne();
  bool more = takeFrameRequest();
  // At most kMaxSettleFrames more, so a screen that always asks for frames still returns: 2 + 8 =
  // 10 frames per call at most.
  for (int i = 0; i < kMaxSettleFrames && more; ++i) {
    drawOne();
    more = takeFrameRequest();
  }
}

std::vector<UiItem> HeadlessUi::items(std::string_view label, std::string_view window) const {
  std::vector<UiItem> found;
  for (const UiItem& it : recorder_->items()) {
    if ((it.shownLabel() == label || it.label == label) && inWindow(it.window, window)) found.push_back(it);
  }
  return found;
}

std::optional<UiItem> HeadlessUi::item(std::string_view label, std::string_view window) const {
  for (const UiItem& it : recorder_->items()) {
    if ((it.shownLabel() == label || it.label == label) && inWindow(it.window, window)) return it;
  }
  return std::nullopt;
}

const std::vector<UiItem>& HeadlessUi::allItems() const {
  return recorder_->items();
}
const std::vector<UiText>& HeadlessUi::texts() const {
  return recorder_->texts();
}

std::optional<UiItem> HeadlessUi::focusedItem() const {
  makeCurrent();
  const ImGuiID id = GImGui->NavId;
  for (const UiItem& it : recorder_->items()) {
    if (it.id == id && id != 0) return it;
  }
  return std::nullopt;
}

bool HeadlessUi::showsText(std::string_view needle) const {
  return text(needle).has_value();
}

std::optional<UiText> HeadlessUi::text(std::string_view needle) const {
  for (const UiText& t : recorder_->texts()) {
    if (t.holds(needle)) return t;
  }
  return std::nullopt;
}

void HeadlessUi::moveMouse(ImVec2 pos) {
  rebuildSeen_ = false;
  makeCurrent();
  ImGui::GetIO().MousePos = pos;
  frame();
}

// Press and release each take their own frame, so ImGui sees the button go down and then up; the
// mouse is first moved there so hover is settled.
void HeadlessUi::click(ImVec2 pos, ImGuiMouseButton button) {
  moveMouse(pos);
  ImGuiIO& io = ImGui::GetIO();
  io.MouseDown[button] = true;
  frame();
  makeCurrent();
  ImGui::GetIO().MouseDown[button] = false;
  frame();
}

void HeadlessUi::doubleClick(ImVec2 pos) {
  click(pos);
  // click cleared rebuildSeen_ at its move; what it saw is kept across the second press.
  bool seen = rebuildSeen_;
  makeCurrent();
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  makeCurrent();
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  rebuildSeen_ = rebuildSeen_ || seen;
}

void HeadlessUi::drag(ImVec2 from, ImVec2 to, int steps) {
  moveMouse(from);
  bool seen = rebuildSeen_;
  makeCurrent();
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = true;
  frame();
  // At least one step; positions are interpolated so the last lands on `to`: from x 0 to 100 in 5
  // steps gives 20, 40, 60, 80, 100.
  steps = std::max(steps, 1);
  for (int i = 1; i <= steps; ++i) {
    float t = static_cast<float>(i) / steps;
    makeCurrent();
    ImGui::GetIO().MousePos = ImVec2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    frame();
    seen = seen || rebuildSeen_;
  }
  makeCurrent();
  ImGui::GetIO().MouseDown[ImGuiMouseButton_Left] = false;
  frame();
  rebuildSeen_ = rebuildSeen_ || seen;
}

void HeadlessUi::scroll(ImVec2 pos, float wheelLines) {
  moveMouse(pos);
  bool seen = rebuildSeen_;
  makeCurrent();
  ImGui::GetIO().MouseWheel = wheelLines;
  frame();
  rebuildSeen_ = rebuildSeen_ || seen;
}

bool HeadlessUi::click(std::string_view label, std::string_view window) {
  std::optional<UiItem> it = item(label, window);
  if (!it || it->clipped) return false;
  click(it->center());
  return true;
}

bool HeadlessUi::doubleClick(std::string_view label, std::string_view window) {
  std::optional<UiItem> it = item(label, window);
  if (!it || it->clipped) return false;
  doubleClick(it->center());
  return true;
}

void HeadlessUi::typeText(std::string_view utf8) {
  rebuildSeen_ = false;
  makeCurrent();
  std::string s(utf8);
  ImGui::GetIO().AddInputCharactersUTF8(s.c_str());
  frame();
}

void HeadlessUi::pressKey(ImGuiKey key, ImGuiKeyModFlags mods) {
  rebuildSeen_ = false;
  makeCurrent();
  auto setMods = [](ImGuiKeyModFlags m) {
    ImGuiIO& io = ImGui::GetIO();
    io.KeyCtrl = m & ImGuiKeyModFlags_Ctrl;
    io.KeyShift = m & ImGuiKeyModFlags_Shift;
    io.KeyAlt = m & ImGuiKeyModFlags_Alt;
    io.KeySuper = m & ImGuiKeyModFlags_Super;
  };
  setMods(mods);
  // Indexed by the ImGuiKey value itself, since the constructor mapped every key to its own index.
  ImGui::GetIO().KeysDown[key] = true;
  frame();
  bool seen = rebuildSeen_;
  makeCurrent();
  ImGui::GetIO().KeysDown[key] = false;
  setMods(ImGuiKeyModFlags_None);
  frame();
  rebuildSeen_ = rebuildSeen_ || seen;
}

void HeadlessWindow::newFrame() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = displaySize_;
  for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
  // A frame advances the clock by frameSeconds_, on top of what waitEvents added for waits.
  time_ += frameSeconds_;
  // As a real window does: ImGui's clock moves by the time since the last frame, waits included.
  io.DeltaTime = std::max(static_cast<float>(time_ - lastNewFrame_), 1e-6f);
  lastNewFrame_ = time_;
}

}  // namespace vc
