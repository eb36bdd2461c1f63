/*
 * Paints the default build, saves its PNG under /tmp and prints each text item's region, text, box
 * and size for inspection; only encoding is checked.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "card_fixture.h"

using namespace vc;

TEST(CardPaintSmoke, WritesThePicture) {
  PaintedCard c = paint(passedState());
  auto png = encodePng(c.image);
  ASSERT_TRUE(png);
  std::ofstream("/tmp/card_default.png", std::ios::binary) << *png;
  for (const auto& i : c.items)
    if (i.kind == CardItemKind::text)
      std::printf("%-28s %-30s x=%.1f y=%.1f w=%.1f h=%.1f s=%.1f\n", i.region.c_str(), i.text.c_str(), i.x, i.y, i.w,
                  i.h, i.size);
}
