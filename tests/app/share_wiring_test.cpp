// The page's "Share Build" button through the application's wiring and frame loop: one upload of the
// page's build, then the share-link dialog, whose "Copy Link" reaches the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/app.h"
#include "app/app_shell.h"
#include "app/build_wiring.h"
#include "app/headless_ui.h"
#include "builds/record.h"
#include "builds/share.h"
#include "mainpage/main_page.h"
#include "platform/fonts.h"
#include "platform/preferences.h"
#include "support/fake_services.h"

using namespace vc;

namespace {

class ShareInTheApp : public ::testing::Test {
 protected:
  ShareInTheApp() {
    fake_.settings.contentServiceUrl = "https://content.test";
    fake_.settings.uploadToken = std::string(256, 'a');
    fake_.settings.buildPageUrl = "https://builds.test/build.html?id=";
    fake_.http.setHandler([](const HttpRequest& r) {
      return r.method == "POST" ? HttpResponse{200, R"({"data":{"id":42}})", ""} : HttpResponse{404, "", ""};
    });
    auto ui = std::make_unique<UiContext>();
    FontconfigLocator fonts;
    ui->loadFonts(fonts, FontOptions{});
    context_ = ui->context();
    app_ = std::make_unique<App>(std::move(ui), std::make_unique<HeadlessWindow>(ImVec2(1600, 1000)));
    app_->addTasks(std::make_unique<HttpTasks>(fake_.http));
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
  }
  ~ShareInTheApp() override {
    ImGui::SetCurrentContext(context_);
    recorder_.reset();
  }

  void frames(int n) {
    for (int i = 0; i < n || (i < 30 && app_->waitTimeout() == 0.0); ++i) {
      recorder_->clear();
      app_->step();
    }
  }
  bool click(std::string_view label) {
    for (const UiItem& it : recorder_->items()) {
      if ((it.shownLabel() == label || it.label == label) && !it.clipped) {
        ImGui::SetCurrentContext(context_);
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = it.center();
        frames(2);
        io.MouseDown[ImGuiMouseButton_Left] = true;
        frames(2);
        io.MouseDown[ImGuiMouseButton_Left] = false;
        frames(2);
        return true;
      }
    }
    return false;
  }

  MemoryPreferences prefs_;
  FakeServices fake_{prefs_};
  ImGuiContext* context_ = nullptr;
  std::unique_ptr<App> app_;
  std::unique_ptr<MainPage> page_;
  std::unique_ptr<BuildWiring> wiring_;
  std::unique_ptr<ItemRecorder> recorder_;
};

TEST_F(ShareInTheApp, TheButtonUploadsThePagesBuildAndTheDialogCopiesItsLink) {
  testing::internal::CaptureStderr();
  ASSERT_TRUE(click("Share Build"));
  frames(3);
  testing::internal::GetCapturedStderr();
  // Besides the start-up's version and notices fetches: one upload.
  std::vector<HttpRequest> posts;
  for (const auto& r : fake_.http.requests())
    if (r.method == "POST") posts.push_back(r);
  ASSERT_EQ(posts.size(), 1u);
  const HttpRequest& r = posts[0];
  EXPECT_EQ(r.url, "https://content.test/api/dbuilds/");
  EXPECT_NE(r.body.find(nlohmann::json(recordText(app_->state())).dump()), std::string::npos);

  const auto* dialog = dynamic_cast<const ShareLinkDialog*>(app_->ui().dialogs().top());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->link(), "https://builds.test/build.html?id=42");
  ASSERT_TRUE(click("Copy Link"));
  EXPECT_EQ(fake_.clipboard.text(), "https://builds.test/build.html?id=42");
  EXPECT_EQ(app_->ui().dialogs().size(), 1u);
}

}  // namespace
