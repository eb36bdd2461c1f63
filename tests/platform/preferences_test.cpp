#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "support/temp_dir.h"

using namespace vc;

namespace fs = std::filesystem;

namespace {
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
}  // namespace

TEST(FilePreferences, ValuesSurviveARestart) {
  TempDir dir;
  const fs::path file = dir.path() / "vellocrest" / "preferences.json";
  {
    FilePreferences prefs(file);
    EXPECT_FALSE(prefs.getString("selectedThemeId"));
    EXPECT_TRUE(prefs.setString("selectedThemeId", "17"));
    EXPECT_TRUE(prefs.setString("locale", "ja"));
    EXPECT_TRUE(prefs.setStringList("items", {"{\"a\":1}", "{\"b\":2}"}));
    EXPECT_EQ(prefs.getString("selectedThemeId"), "17");  // readable at once
  }
  FilePreferences again(file);
  EXPECT_EQ(again.getString("selectedThemeId"), "17");
  EXPECT_EQ(again.getString("locale"), "ja");
  EXPECT_EQ(again.getStringList("items"), (std::vector<std::string>{"{\"a\":1}", "{\"b\":2}"}));
  EXPECT_FALSE(again.getString("items")) << "a list is not a string";
  EXPECT_TRUE(again.remove("locale"));
  EXPECT_FALSE(FilePreferences(file).getString("locale"));
  // Only the file itself remains: the temporary file was renamed over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(FilePreferences, BadEntriesAreDroppedTheRestKeptAndTheFileMovedAside) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> locale;  // the valid entry, where the file has one
  };
  const Case kCases[] = {
      {"not JSON", "{\"selectedThemeId\": \"3\"", std::nullopt},
      {"not an object", "[1,2]", std::nullopt},
      {"binary noise", std::string("\xff\xfe\x00\x01", 4), std::nullopt},
      {"a number beside a valid locale", R"({"selectedThemeId": 3, "locale": "ja"})", "ja"},
      // A list with one non-string element is dropped whole, not loaded one element short.
      {"a list holding a number", R"({"items": ["a", 1, "b"], "locale": "zh-CN"})", "zh-CN"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "preferences.json";
    writeFile(file, c.text);
    FilePreferences prefs(file);
    EXPECT_FALSE(prefs.getString("selectedThemeId"));
    EXPECT_FALSE(prefs.getStringList("items"));
    EXPECT_EQ(prefs.getString("locale"), c.locale);
    ASSERT_TRUE(prefs.movedAside());
    EXPECT_TRUE(fs::exists(*prefs.movedAside()));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(prefs.setString("selectedThemeId", "5"));
    FilePreferences again(file);
    EXPECT_EQ(again.getString("selectedThemeId"), "5");
    EXPECT_EQ(again.getString("locale"), c.locale);
  }
}

TEST(FilePreferences, AFileThatCannotBeOpenedIsReportedAndLeftInPlace) {
  TempDir dir;
  // A directory where the file should be cannot be read as a file, even by root.
  const fs::path file = dir.path() / "preferences.json";
  fs::create_directories(file);
  FilePreferences prefs(file);
  EXPECT_FALSE(prefs.movedAside());
  EXPECT_TRUE(fs::is_directory(file));
  EXPECT_FALSE(prefs.lastError().empty());
}

TEST(FilePreferences, AWriteReplacesTheFileByRenaming) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  FilePreferences prefs(file);
  ASSERT_TRUE(prefs.setString("locale", "ja"));
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  ASSERT_TRUE(prefs.setString("locale", "en"));
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  // Written in place the file would keep its inode; the renamed temporary file brings a new one.
  EXPECT_NE(before.st_ino, after.st_ino);
  EXPECT_EQ(FilePreferences(file).getString("locale"), "en");
}

TEST(FilePreferences, AFailedRenameIsReported) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  FilePreferences prefs(file);
  // A non-empty directory where the file goes: the temporary file is written, the rename fails.
  fs::create_directories(file / "inside");
  EXPECT_FALSE(prefs.setString("locale", "ja"));
  EXPECT_FALSE(prefs.lastError().empty());
  EXPECT_FALSE(fs::exists(dir.path() / "preferences.json.tmp"));
}

TEST(FilePreferences, UnwritableDirectoryReportsAndKeepsTheValue) {
  TempDir dir;
  // A regular file where the directory should be: creating the directory fails even for root.
  writeFile(dir.path() / "blocked", "x");
  FilePreferences prefs(dir.path() / "blocked" / "vellocrest" / "preferences.json");
  EXPECT_FALSE(prefs.setString("locale", "ja"));
  EXPECT_FALSE(prefs.lastError().empty());
  EXPECT_EQ(prefs.getString("locale"), "ja");
}

TEST(ConfigDirectory, FollowsXdgThenHome) {
  const char* oldXdg = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::string savedXdg = oldXdg ? oldXdg : "";
  const std::string savedHome = oldHome ? oldHome : "";
  setenv("XDG_CONFIG_HOME", "/x/cfg", 1);
  setenv("HOME", "/home/u", 1);
  EXPECT_EQ(configDirectory(), fs::path("/x/cfg/vellocrest"));
  setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
  EXPECT_EQ(configDirectory(), fs::path("/home/u/.config/vellocrest"));
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(configDirectory(), fs::path("/home/u/.config/vellocrest"));
  oldXdg ? setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}
