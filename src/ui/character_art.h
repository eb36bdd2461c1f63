#pragma once
// The character's icon and splash. The original pictures are not shipped: both are generated from
// the character's element colour and initials. Every screen that shows a character draws these.
#include <imgui.h>

#include <string_view>

namespace vc {

void drawCharacterIcon(ImDrawList* dl, ImVec2 centre, float radius, std::string_view character);
void drawCharacterSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view character);

}  // namespace vc
