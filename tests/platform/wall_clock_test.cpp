// The wall clock reads the local calendar: year, month and day as people write them.
#include "platform/wall_clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace vc {
namespace {

TEST(WallClock, ReadsTheLocalTimeZone) {
  const char* old = std::getenv("TZ");
  const std::string saved = old ? old : "";
  // Nine hours ahead of UTC, with no daylight saving.
  ::setenv("TZ", "XST-9", 1);
  ::tzset();
  const std::time_t before = std::time(nullptr);
  const LocalDateTime now = SystemWallClock().now();
  std::time_t shifted = before + 9 * 3600;
  std::tm utc{};
  gmtime_r(&shifted, &utc);
  if (old) {
    ::setenv("TZ", saved.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  // Read within the same second, barring a tick in between.
  const LocalDateTime expected{utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday,
                               utc.tm_hour,        utc.tm_min,     utc.tm_sec};
  if (now.second != expected.second) GTEST_SKIP() << "the second changed while reading";
  EXPECT_EQ(now, expected);
}

TEST(WallClock, TheFakeShowsWhatTheTestSet) {
  FakeWallClock clock({2024, 3, 3, 9, 5, 7});
  EXPECT_EQ(clock.now(), (LocalDateTime{2024, 3, 3, 9, 5, 7}));
  clock.set({2024, 1, 15, 14, 23, 5});
  EXPECT_EQ(clock.now().hour, 14);
}

}  // namespace
}  // namespace vc
