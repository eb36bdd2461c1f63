#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "mainpage/action_column.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

// Every slider of the page and what it stores at each stop.
struct Case {
  const char* name;
  SliderRange range;
  std::vector<int> stored;  // value at stop 0, 1, ... d
  // Thumbs let go between stops: where (0 left end, 1 right end) and what that stores.
  std::vector<std::pair<double, int>> released = {};
};

std::vector<int> integersFrom(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(SliderStops, EverySliderStoresItsGridValues) {
  const Case kCases[] = {
      {"character level 1..90 in 9",
       {1, 90, 9},
       {1, 10, 20, 30, 40, 50, 60, 70, 80, 90},
       {{0.05, 1}, {0.06, 10}, {0.97, 90}}},
      {"weapon level 1..90 in 18",
       {1, 90, 18},
       {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
      {"artifact level 1..20 in 5", {1, 20, 5}, {1, 4, 8, 12, 16, 20}},
      {"talent 1..15 in 14", {1, 15, 14}, integersFrom(1, 15)},
      {"constellation 0..6 in 6", {0, 6, 6}, integersFrom(0, 6)},
      {"refinement 1..5 in 4", {1, 5, 4}, integersFrom(1, 5)},
      {"rarity 4..5 in 1", {4, 5, 1}, {4, 5}},
      {"bar scale 1..10 in 9", kScaleSlider, integersFrom(1, 10)},
      // A real-valued stop would store 28 at stop 29 ((29 / 50) x 50 = 28.999...); the stop value
      // is computed in integers.
      {"0..50 in 50", {0, 50, 50}, integersFrom(0, 50)},
      // Without divisions the position's value is truncated: 57.9 stores 57, and only the very end
      // stores the maximum.
      {"enemy level 1..100 continuous",
       {1, 100, 0},
       integersFrom(1, 100),
       {{56.9 / 99, 57}, {98.99 / 99, 99}, {1.0, 100}}},
      {"DEF reduction 0..100 continuous", {0, 100, 0}, integersFrom(0, 100)},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(static_cast<int>(c.stored.size()), c.range.stops() + 1);
    for (int k = 0; k <= c.range.stops(); ++k) {
      SCOPED_TRACE(k);
      EXPECT_EQ(sliderStopValue(c.range, k), c.stored[static_cast<std::size_t>(k)]);
      // The slider stands at the stop of a stored value.
      EXPECT_EQ(sliderStopForValue(c.range, c.stored[static_cast<std::size_t>(k)]), k);
    }
    for (const auto& [t, stored] : c.released) {
      SCOPED_TRACE(t);
      EXPECT_EQ(sliderStopValue(c.range, sliderStopAt(c.range, t)), stored);
    }
  }
}

TEST(SliderStops, StopsOutsideTheRangeClampAndOffGridValuesStandNearest) {
  const SliderRange level{1, 90, 9};
  EXPECT_EQ(sliderStopValue(level, -3), 1);
  EXPECT_EQ(sliderStopValue(level, 12), 90);
  // An imported level of 84 stands at the 80 stop's neighbour nearest to it.
  EXPECT_EQ(sliderStopForValue(level, 84), 8);
  EXPECT_EQ(sliderStopForValue(level, 200), 9);
  EXPECT_EQ(sliderStopForValue(level, -5), 0);
}

}  // namespace
