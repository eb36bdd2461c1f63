#pragma once
// The outside facilities one run of the application uses. The App owns the real ones and hands
// this bundle of references to everything above the platform layer; tests fill it with doubles.
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/texture.h"
#include "platform/url_launcher.h"
#include "platform/wall_clock.h"

namespace vc {

struct Services {
  Preferences& prefs;
  const Settings& settings;
  HttpClient& http;
  const Clock& clock;
  Timers& timers;
  UrlLauncher& urls;
  Clipboard& clipboard;        // text; ImGui's copy and paste go through it too
  FileDialogs& files;          // save and open choosers; answers arrive between frames
  const WallClock& wallClock;  // local date and time (clock is monotonic)
  Textures& textures;          // pictures for ImGui::Image
};

}  // namespace vc
