#include "damage/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace vc {

namespace {

// The exact decimal expansion of a finite non-negative double. A double m x 2^e (53-bit m) has at
// most 53 - e fractional digits, so printing that many is exact.
std::string exactDecimal(double magnitude) {
  int exponent = 0;
  std::frexp(magnitude, &exponent);
  const int fractionDigits = std::clamp(53 - exponent, 0, 1100);
  static thread_local char buf[1500];
  const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, fractionDigits);
  return std::string(buf, res.ptr);
}

// Adds one unit in the last place of a decimal text of digits and at most one '.'.
void incrementLastDigit(std::string& digits) {
  for (auto i = digits.size(); i-- > 0;) {
    if (digits[i] == '.') continue;
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

bool isZeroText(const std::string& digits) {
  return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0' || c == '.'; });
}

}  // namespace

std::string formatFixed(double value, int decimals) {
  if (!std::isfinite(value)) return "-";
  decimals = std::clamp(decimals, 0, 2);
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);

  std::string digits;
  // Only a binary fraction can be a tie: at d decimals exactly the values whose magnitude x 2^(d+1)
  // is an odd integer (x.5; x.25 and x.75; x.125 ... x.875). Scaling by a power of two is exact, so
  // this cheap test keeps the exact expansion below for the rare ties.
  const bool maybeTie = std::fmod(magnitude * static_cast<double>(2 << decimals), 2.0) == 1.0;
  const std::string exact = maybeTie ? exactDecimal(magnitude) : std::string();
  const auto point = exact.find('.');
  // A tie: the digit after the last one kept is 5 and every digit after it is 0.
  const bool tie = maybeTie && point != std::string::npos && point + 1 + decimals < exact.size() &&
                   exact[point + 1 + decimals] == '5' &&
                   exact.find_first_not_of('0', point + 2 + decimals) == std::string::npos;
  if (tie) {
    digits = exact.substr(0, decimals == 0 ? point : point + 1 + decimals);
    incrementLastDigit(digits);
  } else {
    // Not a tie: the correctly rounded nearest step of the exact value is unambiguous.
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, decimals);
    digits.assign(buf, res.ptr);
  }
  if (negative && !isZeroText(digits)) return "-" + digits;
  return digits;
}

std::string formatWhole(double value) {
  return formatFixed(value, 0);
}

std::string formatOneDecimal(double value) {
  return formatFixed(value, 1);
}

std::string formatRounded(double value, int decimals) {
  std::string out = formatFixed(value, decimals);
  const auto point = out.find('.');
  if (point == std::string::npos) return out == "-" ? out : out + ".0";
  while (out.size() > point + 2 && out.back() == '0') out.pop_back();
  return out;
}

std::string formatShortest(double value) {
  if (!std::isfinite(value)) return "-";
  if (value == 0.0) return "0.0";
  char buf[400];
  const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  std::string out(buf, res.ptr);
  if (out.find('.') == std::string::npos) out += ".0";
  return out;
}

}  // namespace vc
