#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/window.h"

namespace vc {

// Writes `image` as a PNG file; false when the file cannot be written.
bool writePng(const std::string& path, const Image& image);
// Reads a PNG (or any format stb_image knows) as RGBA; nothing when it cannot be read.
std::optional<Image> readImage(const std::string& path);
// Decodes a picture held in memory (a download) as RGBA. The header is read first, so a picture
// larger than `maxSide` pixels on a side is refused before any pixel is decoded.
std::optional<Image> decodeImage(std::string_view bytes, int maxSide = 4096);

}  // namespace vc
