/*
 * Builds the rating request from the state's five artifact pieces, sends it, and writes the
 * answer's points and grade back into the state. ratingParameters reads the pieces into ordered
 * query pairs, and ratingUrl joins them onto the host with percent-encoding. RatingRequest sends
 * the URL through HttpClient; its callback re-reads the parameters and sends again if they changed
 * meanwhile, or else parses the body with parseRatingReply and stores it with storeRating or
 * storeRatingFailure. pending_ blocks a second request, and ready_ runs once after the texts are
 * stored.
 */
#include "card/rating.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "card/card_artifacts.h"
#include "damage/format.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "platform/http.h"
#include "platform/log_text.h"

namespace vc {

namespace {

// Keeps only the unreserved characters (letters, digits, "-", "_", ".", "~"). Every other byte,
// including each byte of a multi-byte UTF-8 character, becomes "%" and two uppercase hex digits,
// so a space gives "%20".
std::string percentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Reading each byte as unsigned char keeps isalnum's argument non-negative and lets c >> 4 and c
  // & 15 pick the high and low hex digit.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The reply keys of the five pieces' points, flower first.
constexpr std::array<const char*, 5> kPieceKeys = {"stat1pt", "stat2pt", "stat3pt", "stat4pt", "stat5pt"};
// Kept in the same order as kPieceKeys, so index i moves the reply's i-th piece points into the
// matching state text.
constexpr std::array<std::string CalcState::*, 5> kPieceTexts = {
    &CalcState::stat1pt, &CalcState::stat2pt, &CalcState::stat3pt, &CalcState::stat4pt, &CalcState::stat5pt};

// The address as the console shows it: a user name or password in the setting stays out of it.
std::string withoutUserInfo(const std::string& url) {
  const auto scheme = url.find("://");
  if (scheme == std::string::npos) return url;
  const auto hostStart = scheme + 3;
  const auto hostEnd = url.find_first_of("/?#", hostStart);
  const auto at = url.rfind('@', hostEnd == std::string::npos ? url.size() : hostEnd);
  if (at == std::string::npos || at < hostStart) return url;
  return url.substr(0, hostStart) + url.substr(at + 1);
}

}  // namespace

// Always sends the same keys in the same order, whatever the switches: cid, then for each piece
// its star and level, its code where the piece has one, and every sub-stat. Returns none when
// charactertoavatarid has no id for the character.
std::optional<QueryParams> ratingParameters(const CalcState& s) {
  const std::optional<std::string> cid = charactertoavatarid(s.character);
  if (!cid) return std::nullopt;
  QueryParams p;
  p.reserve(64);
  p.emplace_back("cid", *cid);
  for (const PieceStats& piece : cardPieces()) {
    p.emplace_back(piece.starKey, std::to_string(s.*(piece.star)));
    p.emplace_back(piece.lvKey, std::to_string(s.*(piece.lv)));
    if (piece.code) p.emplace_back(piece.codeKey, std::to_string(s.*(piece.code)));
    for (const PieceSubStat& sub : piece.subs) {
      const bool on = s.*(sub.on);
      if (sub.real) {
        // A switched-off real sub-stat goes out as formatShortest(0.0), which is "0.0"; an integer
        // one goes out as "0".
        p.emplace_back(sub.key, formatShortest(on ? s.*(sub.real) : 0.0));
      } else {
        p.emplace_back(sub.key, std::to_string(on ? s.*(sub.integer) : 0));
      }
    }
  }
  return p;
}

std::string ratingUrl(std::string_view host, const QueryParams& params) {
  std::string url(host);
  while (!url.empty() && url.back() == '/') url.pop_back();
  url += "/?";
  for (std::size_t i = 0; i < params.size(); ++i) {
    if (i) url += '&';
    url += percentEncode(params[i].first);
    url += '=';
    url += percentEncode(params[i].second);
  }
  return url;
}

std::optional<RatingReply> parseRatingReply(std::string_view body) {
  // With exceptions off, malformed input yields a discarded value, which is not an object, so the
  // next line rejects it together with arrays and bare values.
  const nlohmann::json j = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  // A missing key, a non-number or a non-finite value gives none, and any one of these rejects the
  // whole reply; JSON integers are read as doubles.
  auto number = [&](const char* key) -> std::optional<double> {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
  };
  RatingReply r;
  const auto all = number("allpt");
  if (!all) return std::nullopt;
  r.allpt = *all;
  for (std::size_t i = 0; i < kPieceKeys.size(); ++i) {
    const auto v = number(kPieceKeys[i]);
    if (!v) return std::nullopt;
    r.piecePoints[i] = *v;
  }
  // A missing "result" leaves the grade empty; a "result" that is not a string rejects the reply.
  if (const auto it = j.find("result"); it != j.end()) {
    if (!it->is_string()) return std::nullopt;
    r.result = it->get<std::string>();
  }
  return r;
}

void storeRating(CalcState& s, const RatingReply& reply) {
  s.allpt = formatWhole(reply.allpt);
  for (std::size_t i = 0; i < kPieceTexts.size(); ++i)
    s.*(kPieceTexts[i]) = formatWhole(reply.piecePoints[i]);
  s.ratingresult = reply.result;
}

void storeRatingFailure(CalcState& s) {
  s.allpt = "0";
  for (auto text : kPieceTexts) s.*text = "0";
  s.ratingresult = "-";
}

// Returns true both when a request starts and when there is nothing to ask. In the second case the
// failure texts are stored, ready runs before the return and pending_ stays false.
bool RatingRequest::fetchstat(CalcState& s, HttpClient& http, std::string host, std::function<void()> ready) {
  if (pending_) return false;
  std::optional<QueryParams> params = ratingParameters(s);
  if (host.empty() || !params) {
    std::fprintf(stderr, host.empty() ? "rating: no rating service configured\n"
                                      : "rating: no rating for this character\n");
    storeRatingFailure(s);
    if (ready) ready();
    return true;
  }
  // host_ and ready_ must be stored before send, because send reads host_ and the answer callback
  // reads ready_.
  pending_ = true;
  host_ = std::move(host);
  ready_ = std::move(ready);
  send(s, http, std::move(*params));
  return true;
}

void RatingRequest::send(CalcState& s, HttpClient& http, QueryParams params) {
  HttpRequest request;
  request.url = ratingUrl(host_, params);
  request.totalTimeoutMs = kRatingTimeoutMs;
  std::fprintf(stderr, "%s\n", withoutUserInfo(request.url).c_str());
  // The callback holds this, s and http by reference, so the RatingRequest, the state and the
  // client must outlive the answer.
  http.send(std::move(request), [this, &s, &http, sent = std::move(params)](const HttpResponse& r) mutable {
    if (r.status == 0) {
      std::fprintf(stderr, "rating: no answer (%s)\n", printable(r.error).c_str());
    } else {
      std::fprintf(stderr, "rating: status %d, %zu bytes\n", r.status, r.body.size());
    }
    // The build changed while the answer was on its way: its points belong to another build.
    std::optional<QueryParams> now = ratingParameters(s);
    if (now && *now != sent) {
      // Resending keeps pending_ true and keeps ready_, so ready runs only once, after the answer
      // for the current build. If the character has lost its id, now is none and the check below
      // stores the failure texts.
      send(s, http, std::move(*now));
      return;
    }
    std::optional<RatingReply> reply = r.ok() ? parseRatingReply(r.body) : std::nullopt;
    if (reply && now) {
      storeRating(s, *reply);
    } else {
      if (r.ok()) std::fprintf(stderr, "rating: unreadable answer\n");
      storeRatingFailure(s);
    }
    // pending_ is cleared and ready_ is emptied before ready runs, so ready itself can start
    // another fetchstat.
    pending_ = false;
    auto ready = std::move(ready_);
    ready_ = nullptr;
    if (ready) ready();
  });
}

}  // namespace vc
