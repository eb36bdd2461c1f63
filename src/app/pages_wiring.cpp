#include "app/pages_wiring.h"

#include <array>

#include "app/app.h"
#include "engine/tables_game.h"
#include "engine/weapon_catalogue.h"
#include "mainpage/gear_art.h"
#include "mainpage/main_page.h"
#include "mainpage/page_context.h"
#include "pages/daziz_oder.h"
#include "pages/video_page.h"
#include "pages/website_page.h"
#include "platform/services.h"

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
  env.drawSplash = [](ImDrawList* dl, ImVec2 min, ImVec2 max, std::string_view key) {
    drawCharacterSplash(dl, min, max, key);
  };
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

PagesWiring::PagesWiring(App& app, PageActions& actions, Services& services)
    : app_(app), env_(pagesEnv(services)) {
  App::PageDraw mainDraw = app.pageDraw();
  app.setPage([this, mainDraw](Ui& ui, CalcState& state, PageState& page) {
    if (!routes_.draw(ui) && mainDraw) mainDraw(ui, state, page);
  });
  actions.openDazizOder = [this] { routes_.push<DazizOderPage>(env_); };
  actions.openVideoPage = [this] { routes_.push<VideoPage>(env_); };
  actions.openWebsitePage = [this] { routes_.push<WebsitePage>(env_); };
}

}  // namespace vc
