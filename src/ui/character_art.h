#pragma once
// The character's icon and splash. The original pictures are not shipped: both are generated from
// the character's element colour and the text of characterStandIn (its translated name and the
// initials of that name). Every screen that shows a character draws these.
#include <imgui.h>

#include <cstdint>
#include <string_view>

namespace vc {

// A disc with the initials.
void drawCharacterIcon(ImDrawList* dl, ImVec2 centre, float radius, std::string_view character);
// A tint over the whole box and a faint emblem with the initials: the main page's column, whose name
// plate names the character. `background` is the opaque colour the box is drawn on: the initials
// stand out from the translucent disc as it shows there.
void drawCharacterSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, std::uint32_t background,
                         std::string_view character);
// The same naming the character: the emblem and the name inside [faceMin, faceMax], the part of the
// box the caller leaves in view. A face much wider than high (a band) puts the emblem at its left and
// the name beside it, any other the name under the emblem.
void drawCharacterSplash(ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec2 faceMin, ImVec2 faceMax,
                         std::uint32_t background, std::string_view character);

}  // namespace vc
