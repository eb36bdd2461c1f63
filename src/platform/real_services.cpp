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
}  // namespace

RealServices::RealServices(const std::filesystem::path& configDir)
    : prefs_(openPreferences(configDir)),
      settings_(loadSettings(configDir.empty() ? std::filesystem::path() : configDir / "settings.json")),
      services_{*prefs_, settings_, http_, clock_, timers_, urls_} {}

}  // namespace vc
