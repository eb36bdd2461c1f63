/*
 * Turns the program's arguments into one CommandLine: options are read left to right, the first
 * word without a dash becomes the link, and the first error, help or version request ends the
 * reading at once.
 */
#include "app/cli.h"

#include <charconv>
#include <string_view>

#include "platform/log_text.h"

namespace vc {

namespace {
constexpr std::string_view kScreenshot = "--screenshot=";
constexpr std::string_view kFrames = "--frames=";

CommandLine fail(std::string message) {
  CommandLine cl;
  cl.action = CommandLine::Action::Error;
  cl.error = std::move(message);
  return cl;
}
}  // namespace

CommandLine parseCommandLine(std::span<const char* const> args) {
  CommandLine cl;
  bool onlyPositional = false;
  // Starts at 1 because args[0] is the program's own name.
  for (size_t i = 1; i < args.size(); ++i) {
    std::string_view a = args[i];
    if (!onlyPositional && a.starts_with("-")) {
      // After "--" every argument, even one that starts with a dash, is taken as the link.
      if (a == "--") {
        onlyPositional = true;
      } else if (a == "--help" || a == "-h") {
        cl.action = CommandLine::Action::Help;
        return cl;
      } else if (a == "--version") {
        cl.action = CommandLine::Action::Version;
        return cl;
      } else if (a == "--report-startup") {
        cl.reportStartup = true;
      } else if (a.starts_with(kScreenshot) && a.size() > kScreenshot.size()) {
        cl.screenshotPath = a.substr(kScreenshot.size());
      } else if (a.starts_with(kFrames)) {
        std::string_view v = a.substr(kFrames.size());
        int n = 0;
        auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // Rejects anything that is not a whole number in range: "--frames=12x" stops short of the
        // end, and "--frames=0" is below 1.
        if (ec != std::errc() || end != v.data() + v.size() || n < 1 || n > 1000)
          return fail("--frames needs a number from 1 to 1000");
        cl.screenshotFrames = n;
      } else {
        return fail("unknown option " + printable(a));
      }
    } else {
      if (cl.deepLink) return fail("only one link can be given");
      cl.deepLink = std::string(a);
    }
  }
  return cl;
}

std::string helpText() {
  return "Usage: vellocrest [OPTION] [LINK]\n"
         "Damage calculator for the characters of Solmere.\n"
         "\n"
         "  LINK        open the application with this link (e.g. an import by UID)\n"
         "  --help      show this help and exit\n"
         "  --version   show the version and exit\n";
}

}  // namespace vc
