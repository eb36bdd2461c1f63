#pragma once
// One ImGui context with the application's fonts and style: the app has one, and so has every headless
// test harness, so both measure text (CJK included) the same way.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "platform/fonts.h"
#include "ui/keyboard_focus.h"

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

  // The font that draws text whose em is `emPx` window pixels, in a weight: the atlas's font of that
  // em (rounded to a whole pixel), drawn as it is. Until the atlas has it, the default font of the
  // weight stands in, scaled to that em, and the size is asked for: a rebuild between frames adds it.
  struct FontChoice {
    ImFont* font = nullptr;
    float scale = 1.0f;  // the window font scale to draw it at: 1 but for a stand-in
    int em = 0;          // the font asked for
    bool bold = false;
  };
  FontChoice fontFor(float emPx, bool bold);
  // Whether `font` is one of the atlas's bold fonts, and its em in pixels (0: not the atlas's).
  bool isBold(const ImFont* font) const;
  float emOf(const ImFont* font) const;
  // The weight the kit's texts are drawn in (TextWeight sets it); returns the one it replaces.
  bool setBoldText(bool bold) { return std::exchange(boldText_, bold); }
  bool boldText() const { return boldText_; }

  // Drawn text whose characters the atlas lacks notes them here (kit text functions, typed
  // characters); between frames rebuildFontsIfNeeded() adds them. Characters already tried are
  // not asked for again. Without a font named, they go to the current ImGui font.
  void noteText(std::string_view utf8, const FontChoice& font);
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
  // Characters, a size or the bold weight are waiting for a rebuild (the loop draws one more frame for
  // them, and does not show the one that asked).
  bool fontsWanted() const {
    return (loaded_ && (!missing_.empty() || !wantedSizes_.empty())) || boldWanted_;
  }
  // Sizes the style for a desktop that draws `scale` times larger (HiDPI); fonts take the same
  // factor through FontOptions::sizePixels.
  void scaleStyle(float scale);
  // That factor (1 until scaleStyle): what screens multiply their fixed logical sizes by.
  float scale() const { return scale_; }
  const UiFonts& fonts() const { return fonts_; }
  const FontOptions& fontOptions() const { return options_; }
  // Counts the atlas's builds: whatever was drawn from glyphs of an earlier one is drawn anew.
  unsigned fontGeneration() const { return generation_; }
  ImGuiContext* context() const { return ctx_; }
  // Tab, the arrows, Enter, Space and Escape across the windows of a screen.
  KeyboardFocus& keyboard() { return keyboard_; }

  static constexpr int kMaxEm = kMaxFontEm;

 private:
  void fontsLoaded(const FontOptions& options);
  std::string& missingFor(const FontChoice& font);

  ImGuiContext* ctx_;
  UiFonts fonts_;
  // The atlas's fonts by weight (regular, bold) and em.
  std::array<std::array<ImFont*, kMaxEm + 1>, 2> byEm_{};
  // Sizes asked for since the last build, by em and weight, with the characters met in them.
  std::map<std::pair<int, bool>, std::string> wantedSizes_;
  float scale_ = 1.0f;
  bool sharedAtlas_ = false;
  bool loaded_ = false;
  bool boldWanted_ = false;
  bool boldText_ = false;
  unsigned generation_ = 0;
  FontOptions options_;
  // Characters looked for once, by font (em and weight) and character.
  std::unordered_set<std::uint64_t> tried_;
  std::string missing_;  // UTF-8: characters the default fonts lack
  ImGuiStorage memory_;
  KeyboardFocus keyboard_;
};

// The scale of the UiContext whose ImGui context is current (1 for a bare ImGui context).
float currentUiScale();
// The UiContext whose ImGui context is current; null for a bare ImGui context.
UiContext* currentUiContext();

}  // namespace vc
