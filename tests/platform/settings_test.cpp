/*
 * Tests loadSettings, which reads a JSON settings file and then lets environment variables
 * override it field by field. An override that is present but empty clears the value, and a file
 * value of the wrong type keeps the default. A file that is unusable gives defaults plus one
 * console line. Also checks that each entry of kSettingSources has its own key and variable, and
 * that the README's settings section lists each one and holds an example the loader accepts.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/temp_dir.h"

using namespace vc;

namespace {
// Builds a lookup over a fixed map, so no test reads the real environment; a name missing from the
// map gives nullopt, which the loader treats apart from an empty value.
EnvLookup envFrom(std::map<std::string, std::string> vars) {
  // The map is captured by value, so the lookup stays valid after envFrom returns.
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

// A file the program cannot use gives the defaults (the environment still applies) and one line on
// the console that says what is wrong with it, never what it holds.
TEST(Settings, AFileThatIsNoSettingsObjectGivesDefaultsAndSaysWhy) {
  TempDir dir;
  // A file that does not exist gives the defaults; this call's console output is not checked.
  EXPECT_EQ(loadSettings(dir.path() / "none.json", envFrom({})).contentServiceUrl, "");
  struct Case {
    const char* content;  // null: a folder in the file's place
    const char* said;
  };
  const Case kCases[] = {
      {"{ not json", "is not valid JSON"},
      {"", "is not valid JSON"},
      {"[1,2,3]", "is not a JSON object"},
      {R"("contentServiceUrl")", "is not a JSON object"},
      {"null", "is not a JSON object"},
      {nullptr, "cannot be read"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.content ? c.content : "a folder");
    const auto file = dir.path() / "settings.json";
    // remove_all clears whatever the previous case left, whether a file or a folder.
    std::filesystem::remove_all(file);
    if (c.content) {
      std::ofstream(file) << c.content;
    } else {
      std::filesystem::create_directory(file);
    }
    testing::internal::CaptureStderr();
    const Settings s = loadSettings(file, envFrom({{"VELLOCREST_UPLOAD_TOKEN", "tok-123"}}));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.uploadToken, "tok-123");
    EXPECT_EQ(s.hiddenModeWord, "zqx");
    // The message names the path and the problem only, never the file's content.
    EXPECT_EQ(err, "settings file " + file.string() + " " + c.said + ", using defaults\n");
  }
}

TEST(Settings, EverySettingHasItsOwnKeyAndVariable) {
  std::map<std::string, std::string> vars;
  // Each variable gets a value built from its own key, so a setting wired to the wrong variable or
  // field shows a mismatched value.
  for (const auto& src : kSettingSources) vars[src.envName] = std::string("v-") + src.fileKey;
  const Settings s = loadSettings({}, envFrom(vars));
  for (const auto& src : kSettingSources) {
    SCOPED_TRACE(src.fileKey);
    // src.field is a pointer to a Settings member, so one loop checks every setting.
    EXPECT_EQ(s.*src.field, std::string("v-") + src.fileKey);
  }
}

// The README's table of settings names every key of settings.json with its variable, and nothing
// else; its example is a settings file the program reads. A setting added without its row, or a row
// left for one that went, fails here.
TEST(Settings, TheReadmeListsEverySettingWithItsVariable) {
  // The variable in the environment wins over the VELLOCREST_SOURCE_DIR macro given at build time.
  const char* root = std::getenv("VELLOCREST_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(root ? root : VELLOCREST_SOURCE_DIR) / "README.md");
  ASSERT_TRUE(in) << "README.md";
  std::stringstream buf;
  buf << in.rdbuf();
  const std::string readme = buf.str();
  const std::size_t section = readme.find("\n## Settings\n");
  ASSERT_NE(section, std::string::npos);
  // The section runs from its heading to the next '## ' heading; if there is none, find gives npos
  // and substr takes the rest of the file.
  const std::string text = readme.substr(section, readme.find("\n## ", section + 1) - section);

  std::set<std::string> keys;
  for (const auto& src : kSettingSources) {
    keys.insert(src.fileKey);
    // A row starts with the key and then the variable, each in backticks, in that order.
    const std::string row = std::string("\n| `") + src.fileKey + "` | `" + src.envName + "` |";
    EXPECT_NE(text.find(row), std::string::npos) << "no row for " << src.fileKey;
  }
  std::size_t rows = 0;
  // Every line that starts with '| `' counts as a row, so a row left for a removed setting raises
  // the count.
  for (std::size_t at = text.find("\n| `"); at != std::string::npos; at = text.find("\n| `", at + 1)) ++rows;
  EXPECT_EQ(rows, std::size(kSettingSources)) << "one row per setting";

  // The example: the indented block after its colon.
  const std::size_t example = text.find("An example `settings.json`:\n\n");
  ASSERT_NE(example, std::string::npos);
  // The example starts after the blank line that follows its heading. Indented lines are collected
  // with four spaces removed, stopping at the first line that is not indented.
  std::istringstream lines(text.substr(text.find("\n\n", example) + 2));
  std::string json, line;
  while (std::getline(lines, line) && line.starts_with("    ")) json += line.substr(4) + "\n";
  // With exceptions off, bad JSON yields a discarded value, which the is_object check rejects.
  const auto j = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  ASSERT_TRUE(j.is_object()) << json;
  for (const auto& [key, value] : j.items()) EXPECT_TRUE(keys.count(key)) << key << " is no setting";
  TempDir dir;
  std::ofstream(dir.path() / "settings.json") << json;
  const Settings s = loadSettings(dir.path() / "settings.json", envFrom({}));
  // The loaded value must equal the example's and must not be empty, so the example has to set
  // contentServiceUrl.
  EXPECT_EQ(s.contentServiceUrl, j.value("contentServiceUrl", "")) << "the program reads the example";
  EXPECT_FALSE(s.contentServiceUrl.empty());
}
