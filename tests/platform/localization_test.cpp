#include "platform/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "platform/langs_embedded.h"
#include "platform/preferences.h"

using namespace vc;

TEST(Localization, ResolvesTheDeviceLocale) {
  struct Case {
    const char* device;
    const char* locale;
  };
  const Case kCases[] = {
      {"zh_CN.UTF-8", "zh-CN"}, {"zh-CN", "zh-CN"},
      {"zh-Hans-CN", "zh-CN"},  {"zh_TW.UTF-8", "en"},
      {"zh_HK", "en"},          {"zh", "en"},
      {"ja_JP.UTF-8", "ja"},    {"ja", "ja"},
      {"JA_jp", "ja"},          {"en_GB.UTF-8", "en"},
      {"de_DE.UTF-8", "en"},    {"C", "en"},
      {"POSIX", "en"},          {"", "en"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.device);
    EXPECT_EQ(resolveLocale(c.device), c.locale);
  }
}

TEST(Localization, ChosenLocaleSurvivesARestart) {
  MemoryPreferences prefs;
  {
    Localization l(prefs);
    l.start("ja_JP.UTF-8");
    EXPECT_EQ(l.locale(), "ja");
    EXPECT_FALSE(prefs.getString("locale")) << "nothing stored until the user chooses";
    EXPECT_TRUE(l.setLocale("zh-CN"));
    EXPECT_FALSE(l.setLocale("fr"));
    EXPECT_EQ(l.locale(), "zh-CN");
  }
  EXPECT_EQ(prefs.getString("locale"), "zh-CN");
  Localization next(prefs);
  next.start("ja_JP.UTF-8");  // the stored choice wins over the device
  EXPECT_EQ(next.locale(), "zh-CN");

  prefs.setString("locale", "xx");  // damaged value: resolved from the device again
  Localization damaged(prefs);
  damaged.start("ja_JP");
  EXPECT_EQ(damaged.locale(), "ja");
}

TEST(Localization, TranslatesByEnglishKeyWithEnglishFallback) {
  MemoryPreferences prefs;
  Localization l(prefs);
  l.start("en_US");
  EXPECT_STREQ(l.tr("hutao"), "Hu Tao");  // the English table, not the key itself
  EXPECT_STREQ(l.tr("Star"), "Star");
  l.setLocale("zh-CN");
  EXPECT_STREQ(l.tr("Star"), "星级");  // zh-CN reads the zh table
  l.setLocale("ja");
  EXPECT_STREQ(l.tr("Star"), "スター");
  EXPECT_STREQ(l.tr("No such key anywhere"), "No such key anywhere");
  const char* fromTemporary = l.tr(std::string("Temporary ") + "key");
  EXPECT_STREQ(fromTemporary, "Temporary key");
  l.setLocale("zh-CN");  // a table read on an earlier switch serves again
  EXPECT_STREQ(l.tr("Star"), "星级");
  l.setLocale("ja");

  ActiveLocalization active(l);
  EXPECT_STREQ(tr("Star"), "スター");
}

TEST(Localization, FreeTrWithoutActiveLocalizationGivesEnglish) {
  EXPECT_STREQ(tr("hutao"), "Hu Tao");
  EXPECT_STREQ(tr(std::string("hutao")), "Hu Tao");
}

namespace {

// Every literal passed to tr("...") in the sources, with its C escapes resolved.
std::set<std::string> keysUsedInSources(const std::filesystem::path& root) {
  static const std::regex kCall(R"((?:^|[^A-Za-z0-9_])tr\(\s*"((?:[^"\\]|\\.)*)\"\s*\))");
  std::set<std::string> keys;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const auto ext = entry.path().extension();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string text = buf.str();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kCall); it != std::sregex_iterator();
         ++it) {
      std::string raw = (*it)[1].str();
      std::string key;
      for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '\\' || i + 1 == raw.size()) {
          key += raw[i];
          continue;
        }
        const char e = raw[++i];
        key += e == 'n' ? '\n' : e == 't' ? '\t' : e;
      }
      keys.insert(key);
    }
  }
  return keys;
}

}  // namespace

TEST(Localization, EveryKeyUsedInCodeIsTranslated) {
  const char* src = std::getenv("VELLOCREST_SOURCE_DIR");
  const std::filesystem::path root = std::filesystem::path(src ? src : VELLOCREST_SOURCE_DIR) / "src";
  const auto keys = keysUsedInSources(root);
  ASSERT_TRUE(keys.count("Star")) << "the scan found no tr() call under " << root;
  MemoryPreferences prefs;
  Localization l(prefs);
  for (const char* table : {"zh", "ja"}) {
    for (const auto& key : keys) {
      EXPECT_TRUE(l.tableHas(table, key)) << "langs/" << table << "/ lacks \"" << key << "\"";
    }
  }
}

// Each key has one owner per language: a key in two area files could be translated two ways, and
// which one shows would depend on the order the files load in.
TEST(Localization, NoKeyStandsInTwoAreaFilesOfOneLanguage) {
  std::map<std::string, std::map<std::string, std::string>> owner;  // language -> key -> area
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) {
    const auto& lang = kEmbeddedLangs[i];
    const auto j = nlohmann::json::parse(lang.json, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(j.is_object()) << lang.code << "/" << lang.area;
    for (const auto& [key, v] : j.items()) {
      const auto [it, fresh] = owner[lang.code].emplace(key, lang.area);
      EXPECT_TRUE(fresh) << lang.code << ": \"" << key << "\" is in " << it->second << ".json and "
                         << lang.area << ".json";
    }
  }
}

// Keys shown side by side must read apart in every language: the two set pickers' titles ("...2-Set
// A:" and "...2-Set B:"), the pieces "a1" to "a5", "2 set" and "4 set", a passive's first and second
// part and the like. So no two keys of one language share a text, but for these synonyms.
TEST(Localization, NoTwoKeysShareATextButSynonyms) {
  const std::set<std::set<std::string>> kSynonyms = {
      {"Anemo DMG", "Anemo Damage"},
      {"Cryo DMG", "Cryo Damage"},
      {"Geo DMG", "Geo Damage"},
      {"Physical DMG", "Physical Damage"},
      {"Normal Attack DMG", "Normal Attack Damage"},
      {"Charged Attack DMG", "Charged Attack Damage"},
      {"Elemental Skill DMG", "Elemental Skill Damage"},
      {"Elemental Burst DMG", "Elemental Burst Damage"},
      {"Crit Rate", "Critical Rate"},
      {"Crit Damage", "Critical Damage"},
      {"DMG Bonus", "Damage Bonus"},
      {"EM", "Elemental Mastery"},
      {"character", "Character"},
      {"weapon", "Weapon"},
      {"level", "Lv"},
      {"Note:", "Anything to Note:"},
  };
  std::map<std::string, std::map<std::string, std::set<std::string>>> keysOfText;  // language -> text -> keys
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) {
    const auto& lang = kEmbeddedLangs[i];
    const auto j = nlohmann::json::parse(lang.json, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(j.is_object()) << lang.code << "/" << lang.area;
    for (const auto& [key, text] : j.items()) keysOfText[lang.code][text.get<std::string>()].insert(key);
  }
  ASSERT_EQ(keysOfText.size(), 3u);
  for (const auto& [language, texts] : keysOfText) {
    for (const auto& [text, keys] : texts) {
      if (keys.size() < 2) continue;
      std::string names;
      for (const std::string& k : keys) names += " \"" + k + "\"";
      EXPECT_TRUE(kSynonyms.count(keys)) << language << ": \"" << text << "\" stands for" << names;
    }
  }
}

// An English text that reads as a key ("mistsplitteredge1", "a1", "atfd": lower case, maybe digits,
// no space) shows the player the program's name for a thing instead of the thing's own. The only
// such texts are the plain words shown in lower case where they stand.
TEST(Localization, NoEnglishTextReadsAsAKey) {
  const std::set<std::string> kShownAsTheyStand = {
      "import",  // the label of the UID dialog's button
      "s",       // seconds after a number: "every 4.0s"
      "frozen",  // the condition in "Crit Rate +20%(frozen)"
  };
  static const std::regex kKeyLike("[a-z][a-z0-9]*");
  int checked = 0;
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) {
    const auto& lang = kEmbeddedLangs[i];
    if (std::string_view(lang.code) != "en") continue;
    const auto j = nlohmann::json::parse(lang.json, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(j.is_object()) << lang.area;
    for (const auto& [key, v] : j.items()) {
      const std::string text = v.get<std::string>();
      ++checked;
      if (!std::regex_match(text, kKeyLike) || kShownAsTheyStand.count(text)) continue;
      ADD_FAILURE() << "langs/en/" << lang.area << ".json: \"" << key << "\" reads \"" << text << "\"";
    }
  }
  EXPECT_GT(checked, 500) << "every English table was read";
}

// A Latin word in a Chinese or Japanese text is an English name or phrase left behind ("Viridescent
// Venerer：敌人…", "Black Wing1：暴击率"), unless it is one of the words these languages write in
// Latin letters: the program's own names and the usual abbreviations. A {placeholder} is no word.
TEST(Localization, ChineseAndJapaneseKeepOnlyTheirOwnLatinWords) {
  const std::map<std::string, std::set<std::string>> kLatinWords = {
      {"zh", {"Vellocrest", "Daziz", "Oder", "UID", "UTF", "Cookie", "https"}},
      {"ja", {"Vellocrest", "Daziz", "Oder", "UID", "UTF", "Cookie", "https", "HP", "Lv", "ver", "Wiki", "Web"}},
  };
  static const std::regex kWord("[A-Za-z]{2,}");
  static const std::regex kPlaceholder(R"(\{[a-z]+\})");
  int checked = 0;
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) {
    const auto& lang = kEmbeddedLangs[i];
    const auto allowed = kLatinWords.find(lang.code);
    if (allowed == kLatinWords.end()) continue;
    const auto j = nlohmann::json::parse(lang.json, nullptr, /*allow_exceptions=*/false);
    ASSERT_TRUE(j.is_object()) << lang.code << "/" << lang.area;
    for (const auto& [key, v] : j.items()) {
      ++checked;
      const std::string text = std::regex_replace(v.get<std::string>(), kPlaceholder, "");
      for (auto it = std::sregex_iterator(text.begin(), text.end(), kWord); it != std::sregex_iterator(); ++it) {
        EXPECT_TRUE(allowed->second.count(it->str()))
            << "langs/" << lang.code << "/" << lang.area << ".json: \"" << key << "\" keeps \"" << it->str()
            << "\": \"" << text << "\"";
      }
    }
  }
  EXPECT_GT(checked, 1000) << "the Chinese and Japanese tables were read";
}
