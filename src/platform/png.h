#pragma once
#include <optional>
#include <string>

#include "platform/window.h"

namespace vc {

// Writes `image` as a PNG file; false when the file cannot be written.
bool writePng(const std::string& path, const Image& image);
// Reads a PNG (or any format stb_image knows) as RGBA; nothing when it cannot be read.
std::optional<Image> readImage(const std::string& path);

}  // namespace vc
