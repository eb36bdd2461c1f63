// The Daziz Oder page driven like a user: what it asks the content service and when, its pagers,
// its failure state, the saved strip and the cards' actions.
#include "pages/daziz_oder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "app/headless_ui.h"
#include "app/pages_wiring.h"
#include "support/fake_services.h"
#include "ui/widgets.h"

using namespace vc;
using ::testing::HasSubstr;

namespace {

std::string oderRecord(const std::string& character, const std::string& setB = "witch") {
  return R"({"character":")" + character +
         R"(","Constellation":2,"weapon":"amos","weaponref":1,"artifactAselect":"blizzard","artifactBselect":")" +
         setB + R"("})";
}

std::string entry(int id, const std::string& character, const std::string& setB = "witch") {
  return R"({"id":)" + std::to_string(id) + R"(,"attributes":{"character":")" + character +
         R"(","buildinfo":)" + nlohmann::json(oderRecord(character, setB)).dump() + "}}";
}

std::string oderEnvelope(const std::vector<std::string>& entries, int pageCount) {
  std::string data;
  for (const auto& e : entries) data += (data.empty() ? "" : ",") + e;
  return R"({"data":[)" + data + R"(],"meta":{"pagination":{"pageCount":)" + std::to_string(pageCount) +
         "}}}";
}

bool isVerified(const std::string& url) {
  return url.find("filters[verified]") != std::string::npos;
}

class DazizOderTest : public ::testing::Test {
 protected:
  DazizOderTest() : h(options()) {
    fake.settings.contentServiceUrl = "https://svc";
    fake.settings.buildPageUrl = "https://site/build.html?id=";
    fake.http.setHandler([this](const HttpRequest& r) -> HttpResponse {
      const bool v = isVerified(r.url);
      return {v ? verifiedStatus : sharedStatus, v ? verifiedBody : sharedBody, {}};
    });
    env = pagesEnv(fake.services);
    h.setDraw([this](Ui& ui) { routes.draw(ui); });
  }
  static HeadlessUi::Options options() {
    HeadlessUi::Options o;
    o.displaySize = {1600, 2600};
    return o;
  }
  DazizOderPage& open() {
    DazizOderPage& p = routes.push<DazizOderPage>(env);
    settle();
    return p;
  }
  // Replies arrive between frames, as in the app's loop.
  void settle() {
    h.frame();
    fake.http.poll();
    h.frame();
  }
  std::size_t sent() const { return fake.http.requests().size(); }
  const std::string& lastUrl() const { return fake.http.requests().back().url; }
  // The n-th item with the label (the verified pager's come before the shared pager's).
  void clickNth(const char* label, std::size_t n) {
    auto items = h.items(label);
    ASSERT_GT(items.size(), n) << label;
    h.click(items[n].center());
    fake.http.poll();
    h.frame();
  }

  MemoryPreferences prefs;
  FakeServices fake{prefs};
  PagesEnv env;
  PageRoutes routes;
  HeadlessUi h;
  int verifiedStatus = 200;
  int sharedStatus = 200;
  std::string verifiedBody = oderEnvelope({entry(1, "ganyu")}, 1);
  std::string sharedBody = oderEnvelope({entry(2, "raiden"), entry(3, "hutao")}, 5);
};

TEST_F(DazizOderTest, OpeningAsksEachListOnceAndIdleFramesAskNothing) {
  open();
  ASSERT_EQ(sent(), 2u);
  EXPECT_EQ(fake.http.requests()[0].url, verifiedListUrl("https://svc", 1, "ALL"));
  EXPECT_EQ(fake.http.requests()[1].url, sharedListUrl("https://svc", 1, "ALL"));
  for (int i = 0; i < 5; ++i) h.frame();
  EXPECT_EQ(sent(), 2u);
}

TEST_F(DazizOderTest, SharedPagerWalksToTheLastPageAndStops) {
  DazizOderPage& page = open();
  EXPECT_TRUE(h.showsText("1/5"));
  EXPECT_TRUE(h.showsText("1/1"));  // verified
  clickNth("previous", 1);          // disabled on page 1
  EXPECT_EQ(sent(), 2u);
  clickNth("next", 1);
  EXPECT_TRUE(h.showsText("2/5"));
  EXPECT_THAT(lastUrl(), HasSubstr("pagination[page]=2&"));
  EXPECT_FALSE(isVerified(lastUrl()));
  for (int p = 3; p <= 5; ++p) clickNth("next", 1);
  EXPECT_EQ(page.sharedPage, 5);
  const std::size_t before = sent();
  clickNth("next", 1);
  EXPECT_EQ(page.sharedPage, 5);
  EXPECT_EQ(sent(), before);
  clickNth("previous", 1);
  EXPECT_TRUE(h.showsText("4/5"));
}

// The count is only the service's word: next stops on the stated last page and nowhere else.
TEST_F(DazizOderTest, APageCountOfZeroLeavesNextEnabled) {
  sharedBody = oderEnvelope({}, 0);
  DazizOderPage& page = open();
  EXPECT_TRUE(h.showsText("1/0"));
  clickNth("next", 1);
  EXPECT_EQ(page.sharedPage, 2);
  EXPECT_TRUE(h.showsText("2/0"));
  EXPECT_EQ(lastUrl(), sharedListUrl("https://svc", 2, "ALL"));
}

// A new filter asks both lists for the pages they were on. The nahida list is shorter: the service
// answers its page 4 with no builds and 2 pages: an empty strip, and the pager leads back.
TEST_F(DazizOderTest, AFilterChangeKeepsBothPagesAndAPagePastTheEndLeadsBack) {
  verifiedBody = oderEnvelope({entry(1, "ganyu")}, 3);
  DazizOderPage& page = open();
  clickNth("next", 0);
  for (int p = 2; p <= 4; ++p) clickNth("next", 1);
  ASSERT_EQ(page.verifiedPage, 2);
  ASSERT_EQ(page.sharedPage, 4);
  const std::size_t before = sent();
  sharedBody = oderEnvelope({}, 2);
  page.setFilter("nahida");
  settle();
  ASSERT_EQ(sent(), before + 2);
  EXPECT_EQ(fake.http.requests()[before].url, verifiedListUrl("https://svc", 2, "nahida"));
  EXPECT_EQ(fake.http.requests()[before + 1].url, sharedListUrl("https://svc", 4, "nahida"));
  EXPECT_TRUE(h.showsText("4/2"));
  EXPECT_TRUE(page.shared().faces.empty());
  // Both buttons stay enabled.
  clickNth("next", 1);
  EXPECT_EQ(lastUrl(), sharedListUrl("https://svc", 5, "nahida"));
  clickNth("previous", 1);
  clickNth("previous", 1);
  clickNth("previous", 1);
  EXPECT_TRUE(h.showsText("2/2"));
  EXPECT_EQ(lastUrl(), sharedListUrl("https://svc", 2, "nahida"));
}

TEST_F(DazizOderTest, AFailureSaysSoAndRetryAsksAgain) {
  sharedStatus = 500;
  sharedBody = "<html>down</html>";
  DazizOderPage& page = open();
  EXPECT_EQ(page.shared().status, DazizOderPage::Strip::Status::Failed);
  EXPECT_TRUE(h.showsText("Failed to load"));
  sharedStatus = 200;
  sharedBody = oderEnvelope({entry(2, "raiden")}, 1);
  ASSERT_TRUE(h.click("Retry"));
  fake.http.poll();
  h.frame();
  EXPECT_EQ(page.shared().status, DazizOderPage::Strip::Status::Loaded);
  EXPECT_EQ(sent(), 3u);
}

TEST_F(DazizOderTest, AnOlderReplyIsDroppedWholePageCountIncluded) {
  DazizOderPage& page = routes.push<DazizOderPage>(env);
  // Page 2 is asked before the first reply arrives; the first reply then states 9 pages.
  page.sharedPageCount = 5;
  page.setSharedPage(2);
  sharedBody = oderEnvelope({entry(2, "raiden")}, 9);
  fake.http.poll();
  h.frame();
  EXPECT_EQ(page.sharedPageCount, 9);  // the newer reply's
  ASSERT_EQ(page.shared().items.size(), 1u);
  EXPECT_EQ(page.shared().items[0].id, "2");
}

TEST_F(DazizOderTest, PoppingCancelsTheRequestsStillRunning) {
  routes.push<DazizOderPage>(env);
  EXPECT_EQ(fake.http.pending(), 2u);
  h.frame();
  h.pressKey(ImGuiKey_Escape);
  EXPECT_TRUE(routes.empty());
  EXPECT_EQ(fake.http.pending(), 0u);
}

TEST_F(DazizOderTest, SavedStripShowsNewestFirstWithStoredPositions) {
  prefs.setStringList("items", {oderRecord("ganyu"), oderRecord("hutao"), oderRecord("raiden")});
  open();
  EXPECT_TRUE(h.showsText("See Your Saved builds"));
  auto two = h.text("#2");
  auto zero = h.text("#0");
  ASSERT_TRUE(two && zero);
  EXPECT_LT(two->pos.x, zero->pos.x);
}

TEST_F(DazizOderTest, NoSavedBuildsNoSavedSection) {
  open();
  EXPECT_FALSE(h.showsText("See Your Saved builds"));
}

TEST_F(DazizOderTest, FilterLeavesOnlyThatCharactersSavedCardsWithTheirWholeListNumbers) {
  prefs.setStringList("items",
                      {oderRecord("hutao"), oderRecord("ganyu"), oderRecord("hutao"), oderRecord("nobody")});
  sharedBody = verifiedBody = oderEnvelope({}, 1);
  DazizOderPage& page = open();
  page.setFilter("hutao");
  settle();
  EXPECT_TRUE(h.showsText("#2"));
  EXPECT_TRUE(h.showsText("#0"));
  EXPECT_FALSE(h.showsText("#1"));
  EXPECT_FALSE(h.showsText("#3"));
}

// The card "#1" is deleted while "#0" is still to be drawn after it in the same frame: the delete
// waits until the strip is drawn, so no card is drawn from the list the delete replaced (under the
// address sanitizer, drawing one reads memory the list no longer owns).
TEST_F(DazizOderTest, DeletePanelRemovesThatEntryAndRereadsOnlyTheSavedList) {
  prefs.setStringList("items", {oderRecord("ganyu"), oderRecord("hutao"), oderRecord("raiden")});
  sharedBody = verifiedBody = oderEnvelope({}, 1);
  DazizOderPage& page = open();
  const std::size_t before = sent();
  // Cards are newest first: the second "Delete Panel" is that of the card "#1".
  clickNth("Delete Panel", 1);
  EXPECT_EQ(prefs.getStringList("items"),
            (std::vector<std::string>{oderRecord("ganyu"), oderRecord("raiden")}));
  EXPECT_EQ(page.savedRefresh, 2);
  EXPECT_EQ(sent(), before);
  EXPECT_TRUE(h.showsText("#1"));
  EXPECT_FALSE(h.showsText("#2"));
}

// A saved entry cut short is left out of the strip, said so in a bar, and kept in the stored list
// by whatever the page writes.
TEST_F(DazizOderTest, AnUnreadableSavedBuildIsToldOfAndKept) {
  const std::string cut = oderRecord("hutao").substr(0, 30);
  prefs.setStringList(
      "items", {oderRecord("ganyu"), oderRecord("hutao"), cut, oderRecord("raiden"), oderRecord("xiao")});
  sharedBody = verifiedBody = oderEnvelope({}, 1);
  DazizOderPage& page = open();
  EXPECT_EQ(page.saved().items.size(), 4u);
  SnackBarQueue& bars = h.ui().snackBars();
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars.current()->text,
            "One saved build could not be read and is not shown; it stays in the settings file.");
  EXPECT_EQ(bars.current()->background, 0xFFF44336u);
  EXPECT_TRUE(bars.current()->closeAction);
  bars.hideCurrent();
  page.setFilter("hutao");
  settle();
  EXPECT_EQ(bars.size(), 0u) << "told once, not at every reading of the list";
  page.setFilter("ALL");
  settle();
  // Newest first: the second card is that of "#3" (raiden), stored after the cut entry.
  clickNth("Delete Panel", 1);
  EXPECT_EQ(prefs.getStringList("items"),
            (std::vector<std::string>{oderRecord("ganyu"), oderRecord("hutao"), cut, oderRecord("xiao")}));
  EXPECT_EQ(bars.size(), 0u);
}

TEST_F(DazizOderTest, SeveralUnreadableSavedBuildsAreCounted) {
  prefs.setStringList("items", {"{", oderRecord("ganyu"), "not a record", "[1]"});
  open();
  ASSERT_EQ(h.ui().snackBars().size(), 1u);
  EXPECT_EQ(h.ui().snackBars().current()->text,
            "3 saved builds could not be read and are not shown; they stay in the settings file.");
}

TEST_F(DazizOderTest, SharedCardsSkipUnknownSetsAndCloseUp) {
  sharedBody = oderEnvelope({entry(2, "raiden"), entry(3, "hutao", "nosuchset"), entry(4, "ganyu")}, 1);
  open();
  EXPECT_TRUE(h.showsText("#2"));
  EXPECT_FALSE(h.showsText("#3"));
  auto two = h.text("#2");
  auto four = h.text("#4");
  ASSERT_TRUE(two && four);
  EXPECT_NEAR(four->pos.x - two->pos.x, px(kBuildCardWidth + kCardGap), 1.0f);
}

TEST_F(DazizOderTest, CopyPanelPutsTheRecordOnTheClipboardAndShowsTheCopiedBar) {
  open();
  clickNth("Copy Panel", 1);  // the first shared card
  EXPECT_EQ(fake.clipboard.text(), oderRecord("raiden"));
  // The very bar "Copy Link" shows: grey, 4 s, no "×".
  SnackBarQueue copyLink;
  copiedsnackbar(copyLink);
  const SnackBar* shown = h.ui().snackBars().current();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->text, copyLink.current()->text);
  EXPECT_EQ(shown->background, copyLink.current()->background);
  EXPECT_EQ(shown->seconds, copyLink.current()->seconds);
  EXPECT_FALSE(shown->closeAction);
  EXPECT_FALSE(shown->action.has_value());
}

TEST_F(DazizOderTest, OpenLinkOpensTheBuildsPage) {
  open();
  clickNth("Open Link", 1);
  EXPECT_THAT(fake.urls.launched(), ::testing::ElementsAre("https://site/build.html?id=2"));
}

// A build-page address the launcher refuses opens nothing; a red bar names the link and says why.
TEST_F(DazizOderTest, OpenLinkWithAnAddressThatCannotBeOpenedGoesToTheConsoleOnly) {
  fake.settings.buildPageUrl = "javascript:alert(1)//";
  open();
  ::testing::internal::CaptureStderr();
  clickNth("Open Link", 1);
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fake.urls.launched().empty());
  EXPECT_NE(console.find("Could not launch javascript:alert(1)//2"), std::string::npos) << console;
  EXPECT_EQ(h.ui().snackBars().current(), nullptr);
}

TEST_F(DazizOderTest, WithoutAServiceAddressNothingIsAsked) {
  fake.settings.contentServiceUrl.clear();
  DazizOderPage& page = open();
  EXPECT_EQ(sent(), 0u);
  EXPECT_EQ(page.shared().status, DazizOderPage::Strip::Status::NotConfigured);
  EXPECT_TRUE(h.showsText("not configured"));
}

// In a narrow window a strip's note wraps inside the window rather than running off both sides.
TEST_F(DazizOderTest, AStripsNoteWrapsInANarrowWindow) {
  fake.settings.contentServiceUrl.clear();
  h.setDisplaySize({240, 1200});
  open();
  const auto note = h.text("The content service is not configured.");
  ASSERT_TRUE(note);
  EXPECT_GE(note->pos.x, 0.0f);
  EXPECT_GT(note->wrapWidth, 0.0f);
  EXPECT_LE(note->pos.x + note->wrapWidth, 240.0f);
}

}  // namespace

#include "builds/actions.h"
#include "builds/record.h"

namespace {

TEST_F(DazizOderTest, CopyPanelThenPasteBuildLoadsThatBuild) {
  CalcState shared;
  shared.character = "raiden";
  shared.Constellation = 4;
  shared.weaponref = 3;
  nlohmann::json e{{"id", 9}, {"attributes", {{"character", "raiden"}, {"buildinfo", recordText(shared)}}}};
  sharedBody = R"({"data":[)" + e.dump() + R"(],"meta":{"pagination":{"pageCount":1}}})";
  open();
  clickNth("Copy Panel", 1);
  CalcState state;
  PageState pageState;
  SnackBarQueue snacks;
  RecordApplyHooks hooks;
  const std::string word = "zqx";
  pastebuild(fake.clipboard.text(), PasteSource::ButtonRow, {state, pageState, snacks, hooks, word});
  EXPECT_EQ(state.character, "raiden");
  EXPECT_EQ(state.Constellation, 4);
  EXPECT_EQ(state.weaponref, 3);
}

// The buttons under each kind of card, top to bottom, with the icon and colour each one takes.
TEST(BuildCards, EachKindHasItsButtonsIconsAndColours) {
  struct Row {
    const char* label;
    Icon icon;
    bool characterColor;  // else dark grey
  };
  const Row openLink{"Open Link", Icon::Link, true};
  const Row copyPanel{"Copy Panel", Icon::Copy, true};
  const Row deletePanel{"Delete Panel", Icon::Delete, false};
  const std::pair<CardKind, std::vector<Row>> kinds[] = {
      {CardKind::Verified, {openLink, copyPanel}},
      {CardKind::Saved, {copyPanel, deletePanel}},
      {CardKind::Shared, {openLink, copyPanel}},
  };
  for (const auto& [kind, rows] : kinds) {
    const auto buttons = cardKind(kind).buttons;
    ASSERT_EQ(buttons.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(rows[i].label);
      EXPECT_STREQ(buttons[i].label, rows[i].label);
      EXPECT_EQ(buttons[i].icon, rows[i].icon);
      EXPECT_EQ(buttons[i].characterColor, rows[i].characterColor);
    }
  }
}

// Which records get a card: the character, both sets and the weapon must have pictures (verified
// and shared); the character and the filter (saved).
TEST(CardShowRules, FollowTheImageTables) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  const PagesEnv env = pagesEnv(fake.services);
  const auto build = [](const char* c, const char* w, const char* a, const char* b) {
    DBuild d;
    d.character = c;
    d.weapon = w;
    d.artifactAselect = a;
    d.artifactBselect = b;
    return d;
  };
  struct Case {
    DBuild b;
    bool shown;
  } cases[] = {
      {build("ganyu", "amos", "blizzard", "witch"), true},
      {build("ganyu", "bow", "blizzard", "witch"), true},  // the custom bow
      {build("diy", "catalyst", "glow", "nymph"), true},
      {build("nobody", "amos", "blizzard", "witch"), false},
      {build("ganyu", "notaweapon", "blizzard", "witch"), false},
      {build("ganyu", "amos", "blizzard", "notaset"), false},
      {build("ganyu", "amos", "notaset", "witch"), false},
      {DBuild{}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(showsSharedCard(c.b, env), c.shown) << c.b.character.value_or("-");
  SBuild s;
  s.character = "diy";
  s.weapon = "notaweapon";  // not tested for saved cards
  EXPECT_TRUE(showsSavedCard(s, "ALL"));
  EXPECT_TRUE(showsSavedCard(s, "diy"));
  EXPECT_FALSE(showsSavedCard(s, "hutao"));
  s.character = "nobody";
  EXPECT_FALSE(showsSavedCard(s, "ALL"));
}

}  // namespace
