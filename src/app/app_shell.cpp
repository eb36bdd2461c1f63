#include "app/app_shell.h"

#include "app/notifications_dialog.h"
#include "app/page_state.h"
#include "app/theme_style.h"
#include "platform/services.h"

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
  ::initState(state, page, services_, hooks_, initialLink);
}

void AppShell::applyStyle(ImGuiStyle& style) {
  if (styled_ && *styled_ == themes_.theme()) return;
  styled_ = themes_.theme();
  applyTheme(*styled_, style);
}

void AppShell::drawDialogs(Ui& ui, CalcState& state, PageState& page) {
  drawNotificationsDialog(ui, state, page, themes_.theme());
}
