#pragma once
// What the application frame adds around the page: the localization component, the theme
// switcher and the page's start-up. The stored locale and theme id are loaded when the shell is
// made, before the first frame, so that frame already shows the stored character and language.
#include <imgui.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/page_lifecycle.h"
#include "platform/clock.h"
#include "platform/localization.h"
#include "ui/snack_bars.h"
#include "ui/themes.h"

namespace vc {

class Ui;
struct CalcState;
struct PageState;
struct Services;
struct PageActions;

inline constexpr Millis kThemeTransition{200};

class AppShell {
 public:
  AppShell(Services& services, std::string_view deviceLocale = systemLocale());
  AppShell(const AppShell&) = delete;
  AppShell& operator=(const AppShell&) = delete;

  Services& services() { return services_; }
  Localization& localization() { return localization_; }
  ThemeSwitcher& themes() { return themes_; }
  // Steps owned by other parts of the program (build-record restore and autosave, the pages that
  // deep links open); set them before the page is first shown.
  PageHooks& hooks() { return hooks_; }

  // A preferences file that could not be read whole at start shows a red bar on `ui` saying where
  // it went. A write that fails (read-only folder, full disk) shows a snack bar too; one that fails
  // again while it is up shows it afresh instead of queueing another. Where the file was left in
  // place and nothing is written to it, the first bar says so and the failed writes add none.
  void reportStorageProblems(Ui& ui);

  // Once, when the page is first shown.
  void initState(CalcState& state, PageState& page, const std::optional<std::string>& initialLink);
  bool started() const { return started_; }

  // Before each frame: the ImGui colours of the current theme. A change of theme blends from the
  // old colours to the new ones over kThemeTransition; returns true while that blend still runs,
  // so the loop keeps drawing frames until it ends.
  bool applyStyle(ImGuiStyle& style);
  // The dialogs of the application frame that the page opens: the drawer's "Notifications" entry
  // pushes the notifications dialog onto the window's dialogs; a web address whose opener fails
  // shows the "Could not launch" snack bar.
  void connect(PageActions& hooks, Ui& ui);

 private:
  Services& services_;
  Localization localization_;
  ActiveLocalization activeLocalization_;
  ThemeSwitcher themes_;
  PageHooks hooks_;
  bool started_ = false;
  SnackBarId saveFailureBar_ = 0;   // the bar shown for the last failed write
  bool writesRefusedTold_ = false;  // the load bar said that nothing is saved this run
  std::optional<Theme> styled_;
  std::optional<TimePoint> transitionStart_;
  std::array<ImVec4, ImGuiCol_COUNT> fromColors_{};
  std::array<ImVec4, ImGuiCol_COUNT> toColors_{};
};

}  // namespace vc
