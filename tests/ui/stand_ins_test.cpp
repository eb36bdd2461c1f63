// The stand-ins' texts: each key named as the main page names it, in every language, with initials
// made from that name; a key no table holds says "?" and nothing of itself.
#include "ui/stand_ins.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/artifact_sets.h"
#include "engine/tables_game.h"
#include "engine/weapon_lists.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "support/stand_in_cases.h"

namespace vc {
namespace {

StandInText standInOf(StandInKind kind, std::string_view key) {
  switch (kind) {
    case StandInKind::Character:
      return characterStandIn(key);
    case StandInKind::Weapon:
      return weaponStandIn(key);
    case StandInKind::Set:
      break;
  }
  return setStandIn(key);
}

class StandIns : public ::testing::Test {
 protected:
  StandIns() { l10n.start("en_US.UTF-8"); }
  MemoryPreferences prefs;
  Localization l10n{prefs};
  ActiveLocalization active{l10n};
};

TEST_F(StandIns, NameAndInitialsOfEachKeyInEachLanguage) {
  for (const StandInCase& c : kStandInCases) {
    SCOPED_TRACE(std::string(c.locale) + " " + std::string(c.key));
    ASSERT_TRUE(l10n.setLocale(c.locale));
    const StandInText t = standInOf(c.kind, c.key);
    EXPECT_EQ(t.name, c.name);
    EXPECT_EQ(t.initials, c.initials);
    EXPECT_EQ(t.known, c.name != "?");
  }
}

// Initials are kept, not made again for every picture: what a caller holds stays as it was while
// the language changes and every other key is asked for, and the new language gets its own.
TEST_F(StandIns, HeldInitialsOutliveALanguageChange) {
  const StandInText ganyu = characterStandIn("ganyu");
  const StandInText amos = weaponStandIn("amos");
  ASSERT_EQ(ganyu.initials, "Ga");
  ASSERT_EQ(amos.initials, "AB");
  for (std::string_view locale : {"zh-CN", "ja"}) {
    ASSERT_TRUE(l10n.setLocale(locale));
    for (const CharacterInfo& c : characterinfo()) characterStandIn(c.key);
    for (const WeaponList& list : weaponLists())
      for (const WeaponListRow& r : list.rows) weaponStandIn(r.key);
    for (const SetListRow& r : artifactSetList()) setStandIn(r.key);
  }
  EXPECT_EQ(ganyu.initials, "Ga");
  EXPECT_EQ(amos.initials, "AB");
  EXPECT_EQ(weaponStandIn("amos").initials, "アモ");
}

// Any outside text as a key: the neutral stand-in, never a piece of the text.
TEST_F(StandIns, UnknownKeysShowNothingOfThemselves) {
  const std::string keys[] = {std::string(100000, 'A'), "amos\n",   "AMOS",
                              "blizzard\x01",           "\xff\xfe", "Hu Tao"};
  for (const std::string& key : keys) {
    for (StandInKind kind : {StandInKind::Character, StandInKind::Weapon, StandInKind::Set}) {
      const StandInText t = standInOf(kind, key);
      EXPECT_FALSE(t.known);
      EXPECT_EQ(t.name, "?");
      EXPECT_EQ(t.initials, "?");
    }
  }
}

// Every key the pickers and the drawer offer, in all three languages: named as the picker's row (or
// the name plate) names it, and initials made of that name's own letters.
TEST_F(StandIns, EveryKeyIsNamedAsItsListNamesIt) {
  struct Row {
    StandInKind kind;
    std::string_view key, label;
  };
  std::vector<Row> rows;
  for (const CharacterInfo& c : characterinfo()) rows.push_back({StandInKind::Character, c.key, c.key});
  for (const WeaponList& list : weaponLists())
    for (const WeaponListRow& r : list.rows) rows.push_back({StandInKind::Weapon, r.key, r.label});
  for (const SetListRow& r : artifactSetList()) rows.push_back({StandInKind::Set, r.key, r.label});
  ASSERT_EQ(rows.size(), 29u + 73u + 27u);
  for (std::string_view locale : {"en", "zh-CN", "ja"}) {
    ASSERT_TRUE(l10n.setLocale(locale));
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(locale) + " " + std::string(r.key));
      const StandInText t = standInOf(r.kind, r.key);
      EXPECT_TRUE(t.known);
      EXPECT_EQ(t.name, l10n.tr(r.label));
      ASSERT_FALSE(t.initials.empty());
      // Each initial is a letter of the name (the first may be raised to a capital).
      std::string name(t.name);
      for (std::size_t i = 0; i < t.initials.size();) {
        const auto b = static_cast<unsigned char>(t.initials[i]);
        const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        const std::string_view ch = t.initials.substr(i, n);
        const bool found = name.find(ch) != std::string::npos ||
                           (i == 0 && n == 1 && name.find(static_cast<char>(b | 0x20)) != std::string::npos);
        EXPECT_TRUE(found) << t.initials << " of " << name;
        i += n;
      }
    }
  }
}

TEST(StandInInitials, OfLatinAndEastAsianNames) {
  struct Case {
    const char* name;
    const char* initials;
  } cases[] = {
      {"Hu Tao", "HT"},
      {"Ganyu", "Ga"},
      {"atfd", "At"},
      {"Emblem of Severed Fate", "ES"},
      {"Hunter\u2019s Path", "HP"},
      {"The Black Sword", "BS"},
      {"The Catch", "Ca"},
      {"The", "Th"},
      {"Key of Khaj-Nisut", "KK"},
      {"\u014Ctsuki Ame", "\u014CA"},
      {"ATFD（法器）", "AT"},
      {"暴雪迷途者", "暴雪"},
      {"狼之墓碑", "狼"},
      {"贵族的义务", "贵族"},
      {"断たれた縁の紋章", "断"},
      {"アモスの長弓", "アモ"},
      {"試作・琥珀", "試作"},
      {"「鬼」", "鬼"},
      {"갑옷 세트", "갑옷"},
      {"", ""},
      {"?!", ""},
      {"\xff\xfe", ""},
      {"\xe6\x9a", ""},  // a cut-off character
  };
  for (const Case& c : cases) EXPECT_EQ(initialsOf(c.name), c.initials) << c.name;
}

}  // namespace
}  // namespace vc
