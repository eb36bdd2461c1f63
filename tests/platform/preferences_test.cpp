/*
 * Drives FilePreferences against real files in temporary folders. Every set or remove must reach
 * the disk at once, through a temporary file beside the target that is renamed over it. A damaged,
 * oversized, unreadable or folder-shaped file is moved aside with its bytes kept, and loadProblem
 * reports the kind and what loaded. Later writes then go to a fresh file. When the file can be
 * neither read nor moved, writes fail and memory stays as the disk has it. Cases that need root
 * given up or a read-only mount run in a child through runInChild and skip when that cannot be set
 * up.
 */
#include "platform/preferences.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "support/fs_conditions.h"
#include "support/temp_dir.h"

using namespace vc;

namespace fs = std::filesystem;

namespace {
// Creates missing parent folders first, which is how some tests put a folder where a file is
// expected: writing path/inside makes path a folder.
void writeFile(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}
// Reads the whole file as raw bytes; a stream that failed to open yields an empty string rather
// than an error.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

// The inner block ends the first instance before the second opens the same file, so the second
// sees only what reached the disk.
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
  // A fresh instance reads the file again, which shows remove was written through and not only
  // applied in memory.
  EXPECT_FALSE(FilePreferences(file).getString("locale"));
  // Only the file itself remains: the temporary file was renamed over it.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

// Each row writes a broken file and names the entries that must load from it; every other entry
// must be dropped.
TEST(FilePreferences, ADamagedFileKeepsEveryGoodEntryAndIsMovedAsideAsItWas) {
  using List = std::vector<std::string>;
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> locale;  // the entries that must survive
    std::optional<List> items;
  };
  // In the first row the list ends inside a string, so b1 and b2 load and the cut b3 does not. In
  // the number row the 1 is skipped, leaving b1 and b2, and an entry whose value has the wrong
  // type is dropped on its own.
  const Case kCases[] = {
      {"cut short inside the saved list", R"({"locale": "ja", "items": ["b1", "b2", "b3)", "ja",
       List{"b1", "b2"}},
      {"cut short after an entry", R"({"locale": "ja")", "ja", std::nullopt},
      {"garbage", std::string("\xff\xfe\x00\x01", 4), std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
      {"a NUL byte between entries", std::string(R"({"locale": "ja", )") + '\0' + R"("items": ["b1"]})", "ja",
       std::nullopt},
      {"a list at the top", R"(["b1", "b2"])", std::nullopt, std::nullopt},
      {"a number inside the saved list", R"({"items": ["b1", 1, "b2"], "locale": "zh-CN"})", "zh-CN",
       List{"b1", "b2"}},
      {"an object inside the saved list", R"({"items": ["b1", {"b9": "x"}, ["b8"], "b2"]})", std::nullopt,
       List{"b1", "b2"}},
      {"an entry of another kind", R"({"selectedThemeId": 3, "locale": "ja", "items": ["b1"]})", "ja",
       List{"b1"}},
      {"text after the object", R"({"items": ["b1"]} x)", std::nullopt, List{"b1"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path() / "preferences.json";
    writeFile(file, c.text);
    // Stderr is captured only to keep the load's warning out of the test output; its text is not
    // checked here.
    testing::internal::CaptureStderr();
    FilePreferences prefs(file);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(prefs.getString("selectedThemeId"));
    EXPECT_EQ(prefs.getString("locale"), c.locale);
    EXPECT_EQ(prefs.getStringList("items"), c.items);
    const auto problem = prefs.loadProblem();
    ASSERT_TRUE(problem && problem->movedTo);
    EXPECT_EQ(problem->kind, PrefsLoadProblem::Kind::Damaged);
    // kept counts the entries that loaded: a row keeping both locale and items expects 2, a row
    // keeping neither expects 0.
    EXPECT_EQ(problem->kept, std::size_t{c.locale.has_value()} + std::size_t{c.items.has_value()});
    EXPECT_EQ(readFile(*problem->movedTo), c.text) << "moved aside byte for byte";
    // The original path is free after the move, so the next write creates a new file there.
    EXPECT_FALSE(fs::exists(file));
    // This write makes the fresh file hold the kept entries plus the new one, and loading that
    // file again reports no problem.
    EXPECT_TRUE(prefs.setString("selectedThemeId", "5"));
    FilePreferences again(file);
    EXPECT_EQ(again.getString("selectedThemeId"), "5");
    EXPECT_EQ(again.getString("locale"), c.locale);
    EXPECT_EQ(again.getStringList("items"), c.items);
    EXPECT_FALSE(again.loadProblem());
    EXPECT_EQ(readFile(*problem->movedTo), c.text) << "and never written over";
  }
}

TEST(FilePreferences, AFileTooLargeIsMovedAsideUnread) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  // Valid, and one byte over the limit: read, it would load.
  const std::string head = R"({"locale": "ja", "pad": ")";
  const std::string tail = "\"}";
  // The pad is sized so the whole file is exactly kMaxPreferencesBytes + 1: the head and tail
  // lengths are subtracted from that total.
  writeFile(file, head + std::string(kMaxPreferencesBytes + 1 - head.size() - tail.size(), 'x') + tail);
  ASSERT_EQ(fs::file_size(file), kMaxPreferencesBytes + 1);
  testing::internal::CaptureStderr();
  FilePreferences prefs(file);
  testing::internal::GetCapturedStderr();
  // A file over the limit is not read at all, so even its valid locale entry is absent.
  EXPECT_FALSE(prefs.getString("locale"));
  const auto problem = prefs.loadProblem();
  ASSERT_TRUE(problem && problem->movedTo);
  EXPECT_EQ(problem->kind, PrefsLoadProblem::Kind::TooLarge);
  EXPECT_EQ(fs::file_size(*problem->movedTo), kMaxPreferencesBytes + 1);
  EXPECT_FALSE(fs::exists(file));
}

TEST(FilePreferences, ACopySetAsideEarlierIsNeverReplaced) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  // Copies set aside in this second and the next already exist: the next one gets a name of its own.
  const auto now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::vector<fs::path> earlier;
  // The two earlier copies are named after the current second and the next one, so a move made
  // within either second meets an existing name.
  for (auto t : {now, now + 1}) {
    earlier.push_back(dir.path() / ("preferences.json.corrupt-" + std::to_string(t)));
    writeFile(earlier.back(), "earlier " + std::to_string(t));
  }
  writeFile(file, "damaged");
  testing::internal::CaptureStderr();
  FilePreferences prefs(file);
  testing::internal::GetCapturedStderr();
  const auto problem = prefs.loadProblem();
  ASSERT_TRUE(problem && problem->movedTo);
  EXPECT_EQ(readFile(*problem->movedTo), "damaged");
  // Each earlier copy still holds its own text, so the move overwrote neither.
  for (std::size_t i = 0; i < earlier.size(); ++i)
    EXPECT_EQ(readFile(earlier[i]), "earlier " + std::to_string(now + static_cast<long long>(i)));
}

TEST(FilePreferences, AFolderInThePlaceOfTheFileIsMovedAsideNotReplaced) {
  TempDir dir;
  // Cannot be read as a file, even by root.
  const fs::path file = dir.path() / "preferences.json";
  // Writing 'inside' turns preferences.json into a folder that holds one file.
  writeFile(file / "inside", "kept");
  testing::internal::CaptureStderr();
  FilePreferences prefs(file);
  testing::internal::GetCapturedStderr();
  const auto problem = prefs.loadProblem();
  ASSERT_TRUE(problem && problem->movedTo);
  EXPECT_EQ(problem->kind, PrefsLoadProblem::Kind::Folder);
  // The folder is moved as a whole, so its file is found under the moved path.
  EXPECT_EQ(readFile(*problem->movedTo / "inside"), "kept");
  // With the folder gone, the first write creates a real file at the original path.
  EXPECT_TRUE(prefs.setString("locale", "ja"));
  EXPECT_EQ(FilePreferences(file).getString("locale"), "ja");
}

// Mode bits stop root from nothing: these run in a child that has given root up (see fs_conditions.h).
TEST(FilePreferences, AnUnreadableFileIsMovedAsideNotReplaced) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  const std::string stored = R"({"items": ["b1", "b2", "b3", "b4", "b5"]})";
  writeFile(file, stored);
  // The temporary folder gets every permission so the child, no longer root, can still rename
  // inside it, while the file itself gets none.
  fs::permissions(dir.path(), fs::perms::all);
  fs::permissions(file, fs::perms::none);
  // runInChild hands back the child's string, and a non-empty one is a reason to skip, such as
  // root not being given up.
  const std::string skip = runInChild([&]() -> std::string {
    if (std::string why = dropRoot(); !why.empty()) return why;
    testing::internal::CaptureStderr();
    FilePreferences prefs(file);
    testing::internal::GetCapturedStderr();
    EXPECT_FALSE(prefs.getStringList("items"));
    const auto problem = prefs.loadProblem();
    EXPECT_TRUE(problem && problem->movedTo);
    EXPECT_TRUE(problem && problem->kind == PrefsLoadProblem::Kind::Unreadable && problem->err == EACCES);
    // The ternary only guards a null problem; in that case the checks above have already failed.
    EXPECT_NE(problem ? problem->reason.find("Permission denied") : 0, std::string::npos);
    // The first autosave.
    EXPECT_TRUE(prefs.setString("savedstate", "{}"));
    return {};
  });
  if (!skip.empty()) GTEST_SKIP() << skip;
  // After the child ends, exactly one copy with the .unreadable- prefix must exist beside the new
  // file.
  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    if (e.path().filename().string().starts_with("preferences.json.unreadable-")) aside.push_back(e.path());
  }
  ASSERT_EQ(aside.size(), 1u);
  fs::permissions(aside[0], fs::perms::owner_read);  // to read it here without root
  EXPECT_EQ(readFile(aside[0]), stored) << "the five saved builds are kept";
  // The child's autosave went to a new file at the original path, which this process can read.
  EXPECT_EQ(FilePreferences(file).getString("savedstate"), "{}");
}

// In each case the file cannot be read and cannot be renamed away: either its folder is read-only
// or the folder has no permissions at all.
TEST(FilePreferences, AFileThatCanBeNeitherReadNorMovedIsNeverWritten) {
  struct Case {
    const char* name;
    fs::perms file, folder;
  };
  const Case kCases[] = {
      {"an unreadable file in a read-only folder", fs::perms::none,
       fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec},
      {"an unreadable folder", fs::perms::owner_read | fs::perms::owner_write, fs::perms::none},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    fs::permissions(dir.path(), fs::perms::all);
    const fs::path folder = dir.path() / "vellocrest";
    const fs::path file = folder / "preferences.json";
    const std::string stored = R"({"items": ["b1", "b2"]})";
    writeFile(file, stored);
    fs::permissions(file, c.file);
    fs::permissions(folder, c.folder);
    const std::string skip = runInChild([&]() -> std::string {
      if (std::string why = dropRoot(); !why.empty()) return why;
      testing::internal::CaptureStderr();
      FilePreferences prefs(file);
      const auto problem = prefs.loadProblem();
      // No copy could be made, so a problem is reported without movedTo.
      EXPECT_TRUE(problem && !problem->movedTo);
      EXPECT_FALSE(prefs.setStringList("items", {"new"}));
      EXPECT_NE(prefs.lastError().find("nothing is saved"), std::string::npos) << prefs.lastError();
      EXPECT_FALSE(prefs.getStringList("items")) << "a write that failed is not kept in memory";
      testing::internal::GetCapturedStderr();
      return {};
    });
    // Permissions are restored before the skip check, so they are back whether or not the child
    // ran the case.
    fs::permissions(folder, fs::perms::owner_all);
    fs::permissions(file, fs::perms::owner_read);  // to read it here without root
    if (!skip.empty()) GTEST_SKIP() << skip;
    // The stored bytes are unchanged and the folder holds only the file, so no temporary or moved
    // copy was left behind.
    EXPECT_EQ(readFile(file), stored);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
  }
}

// A damaged file on a read-only disk cannot be moved: what could be read loads, nothing is written.
TEST(FilePreferences, ADamagedFileOnAReadOnlyDiskLoadsWhatItCanAndIsNeverWritten) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  const std::string stored = R"({"locale": "ja", "items": ["b1", 2, "b3"]})";
  const std::string skip = runInChild([&]() -> std::string {
    // A small filesystem mounted on the temporary folder is what lets the test make it read-only;
    // 64 << 10 is 65536 bytes.
    if (std::string why = mountSmallFs(dir.path(), 64 << 10); !why.empty()) return why;
    writeFile(file, stored);
    if (std::string why = remountReadOnly(dir.path()); !why.empty()) return why;
    testing::internal::CaptureStderr();
    FilePreferences prefs(file);
    EXPECT_EQ(prefs.getString("locale"), "ja");
    // The list loads with the number skipped, even though nothing can be moved aside on a
    // read-only mount.
    EXPECT_EQ(prefs.getStringList("items"), (std::vector<std::string>{"b1", "b3"}));
    const auto problem = prefs.loadProblem();
    EXPECT_TRUE(problem && !problem->movedTo);
    EXPECT_FALSE(prefs.setString("locale", "en"));
    // The failed write leaves the value in memory at 'ja'.
    EXPECT_EQ(prefs.getString("locale"), "ja");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(file), stored);
    return {};
  });
  if (!skip.empty()) GTEST_SKIP() << skip;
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

// A write that fails leaves memory as the disk has it, so no later write stores it after all.
TEST(FilePreferences, AFailedWriteIsReportedAndLeavesTheValueAsItWas) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  FilePreferences prefs(file);
  ASSERT_TRUE(prefs.setString("locale", "en"));
  // A folder in the temporary file's place: no write reaches the disk, even as root.
  writeFile(dir.path() / "preferences.json.tmp" / "inside", "x");
  EXPECT_FALSE(prefs.setString("locale", "ja"));
  EXPECT_FALSE(prefs.lastError().empty());
  EXPECT_EQ(prefs.getString("locale"), "en");
  // A key that was never set stays unset after its write fails.
  EXPECT_FALSE(prefs.setString("uid", "800000000"));
  EXPECT_FALSE(prefs.getString("uid"));
  // remove fails the same way and keeps the value.
  EXPECT_FALSE(prefs.remove("locale"));
  EXPECT_EQ(prefs.getString("locale"), "en");
  fs::remove_all(dir.path() / "preferences.json.tmp");
  // Once the blocking folder is gone a write succeeds, and the reloaded file shows only the writes
  // that succeeded: locale en and no uid.
  ASSERT_TRUE(prefs.setString("selectedThemeId", "4"));
  FilePreferences again(file);
  EXPECT_EQ(again.getString("locale"), "en");
  EXPECT_FALSE(again.getString("uid"));
}

TEST(FilePreferences, AFailedRenameIsReported) {
  TempDir dir;
  const fs::path file = dir.path() / "preferences.json";
  FilePreferences prefs(file);
  // A non-empty directory where the file goes: the temporary file is written, the rename fails.
  fs::create_directories(file / "inside");
  EXPECT_FALSE(prefs.setString("locale", "ja"));
  EXPECT_FALSE(prefs.lastError().empty());
  // The failed rename leaves no temporary file behind.
  EXPECT_FALSE(fs::exists(dir.path() / "preferences.json.tmp"));
}

TEST(FilePreferences, UnwritableDirectoryIsReported) {
  TempDir dir;
  // A regular file where the directory should be: creating the directory fails even for root.
  writeFile(dir.path() / "blocked", "x");
  FilePreferences prefs(dir.path() / "blocked" / "vellocrest" / "preferences.json");
  EXPECT_FALSE(prefs.loadProblem()) << "nothing there to keep";
  EXPECT_FALSE(prefs.setString("locale", "ja"));
  EXPECT_FALSE(prefs.lastError().empty());
}

// The environment is saved first and restored at the end, so later tests see it as it was; a
// variable that was unset is unset again rather than set to empty.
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
  // With XDG_CONFIG_HOME unset, the result matches the relative case: HOME plus .config.
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(configDirectory(), fs::path("/home/u/.config/vellocrest"));
  oldXdg ? setenv("XDG_CONFIG_HOME", savedXdg.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  oldHome ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
}
