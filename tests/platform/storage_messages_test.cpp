// Failed writes and unreadable files of the settings, in the words a player is given: what failed
// and where, never a temporary file's path or the system's own text.
#include "platform/storage_messages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/localization.h"
#include "support/fs_conditions.h"
#include "support/temp_dir.h"

using namespace vc;

namespace fs = std::filesystem;

// Each errno from a failed write maps to its own reason after the caller's prefix and ": ". The
// detail string carries the temporary file's path and strerror text, and it never appears in the
// result. Some codes share a reason, such as EACCES with EPERM, and ENOTDIR with EEXIST. A code
// without wording of its own, such as ELOOP, gets a general reason that names the folder. Code 0
// is the case where saving was held back because the file could not be read.
TEST(StorageMessages, EachCauseOfAFailedWriteInAPlayersWords) {
  // The folder is only text here, and nothing on disk is touched.
  const fs::path folder = "/home/u/.config/vellocrest";
  struct Case {
    int err;
    const char* reason;
  };
  const Case kCases[] = {
      {ENOSPC, "the disk is full"},
      {EDQUOT, "your disk quota is used up"},
      {EACCES, "no permission to write in /home/u/.config/vellocrest"},
      {EPERM, "no permission to write in /home/u/.config/vellocrest"},
      {EROFS, "the folder is on a read-only disk: /home/u/.config/vellocrest"},
      {ENOTDIR, "a file is in the way of the folder /home/u/.config/vellocrest"},
      {EEXIST, "a file is in the way of the folder /home/u/.config/vellocrest"},
      {EISDIR, "a folder is in the way of the file in /home/u/.config/vellocrest"},
      {EIO, "the disk reported a fault"},
      {ENAMETOOLONG, "the folder's path is too long"},
      {ELOOP, "the system reported an error writing in /home/u/.config/vellocrest"},
      {0, "the settings file could not be read, so nothing is saved over it"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.err);
    // SaveFailure is built as errno, folder and detail; the detail mimics what the console gets,
    // so the comparison shows it is left out of the player's words.
    const SaveFailure failure{c.err, folder,
                              folder.string() + "/preferences.json.tmp: " + std::strerror(c.err)};
    EXPECT_EQ(saveFailureMessage("Could not save your build", failure),
              std::string("Could not save your build: ") + c.reason);
  }
}

// A folder of over 5000 characters with a line break in it must still give a reason under 250
// characters and on a single line.
TEST(StorageMessages, AFolderNameIsShownShortAndOnOneLine) {
  const fs::path folder = "/home/u/" + std::string(5000, 'x') + "\n/vellocrest";
  const std::string text = writeFailureReason(EACCES, folder);
  EXPECT_LT(text.size(), 250u);
  EXPECT_EQ(text.find('\n'), std::string::npos);
}

// With ja_JP started and made active, both the prefix passed through tr and the reason come out in
// Japanese. The empty detail shows that the reason does not depend on it.
TEST(StorageMessages, ReasonsAreTranslated) {
  MemoryPreferences prefs;
  Localization l(prefs);
  l.start("ja_JP");
  ActiveLocalization active(l);
  EXPECT_EQ(saveFailureMessage(tr("Could not save your build"), {ENOSPC, "/cfg", ""}),
            "ビルドを保存できませんでした: ディスクがいっぱいです");
}

// A Damaged problem with a count above zero says that some entries could not be read, and with
// zero it says that none could. When a moved-to path is given, the message ends with that path.
// When the path is nullopt, the message says the file is left as it is and names the file itself.
TEST(StorageMessages, EachLoadProblemSaysWhatCouldNotBeReadAndWhereTheFileIs) {
  using Kind = PrefsLoadProblem::Kind;
  const fs::path file = "/cfg/preferences.json";
  const fs::path aside = "/cfg/preferences.json.corrupt-1700000000";
  struct Case {
    const char* name;
    PrefsLoadProblem problem;
    const char* text;
  };
  const Case kCases[] = {
      {"damaged, some entries read",
       {Kind::Damaged, file, "", 3, 0, aside},
       "The settings file is damaged; some settings and saved builds could not be read; it was moved to "
       "/cfg/preferences.json.corrupt-1700000000"},
      {"damaged, nothing read",
       {Kind::Damaged, file, "", 0, 0, aside},
       "Settings and saved builds could not be read: the file is damaged; it was moved to "
       "/cfg/preferences.json.corrupt-1700000000"},
      {"too large",
       {Kind::TooLarge, file, "", 0, 0, aside},
       "Settings and saved builds could not be read: the file is too large; it was moved to "
       "/cfg/preferences.json.corrupt-1700000000"},
      {"no permission",
       {Kind::Unreadable, file, "", 0, EACCES, aside},
       "Settings and saved builds could not be read: no permission to read the file; it was moved to "
       "/cfg/preferences.json.corrupt-1700000000"},
      {"a folder",
       {Kind::Folder, file, "", 0, 0, aside},
       "A folder stands where the settings file belongs; it was moved to "
       "/cfg/preferences.json.corrupt-1700000000"},
      {"a pipe",
       {Kind::NotAFile, file, "", 0, 0, aside},
       "Something other than a file stands where the settings file belongs; it was moved to "
       "/cfg/preferences.json.corrupt-1700000000"},
      {"damaged and left in place",
       {Kind::Damaged, file, "", 2, 0, std::nullopt},
       "The settings file is damaged; some settings and saved builds could not be read; it is left as it is "
       "and nothing is saved over it: /cfg/preferences.json"},
      {"a disk fault, left in place",
       {Kind::Unreadable, file, "", 0, EIO, std::nullopt},
       "Settings and saved builds could not be read: the disk reported a fault; it is left as it is and "
       "nothing is saved over it: /cfg/preferences.json"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(loadProblemMessage(c.problem), c.text);
  }
}

namespace {
// Creates the parent folders first, so that a file can go into a folder that does not exist yet;
// the temporary stream closes and flushes before the function returns.
void writeText(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// A write that fails on `folder`: the cause a player is told, and the console's detail.
void expectFailedWrite(FilePreferences& prefs, const fs::path& folder, const std::string& reason) {
  // Stderr is captured around the write, which is 64 strings of 1024 bytes, so the test can check
  // that the console names the folder.
  testing::internal::CaptureStderr();
  // Larger than a small disk's last free block.
  EXPECT_FALSE(prefs.setStringList("items", std::vector<std::string>(64, std::string(1024, 'b'))));
  const std::string console = testing::internal::GetCapturedStderr();
  // The folder in lastFailure must be the preferences' folder, not the temporary file's path that
  // the detail carries.
  const SaveFailure failure = prefs.lastFailure();
  EXPECT_EQ(failure.folder, folder);
  EXPECT_EQ(saveFailureMessage("Could not save your build", failure), "Could not save your build: " + reason);
  EXPECT_NE(console.find(folder.string()), std::string::npos) << "the details go to the console: " << console;
}
}  // namespace

// The causes as the system really gives them, each in a child process of its own (see fs_conditions.h).
TEST(StorageMessages, RealFailuresOfAWriteAreToldByTheirCause) {
  struct Case {
    const char* name;
    // An empty string from arrange means the condition is in place; otherwise it is the reason the
    // case is skipped on this machine.
    std::function<std::string(const fs::path& folder)> arrange;  // why not on this machine, or empty
    std::string reason;                                          // with FOLDER for the folder
  };
  const Case kCases[] = {
      {"a full disk",
       [](const fs::path& folder) {
         // The filesystem is 64 << 10 = 65536 bytes. A readable settings file is written before
         // the disk is filled, so the store starts from a file it can read.
         if (std::string why = mountSmallFs(folder, 64 << 10); !why.empty()) return why;
         writeText(folder / "preferences.json", R"({"locale": "ja"})");
         fillUp(folder);
         return std::string();
       },
       "the disk is full"},
      {"a read-only disk",
       [](const fs::path& folder) {
         if (std::string why = mountSmallFs(folder, 64 << 10); !why.empty()) return why;
         writeText(folder / "preferences.json", R"({"locale": "ja"})");
         // The result of remountReadOnly is, like that of mountSmallFs, empty or the reason to
         // skip.
         return remountReadOnly(folder);
       },
       "the folder is on a read-only disk: FOLDER"},
      {"a folder without permission to write",
       [](const fs::path& folder) {
         writeText(folder / "preferences.json", R"({"locale": "ja"})");
         // The parent stays fully open so the folder can be reached. The folder gets read and
         // execute but no write, so nothing new can be created in it, while the existing file
         // stays writable. dropRoot gives up root, which ignores permission bits, or says why it
         // cannot.
         fs::permissions(folder.parent_path(), fs::perms::all);
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
         fs::permissions(folder / "preferences.json", fs::perms::all);
         return dropRoot();
       },
       "no permission to write in FOLDER"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh temporary directory of its own.
    TempDir dir;
    const fs::path folder = dir.path() / "vellocrest";
    fs::create_directories(folder);
    std::string reason = c.reason;
    // The 6 characters of "FOLDER" are replaced with the real path, so the expected reason names
    // this run's folder.
    if (const auto at = reason.find("FOLDER"); at != std::string::npos)
      reason.replace(at, 6, folder.string());
    // The arrangement and the check run in a child, so mounts, the filled disk and dropped
    // privileges stay there. The string the child returns is the reason to skip.
    const std::string skip = runInChild([&]() -> std::string {
      if (std::string why = c.arrange(folder); !why.empty()) return why;
      FilePreferences prefs(folder / "preferences.json");
      expectFailedWrite(prefs, folder, reason);
      return {};
    });
    // The parent gives the owner write access to the folder again before any skip, so the
    // temporary directory can be removed afterwards.
    fs::permissions(folder, fs::perms::owner_all);
    if (!skip.empty()) GTEST_SKIP() << skip;
  }
}
