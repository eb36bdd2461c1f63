#pragma once
// Once per start: the latest published version and the current notices from the content service.
// The notices are asked for once the version is in and reads as a version; a reply that fails or is
// not the expected JSON ends the fetch there, changes nothing more and writes one line to stderr.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vc {

struct CalcState;
struct Services;

// Compares dotted version numbers part by part as integers ("2.10" is newer than "2.9"; missing
// parts count as 0). Negative, zero or positive like strcmp; nullopt when either is not a dotted
// run of decimal integers.
std::optional<int> compareVersions(std::string_view a, std::string_view b);

// "data" / "attributes" / "version" of the version record (any text); nullopt when the body is not
// that.
std::optional<std::string> parseVersionReply(std::string_view body);

struct Notices {
  // Headline and body per language; a field that the record lacks or leaves null reads as "".
  std::string emergencycn, historycn;
  std::string emergencyen, historyen;
  std::string emergencyjp, historyjp;
  bool operator==(const Notices&) const = default;
};
std::optional<Notices> parseNoticesReply(std::string_view body);

// The notices language follows the translation of "Star" at the moment of the fetch.
enum class NoticeLanguage { Chinese, English, Japanese, None };
NoticeLanguage noticeLanguageFor(std::string_view translatedStar);

// Applies a published version: stores it and, when it reads as a version, sets newversionOn and
// returns true. A text that does not leaves newversionOn as it was and returns false.
bool applyServerVersion(CalcState& s, const std::string& version);
// Stores the headline and body of the language; None changes nothing.
void applyNotices(CalcState& s, const Notices& n, NoticeLanguage lang);

// Sends the version request and, once its version is applied, the notices request; each reply that
// is applied is followed by a rebuild request. Nothing is sent when the content service is not
// configured.
void fetchserverversion(CalcState& s, Services& services, std::function<void()> requestRebuild);

}  // namespace vc
