/*
 * Fetches the published version and then the notices from the content service, parses both JSON
 * replies defensively, and writes the results into the calculator state. Version strings are split
 * into digit parts and compared numerically part by part. The notices language is picked once,
 * from the current translation of "Star". The requests are chained: the notices request is sent
 * from inside the version reply handler, only after applyServerVersion succeeds, and each applied
 * reply asks for a rebuild.
 */
#include "app/version_notices.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/services.h"

namespace vc {

namespace {

// Splits "2.10" into its decimal parts with leading zeros removed; nullopt for anything else.
std::optional<std::vector<std::string_view>> versionParts(std::string_view v) {
  std::vector<std::string_view> parts;
  while (true) {
    const auto dot = v.find('.');
    std::string_view part = v.substr(0, dot);
    // An empty part rejects leading, trailing or doubled dots: "2.", ".1" and "1..2" all give
    // nullopt.
    if (part.empty()) return std::nullopt;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
    }
    while (part.size() > 1 && part[0] == '0') part.remove_prefix(1);
    parts.push_back(part);
    if (dot == std::string_view::npos) break;
    v.remove_prefix(dot + 1);
  }
  return parts;
}

// Compares two digit strings without leading zeros, of any length.
int compareDigits(std::string_view a, std::string_view b) {
  // Without leading zeros, a longer digit string is the larger number, so only equal lengths need
  // a character compare: "10" against "9" gives 1 by length alone.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

const nlohmann::json* attributesOf(const nlohmann::json& j) {
  if (!j.is_object()) return nullptr;
  auto data = j.find("data");
  if (data == j.end() || !data->is_object()) return nullptr;
  auto attrs = data->find("attributes");
  if (attrs == data->end() || !attrs->is_object()) return nullptr;
  return &*attrs;
}

std::string contentUrl(const Services& services, const char* path) {
  std::string base = services.settings.contentServiceUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + path;
}

}  // namespace

std::optional<int> compareVersions(std::string_view a, std::string_view b) {
  const auto pa = versionParts(a);
  const auto pb = versionParts(b);
  if (!pa || !pb) return std::nullopt;
  const std::size_t n = std::max(pa->size(), pb->size());
  for (std::size_t i = 0; i < n; ++i) {
    // The shorter version is padded with "0" parts, so "2.1" and "2.1.0" compare equal; for "2.10"
    // against "2.9", the second parts 10 and 9 give 1.
    const std::string_view x = i < pa->size() ? (*pa)[i] : "0";
    const std::string_view y = i < pb->size() ? (*pb)[i] : "0";
    if (const int c = compareDigits(x, y); c != 0) return c;
  }
  return 0;
}

std::optional<std::string> parseVersionReply(std::string_view body) {
  // Parsing without exceptions yields a discarded value on bad input; that value is not an object,
  // so attributesOf returns null and the reply is rejected.
  const auto j = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  const nlohmann::json* attrs = attributesOf(j);
  if (!attrs) return std::nullopt;
  auto v = attrs->find("version");
  if (v == attrs->end() || !v->is_string()) return std::nullopt;
  return v->get<std::string>();
}

std::optional<Notices> parseNoticesReply(std::string_view body) {
  const auto j = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  const nlohmann::json* attrs = attributesOf(j);
  if (!attrs) return std::nullopt;
  struct Field {
    const char* key;
    std::string Notices::*member;
  };
  static constexpr Field kFields[] = {
      {"emergencycn", &Notices::emergencycn}, {"historycn", &Notices::historycn},
      {"emergencyen", &Notices::emergencyen}, {"historyen", &Notices::historyen},
      {"emergencyjp", &Notices::emergencyjp}, {"historyjp", &Notices::historyjp},
  };
  Notices n;
  for (const auto& f : kFields) {
    auto it = attrs->find(f.key);
    // A missing or null field keeps its empty default, but any other non-string value rejects the
    // whole record.
    if (it == attrs->end() || it->is_null()) continue;
    if (!it->is_string()) return std::nullopt;
    n.*f.member = it->get<std::string>();
  }
  return n;
}

NoticeLanguage noticeLanguageFor(std::string_view translatedStar) {
  struct Row {
    std::string_view star;
    NoticeLanguage lang;
  };
  static constexpr Row kRows[] = {
      {"星级", NoticeLanguage::Chinese},
      {"Star", NoticeLanguage::English},
      {"スター", NoticeLanguage::Japanese},
  };
  for (const auto& r : kRows) {
    // Only an exact match of the whole translated text chooses a language; any other translation
    // gives None, and then the notices are never stored.
    if (r.star == translatedStar) return r.lang;
  }
  return NoticeLanguage::None;
}

bool applyServerVersion(CalcState& s, const std::string& version) {
  s.serverversion = version;
  // The app's version comes first, so a negative result means the server's version is newer.
  const auto c = compareVersions(s.appversion, s.serverversion);
  if (!c) return false;
  s.newversionOn = *c < 0;
  return true;
}

void applyNotices(CalcState& s, const Notices& n, NoticeLanguage lang) {
  switch (lang) {
    case NoticeLanguage::Chinese:
      s.notificationemergency = n.emergencycn;
      s.notificationhistory = n.historycn;
      break;
    case NoticeLanguage::English:
      s.notificationemergency = n.emergencyen;
      s.notificationhistory = n.historyen;
      break;
    case NoticeLanguage::Japanese:
      s.notificationemergency = n.emergencyjp;
      s.notificationhistory = n.historyjp;
      break;
    case NoticeLanguage::None:
      break;
  }
}

void fetchserverversion(CalcState& s, Services& services, std::function<void()> requestRebuild) {
  if (services.settings.contentServiceUrl.empty()) return;  // not configured
  // The language is fixed now, as the user sees it at start.
  const NoticeLanguage lang = noticeLanguageFor(tr("Star"));
  const std::string noticesUrl = contentUrl(services, "/api/notificaiton");
  HttpClient& http = services.http;

  auto onNotices = [&s, lang, requestRebuild, noticesUrl](const HttpResponse& r) {
    if (!r.ok()) {
      logLine("Failed to load " + printable(noticesUrl) + ": " + printable(failureReason(r)));
      return;
    }
    const auto notices = parseNoticesReply(r.body);
    if (!notices) {
      logLine("Failed to load " + printable(noticesUrl) + ": the reply is not the expected JSON");
      return;
    }
    logLine(printable(notices->emergencycn));
    applyNotices(s, *notices, lang);
    if (requestRebuild) requestRebuild();
  };

  const std::string versionUrl = contentUrl(services, "/api/version");
  http.get(versionUrl, [&s, &http, versionUrl, noticesUrl, onNotices, requestRebuild](const HttpResponse& r) {
    // The notices are asked for only after a version that was answered and reads as one.
    if (!r.ok()) {
      logLine("Failed to load " + printable(versionUrl) + ": " + printable(failureReason(r)));
      return;
    }
    const auto version = parseVersionReply(r.body);
    if (!version) {
      logLine("Failed to load " + printable(versionUrl) + ": the reply is not the expected JSON");
      return;
    }
    logLine(printable(*version));
    // A text that does not read as a version is kept, and ends the fetch with nothing else changed.
    if (!applyServerVersion(s, *version)) return;
    if (requestRebuild) requestRebuild();
    // The notices request is sent from inside the version handler, so it starts only after a
    // version was applied and its rebuild was requested.
    http.get(noticesUrl, onNotices);
  });
}

}  // namespace vc
