// The page's "Share Build" button through the application's wiring and frame loop: one upload of the
// page's build, then the share-link dialog, whose "Copy Link" reaches the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "builds/record.h"
#include "builds/share.h"
#include "platform/preferences.h"
#include "support/fake_services.h"
#include "support/page_in_app.h"

using namespace vc;

namespace {

// The services are set up before the rig is built, so its app starts with the content service
// address, a 256-character upload token and the build page prefix. Every POST is answered with id
// 42 and every other request with 404.
class ShareInTheApp : public ::testing::Test {
 protected:
  ShareInTheApp() {
    fake_.settings.contentServiceUrl = "https://content.test";
    fake_.settings.uploadToken = std::string(256, 'a');
    fake_.settings.buildPageUrl = "https://builds.test/build.html?id=";
    fake_.http.setHandler([](const HttpRequest& r) {
      return r.method == "POST" ? HttpResponse{200, R"({"data":{"id":42}})", ""} : HttpResponse{404, "", ""};
    });
    rig_ = std::make_unique<PageInApp>(fake_);
    app_ = &rig_->app();
  }

  void frames(int n) { rig_->frames(n); }
  bool click(std::string_view label) { return rig_->click(label); }

  MemoryPreferences prefs_;
  FakeServices fake_{prefs_};
  std::unique_ptr<PageInApp> rig_;
  App* app_ = nullptr;
};

TEST_F(ShareInTheApp, TheButtonUploadsThePagesBuildAndTheDialogCopiesItsLink) {
  // Stderr is held for the click and the three frames, so the lines logged by the start-up fetches
  // (answered 404 here) stay out of the test output.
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
  // The body must hold the page's record text as a JSON string literal, which is recordText
  // escaped the way nlohmann::json's dump escapes it.
  EXPECT_NE(r.body.find(nlohmann::json(recordText(app_->state())).dump()), std::string::npos);

  const auto* dialog = dynamic_cast<const ShareLinkDialog*>(app_->ui().dialogs().top());
  ASSERT_NE(dialog, nullptr);
  // The link is the build page prefix followed by the id from the upload's reply, 42.
  EXPECT_EQ(dialog->link(), "https://builds.test/build.html?id=42");
  ASSERT_TRUE(click("Copy Link"));
  EXPECT_EQ(fake_.clipboard.text(), "https://builds.test/build.html?id=42");
  // Copying the link leaves the dialog open: exactly one dialog is still on the stack.
  EXPECT_EQ(app_->ui().dialogs().size(), 1u);
}

}  // namespace
