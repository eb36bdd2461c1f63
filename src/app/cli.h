#pragma once
// The command line of `vellocrest`.
#include <optional>
#include <span>
#include <string>

namespace vc {

struct CommandLine {
  enum class Action { Run, Help, Version, Error };
  Action action = Action::Run;
  std::string error;                    // Action::Error: what was wrong
  std::optional<std::string> deepLink;  // a link the app was opened with
  // Not shown in --help: draw this many frames, write the window to this PNG file and exit (CI checks
  // that the application really draws).
  std::string screenshotPath;
  int screenshotFrames = 5;
  // Not shown in --help: print the wall-clock time at which the first frame was swapped to the screen
  // (tools/measure_startup.sh measures start-up with it).
  bool reportStartup = false;
};

CommandLine parseCommandLine(std::span<const char* const> args);
std::string helpText();

}  // namespace vc
