#pragma once
// Connects the companion pages to the application: the drawer's entries and the widget link push a
// page over the main page, and while one is shown the frame draws it instead of the main page.
#include "pages/route.h"

namespace vc {

class App;
struct PageActions;
struct Services;

class PagesWiring {
 public:
  // Call after the main page is set on the app; lives as long as the app.
  PagesWiring(App& app, PageActions& actions, Services& services);

  PageRoutes& routes() { return routes_; }
  const PagesEnv& env() const { return env_; }

 private:
  App& app_;
  PagesEnv env_;
  PageRoutes routes_;
};

// The pictures and key sets of the main page that the build cards draw with.
PagesEnv pagesEnv(Services& services);

}  // namespace vc
