#pragma once
// Headless UI test harness: an ImGui context with the application's fonts and no window. A test hands
// it a draw function (usually one screen: `[&](Ui& ui) { drawXxx(ui, state, page); }`), then drives it
// like a user: every input call runs the frames a real window would (move, press, release ...) and
// keeps drawing while the screen asks for it. Items are found by label in what the last frame drew.
//
//   HeadlessUi h;
//   CalcState state; PageState page; MainPage main(env);
//   h.setDraw([&](Ui& ui) { main.draw(ui, state, page); });
//   h.watchPage(page);
//   h.frame();
//   ASSERT_TRUE(h.click("Save Build"));
//
// Several harnesses may live at once; each call makes its own context current.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/item_hooks.h"
#include "platform/window.h"
#include "ui/page_state.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

namespace vc {

class HeadlessUi {
 public:
  struct Options {
    ImVec2 displaySize{1600.0f, 900.0f};
    FontOptions fonts;
    // A HiDPI desktop's content scale: fonts and style grow by it, as in the app.
    float scale = 1.0f;
  };

  HeadlessUi();
  explicit HeadlessUi(const Options& options);
  ~HeadlessUi();
  HeadlessUi(const HeadlessUi&) = delete;
  HeadlessUi& operator=(const HeadlessUi&) = delete;

  // What every frame draws.
  void setDraw(std::function<void(Ui&)> draw);
  // Takes the page's rebuild requests after each frame, like the app's loop: a request draws one more
  // frame and shows in rebuildRequested(). A rebuilt atlas asks the page for one, as in the app.
  void watchPage(PageState& page) { page_ = &page; }
  // Also draws the Ui's dialogs after each frame, with this state, as the app's loop does. Snack bars
  // are drawn after every frame anyway.
  void watch(CalcState& state, PageState& page) {
    state_ = &state;
    page_ = &page;
  }
  // Draws a frame with the current input and one to settle, then more while the screen asks for them
  // (a rebuild after a change, an animation), at most `kMaxSettleFrames`.
  void frame();
  void setDisplaySize(ImVec2 size);
  // Simulated time per frame (seconds); 1/60 by default.
  void setFrameTime(float seconds);

  // --- What the last frame drew ---------------------------------------------------------------
  // Items whose shown label (the part before "##") or full label is `label`, in drawing order;
  // `window`, when given, keeps only items of that ImGui window or of its child windows.
  std::vector<UiItem> items(std::string_view label, std::string_view window = {}) const;
  // The first such item.
  std::optional<UiItem> item(std::string_view label, std::string_view window = {}) const;
  // Every item of the last frame (labels of items without a text label are empty).
  const std::vector<UiItem>& allItems() const;
  // Texts drawn in the last frame (labels, Text(), button captions ...).
  const std::vector<UiText>& texts() const;
  // The item the keyboard's focus is on (ImGui's NavId), as the last frame drew it.
  std::optional<UiItem> focusedItem() const;
  // Whether some text of the last frame contains `needle` (read across the line ends of a wrapped text).
  bool showsText(std::string_view needle) const;
  // The first text that contains `needle`.
  std::optional<UiText> text(std::string_view needle) const;
  // Whether the watched page was asked for a rebuild while the last input was processed.
  bool rebuildRequested() const { return rebuildSeen_; }

  // --- Input: each runs the frames a real window would ----------------------------------------
  void moveMouse(ImVec2 pos);
  void click(ImVec2 pos, ImGuiMouseButton button = ImGuiMouseButton_Left);
  void doubleClick(ImVec2 pos);
  void drag(ImVec2 from, ImVec2 to, int steps = 5);
  void scroll(ImVec2 pos, float wheelLines);
  // Clicks the centre of the first item with this label; false (and no click) when none is drawn
  // or it is scrolled out of view.
  [[nodiscard]] bool click(std::string_view label, std::string_view window = {});
  [[nodiscard]] bool doubleClick(std::string_view label, std::string_view window = {});
  // Types UTF-8 text into the focused widget.
  void typeText(std::string_view utf8);
  // Presses and releases a key, with modifiers (ImGuiKeyModFlags_Ctrl ...) held.
  void pressKey(ImGuiKey key, ImGuiKeyModFlags mods = ImGuiKeyModFlags_None);

  // The Ui every frame is drawn with: its dialogs and snack bars.
  Ui& ui() { return ui_; }
  // --- Clipboard: the harness is ImGui's clipboard hook (what "Copy" sets, what Ctrl+V pastes) ---
  const std::string& clipboard() const { return clipboard_; }
  void setClipboard(std::string text) { clipboard_ = std::move(text); }

  ImGuiContext* context() const { return ctx_->context(); }
  // Its fonts and keyboard, for a rig that draws frames of its own through drawProgramFrame.
  UiContext& uiContext() const { return *ctx_; }
  const UiFonts& fonts() const { return ctx_->fonts(); }

  static constexpr int kMaxSettleFrames = 8;

 private:
  void drawOne();
  bool takeFrameRequest();
  void makeCurrent() const;

  std::unique_ptr<UiContext> ctx_;
  std::unique_ptr<ItemRecorder> recorder_;
  std::function<void(Ui&)> draw_;
  Ui ui_;
  PageState* page_ = nullptr;
  CalcState* state_ = nullptr;
  ImVec2 displaySize_;
  float frameTime_ = 1.0f / 60.0f;
  bool rebuildSeen_ = false;
  bool warnedNoState_ = false;
  std::string clipboard_;
};

// A window that draws nothing, for running App's frame loop in tests: it reports a fixed display size,
// records how long the loop asked to wait and closes after a set number of waits. Its clock is
// simulated: a frame takes frameSeconds (1/60 s unless set), a wait with a timeout takes that long.
class HeadlessWindow final : public Window {
 public:
  explicit HeadlessWindow(ImVec2 displaySize = {1600.0f, 900.0f}) : displaySize_(displaySize) {}

  bool shouldClose() const override { return waits_.size() >= closeAfterWaits_; }
  bool waitEvents(double timeoutSeconds) override {
    waits_.push_back(timeoutSeconds);
    if (timeoutSeconds > 0) time_ += timeoutSeconds;
    return inputOnWait_;
  }
  double time() const override { return time_; }
  double refreshRate() const override { return refreshRate_; }
  void wake() override { ++wakes_; }
  void newFrame() override;
  void render(ImDrawData*) override { ++renders_; }
  std::optional<Image> capture() override { return std::nullopt; }
  void present() override {}
  void showMaximized() override { ++shows_; }
  void releaseIdleMemory() override { ++idleReleases_; }

  void closeAfterWaits(size_t n) { closeAfterWaits_ = n; }
  // How long drawing a frame takes on the simulated clock.
  void setFrameSeconds(double seconds) { frameSeconds_ = seconds; }
  void setRefreshRate(double hz) { refreshRate_ = hz; }
  // Whether each wait reports input (true: as if the user moved the mouse every time).
  void setInputOnWait(bool input) { inputOnWait_ = input; }
  const std::vector<double>& waits() const { return waits_; }
  int renders() const { return renders_; }
  int shows() const { return shows_; }
  int wakes() const { return wakes_; }
  int idleReleases() const { return idleReleases_; }

 private:
  ImVec2 displaySize_;
  size_t closeAfterWaits_ = static_cast<size_t>(-1);
  std::vector<double> waits_;
  int renders_ = 0;
  int shows_ = 0;
  int wakes_ = 0;
  int idleReleases_ = 0;
  bool inputOnWait_ = true;
  double time_ = 0.0;
  double frameSeconds_ = 1.0 / 60.0;
  double lastNewFrame_ = 0.0;
  double refreshRate_ = 0.0;
};

}  // namespace vc
