// Snack bars as a player meets them through the application's wiring and frame loop: a red bar that
// stays until it is closed never holds back what a later action has to say.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cerrno>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "builds/record.h"
#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/preferences.h"
#include "support/fake_services.h"
#include "support/page_in_app.h"
#include "ui/snack_bars.h"

using namespace vc;

namespace {

// A settings file that could be neither read nor moved aside: the store says so at start.
class UnreadablePrefsFile final : public MemoryPreferences {
 public:
  std::optional<PrefsLoadProblem> loadProblem() const override {
    PrefsLoadProblem p;
    p.kind = PrefsLoadProblem::Kind::Unreadable;
    p.file = "/cfg/preferences.json";
    p.reason = "Permission denied";
    p.err = EACCES;
    return p;
  }
};

// The page with its build actions, the import dialog and the share; replies come only when the test
// lets them, so a request can be seen running.
class BarsRig : public PageInApp {
 public:
  explicit BarsRig(FakeServices& fake) : PageInApp(configured(fake), false), fake_(fake) {
    reply();  // the start-up's fetches
  }

  void paste(std::string text) {
    fake_.clipboard.setText(std::move(text));
    ASSERT_TRUE(click("Paste Build"));
  }
  // The bar the last frame drew ("" when none), and how many are shown or waiting.
  std::string shownBar() const {
    for (const UiText& t : drawn().texts())
      if (t.window == "##snackbar") return t.text;
    return {};
  }
  std::size_t bars() { return app().ui().snackBars().size(); }
  bool closeBar() { return click("×##snackclose"); }
  // How long a frame takes on the window's clock (1/60 s unless set).
  void setFrameSeconds(double seconds) {
    static_cast<HeadlessWindow&>(app().window()).setFrameSeconds(seconds);
  }
  // Import Data, the chooser giving back a file with these contents.
  void importFile(std::string contents) {
    fake_.files.answer({FileDialogStatus::Done, "/builds/ganyu.txt", std::move(contents), ""});
    ASSERT_TRUE(click("Import Data"));
    fake_.files.poll();
    frames();
  }
  // Looks a UID up in the import dialog (Enter in it taps the import button, counting down or not)
  // and closes the dialog once the reply came.
  void lookup(HttpResponse answer) {
    fake_.http.setHandler([answer](const HttpRequest&) { return answer; });
    app().shell()->hooks().links.openAppImportUIDPage("hollowmint://app/import?uid=812345678");
    frames();
    ASSERT_EQ(app().ui().dialogs().size(), 1u);
    pressKey(ImGuiKey_Enter);
    reply();
    pressKey(ImGuiKey_Escape);
    ASSERT_EQ(app().ui().dialogs().size(), 0u);
  }

 private:
  FakeServices& fake_;
  static FakeServices& configured(FakeServices& fake) {
    fake.settings.contentServiceUrl = "https://content.test";
    fake.settings.profileServiceUrl = "https://profiles.test";
    fake.settings.uploadToken = std::string(256, 'a');
    fake.settings.buildPageUrl = "https://builds.test/build.html?id=";
    fake.http.setHandler([](const HttpRequest&) { return HttpResponse{404, "", ""}; });
    return fake;
  }
};

// Three pastes in a row: each error replaces the one before; the × leaves no older one behind.
TEST(BarsInTheApp, EachPastesErrorReplacesTheOneBefore) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  BarsRig rig(fake);
  rig.paste("garbage");
  const std::string notJson = rig.shownBar();
  EXPECT_EQ(notJson.rfind("Error: ", 0), 0u) << notJson;
  rig.wait(5);
  nlohmann::json record = nlohmann::json::parse(recordText(rig.app().state()));
  record["level"] = 999;
  rig.paste(record.dump());
  const std::string badLevel = rig.shownBar();
  EXPECT_NE(badLevel.find("level"), std::string::npos) << "the newer error shows at once: " << badLevel;
  EXPECT_EQ(rig.bars(), 1u) << "the older one is gone";
  ASSERT_TRUE(rig.closeBar());
  EXPECT_EQ(rig.bars(), 0u);
  EXPECT_EQ(rig.shownBar(), "") << "no older message comes back";
}

// A failed lookup's bar gives way to the share's "Loading....." while the upload runs, and the
// share's failure follows it; the loading bar goes by its id, not the bar shown in its place.
TEST(BarsInTheApp, AShareAfterAFailedLookupShowsItsProgressAndItsFailure) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  BarsRig rig(fake);
  rig.app().shell()->hooks().links.openAppImportUIDPage("hollowmint://app/import?uid=812345678");
  rig.frames();
  ASSERT_TRUE(rig.click("import"));
  rig.reply();
  const std::string lookupFailed = rig.shownBar();
  EXPECT_EQ(lookupFailed.rfind("Failed to get", 0), 0u) << lookupFailed;
  rig.pressKey(ImGuiKey_Escape);
  ASSERT_EQ(rig.app().ui().dialogs().size(), 0u);
  rig.wait(5);

  fake.http.setHandler([](const HttpRequest& r) {
    return r.method == "POST" ? HttpResponse{500, "", ""} : HttpResponse{404, "", ""};
  });
  ASSERT_TRUE(rig.click("Share Build"));
  EXPECT_EQ(rig.shownBar(), "Loading.....") << "the share shows that it runs";
  rig.wait(1);
  EXPECT_EQ(rig.shownBar(), "Loading.....");
  rig.reply();
  EXPECT_EQ(rig.shownBar(), "Failed to post 500");
  EXPECT_EQ(rig.bars(), 1u);
  ASSERT_TRUE(rig.closeBar());
  EXPECT_EQ(rig.shownBar(), "") << "the lookup's failure does not come back";
}

// The start-up's bar about an unreadable settings file does not hide what Save Build says.
TEST(BarsInTheApp, SaveBuildIsToldOverTheStartUpsFileProblem) {
  UnreadablePrefsFile prefs;
  FakeServices fake(prefs);
  BarsRig rig(fake);
  const std::string problem = rig.shownBar();
  EXPECT_FALSE(problem.empty()) << "the start-up tells of the file";
  rig.wait(3);
  ASSERT_TRUE(rig.click("Save Build"));
  EXPECT_NE(rig.shownBar(), problem);
  EXPECT_EQ(rig.shownBar().rfind("Your build is saved", 0), 0u) << rig.shownBar();
}

// A record the page refuses (a level no control can give) and one it applies.
struct Records {
  std::string good, badLevel;
};
Records records(BarsRig& rig) {
  nlohmann::json record = nlohmann::json::parse(recordText(rig.app().state()));
  Records r{record.dump(), {}};
  record["level"] = 999;
  r.badLevel = record.dump();
  return r;
}

// A showcase of one fully equipped raiden.
std::string showcaseReply() {
  nlohmann::json equip = nlohmann::json::array();
  for (int p = 0; p < 5; ++p) {
    equip.push_back({{"flat",
                      {{"icon", "UI_RelicIcon_15020_4"},
                       {"reliquaryMainstat", {{"mainPropId", "FIGHT_PROP_CHARGE_EFFICIENCY"}}},
                       {"reliquarySubstats", nlohmann::json::array()}}}});
  }
  equip.push_back({{"weapon", {{"level", 90}}}, {"flat", {{"icon", "UI_EquipIcon_Pole_Santika"}}}});
  nlohmann::json entry = {{"avatarId", 10000052},
                          {"propMap", {{"4001", {{"val", "90"}}}}},
                          {"skillLevelMap", {{"a", 9}, {"b", 9}, {"c", 9}}},
                          {"equipList", equip}};
  return nlohmann::json{{"avatarInfoList", nlohmann::json::array({entry})}}.dump();
}

enum class Load { Paste, Import, Lookup };
const char* name(Load l) {
  return l == Load::Paste ? "paste" : l == Load::Import ? "import" : "lookup";
}

// The load of `kind`, failing or not; returns the start of the bar a failure shows.
std::string load(BarsRig& rig, Load kind, bool succeeds) {
  const Records r = records(rig);
  switch (kind) {
    case Load::Paste:
      rig.paste(succeeds ? r.good : r.badLevel);
      return "Error: level";
    case Load::Import:
      rig.importFile(succeeds ? r.good : r.badLevel);
      return "Error: level";
    case Load::Lookup:
      rig.lookup(succeeds ? HttpResponse{200, showcaseReply(), ""} : HttpResponse{404, "", ""});
      return "Failed to get 404";
  }
  return {};
}

// A failed paste, import or lookup, and a moment later one that works: the red bar of the failure
// goes with it, so the good load is not read as failed; nothing comes back later.
TEST(BarsInTheApp, ALoadThatWorksTakesAwayTheFailureOfAnEarlierOne) {
  const Load kLoads[] = {Load::Paste, Load::Import, Load::Lookup};
  for (const Load failed : kLoads) {
    for (const Load worked : kLoads) {
      SCOPED_TRACE(std::string(name(failed)) + " failed, then " + name(worked) + " worked");
      MemoryPreferences prefs;
      FakeServices fake(prefs);
      BarsRig rig(fake);
      // The steps draw many frames (a dialog appearing, a countdown turning); at a millisecond each
      // they leave the seconds to the waits below.
      rig.setFrameSeconds(0.001);
      const std::string failure = load(rig, failed, false);
      EXPECT_EQ(rig.shownBar().rfind(failure, 0), 0u) << rig.shownBar();
      // Sooner than a bar of a day gives way to a later one (a lookup's "Loading....."), so that
      // rule cannot be what takes it away.
      rig.wait(kGiveWaySeconds / 2);
      load(rig, worked, true);
      EXPECT_EQ(rig.shownBar(), "") << "the failure's bar is gone";
      EXPECT_EQ(rig.bars(), 0u);
      rig.wait(11);
      EXPECT_EQ(rig.shownBar(), "") << "and does not come back";
    }
  }
}

// A failure that waits behind another bar goes as well, before it is ever shown; the bar in front
// stays for its time.
TEST(BarsInTheApp, AFailureStillWaitingGoesWhenALaterLoadWorks) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  BarsRig rig(fake);
  const Records r = records(rig);
  ASSERT_TRUE(rig.click("Save Build"));
  const std::string saved = rig.shownBar();
  ASSERT_EQ(saved.rfind("Your build is saved", 0), 0u) << saved;
  rig.paste(r.badLevel);
  ASSERT_EQ(rig.bars(), 2u) << "the error waits behind the 10 s bar";
  rig.paste(r.good);
  EXPECT_EQ(rig.bars(), 1u);
  EXPECT_EQ(rig.shownBar(), saved);
  rig.wait(11);
  EXPECT_EQ(rig.shownBar(), "") << "the error never shows";
}

// Only the failures of loads go: a failed share still says so over a paste that worked.
TEST(BarsInTheApp, APasteThatWorksLeavesOtherFailuresStanding) {
  MemoryPreferences prefs;
  FakeServices fake(prefs);
  BarsRig rig(fake);
  fake.http.setHandler([](const HttpRequest&) { return HttpResponse{500, "", ""}; });
  ASSERT_TRUE(rig.click("Share Build"));
  rig.reply();
  ASSERT_EQ(rig.shownBar(), "Failed to post 500");
  rig.paste(records(rig).good);
  EXPECT_EQ(rig.shownBar(), "Failed to post 500");
}

}  // namespace
