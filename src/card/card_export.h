#pragma once
// Saving the card: PNG bytes of the same paint the dialog shows, offered to the desktop's file
// chooser under a name made of the character and the local date and time.
#include <string>
#include <string_view>

#include "card/card_paint.h"
#include "platform/wall_clock.h"

namespace vc {

class FileDialogs;
class SnackBarQueue;

// "<key><yyyyMMdd><HHmmss>.png"; the key keeps only letters (lower-cased) and digits ("card" when
// nothing is left), so no character key can steer the name into another folder.
std::string cardFileName(std::string_view character, const LocalDateTime& t);

// `savecard`: paints the card at `ratio`, writes the date and the time to the console and opens the
// save chooser. A failed save shows a red "Error: " snack bar with the reason; a cancelled one
// nothing.
void savecard(const CalcState& s, const CardLook& look, double ratio, FileDialogs& files,
              const WallClock& clock, SnackBarQueue& snacks);

}  // namespace vc
