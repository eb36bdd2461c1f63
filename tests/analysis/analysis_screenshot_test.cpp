// The dialog drawn by the real window under the test display (the suite runs inside xvfb-run) over the
// main page, for a character with one block, one with two and one without an analysis. The images are
// written to VELLOCREST_SHOT_DIR when it is set, else to the test's temporary directory.
#include <gtest/gtest.h>

#include <string>

#include "analysis/analysis_dialog.h"
#include "engine/tables_game.h"
#include "support/screenshot_app.h"

using namespace vc;

namespace {

struct Shot {
  const char* character;
  const char* locale;
  int width, height;
};

class AnalysisScreenshot : public ::testing::TestWithParam<Shot> {};

TEST_P(AnalysisScreenshot, DrawsTheDialogOverThePage) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; the suite runs under xvfb-run";
  const Shot& shot = GetParam();
  // analysis-ganyu.png, analysis-kokomi-ja.png, analysis-ganyu-zh-800.png ...
  ShotSetup setup{shotPath("analysis-" + std::string(shot.character), shot.locale, shot.width), shot.locale,
                shot.width, shot.height};
  setup.themeId = findCharacter(shot.character)->color;
  ShotApp window(setup);
  ASSERT_TRUE(window.opened());
  _showSimpleDialogC(window.app().ui().dialogs());
  ASSERT_TRUE(window.run());
  EXPECT_EQ(window.app().state().character, shot.character);
  EXPECT_EQ(window.app().ui().dialogs().size(), 1u) << "the dialog stays open until a click";
}

INSTANTIATE_TEST_SUITE_P(
    Characters, AnalysisScreenshot,
    ::testing::Values(Shot{"ganyu", "en_US.UTF-8", 1600, 1000}, Shot{"tartaglia", "en_US.UTF-8", 1600, 1000},
                      Shot{"zhongli", "en_US.UTF-8", 1600, 1000},
                      Shot{"alhaitham", "zh_CN.UTF-8", 1600, 1000}, Shot{"kokomi", "ja_JP.UTF-8", 1600, 1000},
                      Shot{"ganyu", "zh_CN.UTF-8", 1600, 1000}, Shot{"ganyu", "ja_JP.UTF-8", 1600, 1000},
                      Shot{"ganyu", "en_US.UTF-8", 800, 1000}, Shot{"ganyu", "zh_CN.UTF-8", 800, 1000},
                      Shot{"ganyu", "ja_JP.UTF-8", 800, 1000}, Shot{"tartaglia", "ja_JP.UTF-8", 800, 1000},
                      Shot{"zhongli", "zh_CN.UTF-8", 800, 1000}, Shot{"raiden", "en_US.UTF-8", 1600, 1000},
                      Shot{"raiden", "en_US.UTF-8", 480, 800}, Shot{"yae", "ja_JP.UTF-8", 420, 700}),
    [](const auto& info) {
      return std::string(info.param.character) + "_" + std::string(info.param.locale).substr(0, 2) + "_" +
             std::to_string(info.param.width);
    });

}  // namespace
