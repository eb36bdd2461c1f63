#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/temp_dir.h"

using namespace vc;

namespace {
EnvLookup envFrom(std::map<std::string, std::string> vars) {
  return [vars](const char* name) -> std::optional<std::string> {
    auto it = vars.find(name);
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}
}  // namespace

TEST(Settings, FileThenEnvironment) {
  TempDir dir;
  const auto file = dir.path() / "settings.json";
  std::ofstream(file) << R"({"contentServiceUrl": "https://content.test", "uploadToken": "secret",
                           "counterNamespace": "ns", "hiddenModeWord": 7})";
  const Settings s = loadSettings(file, envFrom({{"VELLOCREST_CONTENT_SERVICE_URL", "http://127.0.0.1:9"},
                                                 {"VELLOCREST_COUNTER_NAMESPACE", ""},
                                                 {"VELLOCREST_SPONSOR_PAGE_URL", "https://s.test"}}));
  EXPECT_EQ(s.contentServiceUrl, "http://127.0.0.1:9");  // the environment wins
  EXPECT_EQ(s.uploadToken, "secret");
  EXPECT_EQ(s.counterNamespace, "") << "an empty override clears the setting";
  EXPECT_EQ(s.sponsorPageUrl, "https://s.test");
  EXPECT_EQ(s.hiddenModeWord, "zqx") << "a value that is not text keeps the default";
  EXPECT_EQ(s.profileServiceUrl, "") << "unset means not configured";
}

TEST(Settings, TheHiddenModeWordHasADefaultThatAnEmptyOverrideTurnsOff) {
  EXPECT_EQ(loadSettings({}, envFrom({})).hiddenModeWord, "zqx");
  EXPECT_EQ(loadSettings({}, envFrom({{"VELLOCREST_HIDDEN_MODE_WORD", "abc"}})).hiddenModeWord, "abc");
  EXPECT_EQ(loadSettings({}, envFrom({{"VELLOCREST_HIDDEN_MODE_WORD", ""}})).hiddenModeWord, "");
}

TEST(Settings, MissingOrBrokenFileGivesDefaults) {
  TempDir dir;
  EXPECT_EQ(loadSettings(dir.path() / "none.json", envFrom({})).contentServiceUrl, "");
  const auto file = dir.path() / "settings.json";
  std::ofstream(file) << "{ not json";
  testing::internal::CaptureStderr();
  const Settings s = loadSettings(file, envFrom({{"VELLOCREST_UPLOAD_TOKEN", "tok-123"}}));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(s.uploadToken, "tok-123");
  EXPECT_EQ(err.find("not json"), std::string::npos) << "the file's content is never echoed";
  EXPECT_EQ(err.find("tok-123"), std::string::npos);
}

TEST(Settings, EverySettingHasItsOwnKeyAndVariable) {
  std::map<std::string, std::string> vars;
  for (const auto& src : kSettingSources) vars[src.envName] = std::string("v-") + src.fileKey;
  const Settings s = loadSettings({}, envFrom(vars));
  for (const auto& src : kSettingSources) {
    SCOPED_TRACE(src.fileKey);
    EXPECT_EQ(s.*src.field, std::string("v-") + src.fileKey);
  }
}
