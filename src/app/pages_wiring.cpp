/*
 * Builds the environment the companion pages draw with and puts a route stack in front of the main
 * page: the drawer actions and the widget link push pages, and the frame draws the top route, or
 * the main page when no route drew. A loop task polls the credential store between frames while
 * requests are pending.
 */
#include "app/pages_wiring.h"

#include <array>

#include "app/app.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/page_context.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "pages/video_page.h"
#include "pages/website_page.h"
#include "pages/widget_page.h"
#include "platform/services.h"
#include "ui/character_art.h"
#include "ui/gear_art.h"

namespace vc {

namespace {
// The custom weapon of each type is stored under the type's key.
constexpr std::array<std::string_view, 5> kWeaponTypeKeys = {"bow", "sword", "claymore", "polearm",
                                                             "catalyst"};
}  // namespace

PagesEnv pagesEnv(Services& services) {
  PagesEnv env;
  env.services = &services;
  env.drawWeapon = [](ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view key) {
    drawWeaponPicture(dl, min, max, key);
  };
  env.drawSet = [](ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view key) {
    drawSetPicture(dl, min, max, key);
  };
  env.drawSplash = [](ImDrawList* dl, ImVec2 min, ImVec2 max, ImVec2 faceMin, ImVec2 faceMax,
                      std::uint32_t background, std::string_view key) {
    drawCharacterSplash(dl, min, max, faceMin, faceMax, background, key);
  };
  // Besides catalogue weapons, the five type keys also answer true, since a custom weapon is
  // pictured under its type's key.
  env.hasWeaponImage = [](std::string_view key) {
    return hasWeapon(key) ||
           std::find(kWeaponTypeKeys.begin(), kWeaponTypeKeys.end(), key) != kWeaponTypeKeys.end();
  };
  env.hasSetImage = [](std::string_view key) {
    for (const ArtifactSetIdRow& row : artifactSetIdRows())
      if (row.set == key) return true;
    return false;
  };
  return env;
}

namespace {
// Lets the secret store's answers in between frames, as the HTTP replies are.
class CredentialTasks final : public LoopTasks {
 public:
  explicit CredentialTasks(CredentialStore& store) : store_(store) {}
  void runDue() override { store_.poll(); }
  std::optional<double> secondsUntilNextDue() const override {
    // While any request is pending, the loop is asked to come back in 0.05 s, about 20 polls a
    // second; with none pending, no wake-up is asked for.
    return store_.pending() > 0 ? std::optional<double>(0.05) : std::nullopt;
  }

 private:
  CredentialStore& store_;
};
}  // namespace

PagesWiring::PagesWiring(App& app, PageActions& actions, Services& services,
                         std::unique_ptr<CredentialStore> credentials)
    : app_(app),
      credentials_(credentials ? std::move(credentials) : makeSystemCredentialStore()),
      review_(services.urls, services.settings.storeListingUrl),
      env_(pagesEnv(services)) {
  // env_ takes the store only after the initializer list has replaced a null argument with the
  // system's store.
  env_.credentials = credentials_.get();
  env_.widget = &widget_;
  env_.appIcon = &appIcon_;
  app.addTasks(std::make_unique<CredentialTasks>(*credentials_));

  // A page pushed or popped outside a frame (a reply, a link) is drawn too.
  routes_.onChange([this] { app_.ui().requestAnimationFrame(); });
  App::PageDraw mainDraw = app.pageDraw();
  // The draw that was set before this constructor is captured here; the new draw gives routes_ the
  // first chance and calls the captured one only when no route drew.
  app.setPage([this, mainDraw](Ui& ui, CalcState& state, PageState& page) {
    if (!routes_.draw(ui) && mainDraw) mainDraw(ui, state, page);
  });
  actions.openDazizOder = [this] { routes_.push<DazizOderPage>(env_); };
  actions.openAppIconPage = [this] { routes_.push<AppIconPage>(env_); };
  // The main page is rebuilt when the sponsor page closes; the other pages leave it as it was.
  actions.openDonatePage = [this] {
    routes_.push<DonatePage>(env_, review_, [this] { app_.page().requestRebuild(); });
  };
  actions.openAppWidgetPage = [this] { routes_.push<AppWidgetPage>(env_); };
  if (app.shell()) app.shell()->hooks().links.openAppWidgetPage = [this] { openWidgetFromLink(); };
  actions.openVideoPage = [this] { routes_.push<VideoPage>(env_); };
  actions.openWebsitePage = [this] { routes_.push<WebsitePage>(env_); };
}

void PagesWiring::openWidgetFromLink() {
  // Only the dialog at index 0 is closed; a null answer skips this step.
  if (Dialog* lowest = app_.ui().dialogs().at(0)) lowest->close();
  // Clearing first leaves the widget page as the only route, whatever pages were open when the
  // link arrived.
  routes_.clear();
  routes_.push<AppWidgetPage>(env_);
}

}  // namespace vc
