#pragma once
// The four launcher icons the app icon page offers, and the pictures of them, drawn by the program
// (the same pixels as images/appicon/iconN.png).
#include <array>
#include <string_view>

#include "platform/window.h"

namespace vc {

struct AppIconRow {
  std::string_view name;
  std::string_view picture;  // the file the picture is kept in, in the source tree
};
inline constexpr std::array<AppIconRow, 4> appicontoimage = {{
    {"icon1", "images/appicon/icon1.png"},
    {"icon2", "images/appicon/icon2.png"},
    {"icon3", "images/appicon/icon3.png"},
    {"icon4", "images/appicon/icon4.png"},
}};

inline constexpr int kAppIconSize = 256;
// The picture of the row at `index` (0..3), kAppIconSize square, RGBA.
Image appIconPicture(std::size_t index);

}  // namespace vc
