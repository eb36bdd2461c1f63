/*
 * Reads the time once and converts it to local calendar fields.
 */
#include "platform/wall_clock.h"

#include <ctime>

namespace vc {

LocalDateTime SystemWallClock::now() const {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace vc
