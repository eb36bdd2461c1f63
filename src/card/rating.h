#pragma once
// The artifact rating the card shows: the five pieces go to the rating service as 64 query
// parameters, and its points and grade come back as the seven rating texts of the state. The card
// opens once the request has ended, whatever its outcome; a failed or unreadable answer, or none,
// shows the total "0", the grade "-" and 0 points per piece, so no stale points stand beside it.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vc {

struct CalcState;
class HttpClient;

inline constexpr long kRatingTimeoutMs = 10'000;

using QueryParams = std::vector<std::pair<std::string, std::string>>;

// The 64 parameters in the service's order. A sub-stat switched off goes out as 0 (0.0 for a
// percent), since neither the stat pass nor the card counts it. None for a character the service
// has no id for ("diy").
std::optional<QueryParams> ratingParameters(const CalcState& s);
// host + "/?" + the pairs, each component percent-encoded.
std::string ratingUrl(std::string_view host, const QueryParams& params);

// A whole answer: six finite numbers and the grade ("" when the answer has none).
struct RatingReply {
  double allpt = 0.0;
  std::array<double, 5> piecePoints{};
  std::string result;
};
// None unless the body is a JSON object with the six numbers and a text (or nothing) under "result".
std::optional<RatingReply> parseRatingReply(std::string_view body);

// Stores the seven texts: points rounded to whole numbers (a half up), the grade as it came.
void storeRating(CalcState& s, const RatingReply& reply);
// What the card shows without a usable answer: "0" points everywhere and the grade "-".
void storeRatingFailure(CalcState& s);

// `fetchstat`: one request at a time. While one is on its way, presses are ignored; when its
// answer arrives for artifacts that have changed since it was sent, it asks again.
class RatingRequest {
 public:
  // Starts a request and runs `ready` once the rating texts are stored (at once when there is
  // nothing to ask: no service configured, or a character without an id). False, and nothing
  // started, while a request is on its way.
  bool fetchstat(CalcState& s, HttpClient& http, std::string host, std::function<void()> ready);
  bool pending() const { return pending_; }

 private:
  void send(CalcState& s, HttpClient& http, QueryParams params);

  bool pending_ = false;
  std::string host_;
  std::function<void()> ready_;
};

}  // namespace vc
