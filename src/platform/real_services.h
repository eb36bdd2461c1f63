#pragma once
// The real platform objects of one run, and the Services bundle over them. Preferences and
// settings live in the per-user config directory; without one, preferences stay in memory. The
// clipboard and the textures need the app's GLFW window (null until one is open).
#include <filesystem>
#include <memory>

#include "platform/services.h"

namespace vc {

class RealServices {
 public:
  explicit RealServices(const std::filesystem::path& configDir = configDirectory(),
                        GLFWwindow* window = nullptr);
  RealServices(const RealServices&) = delete;
  RealServices& operator=(const RealServices&) = delete;

  Services& services() { return services_; }
  CurlHttpClient& http() { return http_; }
  Timers& timers() { return timers_; }
  FileDialogs& files() { return files_; }
  Clipboard& clipboard() { return clipboard_; }

 private:
  std::unique_ptr<Preferences> prefs_;
  Settings settings_;
  CurlHttpClient http_;
  SystemClock clock_;
  Timers timers_{clock_};
  SystemUrlLauncher urls_;
  GlfwClipboard clipboard_;
  ChooserFileDialogs files_;
  SystemWallClock wallClock_;
  GlTextures textures_;
  Services services_;
};

}  // namespace vc
