// The widget set-up, app icon and sponsor pages, the app icon on the desktop, the secret store and
// the translations of the pages' table keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "pages/app_icons.h"
#include "pages/build_cards.h"
#include "pages/daziz_oder.h"
#include "pages/icon_sponsor_pages.h"
#include "pages/website_page.h"
#include "pages/widget_page.h"
#include "platform/app_icon_channel.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "platform/review.h"
#include "platform/settings.h"
#include "support/fake_services.h"
#include "support/temp_dir.h"

using namespace vc;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// The cookie used where tests check that its value reaches the secret store and nothing else. Its
// distinctive substring is searched for in the preferences file, the console and the drawn UI.
constexpr const char* kSecret = "ltoken=s3cr3t-value; account_id=42";

// Members are built in declaration order, so env can point at store and channel. They are
// destroyed in reverse, so the route stack (and any page in it) goes before the store and channel
// that those pages use.
class WidgetPageTest : public ::testing::Test {
 protected:
  WidgetPageTest() {
    // env starts from the fake services, then is pointed at this fixture's store and recording
    // channel, so the test sees every call the page makes.
    env = pagesEnv(fake.services);
    env.credentials = &store;
    env.widget = &channel;
    // With no listening widget, saving keeps the page open; compare the test where listening is
    // true and the page closes.
    channel.listening = false;  // the desktop
    // Each frame draws only the route stack, so the items found belong to the pushed page.
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
  }
  // One frame starts the cookie lookup, poll() delivers its reply, and a second frame shows the
  // restored value. Without the poll the page is not yet restored and ignores typing, as
  // TypingWaitsForTheRestore shows.
  AppWidgetPage& open() {
    AppWidgetPage& p = routes.push<AppWidgetPage>(env);
    h.frame();
    store.poll();
    h.frame();
    return p;
  }
  // poll() runs the store's completion callback for the write, and the following frame draws its
  // outcome, such as the snack bar.
  void save() {
    ASSERT_TRUE(h.click("Save"));
    store.poll();
    h.frame();
  }
  // The server button is labelled with the current server's name, so that name is what gets
  // clicked. ImGuiKey_COUNT means press no key after opening. The return value is the server's
  // name once the key has been handled.
  std::string openPickerAndPress(ImGuiKey key) {
    EXPECT_TRUE(h.click(std::string(page().server().name)));
    h.frame();
    if (key != ImGuiKey_COUNT) h.pressKey(key);
    return std::string(page().server().name);
  }
  // The static_cast holds only while an AppWidgetPage is the top route.
  AppWidgetPage& page() { return *static_cast<AppWidgetPage*>(routes.top()); }
  // A row of the open wheel (the server button shows a server's name too).
  std::optional<UiItem> wheelItem(std::string_view label) const {
    // rfind(..., 0) == 0 is a prefix test: only items in windows named "##Popup..." count. That is
    // how a wheel row is told apart from the server button, which can carry the same label.
    for (const UiItem& it : h.items(label))
      if (it.window.rfind("##Popup", 0) == 0) return it;
    return std::nullopt;
  }

  MemoryPreferences prefs;
  FakeServices fake{prefs};
  MemoryCredentialStore store;
  RecordingAppWidgetChannel channel;
  PagesEnv env;
  PageRoutes routes;
  HeadlessUi h;
};

// No stored server or cookie: the restore finishes empty and index 0, shown as "CN", is chosen.
TEST_F(WidgetPageTest, AFreshOpeningSavesServerZeroAndAnEmptyCookie) {
  AppWidgetPage& p = open();
  EXPECT_TRUE(p.restored());
  EXPECT_EQ(p.cookieLength(), 0u);
  EXPECT_TRUE(h.item("CN").has_value());
  save();
  EXPECT_EQ(prefs.getString("server"), "0");
  EXPECT_EQ(store.secrets["cookie"], "");
  EXPECT_TRUE(channel.calls.empty()) << "no widget on the desktop";
  EXPECT_EQ(routes.size(), 1u) << "the page stays open";
  ASSERT_NE(h.ui().snackBars().current(), nullptr);
  EXPECT_EQ(h.ui().snackBars().current()->text, "Saved.");
}

// The server picker from the keyboard, as a dropdown: the arrows turn the wheel without choosing,
// Enter takes the row in the band, Escape keeps the server chosen before; either way the wheel
// closes and the focus, ringed, is back on the server button.
TEST_F(WidgetPageTest, TheKeyboardTurnsTheWheelAndOnlyEnterChooses) {
  struct Case {
    const char* name;
    std::vector<ImGuiKey> turns;
    ImGuiKey last;
    std::string_view chosen;
  };
  // The wheel opens on USA (index 4). Down reaches CHT (5), the last of 0..5, and further Downs
  // stay there, so "past the last row" still yields CHT. Up once gives Euro (3) and twice gives
  // Asia (2). Escape after any turn keeps USA.
  const Case cases[] = {
      {"Down, Enter", {ImGuiKey_DownArrow}, ImGuiKey_Enter, "CHT"},
      {"Up twice, Enter", {ImGuiKey_UpArrow, ImGuiKey_UpArrow}, ImGuiKey_Enter, "Asia"},
      {"Enter at once", {}, ImGuiKey_Enter, "USA"},
      {"Space takes it too", {ImGuiKey_UpArrow}, ImGuiKey_Space, "Euro"},
      {"past the last row",
       {ImGuiKey_DownArrow, ImGuiKey_DownArrow, ImGuiKey_DownArrow},
       ImGuiKey_Enter,
       "CHT"},
      {"Up, Escape", {ImGuiKey_UpArrow}, ImGuiKey_Escape, "USA"},
      {"Down, Escape", {ImGuiKey_DownArrow}, ImGuiKey_Escape, "USA"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty stack and server 4, so no earlier case carries its page or
    // choice over.
    routes.clear();
    prefs.setString("server", "4");  // USA
    AppWidgetPage& p = open();
    const std::optional<UiItem> button = h.item("USA");
    ASSERT_TRUE(button);
    // GImGui reads the current context, which must be the headless UI's before NavId is looked at.
    ImGui::SetCurrentContext(h.context());
    // Ten Tabs is only a cap; the loop stops as soon as keyboard focus is on the server button.
    for (int i = 0; i < 10 && GImGui->NavId != button->id; ++i) h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(GImGui->NavId, button->id) << "Tab reaches the server button";
    h.pressKey(ImGuiKey_Enter);
    ASSERT_TRUE(p.pickerOpen());
    // wheelRow() is an index into serverlist, so it must land inside that list.
    EXPECT_EQ(serverlist[static_cast<std::size_t>(p.wheelRow())].name, "USA")
        << "the wheel opens on the choice";
    for (ImGuiKey k : c.turns) {
      h.pressKey(k);
      EXPECT_TRUE(p.pickerOpen());
      EXPECT_EQ(p.server().name, "USA") << "turning the wheel chooses nothing yet";
    }
    h.pressKey(c.last);
    EXPECT_FALSE(p.pickerOpen());
    EXPECT_EQ(p.server().name, c.chosen);
    EXPECT_EQ(routes.size(), 1u) << "the page stays";
    // The button, named after the server it shows.
    const std::optional<UiItem> shown = h.item(std::string(c.chosen));
    ASSERT_TRUE(shown);
    ImGui::SetCurrentContext(h.context());
    EXPECT_EQ(GImGui->NavId, shown->id) << "the focus is back on the server button";
    EXPECT_TRUE(currentKeyboardFocus()->ringShown());
  }
}

// Inside the open wheel the ring goes round its band while the keyboard turns it.
TEST_F(WidgetPageTest, TheOpenWheelRingsItsBandForTheKeyboard) {
  open();
  ASSERT_TRUE(h.click("CN"));
  ASSERT_TRUE(page().pickerOpen());
  // The ring's dark line, drawn in the wheel's window about the row in the band.
  const auto ringVertices = [&](std::string_view rowLabel) {
    const std::optional<UiItem> row = wheelItem(rowLabel);
    if (!row) return -1;
    const ImRect around(row->rect.Min - ImVec2(0, 8), row->rect.Max + ImVec2(0, 8));
    ImGui::SetCurrentContext(h.context());
    const ImDrawData* data = ImGui::GetDrawData();
    int n = 0;
    for (int l = 0; l < data->CmdListsCount; ++l) {
      if (data->CmdLists[l]->_OwnerName == nullptr ||
          std::string_view(data->CmdLists[l]->_OwnerName).rfind("##Popup", 0) != 0)
        continue;
      for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer)
        if (v.col == toImColor(0xFF202124) && around.Contains(v.pos)) ++n;
    }
    return n;
  };
  EXPECT_EQ(ringVertices("CN"), 0) << "opened with a click: no ring";
  // Down moves the wheel from CN (0) to Bilibili (1). The keyboard turns the ring on; the earlier
  // click did not.
  h.pressKey(ImGuiKey_DownArrow);
  ImGui::SetCurrentContext(h.context());
  EXPECT_TRUE(currentKeyboardFocus()->ringShown());
  const std::optional<UiItem> row = wheelItem("Bilibili");
  ASSERT_TRUE(row);
  EXPECT_EQ(GImGui->NavId, row->id) << "the focus is on the row in the band";
  EXPECT_GT(ringVertices("Bilibili"), 0) << "the band is ringed";
}

TEST_F(WidgetPageTest, TheMouseWheelTurnsAndAClickOnARowChoosesItAndCloses) {
  AppWidgetPage& p = open();
  openPickerAndPress(ImGuiKey_COUNT);
  const std::optional<UiItem> band = wheelItem("CN");
  ASSERT_TRUE(band);
  // One notch of scroll over the band turns the wheel by one row, from CN to Bilibili, without
  // choosing it.
  h.scroll(band->center(), -1.0f);
  EXPECT_EQ(serverlist[static_cast<std::size_t>(p.wheelRow())].name, "Bilibili");
  EXPECT_EQ(p.server().name, "CN") << "turning chooses nothing";
  ASSERT_TRUE(wheelItem("Asia"));
  h.click(wheelItem("Asia")->center());
  EXPECT_EQ(p.server().id, "os_asia");
  EXPECT_FALSE(p.pickerOpen());
  // Reopens the wheel and turns it one row, so the click outside has an unchosen row in view that
  // it must not take.
  openPickerAndPress(ImGuiKey_DownArrow);
  h.click({2, 2});  // outside the wheel
  EXPECT_FALSE(p.pickerOpen());
  EXPECT_EQ(p.server().id, "os_asia") << "a click outside keeps the choice";
}

// The help button leads its label with a question mark in a circle, 24 across, in white: the box
// of the white strokes drawn between the button's left edge and its label.
TEST_F(WidgetPageTest, TheHelpButtonShowsItsIconBeforeTheLabel) {
  // With the help address set the button is enabled and draws its icon.
  fake.settings.cookieHelpUrl = "https://site/cookie.html";
  open();
  const std::string label = tr("How to obtain cookie");
  const std::vector<UiItem> buttons = h.items(label);
  ASSERT_EQ(buttons.size(), 1u);
  const ImRect button = buttons[0].rect;
  const UiText* caption = nullptr;
  for (const UiText& t : h.texts())
    if (t.text == label) caption = &t;
  ASSERT_NE(caption, nullptr);
  ImGui::SetCurrentContext(h.context());
  const ImDrawData* data = ImGui::GetDrawData();
  ASSERT_NE(data, nullptr);
  // The rectangle starts inverted so the first Add sets its bounds. If nothing is added, Min.x
  // stays above Max.x and the assertion below catches it.
  ImRect icon(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
  for (int l = 0; l < data->CmdListsCount; ++l) {
    for (const ImDrawVert& v : data->CmdLists[l]->VtxBuffer) {
      // The strokes' opaque vertices (their fringes fade to clear).
      if (v.col != IM_COL32_WHITE || !button.Contains(v.pos) || v.pos.x >= caption->pos.x) continue;
      icon.Add(v.pos);
    }
  }
  ASSERT_LT(icon.Min.x, icon.Max.x) << "no icon drawn";
  // The ring's stroke centre is 0.85 of the half size out: 20.4 across, plus the stroke's width.
  EXPECT_NEAR(icon.GetWidth(), 22.4f, 1.5f);
  EXPECT_NEAR(icon.GetHeight(), 22.4f, 1.5f);
  EXPECT_NEAR(icon.GetCenter().y, button.GetCenter().y, 1.0f);
}

// Only the exact strings "0" to "5" are taken. A leading zero, a sign, a value out of range, an
// empty string or a missing value all give 0.
TEST(ServerPreference, AnythingButZeroToFiveIsTheFirstServer) {
  const std::pair<std::optional<std::string>, int> cases[] = {
      {std::nullopt, 0}, {"0", 0}, {"5", 5}, {"3", 3}, {"6", 0}, {"-1", 0}, {"01", 0}, {"", 0}, {"abc", 0}};
  for (const auto& [stored, index] : cases)
    EXPECT_EQ(parseServerIndex(stored), index) << stored.value_or("(none)");
}

// File-backed preferences in a temporary directory let the test read what actually reached disk.
// env is rebuilt over the fixture's, and stderr is captured from the push through the save.
TEST_F(WidgetPageTest, TheCookieStaysInTheSecretStoreAlone) {
  TempDir dir;
  FilePreferences filePrefs(dir.path() / "prefs.json");
  FakeServices fileFake(filePrefs);
  env = pagesEnv(fileFake.services);
  env.credentials = &store;
  env.widget = &channel;
  store.secrets["cookie"] = "old";
  ::testing::internal::CaptureStderr();
  routes.push<AppWidgetPage>(env);
  h.frame();
  store.poll();
  h.frame();
  ASSERT_TRUE(h.click("##cookie"));
  // Three Backspaces erase "old", the three-character cookie restored above, before typing the new
  // one.
  for (int i = 0; i < 3; ++i) h.pressKey(ImGuiKey_Backspace);
  h.typeText(kSecret);
  h.frame();
  save();
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(store.secrets["cookie"], kSecret);
  std::ifstream in(dir.path() / "prefs.json");
  std::stringstream file;
  file << in.rdbuf();
  // The file holds the server but no part of the cookie. The console names the server but not the
  // cookie. No drawn text or item label contains it either.
  EXPECT_THAT(file.str(), HasSubstr("\"server\""));
  EXPECT_THAT(file.str(), Not(HasSubstr("s3cr3t")));
  EXPECT_THAT(err, Not(HasSubstr("s3cr3t")));
  EXPECT_THAT(err, HasSubstr("Server: CN"));
  for (const UiText& t : h.texts()) EXPECT_THAT(t.text, Not(HasSubstr("s3cr3t")));
  for (const UiItem& i : h.allItems()) EXPECT_THAT(i.label, Not(HasSubstr("s3cr3t")));
}

// A cookie is as long as the account's service makes it: a stored one comes back whole, and a pasted
// one of any length is kept and saved whole.
TEST_F(WidgetPageTest, ACookieOfAnyLengthIsKeptWhole) {
  // Builds exactly n characters that cycle through 26 letters from first: n = 3 with 'a' gives
  // "abc", and 'A' cycles through the capitals.
  const auto cookie = [](std::size_t n, char first) {
    std::string c;
    for (std::size_t i = 0; c.size() < n; ++i) c += static_cast<char>(first + i % 26);
    return c;
  };
  const std::string stored = cookie(6'000, 'a');
  store.secrets["cookie"] = stored;
  AppWidgetPage& p = open();
  EXPECT_EQ(p.cookieLength(), stored.size());
  save();
  EXPECT_EQ(store.secrets["cookie"], stored);

  const std::string pasted = cookie(20'000, 'A');
  ASSERT_TRUE(h.click("##cookie"));
  // Ctrl+A selects the whole stored cookie, so the paste replaces it instead of being added to it.
  h.pressKey(ImGuiKey_A, ImGuiKeyModFlags_Ctrl);
  h.setClipboard(pasted);
  h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
  h.frame();
  EXPECT_EQ(p.cookieLength(), pasted.size());
  save();
  EXPECT_EQ(store.secrets["cookie"], pasted);
}

// Text typed before poll() delivers the lookup is dropped: the length stays 0. Once restored, the
// length is 3 ("abc"), and one character typed at the end makes 4.
TEST_F(WidgetPageTest, TypingWaitsForTheRestore) {
  store.secrets["cookie"] = "abc";
  AppWidgetPage& p = routes.push<AppWidgetPage>(env);
  h.frame();
  ASSERT_TRUE(h.click("##cookie"));
  h.typeText("typed early");
  EXPECT_FALSE(p.restored());
  EXPECT_EQ(p.cookieLength(), 0u);
  store.poll();
  h.frame();
  EXPECT_EQ(p.cookieLength(), 3u);
  ASSERT_TRUE(h.click("##cookie"));
  h.pressKey(ImGuiKey_End);
  h.typeText("d");
  EXPECT_EQ(p.cookieLength(), 4u);
}

// An unavailable store makes the save fail, and the failure is reported in a snack bar with the
// same background the configured-links cases expect for failures.
TEST_F(WidgetPageTest, WithoutASecretServiceSaveSaysSoInRed) {
  store.unavailable = true;
  open();
  save();
  ASSERT_NE(h.ui().snackBars().current(), nullptr);
  EXPECT_THAT(h.ui().snackBars().current()->text, HasSubstr("the cookie was not saved"));
  EXPECT_EQ(h.ui().snackBars().current()->background, 0xFFF44336u);
}

// With a widget listening, the cookie goes first and then the server's id. Stored server "1" maps
// to "cn_qd01". The page then closes itself.
TEST_F(WidgetPageTest, AListeningWidgetGetsBothValuesAndThePageCloses) {
  channel.listening = true;
  store.secrets["cookie"] = "c";
  prefs.setString("server", "1");
  open();
  save();
  EXPECT_THAT(channel.calls,
              ElementsAre(std::pair<std::string, std::string>{"setAppWidgetCookie", "c"},
                          std::pair<std::string, std::string>{"setAppWidgetServer", "cn_qd01"}));
  EXPECT_TRUE(routes.empty());
}

// The first frame starts one lookup. Popping cancels it, so its reply cannot reach a page that no
// longer exists.
TEST_F(WidgetPageTest, PoppingDropsTheRestoreStillRunning) {
  routes.push<AppWidgetPage>(env);
  h.frame();
  EXPECT_EQ(store.pending(), 1u);
  routes.pop();
  EXPECT_EQ(store.pending(), 0u);
}

// Without the cookie help page's address the button is greyed and a note under it says why; with
// one, the button opens it.
TEST_F(WidgetPageTest, TheHelpButtonSaysWhenItsAddressIsNotConfigured) {
  // Each pass pops the page and draws a frame, so the next pass opens a fresh page that reads the
  // changed setting.
  for (const std::string help : {"", "https://help.example/cookie"}) {
    SCOPED_TRACE(help.empty() ? "not configured" : "configured");
    fake.settings.cookieHelpUrl = help;
    open();
    const auto button = h.item("How to obtain cookie");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->disabled, help.empty());
    const auto note = h.text("The cookie help page's address is not configured.");
    EXPECT_EQ(note.has_value(), help.empty());
    if (note) {
      EXPECT_GT(note->pos.y, button->rect.Max.y) << "under the button";
    } else {
      ASSERT_TRUE(h.click("How to obtain cookie"));
      EXPECT_THAT(fake.urls.launched(), ElementsAre(help));
    }
    routes.pop();
    h.frame();
  }
}

// ---- App icon --------------------------------------------------------------------------------

TEST(AppIconPageTest, TheThirdTileSendsIcon3EveryTap) {
  // Tapping the same tile twice sends two calls; nothing removes repeats. The page holds four live
  // textures while open and frees every one when popped.
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  PagesEnv env = pagesEnv(fake.services);
  RecordingAppIconChannel channel;
  env.appIcon = &channel;
  PageRoutes routes;
  HeadlessUi h;
  h.setDraw([&](Ui& ui) { routes.draw(ui); });
  routes.push<AppIconPage>(env);
  h.frame();
  ASSERT_TRUE(h.click("icon3"));
  ASSERT_TRUE(h.click("icon3"));
  EXPECT_THAT(channel.calls, ElementsAre("icon3", "icon3"));
  EXPECT_EQ(routes.size(), 1u) << "the page stays open";
  EXPECT_EQ(fake.textures.live(), 4u);
  routes.pop();
  EXPECT_EQ(fake.textures.live(), 0u);
}

// Compares each picture file pixel for pixel with what appIconPicture draws.
// VELLOCREST_WRITE_ICONS rewrites the files first, after which the check passes. The source root
// comes from the environment, or else from the compile-time macro.
TEST(AppIcons, TheFilesInImagesAreThePicturesTheProgramDraws) {
  const char* src = std::getenv("VELLOCREST_SOURCE_DIR");
  const std::filesystem::path root(src ? src : VELLOCREST_SOURCE_DIR);
  for (std::size_t i = 0; i < appicontoimage.size(); ++i) {
    const auto path = root / appicontoimage[i].picture;
    if (std::getenv("VELLOCREST_WRITE_ICONS")) writePng(path.string(), appIconPicture(i));
    auto file = readImage(path.string());
    ASSERT_TRUE(file) << path;
    EXPECT_EQ(file->rgba, appIconPicture(i).rgba) << path;
  }
}

// ---- Sponsor ---------------------------------------------------------------------------------

// Without a store page the emblem's tap says so; without a sponsor page's address the greyed
// button has a note under it.
TEST(DonatePageTest, TheEmblemAndTheButtonSayWhatIsNotConfigured) {
  struct Case {
    std::string store;
    std::string sponsor;
  };
  // Both addresses set, or both empty; the emblem's and the button's behaviour are checked in each
  // case.
  const Case kCases[] = {{"https://store.example/app", "https://sponsor.example/"}, {"", ""}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.store.empty() ? "nothing set" : "both set");
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    fake.settings.sponsorPageUrl = c.sponsor;
    // The review service gets the store address, so the emblem tap either launches it or reports
    // that it is missing.
    DesktopReviewService review(fake.urls, c.store);
    PageRoutes routes;
    HeadlessUi h;
    h.setDraw([&](Ui& ui) { routes.draw(ui); });
    routes.push<DonatePage>(pagesEnv(fake.services), review);
    h.frame();
    EXPECT_TRUE(h.showsText("Sponsor the Project"));
    const auto button = h.item("Open Sponsor page");
    ASSERT_TRUE(button) << "the desktop takes the sponsor page's path";
    EXPECT_EQ(button->disabled, c.sponsor.empty());
    const auto note = h.text("The sponsor page's address is not configured.");
    EXPECT_EQ(note.has_value(), c.sponsor.empty());
    if (note) {
      EXPECT_GT(note->pos.y, button->rect.Max.y) << "under the button";
    }

    ASSERT_TRUE(h.click("emblem"));
    const SnackBar* bar = h.ui().snackBars().current();
    if (c.store.empty()) {
      EXPECT_THAT(fake.urls.launched(), IsEmpty());
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->text, "The app's store page is not configured.");
    } else {
      EXPECT_THAT(fake.urls.launched(), ElementsAre(c.store));
      EXPECT_EQ(bar, nullptr);
    }
    // Close pops the page, leaving the stack empty.
    ASSERT_TRUE(h.click("Close"));
    EXPECT_TRUE(routes.empty());
  }
}

// ---- Configured addresses ----------------------------------------------------------------------

// Every page button that opens an address from the settings: one the launcher refuses (or cannot
// hand to a browser) opens nothing, and a red bar names it and says why; the console has its line.
// A configured address the launcher refuses opens nothing and is named on the console; the store
// page, whose button already answers in a bar, says there why. The pages' own links tell the player
// nothing more.
TEST(ConfiguredLinks, AnAddressThatCannotBeOpenedIsNamedOnTheConsoleAndTheStorePageSaysWhy) {
  enum class Page { Widget, Donate, Website };
  struct Case {
    const char* where;
    // A pointer to a Settings member, so each case writes its own address field through
    // fake.settings.*c.setting.
    std::string Settings::*setting;
    Page page;
    const char* button;
    const char* address;
    bool noOpener;
    const char* bar;
  };
  const Case kCases[] = {
      {"cookie help", &Settings::cookieHelpUrl, Page::Widget, "How to obtain cookie", "javascript:alert(1)",
       false, nullptr},
      {"sponsor page", &Settings::sponsorPageUrl, Page::Donate, "Open Sponsor page", "javascript:alert(1)",
       false, nullptr},
      {"store page", &Settings::storeListingUrl, Page::Donate, "emblem", "javascript:alert(1)", false,
       "Could not launch javascript:alert(1): not a web address"},
      {"store page, no opener", &Settings::storeListingUrl, Page::Donate, "emblem", "https://store.example/app",
       true, "Could not launch https://store.example/app: no program to open web pages was found"},
      {"outside site, no opener", &Settings::wikiSiteUrl, Page::Website, "Amber project", "https://wiki.example/",
       true, nullptr},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.where);
    MemoryPreferences prefs;
    FakeServices fake(prefs);
    fake.settings.*c.setting = c.address;
    // When noOpener is true, the launcher reports that no program can open web pages, even for a
    // well-formed address.
    fake.urls.failToStart(c.noOpener);
    MemoryCredentialStore store;
    RecordingAppWidgetChannel channel;
    channel.listening = false;
    PagesEnv env = pagesEnv(fake.services);
    env.credentials = &store;
    env.widget = &channel;
    DesktopReviewService review(fake.urls, fake.settings.storeListingUrl);
    PageRoutes routes;
    HeadlessUi h;
    h.setDraw([&](Ui& ui) { routes.draw(ui); });
    switch (c.page) {
      case Page::Widget:
        routes.push<AppWidgetPage>(env);
        break;
      case Page::Donate:
        routes.push<DonatePage>(env, review);
        break;
      case Page::Website:
        routes.push<WebsitePage>(env);
        break;
    }
    h.frame();
    h.frame();
    ::testing::internal::CaptureStderr();
    const bool clicked = h.click(c.button);
    const std::string console = ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(clicked);
    // Nothing is launched in any case: the launcher either refused the address or found no program
    // to open it.
    EXPECT_THAT(fake.urls.launched(), IsEmpty());
    const SnackBar* bar = h.ui().snackBars().current();
    if (!c.bar) {
      EXPECT_EQ(bar, nullptr) << bar->text;
    } else {
      ASSERT_NE(bar, nullptr);
      EXPECT_EQ(bar->text, c.bar);
      EXPECT_EQ(bar->background, 0xFFF44336u);
    }
    // Every case, with or without a bar, prints "Could not launch <address>" as a whole line.
    EXPECT_THAT(console, HasSubstr(std::string("Could not launch ") + c.address + "\n"));
    EXPECT_EQ(routes.size(), 1u) << "the page stays";
  }
}

// ---- Secret Service ----------------------------------------------------------------------------

// Runs only on a private session bus with an unlocked keyring (scripts/secret-store-test.sh).
TEST(SecretStore, KeepsAndGivesBackTheCookie) {
  // wait polls up to 500 times with 10 ms sleeps between, giving the real store about five seconds
  // to answer.
  if (!std::getenv("VELLOCREST_SECRET_SERVICE")) GTEST_SKIP() << "needs scripts/secret-store-test.sh";
  auto store = makeSystemCredentialStore();
  const auto wait = [&](bool& done) {
    for (int i = 0; i < 500 && !done; ++i) {
      store->poll();
      if (!done) usleep(10'000);
    }
  };
  bool stored = false;
  // Starts as "none", so an empty string afterwards shows that the callback really reported
  // success.
  std::string error = "none";
  store->store("cookie", kSecret, [&](std::string e) {
    error = e;
    stored = true;
  });
  wait(stored);
  ASSERT_TRUE(stored);
  EXPECT_EQ(error, "");
  bool looked = false;
  std::optional<std::string> value;
  store->lookup("cookie", [&](std::optional<std::string> v, std::string e) {
    value = v;
    error = e;
    looked = true;
  });
  wait(looked);
  ASSERT_TRUE(looked);
  EXPECT_EQ(error, "");
  EXPECT_EQ(value, kSecret);
}

// ---- Translations ------------------------------------------------------------------------------

TEST(PagesTranslations, EveryTableKeyHasChineseAndJapanese) {
  // Gathers every table key the pages translate: the filter values, the strip titles of the three
  // card kinds, five fixed labels, the website tab labels and the sponsor appeal. None may be
  // missing a Chinese or Japanese entry.
  std::vector<std::string> keys = DazizOderPage::filterValues();
  for (CardKind k : {CardKind::Verified, CardKind::Saved, CardKind::Shared})
    keys.emplace_back(cardKind(k).stripTitle);
  for (const char* k : {"Open Link", "Copy Panel", "Delete Panel", "Akasha Database", "Change App Icon"})
    keys.emplace_back(k);
  for (const WebsiteTab& t : websiteTabs()) keys.emplace_back(t.label);
  keys.emplace_back(kSponsorAppeal);
  EXPECT_THAT(untranslatedKeys(keys), IsEmpty());
}

}  // namespace
