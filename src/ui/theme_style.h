#pragma once
// Carries a colour theme over to ImGui's style, so every widget follows the selected character.
#include "ui/themes.h"

struct ImGuiStyle;

namespace vc {

// Colour as ImGui wants it (0xAABBGGRR) from 0xAARRGGBB.
unsigned int toImColor(std::uint32_t argb);

void applyTheme(const Theme& theme, ImGuiStyle& style);

}  // namespace vc
