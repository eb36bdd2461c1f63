#pragma once
// Pictures of the game's elements, weapons, artifact sets and artifact pieces. The original image
// files are not shipped; each picture is drawn from a colour and a few strokes instead, so every
// card has a face that tells it apart.
#include <imgui.h>

#include <string>
#include <string_view>

namespace vc {

enum class ArtifactPiece { kFlower, kPlume, kSands, kGoblet, kCirclet };

// An element's emblem ("cryo" ... "physical", "diy" for the user-defined character) in a circle of
// `radius` around `centre`.
void drawElementEmblem(ImDrawList* dl, ImVec2 centre, float radius, std::string_view element);
// A weapon's picture filling the rectangle: its type's glyph over a tint, and its translated name
// from the weapon picker's lists. A key no list holds gets a plain grey face with the key.
void drawWeaponPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view weapon);
// An artifact set's picture filling the rectangle: its initials over a tint, and its translated name
// from the set list. A key no row holds gets a plain grey face with the key.
void drawSetPicture(ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view set);
// The names those pictures show: translated, or the key itself when no list holds it.
std::string weaponPictureName(std::string_view weapon);
std::string setPictureName(std::string_view set);
// The icon of an artifact piece (flower, plume, sands, goblet, circlet) in a square of `size`.
void drawPieceIcon(ImDrawList* dl, ImVec2 centre, float size, ArtifactPiece piece);

}  // namespace vc
