// The credit box: its icons stand beside its lines, and nothing but the lines, the icons and the
// pictures is drawn on the box (a shape begun where a text left Cairo's current point would draw a
// stroke from the text to it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "card_fixture.h"

using namespace vc;

namespace {

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

Box boxOf(const CardItem& i) {
  return {i.x, i.y, i.x + i.w, i.y + i.h};
}

bool inCreditBox(const CardItem& i) {
  return i.x >= 420 && i.x < 1080 && i.y >= 700 && i.y < 790;
}

}  // namespace

TEST(CardCredit, IconsStandBesideTheLines) {
  const PaintedCard card = paint(passedState());
  const CardItem* search = card.find("credit.search");
  const CardItem* web = card.find("credit.web");
  ASSERT_TRUE(search && web);
  EXPECT_DOUBLE_EQ(search->w, 25);
  EXPECT_DOUBLE_EQ(web->w, 18);
  for (const CardItem* icon : {search, web}) {
    for (const CardItem* line : card.startingWith("credit.")) {
      if (line->kind != CardItemKind::text) continue;
      SCOPED_TRACE(icon->region + " and " + line->region);
      EXPECT_FALSE(boxOf(*icon).overlaps(boxOf(*line)));
    }
  }
  // Each icon sits at the start of its own line, the text right after it.
  EXPECT_DOUBLE_EQ(card.find("credit.title")->x, search->x + search->w);
  EXPECT_DOUBLE_EQ(card.find("credit.home")->x, web->x + web->w);
  EXPECT_DOUBLE_EQ(card.find("credit.made")->x, search->x);
}

// Every pixel of the credit box away from the glyph, icon and picture boxes shows the box's own
// fill. Painted at twice the size, so a stray hairline between two boxes covers whole pixels.
TEST(CardCredit, NothingIsDrawnOutsideTheLinesIconsAndPictures) {
  const double ratio = 2.0;
  const CardLook look = testLook();
  const PaintedCard card = paint(passedState(), look, ratio);
  std::vector<Box> drawn;
  for (const CardItem& i : card.items) {
    if (i.kind == CardItemKind::raisedTile || !inCreditBox(i)) continue;
    drawn.push_back({i.x - 0.5, i.y - 0.5, i.x + i.w + 0.5, i.y + i.h + 0.5});  // anti-aliased edges
  }
  ASSERT_GE(drawn.size(), 7u) << "three lines, two icons, the logo and the emblem";
  int stray = 0;
  // Inside the rounded corners' reach the tile's own edge is drawn: the inner part only.
  for (int py = static_cast<int>(701 * ratio); py < static_cast<int>(789 * ratio); ++py) {
    for (int px = static_cast<int>(430 * ratio); px < static_cast<int>(1070 * ratio); ++px) {
      const double x = (px + 0.5) / ratio, y = (py + 0.5) / ratio;
      bool covered = false;
      for (const Box& b : drawn) covered = covered || (x >= b.x0 && x < b.x1 && y >= b.y0 && y < b.y1);
      if (covered) continue;
      const std::uint32_t p = card.pixel(px, py);
      int diff = 0;
      for (int shift : {16, 8, 0})
        diff = std::max(diff, std::abs(static_cast<int>((p >> shift) & 0xFF) -
                                       static_cast<int>((look.onError >> shift) & 0xFF)));
      if (diff > 4) ++stray;
    }
  }
  EXPECT_EQ(stray, 0);
}
