/*
 * Runs parseCommandLine over a table of argument lists, each placed after the program name in
 * argv. For a Run result, the test compares the deep link, the screenshot path, the frame count
 * and the startup-report flag; an Error result must carry a non-empty message. A second test
 * passes one oversized option that holds an escape byte.
 */
#include "app/cli.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vc;

namespace {

TEST(CommandLine, Parses) {
  using A = CommandLine::Action;
  struct Case {
    const char* name;
    std::vector<const char*> args;
    A action;
    std::optional<std::string> link;
    std::string screenshot;
    int frames;
    // Defaults to false, so only the startup-report case has to set it.
    bool reportStartup = false;
  };
  // Frames stay 5 when --frames is absent. --help wins even over a link. After "--", an argument
  // that looks like an option is taken as the link. A second link, a frame count that is zero or
  // not wholly digits, and an empty screenshot path are each an Error.
  const Case kCases[] = {
      {"nothing", {}, A::Run, std::nullopt, "", 5},
      {"help", {"--help"}, A::Help, std::nullopt, "", 5},
      {"short help", {"-h"}, A::Help, std::nullopt, "", 5},
      {"version", {"--version"}, A::Version, std::nullopt, "", 5},
      {"help wins over a link", {"brightfen://widget/open", "--help"}, A::Help, std::nullopt, "", 5},
      {"deep link",
       {"hollowmint://app/import?uid=800000000"},
       A::Run,
       "hollowmint://app/import?uid=800000000",
       "",
       5},
      {"link after --", {"--", "--help"}, A::Run, "--help", "", 5},
      {"screenshot", {"--screenshot=/tmp/a.png", "--frames=2"}, A::Run, std::nullopt, "/tmp/a.png", 2},
      {"startup report", {"--report-startup"}, A::Run, std::nullopt, "", 5, true},
      {"unknown option", {"--frobnicate"}, A::Error, std::nullopt, "", 5},
      {"two links", {"a://1", "b://2"}, A::Error, std::nullopt, "", 5},
      {"frames not a number", {"--frames=x"}, A::Error, std::nullopt, "", 5},
      {"frames trailing junk", {"--frames=3x"}, A::Error, std::nullopt, "", 5},
      {"frames zero", {"--frames=0"}, A::Error, std::nullopt, "", 5},
      {"empty screenshot path", {"--screenshot="}, A::Error, std::nullopt, "", 5},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // argv[0] is the program name, so the parser reads options from index 1 on.
    std::vector<const char*> argv{"vellocrest"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    CommandLine cl = parseCommandLine(argv);
    EXPECT_EQ(cl.action, c.action);
    if (c.action == A::Error) {
      EXPECT_FALSE(cl.error.empty());
    }
    // Help, Version and Error leave the remaining fields unchecked.
    if (c.action != A::Run) continue;
    EXPECT_EQ(cl.deepLink, c.link);
    EXPECT_EQ(cl.screenshotPath, c.screenshot);
    EXPECT_EQ(cl.screenshotFrames, c.frames);
    EXPECT_EQ(cl.reportStartup, c.reportStartup);
  }
}

// An unknown option is echoed in the error: escaped and cut short, however long or hostile.
TEST(CommandLine, AnUnknownOptionIsEchoedShortAndEscaped) {
  // The option holds an escape byte, then 131,000 'x' characters. The error must drop the byte and
  // stay under 300 characters.
  const std::string option = "--\x1b]0;owned\x07" + std::string(131'000, 'x');
  const char* argv[] = {"vellocrest", option.c_str()};
  const CommandLine cl = parseCommandLine(argv);
  ASSERT_EQ(cl.action, CommandLine::Action::Error);
  EXPECT_EQ(cl.error.find('\x1b'), std::string::npos);
  EXPECT_LT(cl.error.size(), 300u);
}

}  // namespace
