// The page stack over the main page: its back controls, the widget link, and the rebuild that
// closing the sponsor page asks of the main page.
#include "pages/route.h"

#include <gtest/gtest.h>

#include "app/app.h"
#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "mainpage/page_context.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "pages/widget_page.h"
#include "support/fake_services.h"

using namespace vc;

namespace {

class BlankPage final : public PageRoute {
 public:
  std::string_view title() const override { return "Blank"; }
  void draw(Ui&) override { ImGui::TextUnformatted("blank body"); }
};

class NoteDialog final : public Dialog {
 public:
  void draw(Ui&, CalcState&, PageState&) override { ImGui::TextUnformatted("a dialog"); }
};

struct RouteRig {
  RouteRig() {
    h.watch(state, page);
    h.setDraw([this](Ui& ui) {
      if (!routes.draw(ui)) ImGui::TextUnformatted("main page");
    });
    routes.push<BlankPage>();
    h.frame();
  }
  CalcState state;
  PageState page;
  PageRoutes routes;
  HeadlessUi h;
};

TEST(PageRoutesTest, EachBackControlReturnsToTheMainPage) {
  const std::function<void(RouteRig&)> backs[] = {
      [](RouteRig& r) { r.h.pressKey(ImGuiKey_Escape); },
      [](RouteRig& r) { r.h.pressKey(ImGuiKey_LeftArrow, ImGuiKeyModFlags_Alt); },
      [](RouteRig& r) { ASSERT_TRUE(r.h.click("back")); },
      [](RouteRig& r) {
        r.h.click(ImVec2{800, 450}, 3);
      },  // the mouse's back button
  };
  for (const auto& back : backs) {
    RouteRig r;
    EXPECT_TRUE(r.h.showsText("blank body"));
    back(r);
    r.h.frame();
    EXPECT_TRUE(r.routes.empty());
    EXPECT_TRUE(r.h.showsText("main page"));
  }
}

TEST(PageRoutesTest, PlainLeftArrowAndEscapeUnderADialogStay) {
  RouteRig r;
  r.h.pressKey(ImGuiKey_LeftArrow);
  EXPECT_EQ(r.routes.size(), 1u);
  r.h.ui().dialogs().push<NoteDialog>();
  r.h.frame();
  r.h.pressKey(ImGuiKey_Escape);
  EXPECT_EQ(r.routes.size(), 1u) << "Escape closed the dialog only";
  EXPECT_TRUE(r.h.ui().dialogs().empty());
}

std::unique_ptr<UiContext> makeUi() {
  auto ui = std::make_unique<UiContext>();
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  return ui;
}

// A page pushed, or leaving, outside a frame (from a reply or a link, as the widget page leaves once
// the secret store has its cookie) is drawn: the loop does not go back to sleep over it.
TEST(PageRoutesTest, AChangeOutsideAFrameIsDrawn) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  App app(makeUi(), std::make_unique<HeadlessWindow>());
  app.setPage([](Ui&, CalcState&, PageState&) { ImGui::TextUnformatted("main page"); });
  PageActions actions;
  PagesWiring wiring(app, actions, fake.services, std::make_unique<MemoryCredentialStore>());
  const auto settle = [&] {
    for (int i = 0; i < 50 && app.frameWanted(); ++i) app.step();
  };
  settle();
  ASSERT_FALSE(app.frameWanted());
  wiring.routes().push<BlankPage>();
  EXPECT_TRUE(app.frameWanted()) << "pushed";
  settle();
  wiring.routes().top()->pop();
  EXPECT_TRUE(app.frameWanted()) << "asked to leave";
  settle();
  EXPECT_TRUE(wiring.routes().empty());
}

TEST(WidgetLink, ClosesDialogsAndPagesThenOpensTheWidgetSetUp) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  App app(makeUi(), std::make_unique<HeadlessWindow>());
  app.setPage([](Ui&, CalcState&, PageState&) {});
  PageActions actions;
  PagesWiring wiring(app, actions, fake.services, std::make_unique<MemoryCredentialStore>());
  actions.openDazizOder();
  app.ui().dialogs().push<NoteDialog>();
  app.step();
  wiring.openWidgetFromLink();
  app.step();
  EXPECT_TRUE(app.ui().dialogs().empty());
  ASSERT_EQ(wiring.routes().size(), 1u);
  EXPECT_NE(dynamic_cast<AppWidgetPage*>(wiring.routes().top()), nullptr);
}

// Closing the sponsor page (its close button, a back key, or a link that clears the pages) rebuilds
// the main page once; closing any other page rebuilds nothing.
TEST(SponsorPage, ClosingItRebuildsTheMainPageOnce) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  App app(makeUi(), std::make_unique<HeadlessWindow>());
  app.setPage([](Ui&, CalcState&, PageState&) {});
  PageActions actions;
  PagesWiring wiring(app, actions, fake.services, std::make_unique<MemoryCredentialStore>());
  const auto rebuilds = [&] { return app.page().rebuildRequests(); };
  const auto closeTop = [&] {
    wiring.routes().top()->pop();
    app.step();
  };
  app.step();
  // Each page once first: a new atlas (a page's first text of a size) has the page built again too.
  for (const auto& open :
       {actions.openDazizOder, actions.openAppIconPage, actions.openWebsitePage, actions.openDonatePage}) {
    open();
    app.step();
    closeTop();
  }
  unsigned long before = rebuilds();
  for (const auto& open : {actions.openDazizOder, actions.openAppIconPage, actions.openWebsitePage}) {
    open();
    app.step();
    closeTop();
  }
  EXPECT_EQ(rebuilds(), before) << "other pages leave the main page as it was";

  actions.openDonatePage();
  app.step();
  EXPECT_NE(dynamic_cast<DonatePage*>(wiring.routes().top()), nullptr);
  EXPECT_EQ(rebuilds(), before) << "opening asks nothing";
  closeTop();
  EXPECT_EQ(rebuilds(), before + 1);
  EXPECT_TRUE(wiring.routes().empty());

  before = rebuilds();
  actions.openDonatePage();
  app.step();
  wiring.openWidgetFromLink();
  app.step();
  EXPECT_EQ(rebuilds(), before + 1) << "the link closed the sponsor page too";
}

}  // namespace
