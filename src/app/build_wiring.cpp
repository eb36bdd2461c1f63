#include "app/build_wiring.h"

#include "app/app.h"
#include "engine/artifact_sets.h"
#include "mainpage/page_context.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/localization.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace vc {

BuildWiring::BuildWiring(App& app, PageActions& actions, Services& services)
    : app_(app), services_(services), autosave_(services.prefs) {
  applyHooks_.setThemeId = [this](int id) { app_.ui().setThemeId(id); };
  applyHooks_.recomputeSetSwitches = [](CalcState& s) { recomputeSetSwitches(s); };

  PageHooks& hooks = app.shell()->hooks();
  hooks.fetchsavedstate = [this] {
    fetchsavedstate(services_.prefs, app_.state(), app_.page(), applyHooks_, [this] {
      app_.ui().snackBars().show(
          {tr("Your last build could not be restored; it was kept aside."), kErrorRed, kOneDaySeconds, true});
    });
  };
  hooks.autosavetick = [this] { autosave_.autosavetick(app_.state()); };
  // The timer alone would lose up to its period of edits at exit.
  hooks.closing = [this] { autosave_.autosavetick(app_.state()); };

  actions.saveBuild = [this] {
    savebuild(services_.prefs, app_.state(), app_.ui().snackBars(),
              app_.shell()->themes().theme().scheme.primary);
  };
  actions.pasteBuild = [this] { pastebuild(services_.clipboard.text(), PasteSource::ButtonRow, context()); };
  actions.dialPasteBuild = [this] {
    pastebuild(services_.clipboard.text(), PasteSource::SpeedDial, context());
  };
  actions.exportBuildFile = [this] { exportbuildfile(services_.files, app_.state(), app_.ui().snackBars()); };
  actions.importBuildFile = [this] { importbuildfile(services_.files, context()); };
}

PasteContext BuildWiring::context() {
  return {app_.state(), app_.page(), app_.ui().snackBars(), applyHooks_, services_.settings.hiddenModeWord};
}

}  // namespace vc
