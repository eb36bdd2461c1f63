// The gear dialogs over the page in the real window under the test display, in each language, 1600
// and 800 wide: the weapon picker of the user-defined character, the set picker of slot A and the
// goblet's sub-stat editor with four rows ticked. The README's pictures are the English ones at 1600
// (VELLOCREST_SHOT_DIR=docs): gear-weapon-picker.png, gear-set-picker.png, gear-substat-editor.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/gear_hooks.h"
#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "support/screenshot_app.h"

namespace vc {
namespace {

struct GearShot {
  const char* file;  // the picture's name before its language and width
  const char* character;
  std::function<void(CalcState&)> setup;
  std::function<void(PageActions&)> open;
};

void fourGobletRows(CalcState& s) {
  s.stat4atkpercentOn = true;
  s.stat4atkpercent = 5.8;
  s.stat4CRpercentOn = true;
  s.stat4CRpercent = 3.9;
  s.stat4CDpercentOn = true;
  s.stat4CDpercent = 21.0;
  s.stat4EMOn = true;
  s.stat4EM = 40;
}

const GearShot kDialogs[] = {
    {"gear-weapon-picker", "diy", {}, [](PageActions& h) { h.showWeaponPicker(); }},
    {"gear-set-picker", "ganyu", {}, [](PageActions& h) { h.showSetPicker('A'); }},
    {"gear-substat-editor", "ganyu", fourGobletRows, [](PageActions& h) { h.showArtifactEditor(4); }},
};

struct GearShotAt {
  int dialog;  // index in kDialogs
  const char* locale;
  int width, height;
};

class GearScreenshot : public ::testing::TestWithParam<GearShotAt> {};

TEST_P(GearScreenshot, DrawsTheDialogOverThePage) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  const GearShotAt& shot = GetParam();
  const GearShot& dialog = kDialogs[shot.dialog];
  // gear-set-picker.png (English, 1600), gear-set-picker-ja-800.png ...
  ShotSetup shotSetup{shotPath(dialog.file, shot.locale, shot.width), shot.locale, shot.width, shot.height};
  shotSetup.themeId = findCharacter(dialog.character)->color;
  ShotApp window(shotSetup);
  ASSERT_TRUE(window.opened());
  connectGearEditors(window.page().hooks(), window.app().ui().dialogs());
  if (dialog.setup) dialog.setup(window.app().state());
  dialog.open(window.page().hooks());
  ASSERT_TRUE(window.run());
  EXPECT_FALSE(window.app().ui().dialogs().empty()) << "the dialog stays open";
}

std::vector<GearShotAt> allShots() {
  std::vector<GearShotAt> shots;
  for (int d = 0; d < static_cast<int>(std::size(kDialogs)); ++d) {
    for (const char* locale : {"en_US.UTF-8", "zh_CN.UTF-8", "ja_JP.UTF-8"}) {
      shots.push_back({d, locale, 1600, 1000});
      shots.push_back({d, locale, 800, 1000});
    }
  }
  return shots;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, GearScreenshot, ::testing::ValuesIn(allShots()), [](const auto& info) {
  std::string name = kDialogs[info.param.dialog].file;
  std::replace(name.begin(), name.end(), '-', '_');
  return name + "_" + std::string(info.param.locale).substr(0, 2) + "_" + std::to_string(info.param.width);
});

}  // namespace
}  // namespace vc
