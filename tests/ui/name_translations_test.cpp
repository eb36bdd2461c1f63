// One thing has one name in a language wherever it shows. A character, party member, weapon,
// artifact set or enemy is named by its own key's text (the drawer, the name plate, the pickers, the
// enemy list, the card's enemy tag); every other text that names it in English (a chip, a party row,
// a legend of the stat panels, a state of an enemy) names it the same way in Chinese and Japanese,
// and never keeps the English name inside the translated text.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "engine/weapon_lists.h"
#include "platform/langs_embedded.h"

namespace vc {
namespace {

using LangTexts = std::map<std::string, std::string, std::less<>>;

// All area files of one language together, key -> text, as the program reads them.
LangTexts textsOfLanguage(std::string_view code) {
  LangTexts texts;
  for (std::size_t i = 0; i < kEmbeddedLangCount; ++i) {
    if (kEmbeddedLangs[i].code != code) continue;
    const auto j = nlohmann::json::parse(kEmbeddedLangs[i].json, nullptr, /*allow_exceptions=*/false);
    for (const auto& [key, text] : j.items()) texts.emplace(key, text.get<std::string>());
  }
  return texts;
}

// The party members the Usual Buffs rows and the stat panels name. No one picks them, so no
// character key names them: the common table holds their names under their English names.
constexpr std::string_view kPartyMembers[] = {"Bennett", "Kujou Sara", "Kaedehara Kazuha", "Gorou", "Shenhe",
                                              "Yun Jin", "Mona",       "Faruzan",          "Mika"};

// Keys whose text is a name: every character, party member, catalogue weapon and set, enemy, and the
// game.
std::set<std::string, std::less<>> nameKeys() {
  std::set<std::string, std::less<>> keys;
  for (const CharacterInfo& c : characterinfo()) keys.emplace(c.key);
  for (std::string_view p : kPartyMembers) keys.emplace(p);
  for (const WeaponList& list : weaponLists())
    for (const WeaponListRow& r : list.rows)
      if (r.key != list.type) keys.emplace(r.label);  // the bare weapon, "Custom", is no name
  for (const SetListRow& r : artifactSetList()) keys.emplace(r.label);
  for (const EnemyType& e : enemytypeinfo()) keys.emplace(e.name);  // keyed as the table spells them
  keys.emplace("Solmere");
  return keys;
}

// How the English texts shorten a name: "Kujo(skill)", "Raiden skill lv", "VV2", "Tenacity4". The
// translation may shorten it too, to a part of its own name ("九条", "万叶", "翠绿"), never to
// another word.
struct ShortForm {
  std::string_view english;
  std::string_view nameKey;
};
constexpr ShortForm kShortForms[] = {
    {"Raiden", "raiden"},
    {"Ayaka", "ayaka"},
    {"Ayato", "ayato"},
    {"Kokomi", "kokomi"},
    {"Yae", "yae"},
    {"Itto", "itto"},
    {"Bennet", "Bennett"},
    {"Kujo", "Kujou Sara"},
    {"Kazuha", "Kaedehara Kazuha"},
    {"VV", "Viridescent Venerer"},
    {"HOD", "Heart of Depth"},
    {"Archaic", "Archaic Petra"},
    {"Blizzard", "Blizzard Strayer"},
    {"Bolide", "Retracing Bolide"},
    {"Deepwood", "Deepwood Memories"},
    {"Desert", "Desert Pavilion Chronicle"},
    {"Echoes", "Echoes of an Offering"},
    {"Flower2", "Flower of Paradise Lost"},  // a bare "Flower" is the artifact piece
    {"Flower4", "Flower of Paradise Lost"},
    {"Gladiator", "Gladiator's Finale"},
    {"Glow", "Vourukasha\u2019s Glow"},
    {"Maiden", "Maiden Beloved"},
    {"Noblesse", "Noblesse Oblige"},
    {"Nymph", "Nymph\u2019s Dream"},
    {"Ocean", "Ocean-Hued Clam"},
    {"Reminiscence", "Reminiscence of Shime"},
    {"Tenacity", "Tenacity of the Millelith"},
    {"Vermillion", "Vermillion Hereafter"},
    {"Dragon Slayers", "Thrilling Tales of Dragon Slayers"},
    {"Moonglow", "Everlasting Moonglow"},
};

// Names of other things that hold a name's words: the passive of "Skyward Pride" is no "Dragon Spine",
// the enemy "Fatui Mirror Maiden" no "Maiden Beloved".
constexpr std::string_view kOtherNames[] = {"Sky-ripping Dragon Spine", "Fatui Mirror Maiden"};

bool isAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Whether an English text names `form` as a word of its own ("Tenacity4" does, "Oceanic" does not
// name "Ocean").
bool mentions(std::string text, std::string_view form) {
  for (std::string_view other : kOtherNames)
    for (std::size_t at; (at = text.find(other)) != std::string::npos;) text.replace(at, other.size(), "|");
  for (std::size_t at = text.find(form); at != std::string::npos; at = text.find(form, at + 1)) {
    const std::size_t end = at + form.size();
    if ((at == 0 || !isAsciiLetter(text[at - 1])) && (end == text.size() || !isAsciiLetter(text[end])))
      return true;
  }
  return false;
}

// The name and the parts of it a short form may use: its first or last characters, two at least.
std::vector<std::string> nameAndItsParts(const std::string& name) {
  std::vector<std::size_t> starts;  // where each character of the UTF-8 text begins
  for (std::size_t i = 0; i < name.size(); ++i)
    if ((static_cast<unsigned char>(name[i]) & 0xC0) != 0x80) starts.push_back(i);
  std::vector<std::string> out{name};
  for (std::size_t n = 2; n < starts.size(); ++n) {
    out.push_back(name.substr(0, starts[n]));
    out.push_back(name.substr(starts[starts.size() - n]));
  }
  return out;
}

class NameTranslations : public ::testing::Test {
 protected:
  const LangTexts en = textsOfLanguage("en");
  const std::map<std::string, LangTexts> translated = {{"zh", textsOfLanguage("zh")},
                                                       {"ja", textsOfLanguage("ja")}};
  const std::set<std::string, std::less<>> names = nameKeys();

  static std::string textOf(const LangTexts& texts, const LangTexts& english, const std::string& key) {
    if (auto it = texts.find(key); it != texts.end()) return it->second;
    if (auto it = english.find(key); it != english.end()) return it->second;
    return key;
  }
};

// The Latin words of an English name ("Fatui", "Skirmisher", "Shielded").
std::vector<std::string> latinWords(std::string_view text) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    while (end < text.size() && isAsciiLetter(text[end])) ++end;
    if (end - i >= 2) words.emplace_back(text.substr(i, end - i));
    i = end == i ? i + 1 : end;
  }
  return words;
}

// "Hu Tao" in a Chinese drawer, "Pyro Slime" on a Chinese card: a name the table leaves in English,
// leaves out (the English shows instead), leaves empty or translates only in part ("愚人众 Skirmisher").
TEST_F(NameTranslations, EveryNameHasItsOwnTextInChineseAndJapanese) {
  ASSERT_EQ(names.size(), 29u + 9u + 68u + 27u + 150u + 1u);
  for (const auto& [language, texts] : translated) {
    for (const std::string& key : names) {
      ASSERT_TRUE(en.count(key)) << "langs/en/ lacks the name \"" << key << "\"";
      const auto own = texts.find(key);
      if (own == texts.end()) {
        ADD_FAILURE() << language << ": \"" << key << "\" has no text of its own";
        continue;
      }
      const std::string& text = own->second;
      EXPECT_FALSE(text.empty()) << language << ": \"" << key << "\" is empty";
      EXPECT_NE(text, en.at(key)) << language << ": \"" << key << "\" stays English";
      for (const std::string& word : latinWords(en.at(key)))
        EXPECT_FALSE(mentions(text, word)) << language << ": \"" << key << "\" reads \"" << text
                                           << "\", which keeps \"" << word << "\" of the English name";
    }
  }
}

TEST_F(NameTranslations, EveryTextNamesAThingAsItsOwnKeyDoes) {
  struct Form {
    std::string english;
    std::string nameKey;
    bool isShort;
  };
  std::vector<Form> forms;
  for (const std::string& key : names) forms.push_back({en.at(key), key, false});
  for (const ShortForm& s : kShortForms) {
    ASSERT_TRUE(names.count(s.nameKey)) << s.nameKey;
    forms.push_back({std::string(s.english), std::string(s.nameKey), true});
  }
  int checked = 0;
  for (const auto& [language, texts] : translated) {
    for (const auto& [key, english] : en) {
      for (const Form& f : forms) {
        if (key == f.nameKey || !mentions(english, f.english)) continue;
        ++checked;
        const std::string name = textOf(texts, en, f.nameKey);
        const std::string text = textOf(texts, en, key);
        bool named = false;
        for (const std::string& part : f.isShort ? nameAndItsParts(name) : std::vector<std::string>{name})
          named = named || text.find(part) != std::string::npos;
        EXPECT_TRUE(named) << language << ": \"" << key << "\" reads \"" << text << "\", which does not call "
                           << f.english << " \"" << name << "\"" << (f.isShort ? " or a part of it" : "")
                           << " as \"" << f.nameKey << "\" does";
      }
    }
  }
  EXPECT_GT(checked, 150) << "the party rows, set chips and legends were found";
}

}  // namespace
}  // namespace vc
