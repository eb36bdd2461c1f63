#pragma once
// Colour swatches of the Material Design palette as plain data: each swatch holds its ten shades
// 50, 100, 200 ... 900 as 0xAARRGGBB integers. The user interface converts them to its own colours.
#include <array>
#include <cstdint>
#include <string_view>

namespace vc {

struct MaterialSwatch {
  std::string_view name;
  std::array<std::uint32_t, 10> shades;  // 50, 100, 200, 300, 400, 500, 600, 700, 800, 900

  // The shade 50, 100 ... 900; the primary shade (500) for any other number.
  std::uint32_t shade(int n) const;
  std::uint32_t primary() const { return shades[5]; }
  bool operator==(const MaterialSwatch&) const = default;
};

extern const MaterialSwatch kBlue;
extern const MaterialSwatch kRed;
extern const MaterialSwatch kPurple;
extern const MaterialSwatch kBrown;
extern const MaterialSwatch kGreen;
extern const MaterialSwatch kIndigo;
extern const MaterialSwatch kLightGreen;
extern const MaterialSwatch kGrey;
extern const MaterialSwatch kLightBlue;
extern const MaterialSwatch kYellow;
extern const MaterialSwatch kAmber;
extern const MaterialSwatch kTeal;
extern const MaterialSwatch kPink;
extern const MaterialSwatch kBlueGrey;
extern const MaterialSwatch kDeepPurple;
extern const MaterialSwatch kOrange;
extern const MaterialSwatch kCyan;

// An accent swatch: the four shades A100, A200, A400 and A700. A colour named "X accent" alone is
// its A200 shade.
struct AccentSwatch {
  std::string_view name;
  std::array<std::uint32_t, 4> shades;  // A100, A200, A400, A700

  // The shade A100, A200, A400 or A700 (given as 100, 200, 400, 700); A200 for any other number.
  std::uint32_t shade(int n) const;
  std::uint32_t primary() const { return shades[1]; }
  bool operator==(const AccentSwatch&) const = default;
};

extern const AccentSwatch kTealAccent;
extern const AccentSwatch kLightBlueAccent;
extern const AccentSwatch kBlueAccent;
extern const AccentSwatch kGreenAccent;

}  // namespace vc
