// Every key the card holds in its tables is translated, and the card painted in Chinese and in
// Japanese shows every glyph of its texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

#include "card/card_damage_lines.h"
#include "card/card_tags.h"
#include "card_fixture.h"

using namespace vc;
using ::testing::IsEmpty;

TEST(CardTranslations, TableKeysAreTranslated) {
  std::vector<std::string_view> keys = cardTagKeys();
  for (std::string_view k : cardDamageLineKeys()) keys.push_back(k);
  for (std::string_view k : {"ATK",
                             "HP",
                             "DEF",
                             "EM",
                             "Energy Recharge",
                             "Critical Rate",
                             "Critical Damage",
                             "Elemental Mastery",
                             "Healing Bonus",
                             "Physical Damage",
                             "Pyro Damage",
                             "Hydro Damage",
                             "Cryo Damage",
                             "Electro Damage",
                             "Anemo Damage",
                             "Geo Damage",
                             "Dendro Damage",
                             "Enemytype",
                             "EnemyLv",
                             "Hilichurl",
                             "title",
                             "Solmere"})
    keys.push_back(k);
  EXPECT_THAT(untranslatedKeys(keys), IsEmpty());
}

TEST(CardTranslations, ChineseAndJapaneseCardsHaveNoUnknownGlyphs) {
  for (const char* locale : {"zh-CN", "ja"}) {
    SCOPED_TRACE(locale);
    MemoryPreferences prefs;
    Localization l(prefs);
    l.start("en_US.UTF-8");
    ASSERT_TRUE(l.setLocale(locale));
    ActiveLocalization active(l);
    for (const char* character : {"ganyu", "alhaitham", "baizhu"}) {
      CalcState s;
      s.character = character;
      s.weapon = "";
      s.bennetqOn = s.yunjinqOn = s.manualatkOn = s.superconductOn = true;
      s.cardnote = "备注メモ";
      s = passedState(s);
      const PaintedCard card = paint(s, testLook(locale));
      int texts = 0;
      for (const CardItem& i : card.items) {
        if (i.kind != CardItemKind::text) continue;
        ++texts;
        EXPECT_EQ(i.unknownGlyphs, 0) << i.region << ": " << i.text;
      }
      EXPECT_GT(texts, 40);
      EXPECT_EQ(card.text("rating.title"), tr("Rank"));
    }
  }
}

// Latin letters and digits are set in the same face in every language: a Chinese card's "C0", "R1"
// and numbers are as wide as an English card's, not narrower CJK-face Latin.
TEST(CardTranslations, LatinTextIsSetInTheSameFaceInEveryLanguage) {
  const auto widths = [](const char* locale) {
    MemoryPreferences prefs;
    Localization l(prefs);
    l.start("en_US.UTF-8");
    EXPECT_TRUE(l.setLocale(locale));
    ActiveLocalization active(l);
    CalcState s;
    s = passedState(s);
    std::map<std::string, std::pair<std::string, double>> out;
    for (const CardItem& i : paint(s, testLook(locale)).items) {
      const bool latin = !i.text.empty() && std::all_of(i.text.begin(), i.text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x80;
      });
      if (i.kind == CardItemKind::text && latin) out[i.region] = {i.text, i.w};
    }
    return out;
  };
  const auto english = widths("en");
  for (const char* locale : {"zh-CN", "ja"}) {
    SCOPED_TRACE(locale);
    int compared = 0;
    for (const auto& [region, item] : widths(locale)) {
      const auto it = english.find(region);
      if (it == english.end() || it->second.first != item.first) continue;
      ++compared;
      EXPECT_NEAR(item.second, it->second.second, 0.01) << region << ": " << item.first;
    }
    EXPECT_GT(compared, 10);
  }
}
