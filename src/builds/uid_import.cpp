#include "builds/uid_import.h"

#include <any>
#include <chrono>
#include <cstdio>

#include "builds/actions.h"
#include "engine/calcstate.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/preferences.h"
#include "platform/review.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "ui/overlays.h"
#include "ui/snack_bars.h"

namespace vc {

namespace {

constexpr std::uint32_t kLoadingBlue = 0xFF2196F3;

std::string percentEncode(std::string_view s) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  for (const char c : s) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  return out;
}

// A reply read as a showcase, or why it is none.
struct ReadShowcase {
  std::optional<Showcase> showcase;
  std::string error;
};

// Runs on the HTTP client's thread: a large reply is read without holding up the frame loop.
std::any readShowcaseReply(const HttpResponse& r) {
  if (r.status != 200) return {};
  ReadShowcase read;
  read.showcase = parseShowcase(r.body, read.error);
  return read;
}

void showError(const UidLookupContext& ctx, const std::string& text) {
  loadfailuresnackbar(ctx.snacks, text, ctx.errorColor);
}

// A reply to the lookup `id`: only the latest lookup's reply changes the record and the cards.
void handleReply(const UidLookupContext& ctx, RequestId id, SnackBarId loading, const HttpResponse& r) {
  ctx.snacks.hide(loading);  // this lookup's own loading bar, wherever it stands in the queue
  if (ctx.session.latest != id) {
    std::printf("uid lookup: an older reply (%d) is ignored\n", r.status);
    return;
  }
  std::printf("uid lookup: %d, %zu bytes\n", r.status, r.body.size());
  // Only a 200 carries a showcase; any other status, 2xx ones too, is a failure with its number.
  if (r.status != 200) {
    // The console keeps the client's own words; the bar says why in plain ones.
    if (r.status == 0) std::printf("uid lookup: no reply: %s\n", printable(r.error).c_str());
    showError(ctx, std::string(tr("Failed to get ")) +
                       (r.status ? std::to_string(r.status) : "(" + plainReason(r) + ")"));
    return;
  }
  const auto* ahead = std::any_cast<ReadShowcase>(&r.digest);
  // A client that does not read ahead leaves it to be done here.
  ReadShowcase read = ahead ? *ahead : std::any_cast<ReadShowcase>(readShowcaseReply(r));
  std::optional<Showcase>& showcase = read.showcase;
  if (!showcase) {
    showError(ctx, std::string(tr("Failed to get ")) + tr(read.error));
    return;
  }
  ctx.session.cards = filluidcharacters(*showcase);
  // The showcase came: what earlier loads said of their failures is past (what this one has to say
  // of its own entries follows).
  clearloadfailures(ctx.snacks);
  if (!showcase->hasAvatarList) {
    showError(
        ctx,
        tr("No characters are shown: please make the character details of this profile public in the game."));
  } else if (const int skipped = showcase->unreadable(); skipped > 0) {
    showError(ctx, std::to_string(skipped) + tr(" showcased characters could not be read and have no card."));
  }
  ctx.session.record = std::move(*showcase);
  inappreview(ctx.services.prefs, ctx.services.wallClock, ctx.services.timers, ctx.review);
}

}  // namespace

std::string filterUidText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c >= '0' && c <= '9' && out.size() < static_cast<std::size_t>(kUidMaxDigits)) out += c;
  }
  return out;
}

bool isValidUid(std::string_view uid) {
  return !uid.empty() && uid.size() <= static_cast<std::size_t>(kUidMaxDigits) &&
         uid.find_first_not_of("0123456789") == std::string_view::npos;
}

bool uidlookup(const UidLookupContext& ctx, bool countingDown,
               const std::function<void(int)>& startCountdown) {
  const std::string uid = ctx.state.uid;
  const std::string& base = ctx.services.settings.profileServiceUrl;
  if (base.empty()) {
    showError(ctx, tr("No profile service is set up: nothing was sent."));
    return false;
  }
  // Every tap looks up; a tap while the countdown runs leaves it running.
  if (!countingDown && startCountdown) startCountdown(kLookupCountdownSeconds);
  if (!uid.empty()) ctx.services.prefs.setString(kUidPrefKey, uid);
  const SnackBarId loading = ctx.snacks.show({tr("Loading....."), kLoadingBlue, kOneDaySeconds, true});
  HttpRequest request;
  // One path segment whatever the UID holds (an empty one gives "/api/uid//").
  request.url = base + "/api/uid/" + percentEncode(uid) + "/";
  request.headers.emplace_back("user-agent", "Vellocrest" + ctx.state.appversion + "linux");
  request.digest = readShowcaseReply;
  // The id is known only once send() returns; a reply never arrives before the next poll.
  auto id = std::make_shared<RequestId>(0);
  const UidLookupContext copy = ctx;
  *id = ctx.services.http.send(
      std::move(request), [copy, id, loading](const HttpResponse& r) { handleReply(copy, *id, loading, r); });
  ctx.session.latest = *id;
  return true;
}

long long daysSinceReview(const std::optional<std::string>& stored, const LocalDateTime& now) {
  using namespace std::chrono;
  int y = 2000, m = 1, d = 1, hh = 0, mm = 0, ss = 0;
  if (stored) {
    int n = std::sscanf(stored->c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &m, &d, &hh, &mm, &ss);
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (n < 3 || !date.ok()) y = 2000, m = 1, d = 1, hh = mm = ss = 0;
  }
  const auto at = [](int y, int m, int d, int hh, int mm, int ss) {
    return sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}} + hours{hh} +
           minutes{mm} + seconds{ss};
  };
  const auto from = at(y, m, d, hh, mm, ss);
  const auto to = at(now.year, now.month, now.day, now.hour, now.minute, now.second);
  return duration_cast<days>(to - from).count();
}

void inappreview(Preferences& prefs, const WallClock& clock, Timers& timers, ReviewService& review) {
  timers.after(Millis(10'000), [&prefs, &clock, &review] {
    if (!review.isAvailable()) return;
    const LocalDateTime now = clock.now();
    if (daysSinceReview(prefs.getString(kLastReviewDateKey), now) < 365) return;
    review.requestReview();
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", now.year, now.month, now.day, now.hour,
                  now.minute, now.second);
    prefs.setString(kLastReviewDateKey, text);
  });
}

}  // namespace vc
