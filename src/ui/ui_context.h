#pragma once
// One ImGui context with the application's fonts and style: the app has one, and so has every headless
// test harness, so both measure text (CJK included) the same way.
#include "platform/fonts.h"

struct ImGuiContext;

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
};

// The scale of the UiContext whose ImGui context is current (1 for a bare ImGui context).
float currentUiScale();

}  // namespace vc
