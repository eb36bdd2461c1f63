#pragma once
// A default build after one stat pass, painted at scale 1 onto an image surface, with the items the
// painter placed; English translations unless a test picks a locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "card/card_paint.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/themes.h"
#include "ui/widgets.h"

namespace vc {

inline CalcState passedState(CalcState s = {}) {
  buildcalc(s);
  return s;
}

struct PaintedCard {
  Image image;
  std::vector<CardItem> items;

  const CardItem* find(std::string_view region) const {
    for (const CardItem& i : items)
      if (i.region == region) return &i;
    return nullptr;
  }
  std::string text(std::string_view region) const {
    const CardItem* i = find(region);
    return i ? i->text : "<none>";
  }
  std::vector<const CardItem*> startingWith(std::string_view prefix) const {
    std::vector<const CardItem*> out;
    for (const CardItem& i : items)
      if (i.region.rfind(prefix, 0) == 0) out.push_back(&i);
    return out;
  }
  // Pixel (x, y) as 0xAARRGGBB.
  std::uint32_t pixel(int x, int y) const {
    const unsigned char* p = image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  }
};

// The lowest contrast, row by row, between the text of `item` and what shows around its glyphs. In
// each row of the middle of its box the ground is the colour most pixels show that is neither the
// text nor a glyph's edge: not the text's colour laid on another colour of the row, nor a mix of
// that and the other colour.
inline double lowestTextContrast(const PaintedCard& card, const CardItem& item) {
  const auto channel = [](std::uint32_t c, int shift) { return static_cast<double>(c >> shift & 0xFF); };
  // Whether `c` lies on the way from the text laid on `d` towards `d`, short of `d` itself.
  const auto textOrEdge = [&](std::uint32_t c, std::uint32_t d) {
    const std::uint32_t text = blendOver(item.argb, d);
    double along = 0, length = 0;
    for (int shift : {16, 8, 0}) {
      along += (channel(c, shift) - channel(text, shift)) * (channel(d, shift) - channel(text, shift));
      length += (channel(d, shift) - channel(text, shift)) * (channel(d, shift) - channel(text, shift));
    }
    const double t = length > 0 ? along / length : 0;
    double off = 0;
    for (int shift : {16, 8, 0}) {
      const double onLine = channel(text, shift) + t * (channel(d, shift) - channel(text, shift));
      off += (channel(c, shift) - onLine) * (channel(c, shift) - onLine);
    }
    return off <= 16 && t <= 0.9;
  };
  double lowest = 21.0;
  const int x0 = static_cast<int>(std::ceil(item.x)), x1 = static_cast<int>(item.x + item.w);
  for (int y = static_cast<int>(item.y + item.h * 0.15); y < static_cast<int>(item.y + item.h * 0.85); ++y) {
    std::map<std::uint32_t, int> counts;
    for (int x = x0; x < x1; ++x) ++counts[card.pixel(x, y) | 0xFF000000u];
    std::vector<std::pair<int, std::uint32_t>> byCount;
    for (const auto& [colour, n] : counts) byCount.push_back({n, colour});
    std::sort(byCount.rbegin(), byCount.rend());
    const std::size_t top = std::min<std::size_t>(byCount.size(), 6);
    for (std::size_t i = 0; i < top; ++i) {
      const std::uint32_t c = byCount[i].second;
      bool text = false;
      for (std::size_t j = 0; j < top; ++j) text = text || (j != i && textOrEdge(c, byCount[j].second));
      if (text) continue;
      lowest = std::min(lowest, contrastRatio(blendOver(item.argb, c), c));
      break;
    }
  }
  return lowest;
}

inline CardLook testLook(std::string language = "en") {
  CardLook look;
  look.onError = 0xFF1976D2;  // blue 700
  look.primary = 0xFF2196F3;
  look.language = std::move(language);
  look.homePageUrl = "https://vellocrest.example";
  return look;
}

inline PaintedCard paint(const CalcState& s, const CardLook& look = testLook(), double ratio = 1.0) {
  PaintedCard card;
  card.image = renderCard(s, look, ratio, &card.items);
  return card;
}

}  // namespace vc
