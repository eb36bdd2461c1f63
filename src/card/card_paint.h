#pragma once
// The damage card: one picture 1090 x 800 in logical units, painted region by region from the
// state, the theme, the locale and the settings. The dialog and the saved file paint it the same
// way at their pixel ratio, so the file is the picture the dialog showed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "card/card_canvas.h"
#include "platform/window.h"

namespace vc {

struct CalcState;
struct Theme;

inline constexpr double kCardWidth = 1090;
inline constexpr double kCardHeight = 800;

struct CardLook {
  std::uint32_t onError = 0xFF1976D2;  // fills the card and its raised tiles
  std::uint32_t primary = 0xFF2196F3;  // tag texts
  std::string language = "en";         // "en", "zh-CN", "ja"
  std::string homePageUrl;             // the credit box's address, passed through the translation call
};

CardLook cardLook(const Theme& theme, std::string_view locale, std::string homePageUrl);

// Paints the card with the caller's transform (the pixel ratio) onto `cr`; returns what it placed.
std::vector<CardItem> paintCard(cairo_t* cr, const CalcState& s, const CardLook& look);

// The card as straight-alpha RGBA pixels, 1090 x ratio by 800 x ratio (rounded).
Image renderCard(const CalcState& s, const CardLook& look, double ratio,
                 std::vector<CardItem>* items = nullptr);

// PNG bytes of a picture; none when it has no pixels.
std::optional<std::string> encodePng(const Image& image);

}  // namespace vc
