// Every key of the Character, Manual Adjusts and diy tiles has a Chinese and a Japanese text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mainpage/character_options.h"
#include "mainpage/manual_adjusts.h"
#include "platform/localization.h"

using namespace vc;
using ::testing::IsEmpty;

namespace {

TEST(OptionsCharacterTranslations, EveryKeyHasAChineseAndAJapaneseText) {
  std::vector<std::string_view> keys = characterTileKeys();
  for (auto more : {manualAdjustsKeys(), diyKeys()}) keys.insert(keys.end(), more.begin(), more.end());
  EXPECT_THAT(untranslatedKeys(keys), IsEmpty());
}

}  // namespace
