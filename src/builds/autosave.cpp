/*
 * Restores the autosaved build at start-up and stores the current record text on each timer tick.
 * fetchsavedstate skips the "999" marker and applies the text within a page rebuild, moving an
 * unreadable text aside; Autosave remembers the last text stored, so an unchanged tick skips the
 * write.
 */
#include "builds/autosave.h"

#include <cstdio>

#include "platform/preferences.h"
#include "ui/page_state.h"

namespace vc {

void fetchsavedstate(Preferences& prefs, CalcState& s, PageState& page, const RecordApplyHooks& hooks,
                     const std::function<void()>& reportLost) {
  const std::string text = prefs.getString(kSavedStateKey).value_or(kNoSavedState);
  if (text == kNoSavedState) return;
  page.requestRebuild([&] {
    // setbuild yields no error text on success, so only a text that fails to read goes on to be
    // kept aside.
    if (!setbuild(text, s, page, hooks)) return;
    // The next autosave would replace the only copy of a build the user may still want back.
    prefs.setString(kUnreadableSavedStateKey, text);
    std::fprintf(stderr, "saved build not restored (%zu bytes); kept under \"%s\"\n", text.size(),
                 kUnreadableSavedStateKey);
    if (reportLost) reportLost();
  });
}

bool Autosave::autosavetick(const CalcState& s) {
  std::string text = recordText(s);
  // stored_ starts empty and a record text always holds at least "{}", so the first tick always
  // writes.
  if (text != stored_) {
    if (!prefs_.setString(kSavedStateKey, text)) return false;
    stored_ = std::move(text);
  }
  // Also printed when nothing changed, since the stored copy already matches.
  std::printf("saved\n");
  std::fflush(stdout);
  return true;
}

}  // namespace vc
