#pragma once
// The card's pictures, drawn with Cairo. The original image files are not shipped: like the main
// page, each picture is made from a colour and a few strokes (splash art, weapons, sets, artifact
// pieces); the profile-service logo and the corner emblem are neutral pictures of our own. A key
// that has no picture gets a neutral box with a "?".
#include <string>
#include <string_view>

#include "card/card_canvas.h"
#include "ui/stand_ins.h"

namespace vc {

// Each fills the box (x, y, w, h) of the current frame, starting from an empty path. The texts of the
// character, weapon and set pictures are those of their stand-ins (ui/stand_ins.h), recorded under
// `region` followed by ".name" and ".initials".
// The splash art is drawn on the opaque `background`.
void paintSplashArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                    std::uint32_t background, std::string_view character);
void paintWeaponArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                    std::string_view weapon);
void paintSetArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                 std::string_view set);
// piece 1 flower ... 5 circlet
void paintPieceIcon(CardCanvas& c, double x, double y, double w, double h, int piece);
void paintProfileLogo(CardCanvas& c, double x, double y, double w, double h);
// Opaque shapes on a transparent square; the card filters it (the corner emblem).
void paintEmblemArt(CardCanvas& c, double x, double y, double w, double h);
// A neutral box with the stand-in's "?", for a key no table holds.
void paintMissingArt(CardCanvas& c, const std::string& region, double x, double y, double w, double h,
                     const StandInText& text);

}  // namespace vc
