/*
 * Turns a painted card into a saved PNG file. savecard renders and encodes the card, reads the
 * wall clock once, and uses that one reading for both the console lines and the suggested name
 * from cardFileName. It then hands the bytes to the file dialog, whose callback reports a failure
 * as a red snack bar.
 */
#include "card/card_export.h"

#include <cstdio>

#include "engine/calcstate.h"
#include "platform/file_dialogs.h"
#include "platform/localization.h"
#include "ui/snack_bars.h"

namespace vc {

namespace {

// Eight digits: the year padded to four, the month and the day to two each; the 32-byte buffer
// holds any in-range values.
std::string dateText(const LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d%02d%02d", t.year, t.month, t.day);
  return buf;
}

std::string timeText(const LocalDateTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d%02d%02d", t.hour, t.minute, t.second);
  return buf;
}

}  // namespace

// Example: "A-b 2" gives "ab2". A key of only punctuation or non-ASCII bytes leaves nothing and
// falls back to "card".
std::string cardFileName(std::string_view character, const LocalDateTime& t) {
  std::string key;
  for (char c : character) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) key += c;
  }
  if (key.empty()) key = "card";
  return key + dateText(t) + timeText(t) + ".png";
}

void savecard(const CalcState& s, const CardLook& look, double ratio, FileDialogs& files,
              const WallClock& clock, SnackBarQueue& snacks) {
  const std::optional<std::string> png = encodePng(renderCard(s, look, ratio));
  if (!png) {
    snacks.show({std::string(tr("Error: ")) + "the card could not be drawn", 0xFFF44336});
    return;
  }
  const LocalDateTime now = clock.now();
  std::fprintf(stderr, "%s\n%s\n", dateText(now).c_str(), timeText(now).c_str());
  FileSaveRequest request;
  request.title = tr("Save Card");
  request.suggestedName = cardFileName(s.character, now);
  request.contents = *png;
  // The callback captures the queue by reference; any status other than Failed or Done shows
  // nothing.
  files.save(std::move(request), [&snacks](const FileDialogResult& r) {
    if (r.status == FileDialogStatus::Failed) {
      snacks.show({std::string(tr("Error: ")) + r.error, 0xFFF44336});
    } else if (r.status == FileDialogStatus::Done) {
      std::fprintf(stderr, "saved\n");
    }
  });
}

}  // namespace vc
