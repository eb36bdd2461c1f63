#pragma once
// Helpers the widget kit's files share; screens include widgets.h, not this.
#include <cstdint>
#include <string_view>

#include "ui/widgets.h"

namespace vc {

// A size worked out from a window dragged down to a sliver can reach zero, go negative or be NaN;
// ImGui aborts on such a scale, so text that small is drawn at a speck of a size instead.
inline constexpr float kMinFontScale = 0.01f;

// Draws text at a size without touching the layout (into the current window's draw list).
inline void drawTextAt(ImDrawList*, ImVec2 pos, std::string_view text, float size, std::uint32_t argb) {
  drawText(pos, text, size, argb);
}

}  // namespace vc
