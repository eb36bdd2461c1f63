/*
 * Starts the main page's background work: the version fetch, the start-up link, the restore, one
 * counter hit, and a delayed timer that then starts the repeating autosave.
 */
#include "app/page_lifecycle.h"

#include "app/start_counter.h"
#include "app/version_notices.h"
#include "platform/services.h"
#include "ui/page_state.h"

namespace vc {

TimerId startautosave(Timers& timers, std::function<void()> tick) {
  return timers.every(kAutosavePeriod, [tick = std::move(tick)] {
    if (tick) tick();
  });
}

void initState(CalcState& state, PageState& page, Services& services, const PageHooks& hooks,
               const std::optional<std::string>& initialLink) {
  fetchserverversion(state, services, [&page] { page.requestRebuild(); });
  initUniLinks(initialLink, hooks.links);
  if (hooks.fetchsavedstate) hooks.fetchsavedstate();
  counter(services);
  Timers& timers = services.timers;
  // The repeating timer is created only when this delay ends, so the first save comes 10 s + 5 s =
  // 15 s after start.
  timers.after(kAutosaveStartDelay, [&timers, tick = hooks.autosavetick] { startautosave(timers, tick); });
}

}  // namespace vc
