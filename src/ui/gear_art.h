#pragma once
// Pictures of the game's elements, weapons, artifact sets and artifact pieces. The original image
// files are not shipped; each picture is drawn from a colour and a few strokes instead, so every
// card has a face that tells it apart.
#include <imgui.h>

#include <string_view>

namespace vc {

enum class ArtifactPiece { kFlower, kPlume, kSands, kGoblet, kCirclet };

// An element's emblem ("cryo" ... "physical", "diy" for the user-defined character) in a circle of
// `radius` around `centre`.
void drawElementEmblem(ImDrawList* dl, ImVec2 centre, float radius, std::string_view element);
// A weapon's picture filling the rectangle: its type's glyph over a tint, and its name (weaponStandIn).
// A key no list holds gets a plain grey face with a "?".
void drawWeaponPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view weapon);
// An artifact set's picture filling the rectangle: its initials in a disc over its name (setStandIn).
// A key no row holds gets a plain grey face with a "?".
void drawSetPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view set);
// A picture's line of text in the current font, its middle at `at.y`; `align` 0 puts its left edge at
// `at.x`, 0.5 its centre. A text wider than `maxWidth` is shrunk to fit.
void drawPictureText(ImDrawList* dl, ImVec2 at, float align, float size, float maxWidth,
                     std::string_view text, ImU32 col);
// The icon of an artifact piece (flower, plume, sands, goblet, circlet) in a square of `size`.
void drawPieceIcon(ImDrawList* dl, ImVec2 centre, float size, ArtifactPiece piece);

}  // namespace vc
