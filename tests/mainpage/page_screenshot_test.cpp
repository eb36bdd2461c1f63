// The page drawn by the real window under the test display (scripts/test.sh runs the suite inside
// xvfb-run): 1600 x 1000, and something is on it.
#include "support/page_screenshot.h"

#include <gtest/gtest.h>

using namespace vc;

namespace {

TEST(PageScreenshot, DrawsThePageAt1600By1000) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  takePageShot({"vellocrest-page.png", 20 /* nahida */, 6, {}, [](App& app) {
                  EXPECT_EQ(app.state().character, "nahida");
                }});
}

}  // namespace
