/*
 * Fills the shell's start-up and closing hooks, and the page's build actions, with lambdas that
 * capture this object, so it has to outlive every caller of those hooks. Each lambda reaches the
 * state, the page, the snack bars and the dialogs through the App when it runs, not when it is
 * set. Paste and file import share one PasteContext, built anew on each call. The UID import
 * dialog is reached both from the page's action and from a deep link, and both paths end in
 * openUidImport.
 */
#include "app/build_wiring.h"

#include "app/app.h"
#include "app/deep_links.h"
#include "builds/share.h"
#include "builds/uid_dialog.h"
#include "engine/artifact_sets.h"
#include "mainpage/page_context.h"
#include "platform/clipboard.h"
#include "platform/file_dialogs.h"
#include "platform/localization.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace vc {

BuildWiring::BuildWiring(App& app, PageActions& actions, Services& services)
    : app_(app),
      services_(services),
      autosave_(services.prefs),
      review_(services.urls, services.settings.storeListingUrl) {
  applyHooks_.setThemeId = [this](int id) { app_.ui().setThemeId(id); };
  applyHooks_.recomputeSetSwitches = [](CalcState& s) { recomputeSetSwitches(s); };

  PageHooks& hooks = app.shell()->hooks();
  // The callback runs only when the stored build cannot be restored, and shows a red bar that
  // lasts a day.
  hooks.fetchsavedstate = [this] {
    fetchsavedstate(services_.prefs, app_.state(), app_.page(), applyHooks_, [this] {
      app_.ui().snackBars().show(
          {tr("Your last build could not be restored; it was kept aside."), kErrorRed, kOneDaySeconds, true});
    });
  };
  hooks.autosavetick = [this] { autosave_.autosavetick(app_.state()); };
  // The timer alone would lose up to its period of edits at exit.
  hooks.closing = [this] { autosave_.autosavetick(app_.state()); };

  // The snack bar that confirms the save takes the current theme's primary colour.
  actions.saveBuild = [this] {
    savebuild(services_.prefs, app_.state(), app_.ui().snackBars(),
              app_.shell()->themes().theme().scheme.primary);
  };
  // Both paste actions read the clipboard at the moment of the press; PasteSource only tells the
  // button row from the speed dial.
  actions.pasteBuild = [this] { pastebuild(services_.clipboard.text(), PasteSource::ButtonRow, context()); };
  actions.dialPasteBuild = [this] {
    pastebuild(services_.clipboard.text(), PasteSource::SpeedDial, context());
  };
  actions.exportBuildFile = [this] { exportbuildfile(services_.files, app_.state(), app_.ui().snackBars()); };
  actions.importBuildFile = [this] { importbuildfile(services_.files, context()); };
  actions.shareBuild = [this] {
    sharebuild(app_.state(),
               {services_.settings, services_.http, services_.clipboard, services_.urls, app_.ui()});
  };
  actions.showUidImport = [this] { openUidImport(); };
  // A link brings a UID: every dialog above the page closes and the import dialog shows it.
  hooks.links.openAppImportUIDPage = [this](const std::string& link) {
    const std::string uid = queryParameter(link, "uid");
    // An invalid UID returns here, before state.uid is changed.
    if (!isValidUid(uid)) {
      builderrorsnackbar(app_.ui().snackBars(), tr("The link's UID is not 1 to 10 digits."));
      return;
    }
    app_.state().uid = uid;
    if (Dialog* lowest = app_.ui().dialogs().at(0)) {
      // Closing takes effect at the end of the frame; the import dialog opens after it.
      lowest->close();
      services_.timers.after(Millis(0), [this] { openUidImport(); });
      return;
    }
    openUidImport();
  };
}

void BuildWiring::openUidImport() {
  // The context's callback lets the dialog ask the app for another frame.
  app_.ui().dialogs().push<UidImportDialog>(UidDialogContext{uidSession_, services_, review_, applyHooks_,
                                                             [this] { app_.ui().requestAnimationFrame(); }},
                                            app_.state(), app_.page());
}

PasteContext BuildWiring::context() {
  // Built anew on each call from the App's members and the settings' hidden-mode word.
  return {app_.state(), app_.page(), app_.ui().snackBars(), applyHooks_, services_.settings.hiddenModeWord};
}

}  // namespace vc
