// Saving the card through the real file chooser, with a stub program standing in for the desktop's
// dialog: the PNG lands in a temporary folder, an existing file is replaced whole, and a folder that
// cannot be written shows a red snack bar.
#include "card/card_export.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "card_fixture.h"
#include "platform/file_dialogs.h"
#include "platform/wall_clock.h"
#include "support/temp_dir.h"
#include "ui/snack_bars.h"

using namespace vc;
using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

// A chooser that answers with `chosen` (exit status 0), or cancels (status 1) when it is empty.
std::filesystem::path stubChooser(const std::filesystem::path& dir, const std::string& chosen) {
  const auto stub = dir / "chooser";
  std::ofstream out(stub);
  out << "#!/bin/sh\n";
  if (chosen.empty()) {
    out << "exit 1\n";
  } else {
    out << "printf '%s\\n' '" << chosen << "'\n";
  }
  out.close();
  ::chmod(stub.c_str(), 0755);
  return stub;
}

void settle(FileDialogs& files) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (files.busy() && std::chrono::steady_clock::now() < giveUp) {
    files.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::string readAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(CardExportToDisk, WritesThePngWhereTheUserChose) {
  TempDir dir;
  const auto target = dir.path() / "cards" / "ganyu.png";
  std::filesystem::create_directories(target.parent_path());
  std::ofstream(target) << "an older file";
  ChooserFileDialogs files(stubChooser(dir.path(), target.string()));
  FakeWallClock clock({2024, 3, 3, 9, 5, 7});
  SnackBarQueue snacks;
  const CalcState s = passedState();
  savecard(s, testLook(), 1.0, files, clock, snacks);
  settle(files);
  const std::string bytes = readAll(target);
  EXPECT_THAT(bytes, StartsWith(std::string("\x89PNG\r\n\x1a\n", 8)));
  EXPECT_EQ(bytes, *encodePng(renderCard(s, testLook(), 1.0)));
  EXPECT_EQ(snacks.size(), 0u);
}

TEST(CardExportToDisk, CancelWritesNothingAndSaysNothing) {
  TempDir dir;
  ChooserFileDialogs files(stubChooser(dir.path(), ""));
  FakeWallClock clock;
  SnackBarQueue snacks;
  savecard(passedState(), testLook(), 1.0, files, clock, snacks);
  settle(files);
  EXPECT_EQ(snacks.size(), 0u);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // the stub alone
}

TEST(CardExportToDisk, AFolderThatCannotBeWrittenShowsTheReason) {
  TempDir dir;
  std::ofstream(dir.path() / "plain-file") << "not a folder";
  const auto target = dir.path() / "plain-file" / "ganyu.png";  // under a file: no folder can be made
  ChooserFileDialogs files(stubChooser(dir.path(), target.string()));
  FakeWallClock clock;
  SnackBarQueue snacks;
  savecard(passedState(), testLook(), 1.0, files, clock, snacks);
  settle(files);
  ASSERT_NE(snacks.current(), nullptr);
  EXPECT_THAT(snacks.current()->text, StartsWith("Error: "));
  EXPECT_GT(snacks.current()->text.size(), std::string("Error: ").size());
  EXPECT_EQ(snacks.current()->background, 0xFFF44336u);
  EXPECT_EQ(readAll(dir.path() / "plain-file"), "not a folder");
}
