// Snack bars as a player meets them through the application's wiring and frame loop: a red bar that
// stays until it is closed never holds back what a later action has to say.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cerrno>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "builds/record.h"
#include "platform/preferences.h"
#include "support/fake_services.h"
#include "support/page_in_app.h"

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
  const nlohmann::json good = record;
  record["level"] = 999;
  rig.paste(record.dump());
  const std::string badLevel = rig.shownBar();
  EXPECT_NE(badLevel.find("level"), std::string::npos) << "the newer error shows at once: " << badLevel;
  EXPECT_EQ(rig.bars(), 1u) << "the older one is gone";
  rig.wait(5);
  rig.paste(good.dump());
  EXPECT_EQ(rig.shownBar(), badLevel) << "a good record has nothing to say";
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

}  // namespace
