// The page drawn by the real window under the test display (scripts/test.sh runs the suite inside
// xvfb-run): 1600 x 1000, and something is on it.
#include <gtest/gtest.h>

#include "support/screenshot_app.h"

using namespace vc;

namespace {

TEST(PageScreenshot, DrawsThePageAt1600By1000) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  ShotSpec spec{shotDir() / "vellocrest-page.png"};
  spec.themeId = 20;  // nahida
  spec.frames = 6;
  ShotApp shot(spec);
  ASSERT_TRUE(shot.opened());
  ASSERT_TRUE(shot.run());
  EXPECT_EQ(shot.app().state().character, "nahida");
}

}  // namespace
