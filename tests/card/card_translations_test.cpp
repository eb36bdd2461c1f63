// Every key the card holds in its tables is translated, and the card painted in Chinese and in
// Japanese shows every glyph of its texts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
