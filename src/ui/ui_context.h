#pragma once
// One ImGui context with the application's fonts and style: the app has one, and so has every headless
// test harness, so both measure text (CJK included) the same way.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>

#include "platform/fonts.h"

struct ImGuiContext;
#include <imgui.h>

namespace vc {

class UiContext {
 public:
  // Creates the context and makes it current. Fonts are loaded separately (loadFonts) so a missing
  // display can be reported before the slow part.
  UiContext();
  ~UiContext();
  UiContext(const UiContext&) = delete;
  UiContext& operator=(const UiContext&) = delete;

  // Finds the fonts through `locator` and builds the atlas.
  void loadFonts(FontLocator& locator, const FontOptions& options);
  // The same, but with an atlas shared by every context of the process loaded with equal options
  // (test harnesses: one atlas per test program, not one per test). A shared atlas is never
  // changed; a rebuild moves the context to another shared one.
  void loadSharedFonts(FontLocator& locator, const FontOptions& options);
  // Takes over an atlas built with buildUiFontAtlas(options) before the context existed, as if
  // loadFonts had built it.
  void adoptFonts(FontAtlasPtr atlas, UiFonts fonts, const FontOptions& options);

  // Drawn text whose characters the atlas lacks notes them here (kit text functions, typed
  // characters); between frames rebuildFontsIfNeeded() adds them. Characters already tried are
  // not asked for again.
  void noteText(std::string_view utf8);
  void noteChar(unsigned int codepoint);
  // What the kit remembers across windows (expansion tiles' states), by widget key.
  ImGuiStorage& memory() { return memory_; }

  // Asks for the bold weight where the atlas was built without it (the app leaves it out until a
  // screen draws bold text: most runs never open one); a rebuild between frames adds it. True when
  // this asked.
  bool requestBold();
  bool boldWanted() const { return boldWanted_; }
  // True when the atlas was rebuilt: the window must upload its texture again.
  bool rebuildFontsIfNeeded();
  // Characters or the bold weight are waiting for a rebuild (the loop draws one more frame for them).
  bool fontsWanted() const { return (!missing_.empty() && loaded_ && fonts_.cjk) || boldWanted_; }
  // Sizes the style for a desktop that draws `scale` times larger (HiDPI); fonts take the same
  // factor through FontOptions::sizePixels.
  void scaleStyle(float scale);
  // That factor (1 until scaleStyle): what screens multiply their fixed logical sizes by.
  float scale() const { return scale_; }
  const UiFonts& fonts() const { return fonts_; }
  ImGuiContext* context() const { return ctx_; }

 private:
  ImGuiContext* ctx_;
  UiFonts fonts_;
  float scale_ = 1.0f;
  bool sharedAtlas_ = false;
  bool loaded_ = false;
  bool boldWanted_ = false;
  FontOptions options_;
  std::unordered_set<unsigned int> tried_;
  std::string missing_;  // UTF-8
  ImGuiStorage memory_;
};

// The scale of the UiContext whose ImGui context is current (1 for a bare ImGui context).
float currentUiScale();
// The UiContext whose ImGui context is current; null for a bare ImGui context.
UiContext* currentUiContext();

}  // namespace vc
