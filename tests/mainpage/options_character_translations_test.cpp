// Every key of the Character, Manual Adjusts and diy tiles has a Chinese and a Japanese text.
#include <gtest/gtest.h>

#include <string>

#include "mainpage/character_options.h"
#include "mainpage/manual_adjusts.h"
#include "platform/localization.h"
#include "platform/preferences.h"

using namespace vc;

namespace {

TEST(OptionsCharacterTranslations, EveryKeyHasAChineseAndAJapaneseText) {
  std::vector<std::string_view> keys = characterTileKeys();
  for (auto more : {manualAdjustsKeys(), diyKeys()}) keys.insert(keys.end(), more.begin(), more.end());
  MemoryPreferences prefs;
  Localization l(prefs);
  for (const char* table : {"zh", "ja"}) {
    for (std::string_view key : keys) {
      EXPECT_TRUE(l.tableHas(table, key)) << "MISSING " << table << " \"" << key << "\"";
    }
  }
}

}  // namespace
