#include "platform/localization.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/langs_embedded.h"
#include "platform/preferences.h"

namespace vc {

namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// The one Localization that the free tr() reads; owned by the application, set while it runs.
const Localization* gActive = nullptr;
std::uint64_t gTextGeneration = 0;

}  // namespace

std::string resolveLocale(std::string_view device) {
  // Drop the encoding and modifier: "zh_CN.UTF-8@x" -> "zh_CN".
  device = device.substr(0, device.find_first_of(".@"));
  const auto sep = device.find_first_of("_-");
  const std::string language = lower(device.substr(0, sep));
  std::string country;
  if (sep != std::string_view::npos) {
    std::string_view rest = device.substr(sep + 1);
    // BCP 47 may carry a script first ("zh-Hans-CN"); the country is the two-letter part.
    while (!rest.empty()) {
      const auto next = rest.find_first_of("_-");
      std::string_view part = rest.substr(0, next);
      if (part.size() == 2 || (part.size() == 3 && std::isdigit(static_cast<unsigned char>(part[0])))) {
        country = upper(part);
        break;
      }
      if (next == std::string_view::npos) break;
      rest = rest.substr(next + 1);
    }
  }
  for (const auto& l : kSupportedLocales) {
    if (l.language != language) continue;
    if (!l.country.empty() && l.country != country) continue;
    return std::string(l.tag);
  }
  return std::string(kSupportedLocales[0].tag);
}

std::string translationText() {
  std::string text;
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) text += kEmbeddedLangs[i].json;
  return text;
}

std::string systemLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* v = std::getenv(name); v && *v) return v;
  }
  return {};
}

bool isSupportedLocale(std::string_view tag) {
  for (const auto& l : kSupportedLocales) {
    if (l.tag == tag) return true;
  }
  return false;
}

Localization::Localization(Preferences& prefs) : prefs_(prefs) {
  english_ = find(kSupportedLocales[0].table);
  current_ = english_;
  resolve();
}

void Localization::resolve() {
  std::size_t count = 0;
  for (const Table* t : {current_, english_}) count += t ? t->size() : 0;
  std::size_t size = 16;
  while (size < 2 * count) size *= 2;
  resolved_.assign(size, Slot{});
  const std::size_t mask = size - 1;
  // The chosen table first, so its text wins over the English one for a key both hold.
  for (const Table* t : {current_, english_}) {
    if (!t) continue;
    for (const auto& [key, text] : *t) {
      const std::size_t h = Hash{}(key);
      for (std::size_t i = h & mask;; i = (i + 1) & mask) {
        Slot& slot = resolved_[i];
        if (!slot.text) {
          slot = {h, key, text.c_str()};
          break;
        }
        if (slot.hash == h && slot.key == key) break;
      }
    }
  }
}

// A language's table is read from its embedded files when first asked for: a session keeps
// English and the language it shows, not every language.
const Localization::Table* Localization::find(std::string_view code) const {
  if (auto it = tables_.find(code); it != tables_.end()) return &it->second;
  Table* table = nullptr;  // the areas of one language share one table
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) {
    const auto& lang = kEmbeddedLangs[i];
    if (lang.code != code) continue;
    if (!table) table = &tables_[lang.code];
    const auto j = nlohmann::json::parse(lang.json, nullptr, /*allow_exceptions=*/false);
    if (j.is_object()) {
      for (const auto& [key, v] : j.items()) {
        if (v.is_string()) table->emplace(key, v.get<std::string>());
      }
    } else {
      std::fprintf(stderr, "translation table %s/%s unreadable\n", lang.code, lang.area);
    }
  }
  return table;
}

void Localization::start(std::string_view deviceLocale) {
  const auto stored = prefs_.getString(kLocalePrefKey);
  const std::string tag = stored && isSupportedLocale(*stored) ? *stored : resolveLocale(deviceLocale);
  for (const auto& l : kSupportedLocales) {
    if (l.tag == tag) {
      locale_ = tag;
      current_ = find(l.table);
    }
  }
  resolve();
}

bool Localization::setLocale(std::string_view tag) {
  for (const auto& l : kSupportedLocales) {
    if (l.tag != tag) continue;
    if (locale_ == tag) return true;
    locale_ = std::string(tag);
    current_ = find(l.table);
    resolve();
    ++gTextGeneration;
    prefs_.setString(kLocalePrefKey, locale_);
    return true;
  }
  return false;
}

const char* Localization::lookup(std::string_view key) const {
  const std::size_t h = Hash{}(key);
  const std::size_t mask = resolved_.size() - 1;
  for (std::size_t i = h & mask;; i = (i + 1) & mask) {
    const Slot& slot = resolved_[i];
    if (!slot.text) return nullptr;
    if (slot.hash == h && slot.key == key) return slot.text;
  }
}

const char* Localization::tr(const char* key) const {
  if (!key) return "";
  if (const char* hit = lookup(key)) return hit;
  return key;
}

const char* Localization::tr(std::string_view key) const {
  if (const char* hit = lookup(key)) return hit;
  // The caller's string may be a temporary; hand back a copy that lives as long as we do. Looked up
  // first: emplace would build (allocate) a node on every call, every frame.
  if (auto it = untranslated_.find(key); it != untranslated_.end()) return it->c_str();
  return untranslated_.emplace(key).first->c_str();
}

bool Localization::tableHas(std::string_view table, std::string_view key) const {
  const Table* t = find(table);
  return t && t->find(key) != t->end();
}

namespace {
// Used when no localization is active (tests of single screens): English texts, and a stable home
// for keys passed as temporaries.
const Localization& englishOnly() {
  static MemoryPreferences prefs;
  static const Localization english(prefs);
  return english;
}
}  // namespace

const char* tr(const char* key) {
  return (gActive ? *gActive : englishOnly()).tr(key);
}

const char* tr(std::string_view key) {
  return (gActive ? *gActive : englishOnly()).tr(key);
}

namespace {
template <class Key>
std::vector<std::string> missingFrom(std::span<const Key> keys) {
  std::vector<std::string> missing;
  for (const char* table : {"zh", "ja"}) {
    for (const auto& key : keys) {
      if (!englishOnly().tableHas(table, key))
        missing.push_back(std::string(table) + ": " + std::string(key));
    }
  }
  return missing;
}
}  // namespace

std::vector<std::string> untranslatedKeys(std::span<const std::string_view> keys) {
  return missingFrom(keys);
}

std::vector<std::string> untranslatedKeys(std::span<const std::string> keys) {
  return missingFrom(keys);
}

ActiveLocalization::ActiveLocalization(const Localization& l) : previous_(gActive) {
  gActive = &l;
  ++gTextGeneration;
}
ActiveLocalization::~ActiveLocalization() {
  gActive = previous_;
  ++gTextGeneration;
}

std::uint64_t textGeneration() {
  return gTextGeneration;
}

}  // namespace vc
