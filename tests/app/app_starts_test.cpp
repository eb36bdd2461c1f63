// Starts the real application binary: command-line behaviour without a display, and a real window
// under the test display (scripts/test.sh runs the suite inside xvfb-run).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "platform/png.h"
#include "program_run.h"
#include "support/temp_dir.h"

using namespace vc;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

// The environment of a run: a private configuration directory, so the run neither reads nor changes
// the user's own, nor meets another test's run on it.
std::string runEnv(const fs::path& config, bool withDisplay) {
  std::string env = withDisplay ? "env " : "env -u DISPLAY -u WAYLAND_DISPLAY ";
  return env + "XDG_CONFIG_HOME='" + config.string() + "' ";
}

// A run that should end by itself; one that opens a window instead is stopped after a minute.
RunResult runApp(const std::string& args, bool withDisplay, const fs::path& config) {
  const std::string cmd =
      "timeout -k 5 60 " + runEnv(config, withDisplay) + "'" + VELLOCREST_APP_PATH + "' " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

std::string fileText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AppStarts, CommandLineWorksWithoutDisplay) {
  struct Case {
    const char* name;
    const char* args;
    int status;
    const char* outputHas;
  };
  const Case kCases[] = {
      {"help", "--help", 0, "Usage: vellocrest"},
      {"version", "--version", 0, "vellocrest " VELLOCREST_VERSION},
      {"unknown option", "--frobnicate", 2, "unknown option --frobnicate"},
      {"no display", "", 1, "cannot open a window"},
      {"no display with a link", "'hollowmint://app/import?uid=1'", 1, "needs a graphical display"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TempDir config;
    RunResult r = runApp(c.args, false, config.path());
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.outputHas), std::string::npos) << r.output;
  }
}

TEST(AppStarts, DrawsItsWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const std::string png = ::testing::TempDir() + "vellocrest-start.png";
  std::filesystem::remove(png);
  TempDir config;
  RunResult r = runApp("--screenshot='" + png + "' --frames=3", true, config.path());
  ASSERT_EQ(r.status, 0) << r.output;

  std::optional<Image> img = readImage(png);
  ASSERT_TRUE(img);
  EXPECT_GE(img->width, 640);
  EXPECT_GE(img->height, 480);
  // Not blank: a background plus text, in more than a handful of colours (anti-aliased glyphs).
  const unsigned char* bg = img->rgba.data();
  size_t differing = 0;
  std::set<unsigned> colours;
  for (size_t i = 0; i < img->rgba.size(); i += 4) {
    const unsigned char* px = &img->rgba[i];
    if (px[0] != bg[0] || px[1] != bg[1] || px[2] != bg[2]) ++differing;
    colours.insert(px[0] << 16 | px[1] << 8 | px[2]);
  }
  EXPECT_GT(differing, 500u);
  EXPECT_GT(colours.size(), 8u);
  std::filesystem::remove(png);
}

// Two runs on one settings folder would each write the file whole from their own copy and drop
// what the other saved: the later start hands its link to the running one and ends without touching
// the file; --help and --version need no folder; a run that was killed leaves it free.
TEST(AppStarts, ALaterStartOnTheSameSettingsHandsItsLinkToTheRunningOne) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  TempDir folder;
  const fs::path config = folder.path() / "config";
  const fs::path prefsFile = config / "vellocrest" / "preferences.json";
  fs::create_directories(prefsFile.parent_path());
  const std::string stored = R"({"items": ["{\"character\":\"ganyu\"}"], "locale": "en"})";
  std::ofstream(prefsFile) << stored;
  apptest::ProgramRun first(folder.path());
  ASSERT_TRUE(first.waitForFirstFrame()) << first.errors();

  struct Case {
    const char* name;
    const char* args;
    const char* outputHas;
  };
  const Case kCases[] = {
      {"a link", "'hollowmint://app/import?uid=800000000'", "the link was handed to it"},
      {"no link", "", "its window was brought to the front"},
      {"the version", "--version", "vellocrest " VELLOCREST_VERSION},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    RunResult r = runApp(c.args, true, config);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find(c.outputHas), std::string::npos) << r.output;
  }
  // Handled by the running one before the later start heard back.
  EXPECT_NE(first.errors().find("handle link:hollowmint://app/import?uid=800000000"), std::string::npos)
      << first.errors();
  EXPECT_EQ(fileText(prefsFile), stored) << "the later starts did not write the settings file";

  first.stop(SIGKILL);
  const fs::path png = folder.path() / "start.png";
  RunResult again = runApp("--screenshot='" + png.string() + "' --frames=2", true, config);
  EXPECT_EQ(again.status, 0) << again.output;
  EXPECT_TRUE(fs::exists(png)) << "a new run after a crash";
}
