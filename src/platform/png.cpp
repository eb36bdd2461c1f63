/*
 * Moves pictures between Image values and PNG files or encoded bytes through stb_image. writePng
 * checks that the pixel buffer matches the size before writing. The two readers always ask stb for
 * four channels, and takePixels copies stb's buffer into an Image and frees it. decodeImage reads
 * the header first, so oversized pictures are refused before decoding.
 */
#include "platform/png.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <limits>
#include <memory>

namespace vc {

bool writePng(const std::string& path, const Image& image) {
  // The buffer must hold exactly width*height*4 bytes; a 2x3 picture needs 24.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

namespace {
// Takes stb's RGBA pixels (freed here) into an Image; none when stb gave none.
std::optional<Image> takePixels(unsigned char* pixels, int w, int h) {
  std::unique_ptr<unsigned char, decltype(&stbi_image_free)> data(pixels, stbi_image_free);
  if (!data) return std::nullopt;
  Image img;
  img.width = w;
  img.height = h;
  img.rgba.assign(data.get(), data.get() + static_cast<size_t>(w) * h * 4);
  return img;
}
}  // namespace

std::optional<Image> readImage(const std::string& path) {
  int w = 0, h = 0, channels = 0;
  // Four channels are requested, so the buffer is w*h*4 bytes whatever the file stores.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  return takePixels(pixels, w, h);
}

std::optional<Image> decodeImage(std::string_view bytes, int maxSide) {
  // stb takes an int length, so larger inputs are refused.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return std::nullopt;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int len = static_cast<int>(bytes.size());
  int w = 0, h = 0, channels = 0;
  if (!stbi_info_from_memory(data, len, &w, &h, &channels)) return std::nullopt;
  if (w <= 0 || h <= 0 || w > maxSide || h > maxSide) return std::nullopt;
  unsigned char* pixels = stbi_load_from_memory(data, len, &w, &h, &channels, 4);
  return takePixels(pixels, w, h);
}

}  // namespace vc
