#pragma once
// Connects the companion pages to the application: the drawer's entries and the widget link push a
// page over the main page, and while one is shown the frame draws it instead of the main page.
#include <memory>

#include "pages/route.h"
#include "platform/app_icon_channel.h"
#include "platform/app_widget_channel.h"
#include "platform/credential_store.h"
#include "platform/review.h"

namespace vc {

class App;
struct PageActions;
struct Services;

class PagesWiring {
 public:
  // Call after the main page is set on the app; lives as long as the app. `credentials` null: the
  // system's store.
  PagesWiring(App& app, PageActions& actions, Services& services,
              std::unique_ptr<CredentialStore> credentials = nullptr);

  PageRoutes& routes() { return routes_; }
  const PagesEnv& env() const { return env_; }
  // The widget link: closes the dialogs and the pages, then opens the widget set-up.
  void openWidgetFromLink();

 private:
  App& app_;
  std::unique_ptr<CredentialStore> credentials_;
  DesktopAppWidgetChannel widget_;
  DesktopAppIconChannel appIcon_;
  DesktopReviewService review_;
  PagesEnv env_;
  PageRoutes routes_;
};

// The pictures and key sets of the main page that the build cards draw with.
PagesEnv pagesEnv(Services& services);

}  // namespace vc
