#include "damage/format.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace vc {

std::string formatOneDecimal(double value) {
  if (!std::isfinite(value)) return "-";
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  std::string digits;
  // value x 4 is exact (a power-of-two scale), so this tests the exact binary value for a tie.
  const double quarters = magnitude * 4.0;
  if (std::fmod(quarters, 2.0) == 1.0) {
    // n.25 -> n.3 and n.75 -> n.8; a fraction of .25 needs magnitude below 2^51, so n fits.
    const auto whole = static_cast<std::int64_t>(std::floor(magnitude));
    const double fraction = magnitude - std::floor(magnitude);
    digits = std::to_string(whole) + (fraction == 0.25 ? ".3" : ".8");
  } else {
    // Not a tie: the correctly rounded nearest tenth of the exact value is unambiguous.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, 1);
    digits.assign(buf, res.ptr);
  }
  if (negative && digits != "0.0") return "-" + digits;
  return digits;
}

}  // namespace vc
