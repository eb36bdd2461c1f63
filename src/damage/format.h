#pragma once
// The one way the program shows a damage or gain value: rounded to one decimal place and always
// written with that one decimal ("1234.0", "987.6").
#include <string>

namespace vc {

// Rounds to the nearest tenth of the double's exact binary value. Only values whose exact binary
// value lies halfway between two tenths are ties; these are exactly the doubles whose fraction is
// .25 or .75, and they round away from zero (0.25 -> "0.3", -0.25 -> "-0.3"). A decimal literal that
// merely looks like a tie is not one: 0.15 is stored as 0.1499999... and gives "0.1", 1.05 is stored
// as 1.0500000...4 and gives "1.1". A value that rounds to zero is "0.0", never "-0.0".
// NaN and infinities give "-".
std::string formatOneDecimal(double value);

}  // namespace vc
