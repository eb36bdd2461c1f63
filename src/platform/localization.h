#pragma once
// The localization component: one translation table per language, keyed by the English text.
// A key missing from the chosen table falls back to the English table, then to the key itself.
// The chosen locale is stored in the preferences under "locale".
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace vc {

class Preferences;

struct SupportedLocale {
  std::string_view tag;       // what is stored and offered: "en", "zh-CN", "ja"
  std::string_view language;  // matched against the device's language
  std::string_view country;   // empty: any country
  std::string_view table;     // translation file under langs/, by language code alone
};

// In order of preference; the first one is also the fallback.
inline constexpr SupportedLocale kSupportedLocales[] = {
    {"en", "en", "", "en"},
    {"zh-CN", "zh", "CN", "zh"},
    {"ja", "ja", "", "ja"},
};

inline constexpr const char* kLocalePrefKey = "locale";

// The first supported locale whose language is the device's and, where it names a country, whose
// country is the device's too; else "en". Takes POSIX ("zh_CN.UTF-8") and BCP 47 ("zh-CN") forms.
std::string resolveLocale(std::string_view deviceLocale);

// The device locale from LC_ALL, LC_MESSAGES or LANG, in that order.
std::string systemLocale();

bool isSupportedLocale(std::string_view tag);

class Localization {
 public:
  explicit Localization(Preferences& prefs);
  // tr()'s lookup table points into the tables this object holds.
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  // Picks the stored locale, or on first start the one resolved from the device's locale.
  void start(std::string_view deviceLocale);
  // Switches language and stores the choice. Setting the current locale again does nothing.
  // False for a locale that is not supported.
  bool setLocale(std::string_view tag);
  const std::string& locale() const { return locale_; }

  // The translated text; the pointer stays valid as long as this object.
  const char* tr(const char* key) const;
  const char* tr(std::string_view key) const;
  const char* tr(const std::string& key) const { return tr(std::string_view(key)); }

  // Whether a table (by file code: "en", "zh", "ja") holds the key.
  bool tableHas(std::string_view table, std::string_view key) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Table = std::unordered_map<std::string, std::string, Hash, std::equal_to<>>;
  // The chosen language's table with the English one filled in under it, as one open-addressed
  // array: tr() runs some hundreds of times a frame, and this is one probe instead of two node
  // chains. Points into tables_, whose entries never change once read.
  struct Slot {
    std::size_t hash = 0;
    std::string_view key;
    const char* text = nullptr;
  };
  const Table* find(std::string_view code) const;
  const char* lookup(std::string_view key) const;
  void resolve();

  Preferences& prefs_;
  // The languages asked for so far, each read once; a node never moves, so pointers into it hold.
  mutable std::unordered_map<std::string, Table, Hash, std::equal_to<>> tables_;
  const Table* current_ = nullptr;
  const Table* english_ = nullptr;
  std::vector<Slot> resolved_;  // size a power of two, at most half full
  std::string locale_ = "en";
  mutable std::unordered_set<std::string, Hash, std::equal_to<>> untranslated_;
};

// The free translation call used by every screen. It reads the Localization that the application
// made active; with none active it returns the key.
// Every text of every translation table (keys and values, all languages) in one string: what the
// font atlas must be able to draw.
std::string translationText();

const char* tr(const char* key);
const char* tr(std::string_view key);
inline const char* tr(const std::string& key) {
  return tr(std::string_view(key));
}

// Changes whenever tr() may answer differently (another locale, another active Localization), so a
// cache of translated texts knows when to build them again.
std::uint64_t textGeneration();

// The completeness check for keys held in tables rather than in literal calls of tr (those are
// found by scanning the sources): every key of such a table that the Chinese or Japanese table lacks,
// as "zh: key" or "ja: key". A table's test passes its keys here, so a missing translation fails it.
std::vector<std::string> untranslatedKeys(std::span<const std::string_view> keys);
std::vector<std::string> untranslatedKeys(std::span<const std::string> keys);

// Makes a Localization the one tr() reads, for the lifetime of this object.
class ActiveLocalization {
 public:
  explicit ActiveLocalization(const Localization& l);
  ~ActiveLocalization();
  ActiveLocalization(const ActiveLocalization&) = delete;
  ActiveLocalization& operator=(const ActiveLocalization&) = delete;

 private:
  const Localization* previous_;
};

}  // namespace vc
