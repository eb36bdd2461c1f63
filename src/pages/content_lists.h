#pragma once
// Records of the content service's lists (shared builds, videos) and of the saved-builds list, the
// addresses the lists are asked at, and the parsers that turn a reply into records. The parsers are
// plain text -> result functions: a bad record is skipped on its own, a bad reply fails as a whole.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/preferences.h"

namespace vc {

inline constexpr int kListPageSize = 24;
inline constexpr const char* kSavedListKey = "items";

// One shared build. Every field but `id` and `buildinfo` may be absent (absent is not "").
struct DBuild {
  std::string id;  // the entry's number, as decimal text
  std::optional<std::string> character;
  std::optional<int> cons;
  std::optional<std::string> weapon;
  std::optional<int> weaponref;
  std::optional<std::string> artifactAselect;
  std::optional<std::string> artifactBselect;
  std::string buildinfo;  // the build record's text, as received
  std::optional<bool> isofficial;
  std::optional<std::string> cntitle;
  std::optional<std::string> cninfo;
};

// One saved build: an entry of "items".
struct SBuild {
  std::optional<std::string> character;
  std::optional<int> cons;
  std::optional<std::string> weapon;
  std::optional<int> weaponref;
  std::optional<std::string> artifactAselect;
  std::optional<std::string> artifactBselect;
  std::string buildinfo;  // the whole entry text
};

struct DVideo {
  std::optional<int> id;
  std::optional<std::string> title;
  std::optional<std::string> user;
  std::optional<std::string> videolink;
  std::optional<std::string> videoimagelink;
  std::optional<std::string> buildlink;
  std::optional<std::string> description;
};

// A record, or why the entry gives none.
template <class T>
struct Parsed {
  std::optional<T> value;
  std::string error;
};

// One "data" entry (JSON text of the entry object, or the entry itself through the list parsers).
Parsed<DBuild> parseDBuild(std::string_view entryJson);
Parsed<SBuild> parseSBuild(std::string_view entryText);
Parsed<DVideo> parseDVideo(std::string_view entryJson);

// What one list reply gave. `ok` false: the reply failed as a whole (`error` says why) and
// `items` is empty; `pageCount` is set whenever the reply stated one, even when it failed later.
template <class T>
struct ListReply {
  bool ok = false;
  std::string error;
  std::optional<int> pageCount;
  std::vector<T> items;
  std::vector<std::string> skipped;  // "#<id or position>: why", one per record left out
};

ListReply<DBuild> parseBuildList(int status, std::string_view body);
ListReply<DVideo> parseVideoList(int status, std::string_view body);
// The page-count request: only "meta"."pagination"."pageCount" is read.
ListReply<int> parsePageCountReply(int status, std::string_view body);

// The saved builds in stored order, each with its position in "items"; entries that are no build
// record are skipped (and named in `skipped`). No "items" gives an empty list.
struct SavedBuild {
  int position = 0;
  SBuild build;
};
struct SavedList {
  std::vector<SavedBuild> items;
  std::vector<std::string> skipped;
};
SavedList readSavedBuilds(const Preferences& prefs);

// Removes a saved build that a card showed: the entry at `position` when it still holds `text`,
// else the first entry equal to `text`, else nothing ("items" changed behind the page). Every other
// entry stays, those that cannot be read too. `failure` when the write did not reach the disk (then
// nothing was removed); the caller tells the user.
struct DeleteResult {
  bool removed = false;
  std::optional<SaveFailure> failure;
};
DeleteResult deleteSavedBuild(Preferences& prefs, int position, const std::string& text);

// The list addresses on the content service's base address. "ALL" sends no character filter.
std::string sharedListUrl(std::string_view base, int page, std::string_view filter);
std::string verifiedListUrl(std::string_view base, int page, std::string_view filter);
std::string videoListUrl(std::string_view base, int page);
std::string videoPageCountUrl(std::string_view base);

// The console's one line about a finished load, e.g. "shared builds: 23 loaded, 1 skipped (#57: ...)".
std::string loadSummary(std::string_view what, std::size_t loaded, const std::vector<std::string>& skipped);

}  // namespace vc
