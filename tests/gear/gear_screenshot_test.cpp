// The gear dialogs over the page in the real window under the test display: the weapon picker of
// the user-defined character, the set picker of slot A and the goblet's sub-stat editor with four
// rows ticked. The README's pictures are these files (VELLOCREST_SHOT_DIR=docs).
#include <gtest/gtest.h>

#include <functional>

#include "app/gear_hooks.h"
#include "engine/calcstate.h"
#include "support/page_screenshot.h"

namespace vc {
namespace {

void shootDialog(const char* file, int themeId, std::function<void(CalcState&)> setup,
                 std::function<void(PageActions&)> open) {
  takePageShot({file, themeId, 8,
                [&](App& app, MainPage& page) {
                  connectGearEditors(page.hooks(), app.ui().dialogs());
                  if (setup) setup(app.state());
                  open(page.hooks());
                },
                [](App& app) { EXPECT_FALSE(app.ui().dialogs().empty()); }});
}

TEST(GearScreenshot, WeaponPickerOfTheCustomCharacter) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  shootDialog("gear-weapon-picker.png", 17, {}, [](PageActions& h) { h.showWeaponPicker(); });
}

TEST(GearScreenshot, SetPickerOfSlotA) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  shootDialog("gear-set-picker.png", 0, {}, [](PageActions& h) { h.showSetPicker('A'); });
}

TEST(GearScreenshot, GobletEditorWithFourRowsTicked) {
  if (!haveTestDisplay()) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  shootDialog(
      "gear-substat-editor.png", 0,
      [](CalcState& s) {
        s.stat4atkpercentOn = true;
        s.stat4atkpercent = 5.8;
        s.stat4CRpercentOn = true;
        s.stat4CRpercent = 3.9;
        s.stat4CDpercentOn = true;
        s.stat4CDpercent = 21.0;
        s.stat4EMOn = true;
        s.stat4EM = 40;
      },
      [](PageActions& h) { h.showArtifactEditor(4); });
}

}  // namespace
}  // namespace vc
