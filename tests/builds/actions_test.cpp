// Save Build and Paste Build: the saved-builds list, the hidden-mode word and the error bar.
#include "builds/actions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "engine/calcstate.h"
#include "platform/file_dialogs.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/preferences.h"
#include "support/fs_conditions.h"
#include "support/temp_dir.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"

using namespace vc;

namespace {

// Builds n distinct strings, "entry 0" to "entry n-1", so the test can see which entries stay.
std::vector<std::string> entries(std::size_t n) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < n; ++i) out.push_back("entry " + std::to_string(i));
  return out;
}

}  // namespace

TEST(SaveBuild, KeepsTheFirstEntryAndAtMost101) {
  struct Case {
    std::size_t stored;
    std::size_t after;
    bool secondRemoved;
  };
  // An empty list gets one entry, and 100 entries grow to 101. At 101 the entry after the first
  // ("entry 1") is dropped, so "entry 2" moves to index 1.
  const Case kCases[] = {{0, 1, false}, {100, 101, false}, {101, 101, true}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.stored);
    MemoryPreferences prefs;
    if (c.stored) prefs.setStringList(kSavedBuildsKey, entries(c.stored));
    CalcState s;
    s.level = 90;
    SnackBarQueue snacks;
    testing::internal::CaptureStdout();
    savebuild(prefs, s, snacks, 0xFF2196F3);
    const std::string out = testing::internal::GetCapturedStdout();
    // The list must exist after a save; the dereference relies on that.
    const auto items = *prefs.getStringList(kSavedBuildsKey);
    ASSERT_EQ(items.size(), c.after);
    // The new record is always added at the end.
    EXPECT_EQ(items.back(), recordText(s));
    if (c.stored) {
      EXPECT_EQ(items.front(), "entry 0");
    }
    if (c.stored > 1) {
      EXPECT_EQ(items[1], c.secondRemoved ? "entry 2" : "entry 1");
    }
    // The list as it was, one short line.
    EXPECT_LT(out.size(), 2 * kLogTextMax) << out;
    if (c.stored) {
      EXPECT_NE(out.find("saved builds: [entry 0, "), std::string::npos) << out;
    } else {
      EXPECT_NE(out.find("saved builds: [] (0 entries)"), std::string::npos) << out;
    }
    ASSERT_TRUE(snacks.current());
    EXPECT_EQ(snacks.current()->text, "Your build is saved.Please check your saved builds in Daziz Oder");
    // The confirmation bar stays for 10 seconds.
    EXPECT_EQ(snacks.current()->seconds, 10.0);
  }
}

// A full list gives up its oldest readable entry after the first: one cut short is the player's to
// rescue and stays.
TEST(SaveBuild, AFullListKeepsAnEntryThatCannotBeRead) {
  CalcState older;
  older.level = 70;
  CalcState usual;
  // The first 40 characters of a record, which no longer read as one, are stored second.
  const std::string cut = recordText(usual).substr(0, 40);
  std::vector<std::string> stored{recordText(usual), cut, recordText(older)};
  while (stored.size() < kMaxSavedBuilds) stored.push_back(recordText(usual));
  MemoryPreferences prefs;
  prefs.setStringList(kSavedBuildsKey, stored);
  CalcState s;
  s.level = 90;
  SnackBarQueue snacks;
  testing::internal::CaptureStdout();
  savebuild(prefs, s, snacks, 0xFF2196F3);
  testing::internal::GetCapturedStdout();
  const auto items = *prefs.getStringList(kSavedBuildsKey);
  ASSERT_EQ(items.size(), kMaxSavedBuilds);
  EXPECT_EQ(items[0], stored[0]);
  EXPECT_EQ(items[1], cut);
  // The first entry is always kept and the cut one cannot be read, so the level 70 record, third
  // in the list, is the one that goes.
  EXPECT_EQ(std::count(items.begin(), items.end(), recordText(older)), 0) << "the oldest readable one went";
  EXPECT_EQ(items.back(), recordText(s));
}

TEST(SaveBuild, AFailedStoreShowsTheErrorNotSaved) {
  // A preferences file that cannot be written.
  FilePreferences prefs("/proc/vellocrest-cannot-write/preferences.json");
  SnackBarQueue snacks;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  savebuild(prefs, CalcState{}, snacks, 0xFF2196F3);
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(snacks.size(), 1u);
  EXPECT_TRUE(snacks.current()->text.starts_with("Error: Could not save your build: "))
      << snacks.current()->text;
  // The error text must not name the store's file.
  EXPECT_EQ(snacks.current()->text.find("preferences.json"), std::string::npos)
      << "no file of the store is named";
  EXPECT_EQ(snacks.current()->background, kErrorRed);
}

namespace {
// Reads the whole file as bytes; a missing file gives an empty string.
std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Save Build twice on `prefs`, the first time while its disk takes nothing: the first shows the error
// and leaves the saved list as it was, so the second adds exactly one entry.
void saveFailsThenSucceeds(FilePreferences& prefs, const std::function<void()>& diskBack) {
  // The list before the save, or an empty list when none is stored.
  const auto before = prefs.getStringList(kSavedBuildsKey).value_or(std::vector<std::string>{});
  const std::string fileBefore = fileText(prefs.file());
  CalcState s;
  s.level = 80;
  SnackBarQueue snacks;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  savebuild(prefs, s, snacks, 0xFF2196F3);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(snacks.current() && snacks.current()->text.starts_with("Error: "));
  EXPECT_EQ(prefs.getStringList(kSavedBuildsKey).value_or(std::vector<std::string>{}), before);
  // The file's bytes are compared, so a failed save must leave the disk exactly as it was.
  EXPECT_EQ(fileText(prefs.file()), fileBefore) << "the stored file is untouched";
  diskBack();
  // The second save runs after the disk is back, with the same state and the same bar queue.
  savebuild(prefs, s, snacks, 0xFF2196F3);
  testing::internal::GetCapturedStdout();
  auto expected = before;
  expected.push_back(recordText(s));
  // A new FilePreferences reads the file again, so only what reached the disk counts: the list
  // before plus exactly one record.
  EXPECT_EQ(FilePreferences(prefs.file()).getStringList(kSavedBuildsKey), expected)
      << "saved once, not twice";
}
}  // namespace

// A failed save once went into memory and was stored by the next write: a retry saved it twice.
TEST(SaveBuild, AFailedSaveIsNotStoredLater) {
  TempDir dir;
  const auto file = dir.path() / "preferences.json";
  FilePreferences prefs(file);
  // The first store must succeed before the temporary file's place is blocked.
  ASSERT_TRUE(prefs.setStringList(kSavedBuildsKey, entries(3)));
  // A folder in the temporary file's place: no write reaches the disk, even as root.
  const auto blocker = dir.path() / "preferences.json.tmp";
  // The folder holds a subfolder, so it is not empty; remove_all clears all of it when the disk
  // comes back.
  std::filesystem::create_directories(blocker / "inside");
  saveFailsThenSucceeds(prefs, [&] { std::filesystem::remove_all(blocker); });
}

// The same on a real full or read-only disk, a small one mounted for the test (see fs_conditions.h).
TEST(SaveBuild, OnAFullOrReadOnlyDiskTheFailedSaveIsNotStoredLater) {
  for (const bool full : {true, false}) {
    SCOPED_TRACE(full ? "full" : "read-only");
    TempDir dir;
    const auto file = dir.path() / "preferences.json";
    // The lambda returns a reason to skip, or an empty text once the checks have run.
    const std::string skip = runInChild([&]() -> std::string {
      // The small filesystem is 128 KiB.
      if (std::string why = mountSmallFs(dir.path(), 128 << 10); !why.empty()) return why;
      FilePreferences prefs(file);
      std::vector<std::string> five;
      // The five records are kept distinct by the digit added to each one.
      for (int i = 0; i < 5; ++i) five.push_back(recordText(CalcState{}) + std::to_string(i));
      if (!prefs.setStringList(kSavedBuildsKey, five)) return "the small disk takes no saved builds";
      if (full) {
        // fillUp fills the disk, and removing "filler" frees it again for the second save.
        fillUp(dir.path());
        saveFailsThenSucceeds(prefs, [&] { std::filesystem::remove(dir.path() / "filler"); });
        return {};
      }
      if (std::string why = remountReadOnly(dir.path()); !why.empty()) return why;
      saveFailsThenSucceeds(prefs, [&] {
        // Remounting without MS_RDONLY makes the disk writable again.
        EXPECT_EQ(::mount(nullptr, dir.path().c_str(), nullptr, MS_REMOUNT | MS_NOSUID | MS_NODEV, nullptr),
                  0);
      });
      return {};
    });
    // The skip is reported after the child returns, for example when mounting is not allowed.
    if (!skip.empty()) GTEST_SKIP() << skip;
  }
}

TEST(PasteBuild, TheWordTheRecordAndTheRest) {
  CalcState raiden;
  raiden.character = "raiden";
  const std::string record = recordText(raiden);
  // 85 is not one of the slider's stops, so a record with it is refused.
  raiden.level = 85;  // between the level slider's stops
  const std::string offGrid = recordText(raiden);
  struct Case {
    const char* name;
    std::optional<std::string> clipboard;
    PasteSource source;
    bool modeOn;
    bool applied;
    const char* bar;  // the start of the bar's text; null: no bar
  };
  // The word works only from the button row, and only as exactly "zqx" with no line end. From the
  // speed dial, or in any other form, it is read as a record and fails as JSON. An empty clipboard
  // or one with no text shows no bar.
  const Case kCases[] = {
      {"a record from the row", record, PasteSource::ButtonRow, false, true, nullptr},
      {"a record from the dial", record, PasteSource::SpeedDial, false, true, nullptr},
      {"a level no slider gives", offGrid, PasteSource::ButtonRow, false, false,
       "Error: level: must be one of 1, 10, 20 … 90"},
      {"the word from the row", "zqx", PasteSource::ButtonRow, true, false,
       "Unreleased Content Mode Activated"},
      {"the word from the dial", "zqx", PasteSource::SpeedDial, false, false, "Error: not JSON"},
      {"the word in capitals", "ZQX", PasteSource::ButtonRow, false, false, "Error: not JSON"},
      {"the word and a line end", "zqx\n", PasteSource::ButtonRow, false, false, "Error: not JSON"},
      {"an empty clipboard", "", PasteSource::ButtonRow, false, false, nullptr},
      {"no text on the clipboard", std::nullopt, PasteSource::ButtonRow, false, false, nullptr},
  };
  const std::string word = "zqx";
  const RecordApplyHooks hooks;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    PageState page;
    SnackBarQueue snacks;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    pastebuild(c.clipboard, c.source, {s, page, snacks, hooks, word});
    const std::string console =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    EXPECT_EQ(s.unreleasedmodeOn, c.modeOn);
    // A record that is not applied leaves the default character, "ganyu".
    EXPECT_EQ(s.character, c.applied ? "raiden" : "ganyu");
    if (c.bar) {
      ASSERT_TRUE(snacks.current());
      EXPECT_TRUE(snacks.current()->text.starts_with(c.bar)) << snacks.current()->text;
    } else {
      EXPECT_EQ(snacks.size(), 0u);
    }
    if (c.clipboard && !c.clipboard->empty()) {
      // A build record (or the word) is written; anything else may be whatever the user copied.
      const bool written = console.find("paste: " + printable(*c.clipboard) + "\n") != std::string::npos;
      EXPECT_EQ(written, c.applied || c.modeOn) << console;
      if (!written) {
        // A refused text must not appear anywhere on the console.
        EXPECT_EQ(console.find(*c.clipboard), std::string::npos) << "not a record: never written";
      }
      // The system locale is logged for every paste with some text.
      EXPECT_NE(console.find("locale: " + printable(systemLocale()) + "\n"), std::string::npos) << console;
    }
  }
}

// A huge pasted text once filled the window with its bar and the console with its text.
TEST(PasteBuild, AHugeTextGivesAShortBarAndShortConsoleLines) {
  struct Case {
    const char* name;
    std::size_t valueBytes;
    std::string bar;
  };
  // At 100 KiB the text is parsed and refused, and the bar quotes only the first kExcerptChars
  // characters with an ellipsis. At 20 MiB it is refused before parsing because it is over 1 MiB.
  const Case kCases[] = {
      {"100 KiB: read and refused", 100u << 10,
       "Error: character: no character \"" + std::string(kExcerptChars, 'A') + "…\""},
      {"20 MiB: refused unread", 20u << 20, "Error: not a build record: the text is larger than 1 MiB"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // A JSON object whose character name is valueBytes copies of 'A'.
    const std::string text = "{\"character\":\"" + std::string(c.valueBytes, 'A') + "\"}";
    CalcState s;
    PageState page;
    SnackBarQueue snacks;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    pastebuild(text, PasteSource::ButtonRow, {s, page, snacks, {}, "zqx"});
    const std::string console =
        testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
    ASSERT_TRUE(snacks.current());
    EXPECT_EQ(snacks.current()->text, c.bar);
    EXPECT_LT(console.size(), 2 * kLogTextMax) << console;
    // A refused paste leaves the state equal to a default CalcState.
    EXPECT_EQ(s, CalcState{});
  }
}

TEST(PasteBuild, NoWordWhenTheSettingIsEmpty) {
  CalcState s;
  PageState page;
  SnackBarQueue snacks;
  // With an empty word setting, "zqx" turns on no mode and is read as a record, which fails.
  const std::string noWord;
  testing::internal::CaptureStdout();
  pastebuild("zqx", PasteSource::ButtonRow, {s, page, snacks, {}, noWord});
  testing::internal::GetCapturedStdout();
  EXPECT_FALSE(s.unreleasedmodeOn);
  EXPECT_TRUE(snacks.current()->text.starts_with("Error: "));
}

TEST(ExportBuild, OffersTheCharacterKeyAsAFileName) {
  struct Case {
    const char* character;
    const char* name;
  };
  const Case kCases[] = {
      {"hutao", "hutao.txt"}, {"ganyu", "ganyu.txt"}, {"../../etc/x", "etcx.txt"}, {"/", "build.txt"}};
  for (const auto& c : kCases) {
    CalcState s;
    s.character = c.character;
    EXPECT_EQ(exportFileName(s), c.name) << c.character;
  }
}

TEST(ExportImport, AFileWrittenByExportIsReadBackByImport) {
  CalcState hutao;
  hutao.character = "hutao";
  hutao.level = 90;
  ScriptedFileDialogs files;
  SnackBarQueue snacks;
  // The scripted answer is queued before the call, and poll() delivers it to the pending dialog.
  files.answer({FileDialogStatus::Done, "/tmp/hutao.txt", "", ""});
  testing::internal::CaptureStdout();
  exportbuildfile(files, hutao, snacks);
  files.poll();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(files.saves().size(), 1u);
  EXPECT_EQ(files.saves()[0].suggestedName, "hutao.txt");
  EXPECT_EQ(files.saves()[0].contents, recordText(hutao));
  EXPECT_EQ(snacks.size(), 0u);

  CalcState s;
  PageState page;
  // The saved contents are given back as the contents of the opened file.
  files.answer({FileDialogStatus::Done, "/tmp/hutao.txt", files.saves()[0].contents, ""});
  testing::internal::CaptureStdout();
  importbuildfile(files, {s, page, snacks, {}, ""});
  files.poll();
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(files.opens().size(), 1u);
  EXPECT_EQ(files.opens()[0].filterName, "files");
  EXPECT_EQ(files.opens()[0].extensions, std::vector<std::string>{"txt"});
  // The imported state is compared with the exported one through exportdata.
  EXPECT_EQ(exportdata(s), exportdata(hutao));
  EXPECT_NE(out.find("import: " + printable(files.saves()[0].contents) + "\n"), std::string::npos)
      << "a record's text is written, cut short";
}

TEST(ExportImport, CancelIsSilentAndEveryFailureSaysWhy) {
  struct Case {
    const char* name;
    FileDialogResult answer;
    const char* bar;  // null: no bar
  };
  const Case kCases[] = {
      {"cancelled", {FileDialogStatus::Cancelled, "", "", ""}, nullptr},
      {"unreadable",
       {FileDialogStatus::Failed, "/x/a.txt", "", "a.txt could not be read"},
       "Error: a.txt could not be read"},
      {"not UTF-8",
       {FileDialogStatus::Done, "/x/a.txt", "{\"character\":\"\xc3\x28\"}", ""},
       "Error: a.txt: not a text file"},
      {"not a record", {FileDialogStatus::Done, "/x/a.txt", "hello", ""}, "Error: not JSON"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    CalcState s;
    PageState page;
    SnackBarQueue snacks;
    ScriptedFileDialogs files;
    files.answer(c.answer);
    testing::internal::CaptureStdout();
    importbuildfile(files, {s, page, snacks, {}, ""});
    files.poll();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(s, CalcState{});
    // Neither a text that is no record nor the failure goes to the console.
    if (!c.answer.contents.empty()) {
      EXPECT_EQ(out.find(c.answer.contents), std::string::npos) << out;
    }
    if (c.bar) {
      // substr(7) drops the 7-character "Error: ", so the check is that the reason itself never
      // reaches stdout.
      EXPECT_EQ(out.find(std::string_view(c.bar).substr(7)), std::string::npos) << out;
    }
    if (c.bar) {
      ASSERT_EQ(snacks.size(), 1u);
      EXPECT_TRUE(snacks.current()->text.starts_with(c.bar)) << snacks.current()->text;
    } else {
      EXPECT_EQ(snacks.size(), 0u);
    }
  }
  // A failed export says why; a cancelled one says nothing.
  for (const auto status : {FileDialogStatus::Failed, FileDialogStatus::Cancelled}) {
    ScriptedFileDialogs files;
    SnackBarQueue snacks;
    // Only a Failed export shows a bar; a Cancelled one shows none.
    files.answer({status, "/ro/ganyu.txt", "", "ganyu.txt could not be written"});
    testing::internal::CaptureStderr();
    exportbuildfile(files, CalcState{}, snacks);
    files.poll();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(snacks.size(), status == FileDialogStatus::Failed ? 1u : 0u);
  }
}

TEST(ExportImport, Utf8Check) {
  struct Case {
    std::string bytes;
    bool ok;
  };
  const Case kCases[] = {
      {"plain", true},
      {"\xe6\x98\x9f\xe7\xba\xa7", true},
      {"\xf0\x9f\x98\x80", true},
      {"\xff", false},
      {"\xc3\x28", false},
      {"\xe6\x98", false},
      {"\xc0\xaf", false},
      {"\xed\xa0\x80", false},
      {"\xf4\x90\x80\x80", false},
  };
  // On failure, the message prints the case's bytes.
  for (const auto& c : kCases) EXPECT_EQ(isUtf8(c.bytes), c.ok) << c.bytes;
}
