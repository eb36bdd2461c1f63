#pragma once
// Text weights. The UI context holds two fonts of one size and the same glyphs, regular and bold;
// texts drawn while a TextWeight lives (the kit's text functions and ImGui's own) take the font of
// its weight at the sizes they ask for.
#include <imgui.h>

namespace vc {

enum class FontWeight {
  Regular,
  // The installed families have no face between regular and bold, so semi-bold text is drawn bold.
  SemiBold,
  Bold,
};

// The font of a weight in the current UI context; ImGui's current font in a bare context.
ImFont* fontOf(FontWeight weight);

// The weight of the texts drawn while it lives: ImGui's own widgets take the default font of the
// weight, the kit's text functions the font of the weight at their size (even in the frame that asks
// for a weight the atlas has yet to add).
class TextWeight {
 public:
  explicit TextWeight(FontWeight weight);
  ~TextWeight();
  TextWeight(const TextWeight&) = delete;
  TextWeight& operator=(const TextWeight&) = delete;

 private:
  bool outerBold_ = false;
};

}  // namespace vc
