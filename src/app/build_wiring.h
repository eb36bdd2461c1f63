#pragma once
// Connects the build records to the application: restore at start, autosave (and one last store when
// the window closes), the page's Save Build, Paste Build, Export Data, Import Data and Share Build
// actions, and the import by UID (its dialog and its deep link).
#include <memory>

#include "builds/actions.h"
#include "builds/autosave.h"
#include "builds/record.h"
#include "builds/uid_import.h"
#include "platform/review.h"

namespace vc {

class App;
struct PageActions;
struct Services;

class BuildWiring {
 public:
  // Sets the shell's start-up hooks and the page's build actions; lives as long as the app.
  BuildWiring(App& app, PageActions& actions, Services& services);

 private:
  PasteContext context();
  void openUidImport();

  App& app_;
  Services& services_;
  Autosave autosave_;
  RecordApplyHooks applyHooks_;
  UidSession uidSession_;
  DesktopReviewService review_;
};

}  // namespace vc
