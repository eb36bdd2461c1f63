/*
 * Builds the real platform objects of one run and binds them into one Services bundle; preferences
 * live in a file in the config directory, or only in memory when that directory is empty.
 */
#include "platform/real_services.h"

#include <cstdio>

namespace vc {

namespace {
std::unique_ptr<Preferences> openPreferences(const std::filesystem::path& dir) {
  if (dir.empty()) {
    std::fprintf(stderr, "no config directory (HOME unset); preferences are not kept\n");
    return std::make_unique<MemoryPreferences>();
  }
  return std::make_unique<FilePreferences>(dir / "preferences.json");
}

// Choosers start in the home folder, where a user looks first.
std::filesystem::path homeDirectory() {
  return processEnv("HOME").value_or(std::string());
}
}  // namespace

// Members start in declaration order, so settings_ is loaded before files_ reads its chooser
// program from it.
RealServices::RealServices(const std::filesystem::path& configDir, GLFWwindow* window)
    : prefs_(openPreferences(configDir)),
      settings_(loadSettings(configDir.empty() ? std::filesystem::path() : configDir / "settings.json")),
      clipboard_(window),
      files_(settings_.fileChooser, homeDirectory()),
      services_{*prefs_, settings_,  http_,  clock_,     timers_,
                urls_,   clipboard_, files_, wallClock_, textures_} {}

}  // namespace vc
