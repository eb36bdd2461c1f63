#pragma once
// Every outside facility as its test double, bundled as the Services the program is given. The
// preferences are the test's own (a MemoryPreferences, or a FilePreferences in a temporary folder).
#include "platform/clipboard.h"
#include "platform/clock.h"
#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "platform/services.h"
#include "platform/settings.h"
#include "platform/texture.h"
#include "platform/url_launcher.h"
#include "platform/wall_clock.h"

namespace vc {

struct FakeServices {
  explicit FakeServices(Preferences& p) : prefs(p) {}
  Preferences& prefs;
  Settings settings;
  FakeHttpClient http;
  FakeClock clock;
  Timers timers{clock};
  RecordingUrlLauncher urls;
  MemoryClipboard clipboard;
  ScriptedFileDialogs files;
  FakeWallClock wallClock;
  RecordingTextures textures;
  Services services{prefs, settings, http, clock, timers, urls, clipboard, files, wallClock, textures};
};

}  // namespace vc
