// Starts the real application binary: command-line behaviour without a display, and a real window
// under the test display (scripts/test.sh runs the suite inside xvfb-run).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "platform/png.h"

using namespace vc;

namespace {

struct RunResult {
  int status = -1;
  std::string output;  // stdout and stderr
};

RunResult runApp(const std::string& args, bool withDisplay) {
  // A private configuration directory: the run must neither read nor change the user's own.
  const std::string config = ::testing::TempDir() + "vellocrest-app-starts-config";
  std::string cmd = withDisplay ? "env " : "env -u DISPLAY -u WAYLAND_DISPLAY ";
  cmd += "XDG_CONFIG_HOME='" + config + "' ";
  cmd += std::string("'") + VELLOCREST_APP_PATH + "' " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[512];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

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
    RunResult r = runApp(c.args, false);
    EXPECT_EQ(r.status, c.status) << r.output;
    EXPECT_NE(r.output.find(c.outputHas), std::string::npos) << r.output;
  }
}

TEST(AppStarts, DrawsItsWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const std::string png = ::testing::TempDir() + "vellocrest-start.png";
  std::filesystem::remove(png);
  RunResult r = runApp("--screenshot='" + png + "' --frames=3", true);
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

}  // namespace
