#pragma once
// The number texts the program shows: whole numbers, fixed decimals and the shortest text of a real.
//
// Fixed decimals round to the nearest step of the double's exact binary value, and only a value whose
// exact binary value lies halfway between two steps is a tie; ties round away from zero (62.5 -> "63",
// 0.125 -> "0.13", 0.25 -> "0.3" with one decimal). printf and std::to_chars round such ties to even
// (62.5 -> "62"), which is why every figure goes through these functions. A decimal literal that only
// looks like a tie is not one: 0.15 is stored as 0.1499999... and gives "0.1"; 1.05 is stored as
// 1.0500000...4 and gives "1.1". A value that rounds to zero never shows a sign ("0.0", not "-0.0").
// NaN and infinities give "-".
#include <string>

namespace vc {

// 0, 1 or 2 decimals (other counts are clamped to that range).
std::string formatFixed(double value, int decimals);
// formatFixed(value, 0): "63".
std::string formatWhole(double value);
// formatFixed(value, 1): "1234.0", "987.6".
std::string formatOneDecimal(double value);
// formatFixed's rounding, then written as a number: trailing zeros dropped, one decimal kept
// (123.40 -> "123.4", 120 -> "120.0"). The stored 533.28499999999997 gives "533.28": rounding
// value x 100 instead would make a tie of it.
std::string formatRounded(double value, int decimals);
// The shortest text that reads back to the same double, written out in full (never in exponent form)
// and with ".0" on whole values: 5.8, 24.0, 100.0, 1000000000000000.0.
std::string formatShortest(double value);

}  // namespace vc
