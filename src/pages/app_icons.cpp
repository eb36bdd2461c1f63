/*
 * Draws each launcher icon's picture pixel by pixel. Each pixel starts from a vertical blend
 * between a style's two colours, and a ring and a star in the style's mark colour are laid over it
 * with soft-edged coverage. The index wraps modulo the style count, so any index gives a picture.
 */
#include "pages/app_icons.h"

#include <algorithm>
#include <cmath>

namespace vc {

namespace {

struct IconStyle {
  unsigned char top[3];
  unsigned char bottom[3];
  unsigned char mark[3];
  int spokes;  // points of the star in the ring
};

// One colour pair and star per icon.
constexpr IconStyle kStyles[] = {
    {{33, 150, 243}, {13, 71, 161}, {255, 255, 255}, 4},
    {{156, 39, 176}, {74, 20, 140}, {255, 236, 179}, 5},
    {{244, 81, 30}, {183, 28, 28}, {255, 255, 255}, 6},
    {{67, 160, 71}, {27, 94, 32}, {255, 245, 157}, 8},
};

// Coverage that falls linearly across a band `edge` wide centred on d = 0. With edge 2: d = -1
// gives 1, d = 0 gives 0.5 and d = 1 gives 0.
float smooth(float edge, float d) {
  return std::clamp(0.5f - d / edge, 0.0f, 1.0f);
}

}  // namespace

Image appIconPicture(std::size_t index) {
  const IconStyle& s = kStyles[index % std::size(kStyles)];
  Image img;
  img.width = img.height = kAppIconSize;
  img.rgba.resize(static_cast<std::size_t>(kAppIconSize) * kAppIconSize * 4);
  const float n = static_cast<float>(kAppIconSize);
  const float c = n / 2;
  for (int y = 0; y < kAppIconSize; ++y) {
    for (int x = 0; x < kAppIconSize; ++x) {
      const float fx = static_cast<float>(x) + 0.5f - c, fy = static_cast<float>(y) + 0.5f - c;
      // The blend runs from the top colour in the first row towards the bottom colour in the last,
      // sampled at pixel centres.
      const float t = (static_cast<float>(y) + 0.5f) / n;
      float rgb[3];
      for (int k = 0; k < 3; ++k) rgb[k] = s.top[k] * (1 - t) + s.bottom[k] * t;
      const float r = std::sqrt(fx * fx + fy * fy);
      // A ring and, inside it, a star whose points reach the ring.
      const float ring = smooth(2.0f, std::abs(r - n * 0.36f) - n * 0.03f);
      const float a = std::atan2(fy, fx);
      // |cos(a·spokes/2)| peaks `spokes` times per turn, and the sixth power narrows the peaks
      // into points. The star's radius therefore swings between 0.10n and 0.30n.
      const float wave = std::pow(std::abs(std::cos(a * s.spokes / 2.0f)), 6.0f);
      const float starR = n * (0.10f + 0.20f * wave);
      const float star = smooth(2.0f, r - starR);
      // Taking the larger coverage keeps the ring and star from adding up past full where they
      // overlap.
      const float mark = std::max(ring, star);
      unsigned char* p = &img.rgba[(static_cast<std::size_t>(y) * kAppIconSize + x) * 4];
      for (int k = 0; k < 3; ++k)
        p[k] = static_cast<unsigned char>(std::lround(rgb[k] * (1 - mark) + s.mark[k] * mark));
      // Every pixel is fully opaque.
      p[3] = 255;
    }
  }
  return img;
}

}  // namespace vc
