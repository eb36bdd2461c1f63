// The share-link dialog drawn by the real window under the test display (the suite runs inside
// xvfb-run) over the main page, in each language and in a narrow window, with the copied bar below
// it. The images are written to VELLOCREST_SHOT_DIR when it is set, else to the test's temporary
// directory.
#include <gtest/gtest.h>

#include <string>

#include "builds/share.h"
#include "platform/clipboard.h"
#include "support/screenshot_app.h"
#include "ui/snack_bars.h"

using namespace vc;

namespace {

struct Shot {
  const char* locale;
  int width, height;
};

class ShareLinkScreenshot : public ::testing::TestWithParam<Shot> {};

// share-link.png (English, 1600: the README's), share-link-zh.png, share-link-ja-800.png ...
TEST_P(ShareLinkScreenshot, DrawsTheDialogOverThePage) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const Shot& shot = GetParam();
  ShotApp window({shotPath("share-link", shot.locale, shot.width), shot.locale, shot.width, shot.height});
  ASSERT_TRUE(window.opened());
  MemoryClipboard clipboard;
  window.app().ui().dialogs().push<ShareLinkDialog>("https://vellocrest.example/build.html?id=1234567", clipboard,
                                                    window.urls());
  copiedsnackbar(window.app().ui().snackBars());
  ASSERT_TRUE(window.run());
  EXPECT_EQ(window.app().ui().dialogs().size(), 1u) << "the dialog stays open until a click outside it";
}

INSTANTIATE_TEST_SUITE_P(Languages, ShareLinkScreenshot,
                         ::testing::Values(Shot{"en_US.UTF-8", 1600, 1000}, Shot{"zh_CN.UTF-8", 1600, 1000},
                                           Shot{"ja_JP.UTF-8", 1600, 1000}, Shot{"en_US.UTF-8", 800, 1000},
                                           Shot{"zh_CN.UTF-8", 800, 1000}, Shot{"ja_JP.UTF-8", 800, 1000},
                                           Shot{"en_US.UTF-8", 420, 700}),
                         [](const auto& info) {
                           return std::string(info.param.locale).substr(0, 2) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
