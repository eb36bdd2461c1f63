// Snack bars as a player meets them through the application's wiring and frame loop: a red bar that
// stays until it is closed never holds back what a later action has to say.
#include <gtest/gtest.h>
#include <imgui.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/build_wiring.h"
#include "app/headless_ui.h"
#include "builds/record.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/preferences.h"
#include "support/fake_services.h"

using namespace vc;

namespace {

// A settings file that could be neither read nor moved aside: the store says so at start.
class UnreadablePrefsFile final : public MemoryPreferences {
 public:
  std::optional<PrefsLoadProblem> loadProblem() const override {
    return PrefsLoadProblem{"/cfg/preferences.json", "Permission denied", std::nullopt};
  }
};

// The page with its build actions, the import dialog and the share; replies come only when the test
// lets them (reply()), so a request can be seen running.
class BarsRig {
 public:
  explicit BarsRig(Preferences& prefs) : fake_(prefs) {
    fake_.settings.contentServiceUrl = "https://content.test";
    fake_.settings.profileServiceUrl = "https://profiles.test";
    fake_.settings.uploadToken = std::string(256, 'a');
    fake_.settings.buildPageUrl = "https://builds.test/build.html?id=";
    fake_.http.setHandler([](const HttpRequest&) { return HttpResponse{404, "", ""}; });
    auto ui = std::make_unique<UiContext>();
    FontconfigLocator fonts;
    ui->loadFonts(fonts, FontOptions{});
    context_ = ui->context();
    app_ = std::make_unique<App>(std::move(ui), std::make_unique<HeadlessWindow>(ImVec2(1600, 1000)));
    app_->attachShell(std::make_unique<AppShell>(fake_.services, "en_US.UTF-8"));
    AppShell& shell = *app_->shell();
    PageEnvironment env;
    env.themeId = [&shell] { return shell.themes().themeId(); };
    page_ = std::make_unique<MainPage>(std::move(env));
    shell.connect(page_->hooks(), app_->ui());
    wiring_ = std::make_unique<BuildWiring>(*app_, page_->hooks(), fake_.services);
    app_->setPage([this](Ui& ui, CalcState& state, PageState& page) { page_->draw(ui, state, page); });
    recorder_ = std::make_unique<ItemRecorder>(context_);
    frames(3);
    reply();  // the start-up's fetches
  }
  ~BarsRig() {
    ImGui::SetCurrentContext(context_);
    recorder_.reset();
  }

  void frames(int n = 2) {
    for (int i = 0; i < n || (i < 30 && app_->waitTimeout() == 0.0); ++i) {
      recorder_->clear();
      app_->step();
    }
  }
  // The loop sleeps this long (nothing asked for a frame sooner), then draws.
  void wait(double seconds) {
    app_->window().waitEvents(seconds);
    frames();
  }
  void reply() {
    fake_.http.poll();
    frames();
  }
  [[nodiscard]] bool click(std::string_view label) {
    for (const UiItem& it : recorder_->items()) {
      if ((it.shownLabel() == label || it.label == label) && !it.clipped) {
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = it.center();
        frames();
        io.MouseDown[ImGuiMouseButton_Left] = true;
        frames();
        io.MouseDown[ImGuiMouseButton_Left] = false;
        frames();
        return true;
      }
    }
    return false;
  }
  void escape() {
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.KeysDown[ImGuiKey_Escape] = true;
    frames();
    io.KeysDown[ImGuiKey_Escape] = false;
    frames();
  }
  void paste(std::string text) {
    fake_.clipboard.setText(std::move(text));
    ASSERT_TRUE(click("Paste Build"));
  }

  // The bar the last frame drew ("" when none), and how many are shown or waiting.
  std::string shownBar() const {
    for (const UiText& t : recorder_->texts())
      if (t.window == "##snackbar") return t.text;
    return {};
  }
  std::size_t bars() { return app_->ui().snackBars().size(); }
  bool closeBar() { return click("×##snackclose"); }

  FakeServices fake_;
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<MainPage> page_;
  std::unique_ptr<BuildWiring> wiring_;
  std::unique_ptr<ItemRecorder> recorder_;
};

// Three pastes in a row: each error replaces the one before; the × leaves no older one behind.
TEST(BarsInTheApp, EachPastesErrorReplacesTheOneBefore) {
  MemoryPreferences prefs;
  BarsRig rig(prefs);
  testing::internal::CaptureStderr();
  testing::internal::CaptureStdout();
  rig.paste("garbage");
  const std::string notJson = rig.shownBar();
  EXPECT_EQ(notJson.rfind("Error: ", 0), 0u) << notJson;
  rig.wait(5);
  nlohmann::json record = nlohmann::json::parse(recordText(rig.app_->state()));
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
  testing::internal::GetCapturedStdout();
  testing::internal::GetCapturedStderr();
}

// A failed lookup's bar gives way to the share's "Loading....." while the upload runs, and the
// share's failure follows it; the loading bar goes by its id, not the bar shown in its place.
TEST(BarsInTheApp, AShareAfterAFailedLookupShowsItsProgressAndItsFailure) {
  MemoryPreferences prefs;
  BarsRig rig(prefs);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  rig.app_->shell()->hooks().links.openAppImportUIDPage("hollowmint://app/import?uid=812345678");
  rig.frames();
  ASSERT_TRUE(rig.click("import"));
  rig.reply();
  const std::string lookupFailed = rig.shownBar();
  EXPECT_EQ(lookupFailed.rfind("Failed to get", 0), 0u) << lookupFailed;
  rig.escape();
  ASSERT_EQ(rig.app_->ui().dialogs().size(), 0u);
  rig.wait(5);

  rig.fake_.http.setHandler([](const HttpRequest& r) {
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
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
}

// The start-up's bar about an unreadable settings file does not hide what Save Build says.
TEST(BarsInTheApp, SaveBuildIsToldOverTheStartUpsFileProblem) {
  UnreadablePrefsFile prefs;
  BarsRig rig(prefs);
  const std::string problem = rig.shownBar();
  EXPECT_FALSE(problem.empty()) << "the start-up tells of the file";
  rig.wait(3);
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  ASSERT_TRUE(rig.click("Save Build"));
  testing::internal::GetCapturedStderr();
  testing::internal::GetCapturedStdout();
  EXPECT_NE(rig.shownBar(), problem);
  EXPECT_EQ(rig.shownBar().rfind("Your build is saved", 0), 0u) << rig.shownBar();
}

}  // namespace
