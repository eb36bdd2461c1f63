// Every key of the Weapon, Artifact and Usual Buffs tiles has a Chinese and a Japanese text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mainpage/artifact_options.h"
#include "mainpage/usual_buffs.h"
#include "mainpage/weapon_options.h"
#include "platform/localization.h"

namespace vc {
namespace {

using ::testing::IsEmpty;

TEST(GearTilesTranslations, EveryKeyHasAChineseAndAJapaneseText) {
  std::vector<std::string_view> keys = weaponOptionKeys();
  for (const auto& more : {artifactOptionKeys(), usualBuffKeys()})
    keys.insert(keys.end(), more.begin(), more.end());
  EXPECT_GT(keys.size(), 150u);
  EXPECT_THAT(untranslatedKeys(keys), IsEmpty());
}

}  // namespace
}  // namespace vc
