// The main page's drawer opens the companion pages over the page, and back returns to it. The
// desktop drawer has no "App Icon", and the desktop's icon channel changes nothing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../mainpage/page_fixture.h"
#include "app/app.h"
#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "mainpage/page_context.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "support/fake_services.h"
#include "support/temp_dir.h"

using namespace vc;

namespace {

struct DrawerRig {
  explicit DrawerRig(bool iOS) : rig(prefs, {1600, 2600}), fake(prefs) {
    PageEnvironment env = rig.environment();
    env.iOS = iOS;
    rig.page = std::make_unique<MainPage>(std::move(env));
    pages = pagesEnv(fake.services);
    rig.page->hooks().openDazizOder = [this] { routes.push<DazizOderPage>(pages); };
    rig.page->hooks().openAppIconPage = [this] { routes.push<AppIconPage>(pages); };
    rig.h.setDraw([this](Ui& ui) {
      if (!routes.draw(ui)) rig.page->draw(ui, rig.state, rig.pageState);
    });
    rig.h.frame();
  }
  MemoryPreferences prefs;
  PageRig rig;
  FakeServices fake;
  PagesEnv pages;
  PageRoutes routes;
};

TEST(DrawerPages, TheDesktopDrawerHasNoAppIconAndOpensThePagesOverTheMainPage) {
  DrawerRig d(false);
  ASSERT_TRUE(d.rig.click("Menu##drawer"));
  EXPECT_FALSE(d.rig.h.item("App Icon").has_value()) << "no launcher icon to change on the desktop";
  EXPECT_FALSE(d.rig.h.item("Setup Widget").has_value()) << "no home-screen widget on the desktop";
  ASSERT_TRUE(d.rig.click("Daziz Oder"));
  d.rig.h.frame();
  ASSERT_EQ(d.routes.size(), 1u);
  EXPECT_TRUE(d.rig.h.showsText("See verified builds"));
  d.rig.h.pressKey(ImGuiKey_Escape);
  d.rig.h.frame();
  EXPECT_TRUE(d.routes.empty());
}

TEST(DrawerPages, ThePhoneDrawerOpensTheAppIconChooser) {
  DrawerRig d(true);
  ASSERT_TRUE(d.rig.click("Menu##drawer"));
  ASSERT_TRUE(d.rig.click("App Icon"));
  d.rig.h.frame();
  ASSERT_EQ(d.routes.size(), 1u);
  EXPECT_TRUE(d.rig.h.showsText("Change App Icon"));
}

// The shown label of the control the keyboard's focus is on ("" when none), and whether it lies whole
// inside what its window and the windows around it show.
std::string focusedLabel(const HeadlessUi& h) {
  const std::optional<UiItem> it = h.focusedItem();
  return it ? std::string(it->shownLabel()) : std::string();
}
bool focusedInView(const HeadlessUi& h) {
  const std::optional<UiItem> it = h.focusedItem();
  if (!it) return false;
  ImGui::SetCurrentContext(h.context());
  for (const ImGuiWindow* w = ImGui::FindWindowByName(it->window.c_str()); w;
       w = w == w->RootWindow ? nullptr : w->ParentWindow) {
    ImRect shown = w->InnerClipRect;
    shown.Expand(1.0f);  // a clip rectangle is rounded to whole pixels
    if (!shown.Contains(it->rect)) return false;
  }
  return true;
}

// A page opened by a link (it closes the pages open and opens its own) while the drawer was open, far
// down it: left, the drawer's entry that had the focus has it again, in view. Where that control is
// gone by then (the speed dial's entry, the dial closed), the menu button has it.
TEST(DrawerPages, BackFromAPageTheFocusIsWhereItWasAndInView) {
  DrawerRig d(false);
  HeadlessUi& h = d.rig.h;
  h.setDisplaySize({800, 600});
  h.frame();
  const auto openByLink = [&] {
    d.routes.clear();
    d.routes.push<DazizOderPage>(d.pages);
    h.frame();
    ASSERT_EQ(d.routes.size(), 1u);
  };

  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focusedLabel(h), "Menu");
  h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(d.rig.page->drawerOpen());
  for (int i = 0; i < 80 && focusedLabel(h) != "English"; ++i) h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focusedLabel(h), "English");
  openByLink();
  h.pressKey(ImGuiKey_Escape);
  ASSERT_TRUE(d.routes.empty());
  ASSERT_TRUE(d.rig.page->drawerOpen());
  EXPECT_EQ(focusedLabel(h), "English");
  EXPECT_TRUE(focusedInView(h));

  h.pressKey(ImGuiKey_Escape);
  ASSERT_FALSE(d.rig.page->drawerOpen());
  for (int i = 0; i < 80 && focusedLabel(h) != "Speed dial"; ++i) h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  ASSERT_EQ(focusedLabel(h), "Speed dial");
  h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(d.rig.page->speedDialOpen());
  h.pressKey(ImGuiKey_Tab);
  const std::string entry = focusedLabel(h);
  ASSERT_NE(entry, "Speed dial");
  openByLink();
  d.rig.page->openSpeedDial(false);
  h.pressKey(ImGuiKey_Escape);
  ASSERT_TRUE(d.routes.empty());
  EXPECT_EQ(focusedLabel(h), "Menu") << entry << " is gone";
  EXPECT_TRUE(focusedInView(h));
}

std::string fileText(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::size_t filesUnder(const std::filesystem::path& dir) {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) n += e.is_regular_file();
  return n;
}

// Sets an environment variable for one test.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The application's own wiring: a picture an earlier version kept and the user's desktop entry stay
// as they are, at start and after every tap.
TEST(DrawerPages, TheDesktopIconChannelLeavesTheDataFolderAlone) {
  TempDir home;
  const std::filesystem::path data = home.path() / ".local" / "share";
  std::filesystem::create_directories(data / "vellocrest");
  std::filesystem::create_directories(data / "applications");
  std::ofstream(data / "vellocrest" / "launcher-icon.png") << "kept by an earlier version";
  const std::string entry = "[Desktop Entry]\nName=Vellocrest\nIcon=vellocrest\nExec=vellocrest\n";
  std::ofstream(data / "applications" / "vellocrest.desktop") << entry;
  ScopedEnv xdg("XDG_DATA_HOME", data.string());
  ScopedEnv homeVar("HOME", home.path().string());

  MemoryPreferences prefs;
  FakeServices fake(prefs);
  auto ui = std::make_unique<UiContext>();
  FontconfigLocator fonts;
  ui->loadFonts(fonts, FontOptions{});
  App app(std::move(ui), std::make_unique<HeadlessWindow>());
  app.setPage([](Ui&, CalcState&, PageState&) {});
  PageActions actions;
  PagesWiring wiring(app, actions, fake.services, std::make_unique<MemoryCredentialStore>());
  actions.openAppIconPage();
  app.step();
  auto* page = dynamic_cast<AppIconPage*>(wiring.routes().top());
  ASSERT_NE(page, nullptr);
  for (std::size_t i = 0; i < 4; ++i) page->choose(i);
  app.step();
  EXPECT_EQ(filesUnder(home.path()), 2u);
  EXPECT_EQ(fileText(data / "applications" / "vellocrest.desktop"), entry);
  EXPECT_EQ(fileText(data / "vellocrest" / "launcher-icon.png"), "kept by an earlier version");
}

}  // namespace
