#pragma once
// One hit per start to the outside usage counter, on the running platform's counter.
#include <string>
#include <string_view>

namespace vc {

struct Services;
struct Settings;

enum class Platform { Android, IOS, Fuchsia, Linux, MacOS, Windows, Other };

// The platform this program was built for.
Platform runningPlatform();

// The counter name of a platform; empty for a platform without one.
std::string_view counterName(Platform p);

// Base address + "/hit/" + namespace + "/" + counter name; empty when the counter is not
// configured or the platform has no counter.
std::string counterUrl(const Settings& settings, Platform p);

// Sends the hit and prints the start of the answer; the answer is used for nothing else.
void counter(Services& services, Platform p = runningPlatform());

}  // namespace vc
