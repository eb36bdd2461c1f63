#pragma once
// What the main page starts when it is first shown.
#include <functional>
#include <optional>
#include <string>

#include "app/deep_links.h"
#include "platform/clock.h"

namespace vc {

struct CalcState;
struct PageState;
struct Services;

inline constexpr Millis kAutosaveStartDelay{10'000};
inline constexpr Millis kAutosavePeriod{5'000};

// Steps that belong to other parts of the program; an empty hook does nothing.
struct PageHooks {
  std::function<void()> fetchsavedstate;  // restore the autosaved build record
  std::function<void()> autosavetick;     // store the build record under "savedstate"
  std::function<void()> closing;          // the window closes: the last chance to store anything
  DeepLinkHandlers links;
};

// Starts the periodic autosave: every kAutosavePeriod until the application ends.
TimerId startautosave(Timers& timers, std::function<void()> tick);

// In order, none awaited: the version and notices fetch, the deep-link start-up link, the restore
// of the autosaved build, one hit to the counter, and the autosave after kAutosaveStartDelay.
void initState(CalcState& state, PageState& page, Services& services, const PageHooks& hooks,
               const std::optional<std::string>& initialLink);

}  // namespace vc
