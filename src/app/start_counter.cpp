/*
 * Works out the running platform at compile time, maps it to a counter name, builds the hit
 * address from the settings and sends one GET whose reply is only logged. A missing piece (a
 * platform without a counter, an empty service address or an empty namespace) yields an empty
 * address, and then nothing is sent.
 */
#include "app/start_counter.h"

#include <algorithm>
#include <cstdio>

#include "platform/log_text.h"
#include "platform/services.h"

#ifdef __APPLE__
#include <TargetConditionals.h>
#endif

namespace vc {

Platform runningPlatform() {
#if defined(__ANDROID__)
  return Platform::Android;
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
  return Platform::IOS;
#else
  return Platform::MacOS;
#endif
#elif defined(__Fuchsia__)
  return Platform::Fuchsia;
#elif defined(__linux__)
  return Platform::Linux;
#elif defined(_WIN32)
  return Platform::Windows;
#else
  return Platform::Other;
#endif
}

std::string_view counterName(Platform p) {
  struct Row {
    Platform platform;
    std::string_view name;
  };
  static constexpr Row kCounters[] = {
      {Platform::Android, "androidcounter"}, {Platform::IOS, "ioscounter"},
      {Platform::Fuchsia, "fuchiacounter"},  {Platform::Linux, "linuxcounter"},
      {Platform::MacOS, "macoscounter"},     {Platform::Windows, "windowscounter"},
  };
  for (const auto& r : kCounters) {
    if (r.platform == p) return r.name;
  }
  // Other, and any platform absent from the table, ends here with an empty name, which counterUrl
  // treats as no counter.
  return {};
}

std::string counterUrl(const Settings& settings, Platform p) {
  const std::string_view name = counterName(p);
  if (name.empty() || settings.counterServiceUrl.empty() || settings.counterNamespace.empty()) return {};
  std::string base = settings.counterServiceUrl;
  while (!base.empty() && base.back() == '/') base.pop_back();
  return base + "/hit/" + settings.counterNamespace + "/" + std::string(name);
}

void counter(Services& services, Platform p) {
  const std::string url = counterUrl(services.settings, p);
  if (url.empty()) return;
  services.http.get(url, [url](const HttpResponse& r) {
    if (!r.ok()) {
      logLine("Failed to load " + printable(url) + ": " + printable(failureReason(r)));
      return;
    }
    // The answer comes from outside: escaped and cut short.
    logLine("counter: " + printable(r.body, 120));
  });
}

}  // namespace vc
