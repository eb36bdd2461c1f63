// A spinner may turn for as long as a request goes unanswered (half a minute): it asks for the frame
// of its next step, not for a frame at every refresh of the display.
#include <gtest/gtest.h>

#include <optional>

#include "app/headless_ui.h"
#include "pages/page_widgets.h"

using namespace vc;

TEST(Spinner, AsksForTheFrameOfItsNextStepOnly) {
  HeadlessUi h;
  std::optional<double> step;
  bool now = true;
  h.setDraw([&](Ui& ui) {
    ImGui::Begin("spinning");
    spinner(ui, {100, 100});
    ImGui::End();
    step = ui.animationStep();
    now = ui.animationRequested();
  });
  h.frame();
  EXPECT_FALSE(now) << "a frame at every refresh";
  ASSERT_TRUE(step);
  EXPECT_GT(*step, 0.0);
  EXPECT_LE(*step, 1.0 / kSpinnerStepsPerSecond + 1e-9);
}
