#pragma once
// Import by UID: look a player's public showcase up at the outside profile service and load one of
// its characters with a tap on its card. The lookup's result (record and cards) lives as long as the
// page, so reopening the dialog shows the last cards.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "builds/showcase.h"
#include "platform/http.h"
#include "platform/wall_clock.h"

namespace vc {

class Preferences;
class ReviewService;
class SnackBarQueue;
class Timers;
struct Services;

inline constexpr const char* kUidPrefKey = "uid";
inline constexpr const char* kLastReviewDateKey = "last_review_date";
inline constexpr int kUidMaxDigits = 10;
inline constexpr int kLookupCountdownSeconds = 100;

// What the last lookups left.
struct UidSession {
  std::optional<Showcase> record;  // the showcase of the last successful lookup
  std::array<std::optional<std::string>, kShowcaseCards> cards;
  std::optional<RequestId> latest;  // only this lookup's reply may change record and cards
};

// Keeps the digits of a typed or pasted text, at most ten.
std::string filterUidText(std::string_view text);

// A UID a link may bring: 1 to 10 digits.
bool isValidUid(std::string_view uid);

struct UidLookupContext {
  CalcState& state;
  UidSession& session;
  Services& services;
  SnackBarQueue& snacks;
  ReviewService& review;
  std::uint32_t errorColor = 0xFFF44336;
};

// A tap on the import button: the lookup of the UID as it stands (an empty one too, which leaves the
// stored UID alone). Idle, the countdown starts first; while it runs, a tap looks up again and leaves
// it running. No profile-service address sends nothing and says so. True when a request was sent.
bool uidlookup(const UidLookupContext& ctx, bool countingDown,
               const std::function<void(int)>& startCountdown);

// After a successful lookup: 10 s later, when the review facility is available and the last request
// is 365 days or more ago (none stored, or unreadable: never), asks for a review and stores the date.
void inappreview(Preferences& prefs, const WallClock& clock, Timers& timers, ReviewService& review);

// Days from the stored review date to `now` (remainder dropped); the stored text is an ISO 8601 date
// and time without a zone, and an unreadable one counts as "2000-01-01".
long long daysSinceReview(const std::optional<std::string>& stored, const LocalDateTime& now);

}  // namespace vc
