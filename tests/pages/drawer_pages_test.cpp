// The main page's drawer opens the companion pages over the page, and back returns to it.
#include <gtest/gtest.h>

#include "../mainpage/page_fixture.h"
#include "app/pages_wiring.h"
#include "mainpage/page_context.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "support/fake_services.h"

using namespace vc;

namespace {

TEST(DrawerPages, TheDesktopDrawerOffersAppIconAndOpensThePagesOverTheMainPage) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 2600});
  FakeServices fake(prefs);
  PageEnvironment env = rig.environment();
  env.launcherIcon = true;
  rig.page = std::make_unique<MainPage>(std::move(env));
  PageRoutes routes;
  const PagesEnv pages = pagesEnv(fake.services);
  rig.page->hooks().openDazizOder = [&] { routes.push<DazizOderPage>(pages); };
  rig.page->hooks().openAppIconPage = [&] { routes.push<AppIconPage>(pages); };
  rig.h.setDraw([&](Ui& ui) {
    if (!routes.draw(ui)) rig.page->draw(ui, rig.state, rig.pageState);
  });
  rig.h.frame();

  ASSERT_TRUE(rig.click("Menu##drawer"));
  EXPECT_TRUE(rig.h.item("App Icon").has_value());
  EXPECT_FALSE(rig.h.item("Setup Widget").has_value()) << "no home-screen widget on the desktop";
  ASSERT_TRUE(rig.click("App Icon"));
  rig.h.frame();
  ASSERT_EQ(routes.size(), 1u);
  EXPECT_TRUE(rig.h.showsText("Change App Icon"));
  rig.h.pressKey(ImGuiKey_Escape);
  rig.h.frame();
  EXPECT_TRUE(routes.empty());

  ASSERT_TRUE(rig.click("Menu##drawer"));
  ASSERT_TRUE(rig.click("Daziz Oder"));
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("See verified builds"));
}

}  // namespace
