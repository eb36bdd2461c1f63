// The notifications dialog over the page in the real window under the test display, with a headline
// and a body in the language of each table, 1600 and 800 wide: notifications.png,
// notifications-ja-800.png ... in VELLOCREST_SHOT_DIR when set.
#include <gtest/gtest.h>

#include <string>

#include "app/notifications_dialog.h"
#include "platform/settings.h"
#include "support/screenshot_app.h"

using namespace vc;

namespace {

// One screenshot: the locale the window runs in, the headline and the body set into the app state,
// and the window's size in pixels.
struct Shot {
  const char* locale;
  const char* headline;
  const char* history;
  int width, height;
};

class NotificationsScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(NotificationsScreenshot, DrawsTheDialogOverThePage) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const Shot& shot = GetParam();
  // The output path is built from the locale and the width, so each of the six cases writes a file
  // of its own.
  ShotApp window({shotPath("notifications", shot.locale, shot.width), shot.locale, shot.width, shot.height});
  ASSERT_TRUE(window.opened());
  Settings settings;
  settings.contentServiceUrl = "https://content.test";
  window.app().state().notificationemergency = shot.headline;
  // The body holds several lines split by newlines, so the dialog lays out more than one line of
  // text in each script.
  window.app().state().notificationhistory = shot.history;
  _showSimpleDialogN(window.app().ui().dialogs(), settings);
  ASSERT_TRUE(window.run());
  // The single dialog is the one that _showSimpleDialogN put up.
  EXPECT_EQ(window.app().ui().dialogs().size(), 1u) << "the dialog stays open until a click outside it";
}

// Each headline mixes digits and a colon with its own script, so Latin digits are laid out inside
// the Chinese and Japanese text too.
constexpr const char* kEn = "Server maintenance tonight from 22:00 to 23:30";
constexpr const char* kEnBody =
    "Version 3.0 adds the new characters and weapons.\nShared builds load faster.\nThank you for playing!";
constexpr const char* kZh = "服务器今晚22:00至23:30维护";
constexpr const char* kZhBody = "3.0版本新增角色与武器。\n分享的配装加载更快。\n感谢使用！";
constexpr const char* kJa = "今夜22:00から23:30までメンテナンスを行います";
constexpr const char* kJaBody =
    "バージョン3.0で新しいキャラクターと武器を追加しました。\n共有ビルドの読み込みが速くなりました。";

// Six cases: each of the three locales at 1600 and at 800 wide, all 1000 high.
INSTANTIATE_TEST_SUITE_P(Languages, NotificationsScreenshot,
                         ::testing::Values(Shot{"en_US.UTF-8", kEn, kEnBody, 1600, 1000},
                                           Shot{"zh_CN.UTF-8", kZh, kZhBody, 1600, 1000},
                                           Shot{"ja_JP.UTF-8", kJa, kJaBody, 1600, 1000},
                                           Shot{"en_US.UTF-8", kEn, kEnBody, 800, 1000},
                                           Shot{"zh_CN.UTF-8", kZh, kZhBody, 800, 1000},
                                           Shot{"ja_JP.UTF-8", kJa, kJaBody, 800, 1000}),
                         [](const auto& info) {
                           // Test names must be unique: the locale's first two letters plus the
                           // width, so "ja_JP.UTF-8" at 800 gives "ja_800", and the three locales
                           // differ in those letters.
                           return std::string(info.param.locale).substr(0, 2) + "_" +
                                  std::to_string(info.param.width);
                         });

}  // namespace
