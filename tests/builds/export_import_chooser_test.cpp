// Export Data and Import Data through the real file chooser (a stub chooser script in a temporary
// folder): the arguments it gets, a file written and read back, a cancel, a file too large.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "builds/actions.h"
#include "engine/calcstate.h"
#include "platform/file_dialogs.h"
#include "support/temp_dir.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"

using namespace vc;
namespace fs = std::filesystem;

namespace {

// A chooser that records its arguments and answers `chosen` (exit 0), or cancels (exit 1) without one.
fs::path stubChooser(const fs::path& dir, const std::string& chosen) {
  // The script writes each argument on its own line into dir/args. It then either prints `chosen`
  // and exits 0, or exits 1 when `chosen` is empty. Each call rewrites the same args file.
  const fs::path stub = dir / "chooser";
  std::ofstream out(stub);
  out << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << (dir / "args").string() << "'\n";
  out << (chosen.empty() ? std::string("exit 1\n") : "printf '%s\\n' '" + chosen + "'\nexit 0\n");
  out.close();
  ::chmod(stub.c_str(), 0755);
  return stub;
}

// Reads the file byte for byte; a file that can't be opened yields an empty string.
std::string readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Polls until the chooser is no longer busy or 10 seconds have passed. The last poll picks up a
// result that finished during the final sleep.
void awaitChooser(FileDialogs& files) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  do {
    files.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (files.busy() && std::chrono::steady_clock::now() < giveUp);
  files.poll();
}

}  // namespace

TEST(ExportImportChooser, AFileExportedIsImportedBack) {
  TempDir dir;
  // The test never creates the "builds" subfolder; it only names the path the chooser answers.
  const fs::path file = dir.path() / "builds" / "hutao.txt";
  CalcState hutao;
  hutao.character = "hutao";
  hutao.level = 90;
  SnackBarQueue snacks;
  {
    ChooserFileDialogs files(stubChooser(dir.path(), file.string()), dir.path());
    testing::internal::CaptureStdout();
    exportbuildfile(files, hutao, snacks);
    awaitChooser(files);
    testing::internal::GetCapturedStdout();
  }
  const std::string args = readAll(dir.path() / "args");
  // The suggested file name reaches the chooser as one of its arguments.
  EXPECT_NE(args.find("hutao.txt"), std::string::npos) << args;
  EXPECT_EQ(readAll(file), recordText(hutao));
  // A successful export queues no snack bar.
  EXPECT_EQ(snacks.size(), 0u);

  CalcState s;
  PageState page;
  {
    // A fresh stub rewrites args, so the later "*.txt" check sees the arguments of the import.
    ChooserFileDialogs files(stubChooser(dir.path(), file.string()), dir.path());
    testing::internal::CaptureStdout();
    importbuildfile(files, {s, page, snacks, {}, ""});
    awaitChooser(files);
    testing::internal::GetCapturedStdout();
  }
  EXPECT_NE(readAll(dir.path() / "args").find("*.txt"), std::string::npos) << "the chooser offers text files";
  // Comparing record entries checks that every key came back as exported.
  EXPECT_EQ(exportdata(s), exportdata(hutao));
}

TEST(ExportImportChooser, CancelAndATooLargeFile) {
  TempDir dir;
  SnackBarQueue snacks;
  CalcState s;
  PageState page;
  {
    ChooserFileDialogs files(stubChooser(dir.path(), ""), dir.path());
    // The stub exits 1 with no path: a cancel, which must queue nothing.
    importbuildfile(files, {s, page, snacks, {}, ""});
    awaitChooser(files);
  }
  EXPECT_EQ(snacks.size(), 0u) << "a cancel says nothing";
  const fs::path big = dir.path() / "big.txt";
  // The expression 2 << 20 gives 2 MiB of 'x'. The import must refuse it with exactly one "Error:
  // " snack bar and leave `s` at its defaults.
  std::ofstream(big) << std::string(2 << 20, 'x');
  {
    ChooserFileDialogs files(stubChooser(dir.path(), big.string()), dir.path());
    importbuildfile(files, {s, page, snacks, {}, ""});
    awaitChooser(files);
  }
  ASSERT_EQ(snacks.size(), 1u);
  EXPECT_TRUE(snacks.current()->text.starts_with("Error: ")) << snacks.current()->text;
  EXPECT_EQ(s, CalcState{});
}
