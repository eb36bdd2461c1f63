/*
 * Turns content-service replies and saved-build texts into records, and builds the addresses the
 * lists are fetched from. A list reply goes through parseEnvelope, which decodes the body, checks
 * the status, reads the page count and then hands each "data" entry to dbuildFrom or dvideoFrom; a
 * bad entry only lands in `skipped`. A shared build carries its build record as text, which
 * RecordFieldsReader scans in one SAX pass for the six card fields. Saved builds are that same
 * record text, read from the "items" preference list; deleteSavedBuild writes that list back with
 * one entry fewer.
 */
#include "pages/content_lists.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/preferences.h"

namespace vc {

namespace {

using nlohmann::json;

// Reads one member: absent stays absent; a member of another type fails the record.
struct Fields {
  // Held by reference, so the JSON must outlive the Fields. Later reads go on after a mismatch,
  // but `error` keeps only the first one's message.
  const json& object;
  std::string error;

  template <class T>
  std::optional<T> get(const char* name) {
    auto it = object.find(name);
    // An explicit null counts as absent: {"title": null} gives nullopt and no error.
    if (it == object.end() || it->is_null()) return std::nullopt;
    bool fits = false;
    if constexpr (std::is_same_v<T, std::string>) {
      fits = it->is_string();
    } else if constexpr (std::is_same_v<T, bool>) {
      fits = it->is_boolean();
    } else {
      // Whole numbers that fit an int; 3.0 or 1e30 are not a constellation.
      fits = (it->is_number_integer() || it->is_number_unsigned()) &&
             it->get<long long>() >= std::numeric_limits<int>::min() &&
             it->get<long long>() <= std::numeric_limits<int>::max();
    }
    if (!fits) {
      if (error.empty()) error = std::string("\"") + name + "\" has the wrong type";
      return std::nullopt;
    }
    return it->get<T>();
  }
};

std::optional<json> decodeObject(std::string_view text, std::string& error) {
  // Parsed with exceptions off, so malformed text yields a discarded value instead of throwing.
  json j = json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) {
    error = "not JSON";
    return std::nullopt;
  }
  if (!j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  return j;
}

// The six build-record members a card shows, read from the record text into an SBuild without
// building the whole document (a record holds some 200 members): a SAX pass that keeps only the
// top-level members it wants.
class RecordFieldsReader final : public nlohmann::json_sax<json> {
 public:
  // Only the six card members are filled. `buildinfo` is left for the caller to set.
  SBuild fields;
  std::string error;

  // At depth 1 a null leaves the field absent, matching Fields::get; at depth 0 it is a bare
  // value, not an object.
  bool null() override { return plain(); }
  bool boolean(bool) override { return wrongIfWanted(); }
  bool number_integer(number_integer_t v) override { return integer(v); }
  // Unsigned values above int max fail only under a wanted key; smaller ones take the signed path.
  bool number_unsigned(number_unsigned_t v) override {
    return v > static_cast<number_unsigned_t>(std::numeric_limits<int>::max())
               ? wrongIfWanted()
               : integer(static_cast<long long>(v));
  }
  bool number_float(number_float_t, const string_t&) override { return wrongIfWanted(); }
  bool string(string_t& v) override {
    // Values inside nested containers are ignored. `key_` only changes at depth 1, so a nested key
    // never redirects a top-level slot.
    if (depth_ != 1 || !key_) return true;
    std::optional<std::string>* slot = textSlot();
    // A string under "Constellation" or "weaponref" is a wrong type; under an unwanted key it is
    // skipped.
    if (!slot) return wrongIfWanted();
    *slot = std::move(v);
    return true;
  }
  bool binary(binary_t&) override { return wrongIfWanted(); }
  // The first object marks the text as a record. open() then rejects an object nested under a
  // wanted key, e.g. "weapon": {...}.
  bool start_object(std::size_t) override {
    if (depth_ == 0) sawObject_ = true;
    return open();
  }
  bool key(string_t& k) override {
    if (depth_ == 1) key_ = k;
    return true;
  }
  bool end_object() override { return close(); }
  // A top-level array is refused at once, before any of it is read.
  bool start_array(std::size_t) override {
    if (depth_ == 0) return fail("not a JSON object");
    return open();
  }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return fail("not JSON");
  }
  // A successful SAX run alone is not enough. The text must have opened with an object.
  bool complete() const { return sawObject_ && error.empty(); }

 private:
  bool open() {
    if (depth_ == 1 && key_ && isWanted(*key_)) return fail("\"" + *key_ + "\" has the wrong type");
    ++depth_;
    return true;
  }
  bool close() {
    --depth_;
    return true;
  }
  bool plain() {
    if (depth_ == 0) return fail("not a JSON object");
    return true;
  }
  static bool isWanted(const std::string& k) {
    return k == "character" || k == "Constellation" || k == "weapon" || k == "weaponref" ||
           k == "artifactAselect" || k == "artifactBselect";
  }
  bool wrongIfWanted() {
    if (depth_ == 0) return fail("not a JSON object");
    if (depth_ == 1 && key_ && isWanted(*key_)) return fail("\"" + *key_ + "\" has the wrong type");
    return true;
  }
  bool integer(long long v) {
    // Integers at depth 0 are rejected through plain(); integers nested deeper are ignored.
    if (depth_ != 1 || !key_) return plain();
    std::optional<int>* slot = *key_ == "Constellation" ? &fields.cons
                               : *key_ == "weaponref"   ? &fields.weaponref
                                                        : nullptr;
    // For example, "Constellation": 2 sets cons to 2. "weapon": 3 has no int slot and is wanted,
    // so it fails. "hp": 100 has no slot and is not wanted, so it passes.
    if (!slot || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return wrongIfWanted();
    *slot = static_cast<int>(v);
    return true;
  }
  std::optional<std::string>* textSlot() {
    if (*key_ == "character") return &fields.character;
    if (*key_ == "weapon") return &fields.weapon;
    if (*key_ == "artifactAselect") return &fields.artifactAselect;
    if (*key_ == "artifactBselect") return &fields.artifactBselect;
    return nullptr;
  }
  // Returning false stops sax_parse. Only the first reason is kept.
  bool fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  int depth_ = 0;
  bool sawObject_ = false;
  std::optional<std::string> key_;
};

// Reads the record's card fields; false and `error` when the text is no record object.
bool readRecordText(std::string_view text, SBuild& out, std::string& error) {
  RecordFieldsReader reader;
  const bool ok = json::sax_parse(text.begin(), text.end(), &reader);
  // "not JSON" covers runs that ended without a reason from the reader. One example is a bare
  // top-level string, which passes the string callback but never marks an object.
  if (!ok || !reader.complete()) {
    error = reader.error.empty() ? "not JSON" : reader.error;
    return false;
  }
  // On failure `out` is left untouched.
  out = std::move(reader.fields);
  return true;
}

// A shared build takes the gear of its record, not the record's character.
void takeRecordFields(SBuild& f, DBuild& r) {
  r.cons = f.cons;
  r.weapon = std::move(f.weapon);
  r.weaponref = f.weaponref;
  r.artifactAselect = std::move(f.artifactAselect);
  r.artifactBselect = std::move(f.artifactBselect);
}

// Every early return leaves `value` empty, so the caller skips the entry with `error`.
Parsed<DBuild> dbuildFrom(const json& entry) {
  Parsed<DBuild> out;
  if (!entry.is_object()) {
    out.error = "entry is not an object";
    return out;
  }
  DBuild b;
  auto id = entry.find("id");
  if (id == entry.end() || !(id->is_number_integer() || id->is_number_unsigned())) {
    out.error = "no numeric \"id\"";
    return out;
  }
  // dump() of an integer gives its decimal text: 57 becomes "57".
  b.id = id->dump();
  auto attrs = entry.find("attributes");
  if (attrs == entry.end() || !attrs->is_object()) {
    out.error = "no \"attributes\"";
    return out;
  }
  Fields f{*attrs, {}};
  b.character = f.get<std::string>("character");
  auto info = f.get<std::string>("buildinfo");
  b.isofficial = f.get<bool>("official");
  b.cntitle = f.get<std::string>("CNtitle");
  b.cninfo = f.get<std::string>("CNinfo");
  // Type mismatches in the attributes fail the entry before buildinfo is looked at.
  if (!f.error.empty()) {
    out.error = f.error;
    return out;
  }
  if (!info) {
    out.error = "no \"buildinfo\" text";
    return out;
  }
  std::string why;
  SBuild fields;
  // The buildinfo text must itself be a record object. Otherwise the entry is skipped with a
  // prefixed reason such as "\"buildinfo\": not JSON".
  if (!readRecordText(*info, fields, why)) {
    out.error = "\"buildinfo\": " + why;
    return out;
  }
  takeRecordFields(fields, b);
  // Moved only after readRecordText has finished reading through a view of it.
  b.buildinfo = std::move(*info);
  out.value = std::move(b);
  return out;
}

Parsed<DVideo> dvideoFrom(const json& entry) {
  Parsed<DVideo> out;
  if (!entry.is_object()) {
    out.error = "entry is not an object";
    return out;
  }
  auto attrs = entry.find("attributes");
  if (attrs == entry.end() || !attrs->is_object()) {
    out.error = "no \"attributes\"";
    return out;
  }
  Fields f{*attrs, {}};
  DVideo v;
  // Unlike a build, a video's id comes from the attributes and may be absent; only wrong types
  // fail a video.
  v.id = f.get<int>("id");
  v.title = f.get<std::string>("title");
  v.user = f.get<std::string>("user");
  v.videolink = f.get<std::string>("videolink");
  v.videoimagelink = f.get<std::string>("videoimagelink");
  v.buildlink = f.get<std::string>("dbuildlink");
  v.description = f.get<std::string>("description");
  if (!f.error.empty()) {
    out.error = f.error;
    return out;
  }
  out.value = std::move(v);
  return out;
}

// How a record is named in the console: its "id" when it has one, else its place in the list.
std::string entryName(const json& entry, std::size_t index) {
  if (entry.is_object()) {
    auto id = entry.find("id");
    // A float id is used too. Entries without a usable id are named by their zero-based index
    // among all entries, skipped ones included.
    if (id != entry.end() && id->is_number()) return "#" + id->dump();
  }
  return "item " + std::to_string(index);
}

// Decode first, then the status, then the page count, then the entries.
template <class T, class Make>
ListReply<T> parseEnvelope(int status, std::string_view body, bool wantItems, Make make) {
  ListReply<T> out;
  json j = json::parse(body.begin(), body.end(), nullptr, false);
  if (j.is_discarded()) {
    // Decoding comes before the status check. An empty body with status 0 reads "no reply", while
    // a JSON error body with status 404 reads "Failed to load".
    out.error = status == 0 ? "no reply" : "the reply is not JSON (status " + std::to_string(status) + ")";
    return out;
  }
  if (status != 200) {
    out.error = "Failed to load";
    return out;
  }
  if (!j.is_object()) {
    out.error = "the reply is not a JSON object";
    return out;
  }
  if (auto meta = j.find("meta"); meta != j.end() && meta->is_object()) {
    if (auto pg = meta->find("pagination"); pg != meta->end() && pg->is_object()) {
      if (auto pc = pg->find("pageCount"); pc != pg->end() && pc->is_number_integer()) {
        const long long n = pc->get<long long>();
        // Counts outside 0..1,000,000 or non-integers are ignored. The count is taken before the
        // data checks, so it survives a later failure.
        if (n >= 0 && n <= 1'000'000) out.pageCount = static_cast<int>(n);
      }
    }
  }
  if (!wantItems) {
    // For the page-count request, success means only that a count was found.
    out.ok = out.pageCount.has_value();
    if (!out.ok) out.error = "no page count";
    return out;
  }
  auto data = j.find("data");
  if (data == j.end() || !data->is_array()) {
    out.error = "no \"data\" list";
    return out;
  }
  std::size_t index = 0;
  for (const json& entry : *data) {
    // Each entry stands alone. An entry lacking "attributes" at index 3 adds "item 3: no
    // \"attributes\"" and the loop goes on.
    Parsed<T> p = make(entry);
    if (p.value) {
      out.items.push_back(std::move(*p.value));
    } else {
      out.skipped.push_back(entryName(entry, index) + ": " + p.error);
    }
    ++index;
  }
  out.ok = true;
  return out;
}

template <class T, class Make>
Parsed<T> parseOne(std::string_view text, Make make) {
  std::string why;
  auto j = decodeObject(text, why);
  // Decode errors get a prefix, e.g. "entry is not a JSON object".
  if (!j) return {std::nullopt, "entry is " + why};
  return make(*j);
}

}  // namespace

Parsed<DBuild> parseDBuild(std::string_view entryJson) {
  return parseOne<DBuild>(entryJson, dbuildFrom);
}

Parsed<DVideo> parseDVideo(std::string_view entryJson) {
  return parseOne<DVideo>(entryJson, dvideoFrom);
}

Parsed<SBuild> parseSBuild(std::string_view entryText) {
  Parsed<SBuild> out;
  std::string why;
  SBuild s;
  if (!readRecordText(entryText, s, why)) {
    out.error = "entry: " + why;
    return out;
  }
  // The full text is kept so that a delete can later match the stored entry exactly.
  s.buildinfo = std::string(entryText);
  out.value = std::move(s);
  return out;
}

ListReply<DBuild> parseBuildList(int status, std::string_view body) {
  return parseEnvelope<DBuild>(status, body, true, dbuildFrom);
}

ListReply<DVideo> parseVideoList(int status, std::string_view body) {
  return parseEnvelope<DVideo>(status, body, true, dvideoFrom);
}

ListReply<int> parsePageCountReply(int status, std::string_view body) {
  // With wantItems false the entry maker is never called.
  return parseEnvelope<int>(status, body, false, [](const json&) { return Parsed<int>{}; });
}

SavedList readSavedBuilds(const Preferences& prefs) {
  SavedList out;
  const auto items = prefs.getStringList(kSavedListKey);
  if (!items) return out;
  out.items.reserve(items->size());
  for (std::size_t i = 0; i < items->size(); ++i) {
    Parsed<SBuild> p = parseSBuild((*items)[i]);
    if (p.value) {
      // The position is the index in the stored list, unreadable entries included, so readable
      // positions can have gaps (0, 2, 3).
      out.items.push_back({static_cast<int>(i), std::move(*p.value)});
    } else {
      out.skipped.push_back("position " + std::to_string(i) + ": " + p.error);
    }
  }
  return out;
}

DeleteResult deleteSavedBuild(Preferences& prefs, int position, const std::string& text) {
  DeleteResult out;
  auto items = prefs.getStringList(kSavedListKey).value_or(std::vector<std::string>{});
  auto at = items.end();
  // The remembered position wins when it still holds the same text. With duplicate texts, the
  // card's own entry is removed rather than the first copy.
  if (position >= 0 && static_cast<std::size_t>(position) < items.size() &&
      items[static_cast<std::size_t>(position)] == text) {
    at = items.begin() + position;
  } else {
    // The list shifted since it was read; the first equal entry is taken instead.
    at = std::find(items.begin(), items.end(), text);
  }
  if (at == items.end()) return out;
  items.erase(at);
  const Preferences::CallerTells tellsItself(prefs);
  // A failed write leaves `removed` false and reports why.
  if (prefs.setStringList(kSavedListKey, items)) {
    out.removed = true;
  } else {
    out.failure = prefs.lastFailure();
  }
  return out;
}

namespace {
// A character key goes into the address as it stands, so only plain lower-case keys are sent.
bool isPlainKey(std::string_view key) {
  // Keys with spaces, capitals or digits are refused, so the request goes out with no character
  // filter at all.
  if (key.empty()) return false;
  for (char c : key) {
    if (c < 'a' || c > 'z') return false;
  }
  return true;
}
constexpr std::string_view kBuildsHead = "/api/dbuilds?populate=*&sort[0]=updatedAt%3Adesc";
std::string pageTail(int page) {
  // The page size equals kListPageSize.
  return "&pagination[page]=" + std::to_string(page) + "&pagination[pageSize]=24";
}
}  // namespace

std::string sharedListUrl(std::string_view base, int page, std::string_view filter) {
  std::string url = std::string(base) + std::string(kBuildsHead) + pageTail(page);
  // For example, sharedListUrl(b, 2, "diluc") gives b + head +
  // "&pagination[page]=2&pagination[pageSize]=24&filters[character][$eq]=diluc".
  if (filter != "ALL" && isPlainKey(filter)) url += "&filters[character][$eq]=" + std::string(filter);
  return url;
}

std::string verifiedListUrl(std::string_view base, int page, std::string_view filter) {
  std::string url = std::string(base) + std::string(kBuildsHead);
  if (filter != "ALL" && isPlainKey(filter)) url += "&filters[character][$eq]=" + std::string(filter);
  // Here the character filter comes before the verified filter, and the page settings come last.
  return url + "&filters[verified][$eq]=true" + pageTail(page);
}

std::string videoListUrl(std::string_view base, int page) {
  return std::string(base) + "/api/d-videos?populate=*&sort[0]=updatedAt%3Adesc" + pageTail(page);
}

std::string videoPageCountUrl(std::string_view base) {
  // No page number or sort is sent, because only meta.pagination.pageCount is read from this
  // reply.
  return std::string(base) + "/api/d-videos?populate=*&pagination[pageSize]=24";
}

std::string loadSummary(std::string_view what, std::size_t loaded, const std::vector<std::string>& skipped) {
  std::string line = std::string(what) + ": " + std::to_string(loaded) + " loaded";
  if (!skipped.empty()) {
    // For example, ("saved builds", 3, {"position 1: entry: not JSON"}) gives "saved builds: 3
    // loaded, 1 skipped (position 1: entry: not JSON)".
    line += ", " + std::to_string(skipped.size()) + " skipped (";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
      if (i) line += "; ";
      line += skipped[i];
    }
    line += ")";
  }
  return line;
}

}  // namespace vc
