#include "app/app_shell.h"

#include <algorithm>
#include <chrono>
#include <iterator>

#include "analysis/analysis_dialog.h"
#include "app/notifications_dialog.h"
#include "mainpage/page_context.h"
#include "platform/services.h"
#include "platform/storage_messages.h"
#include "platform/url_launcher.h"
#include "ui/page_state.h"
#include "ui/snack_bars.h"
#include "ui/theme_style.h"

namespace vc {

AppShell::AppShell(Services& services, std::string_view deviceLocale)
    : services_(services),
      localization_(services.prefs),
      activeLocalization_(localization_),
      themes_(services.prefs) {
  localization_.start(deviceLocale);
  themes_.load();
}

void AppShell::initState(CalcState& state, PageState& page, const std::optional<std::string>& initialLink) {
  if (started_) return;
  started_ = true;
  vc::initState(state, page, services_, hooks_, initialLink);
}

bool AppShell::applyStyle(ImGuiStyle& style) {
  const Theme& current = themes_.theme();
  if (!styled_) {
    // The first frame starts in the stored theme; there is nothing to blend from.
    styled_ = current;
    applyTheme(current, style);
    return false;
  }
  if (!(*styled_ == current)) {
    // Start from what is on screen now, so a change during a blend carries on smoothly.
    std::copy(std::begin(style.Colors), std::end(style.Colors), fromColors_.begin());
    ImGuiStyle target = style;
    applyTheme(current, target);
    std::copy(std::begin(target.Colors), std::end(target.Colors), toColors_.begin());
    styled_ = current;
    transitionStart_ = services_.clock.now();
  }
  if (!transitionStart_) return false;
  const double t = std::chrono::duration<double>(services_.clock.now() - *transitionStart_) /
                   std::chrono::duration<double>(kThemeTransition);
  if (t >= 1.0) {
    std::copy(toColors_.begin(), toColors_.end(), std::begin(style.Colors));
    transitionStart_.reset();
    return false;
  }
  const float f = static_cast<float>(std::max(t, 0.0));
  for (int i = 0; i < ImGuiCol_COUNT; ++i) {
    const ImVec4& a = fromColors_[i];
    const ImVec4& b = toColors_[i];
    style.Colors[i] =
        ImVec4(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f, a.w + (b.w - a.w) * f);
  }
  return true;
}

void AppShell::reportStorageProblems(Ui& ui) {
  if (const auto problem = services_.prefs.loadProblem()) {
    // The user's saved builds may be in that file: say where it is now, or that it is left alone.
    ui.snackBars().show({loadProblemMessage(*problem), 0xFFF44336, kOneDaySeconds, true});
    // That bar already says nothing is saved; a bar on every refused write would repeat it.
    if (!problem->movedTo) writesRefusedTold_ = true;
  }
  services_.prefs.onSaveFailure([this, &ui](const SaveFailure& failure) {
    if (writesRefusedTold_) return;
    // Every failure is told, with one bar: a repeated one (the autosave's, every few seconds) puts
    // its bar in the place of the one it left, rather than queueing another behind it.
    ui.snackBars().hide(saveFailureBar_);
    saveFailureBar_ = ui.snackBars().show(
        {saveFailureMessage(tr("Could not save your settings and builds"), failure), 0xFFF44336, 8.0, true});
  });
}

void AppShell::connect(PageActions& hooks, Ui& ui) {
  hooks.showNotifications = [this, &ui] { _showSimpleDialogN(ui.dialogs(), services_.settings); };
  hooks.showPanelAnalysis = [&ui] { _showSimpleDialogC(ui.dialogs()); };
  // An opener that started and then failed (no browser) says so as a refused launch does.
  services_.urls.onFailure([&ui](const std::string& url) {
    linkFailedSnackBar(ui.snackBars(), launchFailedText(url));
  });
}

}  // namespace vc
