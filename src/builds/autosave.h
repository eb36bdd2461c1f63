#pragma once
// The build survives a restart: a timer stores the record text under "savedstate" and the start-up
// applies it again. "999" marks "nothing saved" and is never applied.
#include <functional>
#include <string>

#include "builds/record.h"

namespace vc {

class Preferences;
struct CalcState;
struct PageState;

inline constexpr const char* kSavedStateKey = "savedstate";
// Where a saved text that could not be applied is kept, before the next autosave replaces it.
inline constexpr const char* kUnreadableSavedStateKey = "savedstate.unreadable";
inline constexpr const char* kNoSavedState = "999";

// Applies the saved record, within a rebuild of the page. A text that is no valid record changes
// nothing: it is kept aside, one console line (without its content) and `reportLost` say so.
void fetchsavedstate(Preferences& prefs, CalcState& s, PageState& page, const RecordApplyHooks& hooks,
                     const std::function<void()>& reportLost);

// The periodic store of the record under "savedstate".
class Autosave {
 public:
  explicit Autosave(Preferences& prefs) : prefs_(prefs) {}
  // Stores the record of the state and prints "saved"; a store that fails prints nothing and the next
  // tick tries again. While the text last stored is this one, the disk is left alone (with 101 saved
  // builds the store rewrites half a megabyte). True when the record is stored.
  bool autosavetick(const CalcState& s);

 private:
  Preferences& prefs_;
  std::string stored_;  // the text the last successful store wrote
};

}  // namespace vc
