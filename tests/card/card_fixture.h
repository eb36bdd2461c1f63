#pragma once
// A default build after one stat pass, painted at scale 1 onto an image surface, with the items the
// painter placed; English translations unless a test picks a locale.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "card/card_paint.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/themes.h"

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
