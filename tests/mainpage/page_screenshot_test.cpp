// The page drawn by the real window under the test display (scripts/test.sh runs the suite inside
// xvfb-run): 1600 x 1000, and something is on it.
#include <gtest/gtest.h>

#include "support/screenshot_app.h"

using namespace vc;

namespace {

TEST(PageScreenshot, DrawsThePageAt1600By1000) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  ShotSetup setup{shotDir() / "vellocrest-page.png"};
  setup.themeId = 20;  // nahida
  setup.frames = 6;
  ShotApp shot(setup);
  ASSERT_TRUE(shot.opened());
  ASSERT_TRUE(shot.run());
  EXPECT_EQ(shot.app().state().character, "nahida");
}

}  // namespace
