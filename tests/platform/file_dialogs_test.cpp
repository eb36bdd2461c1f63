// The file chooser against a stub chooser script: it records its arguments, prints the path the
// test chose and exits with zenity's status for the case.
#include "platform/file_dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/log_text.h"
#include "support/temp_dir.h"

namespace vc {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Streams the whole file through its buffer in binary, so bytes come back unchanged; a file that
// cannot be opened reads as an empty string.
std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A chooser that answers `chosen` with exit status `status`; with `waitForGo` it stays open until
// the file "go" appears in `dir`.
std::filesystem::path writeStub(const std::filesystem::path& dir, const std::string& chosen, int status,
                                bool waitForGo = false) {
  // The stub writes each argument it got on a line of its own into "args" beside it, which
  // stubArgs later splits back apart.
  const auto stub = dir / "chooser";
  std::ofstream out(stub);
  out << "#!/bin/sh\n"
      << "printf '%s\\n' \"$@\" > '" << (dir / "args").string() << "'\n";
  // This loop holds the chooser open until the test creates "go", so a test can act while a dialog
  // is still in progress.
  if (waitForGo) out << "while [ ! -e '" << (dir / "go").string() << "' ]; do sleep 0.02; done\n";
  // An empty `chosen` prints nothing, the way a cancelled chooser answers.
  if (!chosen.empty()) out << "printf '%s\\n' '" << chosen << "'\n";
  out << "exit " << status << "\n";
  // Closed before chmod so the whole script is on disk before the dialogs can run it.
  out.close();
  ::chmod(stub.c_str(), 0755);
  return stub;
}

// Only meaningful after the stub has run; one element per line the stub wrote.
std::vector<std::string> stubArgs(const std::filesystem::path& dir) {
  std::vector<std::string> args;
  std::istringstream in(readAll(dir / "args"));
  for (std::string line; std::getline(in, line);) args.push_back(line);
  return args;
}

// Polls as the frame loop does until the answer arrives.
std::optional<FileDialogResult> awaitAnswer(FileDialogs& dialogs, std::optional<FileDialogResult>& got) {
  // Ten seconds at most, so a chooser that never answers fails the test instead of hanging it;
  // `got` comes back empty then.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!got && std::chrono::steady_clock::now() < giveUp) {
    // The answer arrives only through poll, which calls the done callback that `into` made and so
    // fills `got`.
    dialogs.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return got;
}

// The callback holds `got` by reference, so `got` must outlive every poll that could answer it;
// each test keeps both in one scope.
FileDialogDone into(std::optional<FileDialogResult>& got) {
  return [&got](const FileDialogResult& r) { got = r; };
}

bool allChildrenReaped() {
  int status = 0;
  // With WNOHANG, waitpid returns 0 for a child still running and a pid for an unreaped one; only
  // -1 with ECHILD means no child of the process is left.
  return ::waitpid(-1, &status, WNOHANG) == -1 && errno == ECHILD;
}

TEST(FileDialogs, SaveWritesTheContentsWhereTheUserChose) {
  TempDir dir;
  // The file's folder is missing, so save has to create it before writing.
  const auto target = dir.path() / "new folder" / "ganyu.txt";  // the folder does not exist yet
  // The second argument is the folder the chooser starts in; the suggested name is joined to it
  // for --filename.
  ChooserFileDialogs dialogs(writeStub(dir.path(), target.string(), 0), dir.path() / "start");
  std::optional<FileDialogResult> got;
  dialogs.save({"Export Data", "/ganyu.txt", R"({"character":"ganyu"})"}, into(got));
  // Busy from the moment the chooser is started until poll delivers its answer.
  EXPECT_TRUE(dialogs.busy());
  ASSERT_TRUE(awaitAnswer(dialogs, got));
  EXPECT_EQ(got->status, FileDialogStatus::Done) << got->error;
  EXPECT_EQ(got->path, target);
  EXPECT_EQ(readAll(target), R"({"character":"ganyu"})");
  EXPECT_FALSE(dialogs.busy());
  const auto args = stubArgs(dir.path());
  EXPECT_THAT(args, Contains("--save"));
  EXPECT_THAT(args, Contains("--filename=" + (dir.path() / "start" / "ganyu.txt").string()))
      << "the suggested name is the part after the last \"/\"";
  EXPECT_TRUE(allChildrenReaped());
}

TEST(FileDialogs, SaveReplacesAnExistingFileAndLeavesNoTemporaryFile) {
  TempDir dir;
  const auto folder = dir.path() / "out";
  std::filesystem::create_directories(folder);
  const auto target = folder / "hutao.txt";
  // The old contents are longer than the new, so a write that did not truncate would leave a tail
  // behind "new".
  std::ofstream(target) << "an older and much longer build record";
  ChooserFileDialogs dialogs(writeStub(dir.path(), target.string(), 0));
  std::optional<FileDialogResult> got;
  dialogs.save({"Export Data", "hutao.txt", "new"}, into(got));
  ASSERT_TRUE(awaitAnswer(dialogs, got));
  EXPECT_EQ(got->status, FileDialogStatus::Done) << got->error;
  EXPECT_EQ(readAll(target), "new");
  // Exactly one entry, the target itself, means any temporary file used for the replacement is
  // gone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

TEST(FileDialogs, OpenReadsTheChosenFileAndOffersTheFilter) {
  TempDir dir;
  const auto file = dir.path() / "my build.txt";
  std::ofstream(file) << "{\"character\":\"nahida\"}\n";
  ChooserFileDialogs dialogs(writeStub(dir.path(), file.string(), 0));
  std::optional<FileDialogResult> got;
  dialogs.open({"Import Data", "files", {"txt"}}, into(got));
  ASSERT_TRUE(awaitAnswer(dialogs, got));
  EXPECT_EQ(got->status, FileDialogStatus::Done) << got->error;
  EXPECT_EQ(got->path, file);
  EXPECT_EQ(got->contents, "{\"character\":\"nahida\"}\n");
  const auto args = stubArgs(dir.path());
  // The filter is built from the description and each extension, "files" and "txt" giving "files |
  // *.txt".
  EXPECT_THAT(args, Contains("--file-filter=files | *.txt"));
  EXPECT_THAT(args, Not(Contains("--save")));
}

TEST(FileDialogs, CancelAndChooserErrorsWriteAndReadNothing) {
  struct Case {
    const char* name;
    int status;
    FileDialogStatus expected;
  };
  // Exit status 1 maps to Cancelled; any other nonzero status, here 5, maps to Failed with the
  // status in the error.
  const Case kCases[] = {
      {"cancelled", 1, FileDialogStatus::Cancelled},
      {"chooser failed", 5, FileDialogStatus::Failed},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const auto target = dir.path() / "ganyu.txt";
    // A chooser that exits with an error may still have printed something.
    ChooserFileDialogs dialogs(writeStub(dir.path(), c.status == 1 ? "" : target.string(), c.status));
    std::optional<FileDialogResult> saved;
    dialogs.save({"Export Data", "ganyu.txt", "record"}, into(saved));
    ASSERT_TRUE(awaitAnswer(dialogs, saved));
    EXPECT_EQ(saved->status, c.expected);
    // Even when the failing chooser printed the target, nothing is written there.
    EXPECT_FALSE(std::filesystem::exists(target));
    std::optional<FileDialogResult> opened;
    dialogs.open({"Import Data", "files", {"txt"}}, into(opened));
    ASSERT_TRUE(awaitAnswer(dialogs, opened));
    EXPECT_EQ(opened->status, c.expected);
    EXPECT_EQ(opened->contents, "");
    if (c.expected == FileDialogStatus::Failed) {
      EXPECT_THAT(opened->error, HasSubstr("exit status 5"));
    }
  }
}

TEST(FileDialogs, AFileOverOneMebibyteIsRefused) {
  TempDir dir;
  const auto file = dir.path() / "huge.txt";
  // 2 << 20 is 2 MiB, twice the limit.
  std::ofstream(file) << std::string(2 << 20, 'x');
  const auto exact = dir.path() / "exact.txt";
  // A file of exactly kMaxOpenBytes checks that the limit itself is allowed.
  std::ofstream(exact) << std::string(kMaxOpenBytes, 'y');

  ChooserFileDialogs dialogs(writeStub(dir.path(), file.string(), 0));
  std::optional<FileDialogResult> got;
  dialogs.open({"Import Data", "files", {"txt"}}, into(got));
  ASSERT_TRUE(awaitAnswer(dialogs, got));
  EXPECT_EQ(got->status, FileDialogStatus::Failed);
  EXPECT_THAT(got->error, HasSubstr("huge.txt is larger than 1 MiB"));
  EXPECT_EQ(got->contents, "");

  std::string contents;
  // readSmallFile returns an error text, empty on success.
  EXPECT_EQ(readSmallFile(exact, contents), "") << "exactly the limit is still read";
  EXPECT_EQ(contents.size(), kMaxOpenBytes);
}

// What is read takes memory for the file, not for the limit; a file longer than it said when opened
// (as those of /proc say none) is still read whole up to the limit, and refused past it.
TEST(FileDialogs, ASmallFileReadHoldsMemoryForItsOwnSize) {
  TempDir dir;
  const auto small = dir.path() / "small.json";
  std::ofstream(small) << R"({"size":14})";
  std::string contents;
  ASSERT_EQ(readSmallFile(small, contents, 1 << 20), "");
  EXPECT_EQ(contents, R"({"size":14})");
  // A capacity under 4096 shows the buffer grew with the file, not reserved up front for the 1 MiB
  // limit.
  EXPECT_LT(contents.capacity(), 4096u);

  // /proc files report no size when opened, yet the whole text must still be read, ending in its
  // last newline.
  ASSERT_EQ(readSmallFile("/proc/self/status", contents, 1 << 20), "");
  EXPECT_THAT(contents, HasSubstr("VmRSS:"));
  EXPECT_THAT(contents, testing::EndsWith("\n"));
  std::string untouched = "kept";
  // The status text is longer than 64 bytes, so it is refused; the output string keeps its old
  // value on failure.
  EXPECT_THAT(readSmallFile("/proc/self/status", untouched, 64), HasSubstr("is larger than 64 bytes"));
  EXPECT_EQ(untouched, "kept");
}

// A message shown in a bar names the file by an excerpt of its name: a path can be thousands of
// bytes long, and a name can hold line breaks and escape sequences.
TEST(FileDialogs, MessagesNameTheFileByAShortExcerpt) {
  TempDir dir;
  std::filesystem::path deep = dir.path();
  // Twenty 100-byte components make a path over 2000 bytes.
  for (int i = 0; i < 20; ++i) deep /= std::string(100, 'd');
  const std::string name = "a\tb\x1b[2J" + std::string(200, 'n') + ".txt";
  // Tab and ESC each show as a space, so "a b [2J" takes 7 of the kExcerptChars characters, the
  // rest are 'n', then an ellipsis marks the cut.
  const std::string shown = "a b [2J" + std::string(kExcerptChars - 7, 'n') + "…";
  // A plain file where a folder is expected makes creating a folder under it fail.
  std::ofstream(dir.path() / "plain") << "a file where a folder should be";
  struct Case {
    const char* name;
    std::string error;
    std::string expected;
  };
  std::string contents;
  const Case kCases[] = {
      {"open", readSmallFile(deep / name, contents), "Could not open " + shown + ": "},
      {"save", writeFileReplacing(dir.path() / "plain" / name, "record"),
       "Could not create the folder plain: "},
      {"save into a deep folder",
       writeFileReplacing(dir.path() / "plain" / std::string(300, 'f') / name, "record"),
       "Could not create the folder " + std::string(kExcerptChars, 'f') + "…: "},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.error.starts_with(c.expected)) << c.error;
    // Whatever the path's length, the whole message stays under 200 bytes.
    EXPECT_LT(c.error.size(), 200u) << c.error;
  }
}

TEST(FileDialogs, NoChooserInstalledIsAClearErrorAtOnce) {
  TempDir dir;
  struct Case {
    const char* name;
    std::string program;
    const char* error;
  };
  const Case kCases[] = {
      {"missing path", (dir.path() / "nosuchchooser").string(), "is not installed"},
      {"missing name", "nosuchchooser-vellocrest", "\"nosuchchooser-vellocrest\" is not installed"},
      {"setting cleared", "", "No file chooser"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ChooserFileDialogs dialogs(c.program);
    std::optional<FileDialogResult> got;
    dialogs.open({"Import Data", "files", {"txt"}}, into(got));
    // With no chooser to start, open calls back inside the call, before any poll.
    ASSERT_TRUE(got) << "answered without waiting";
    EXPECT_EQ(got->status, FileDialogStatus::Failed);
    EXPECT_THAT(got->error, HasSubstr(c.error));
    EXPECT_FALSE(dialogs.busy());
  }
  // No case may leave a child process behind.
  EXPECT_TRUE(allChildrenReaped());
}

TEST(FileDialogs, OneChooserAtATime) {
  TempDir dir;
  const auto file = dir.path() / "a.txt";
  std::ofstream(file) << "first";
  // The first chooser waits for "go", so it is still open when the second request arrives.
  ChooserFileDialogs dialogs(writeStub(dir.path(), file.string(), 0, /*waitForGo=*/true));
  std::optional<FileDialogResult> first;
  dialogs.open({"Import Data", "files", {"txt"}}, into(first));
  std::optional<FileDialogResult> second;
  dialogs.save({"Export Data", "b.txt", "second"}, into(second));
  // A refused request is answered within the call, without a poll.
  ASSERT_TRUE(second) << "the second request is refused at once";
  EXPECT_EQ(second->status, FileDialogStatus::Failed);
  EXPECT_THAT(second->error, HasSubstr("already open"));
  // The loop keeps polling while the user is still choosing.
  for (int i = 0; i < 5; ++i) dialogs.poll();
  // Polling while the chooser runs delivers nothing and keeps the first request pending.
  EXPECT_FALSE(first);
  EXPECT_TRUE(dialogs.busy());

  // Creating "go" lets the stub print its answer and exit.
  std::ofstream(dir.path() / "go") << "";
  ASSERT_TRUE(awaitAnswer(dialogs, first));
  EXPECT_EQ(first->contents, "first");
  // The refused save wrote nothing.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b.txt"));
}

TEST(FileDialogs, AChooserStillOpenIsEndedAndReapedWithTheDialogs) {
  TempDir dir;
  bool called = false;
  {
    ChooserFileDialogs dialogs(writeStub(dir.path(), "", 0, /*waitForGo=*/true));
    dialogs.open({"Import Data", "files", {"txt"}}, [&](const FileDialogResult&) { called = true; });
    ASSERT_TRUE(dialogs.busy());
  }
  // Destruction ends the chooser without calling the pending callback.
  EXPECT_FALSE(called);
  EXPECT_TRUE(allChildrenReaped());
}

TEST(ScriptedFileDialogs, AnswersOnPollInOrderThenCancels) {
  ScriptedFileDialogs dialogs;
  FileDialogResult chosen;
  chosen.status = FileDialogStatus::Done;
  chosen.path = "/home/u/ganyu.txt";
  // Queued answers are handed out one per request, in order, on poll.
  dialogs.answer(chosen);
  std::vector<FileDialogResult> got;
  auto record = [&](const FileDialogResult& r) { got.push_back(r); };

  dialogs.save({"Export Data", "/ganyu.txt", "record"}, record);
  // The save is still pending, so this open is refused at once as Failed.
  dialogs.open({"Import Data", "files", {"txt"}}, record);  // refused: one chooser at a time
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].status, FileDialogStatus::Failed);
  // Poll delivers the queued answer to the pending save.
  dialogs.poll();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].path, "/home/u/ganyu.txt");
  // Accepted saves are recorded with their request, contents included.
  ASSERT_EQ(dialogs.saves().size(), 1u);
  EXPECT_EQ(dialogs.saves()[0].contents, "record");

  dialogs.open({"Import Data", "files", {"txt"}}, record);
  // With no queued answer left, poll answers Cancelled.
  dialogs.poll();
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[2].status, FileDialogStatus::Cancelled);
  // Only the accepted open is recorded; the one refused earlier is not.
  EXPECT_EQ(dialogs.opens().size(), 1u);
}

}  // namespace
}  // namespace vc
