// Frames built as the program builds them (the loop, the headless harness and the benchmarks share
// the sequence): the keyboard takes over each frame's controls, so its list of them is the screen's
// controls, once each, however many frames are drawn.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>
#include <utility>

#include "app/headless_ui.h"
#include "mainpage/page_fixture.h"
#include "support/pages_fixture.h"

namespace vc {
namespace {

// A screen open on the harness.
struct StopsScreen {
  virtual ~StopsScreen() = default;
  virtual HeadlessUi& harness() = 0;
};

struct StopsMainPage : StopsScreen {
  HeadlessUi& harness() override { return rig.h; }
  MemoryPreferences prefs;
  PageRig rig{prefs};
};

// The shared strip stands below the fold: a window ImGui skips, whose cards still add their room.
struct StopsDazizOder : StopsScreen {
  StopsDazizOder() { fixture.open(FixturePage::DazizOder); }
  HeadlessUi& harness() override { return fixture.h; }
  PageFixture fixture{"en", {1600, 1000}};
};

struct StopsCase {
  const char* name;
  const char* control;  // one the screen draws
  std::unique_ptr<StopsScreen> (*open)();
};
const StopsCase kStopsCases[] = {
    {"the main page", "Save Build",
     [] { return std::unique_ptr<StopsScreen>(std::make_unique<StopsMainPage>()); }},
    {"Daziz Oder, the shared strip out of view", "Copy Panel",
     [] { return std::unique_ptr<StopsScreen>(std::make_unique<StopsDazizOder>()); }},
};

TEST(FrameSequence, TheKeyboardsStopsAreTheScreensControlsFrameAfterFrame) {
  for (const StopsCase& c : kStopsCases) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<StopsScreen> screen = c.open();
    HeadlessUi* h = &screen->harness();
    const KeyboardFocus& keys = h->uiContext().keyboard();
    const auto unique = [&] {
      std::set<std::pair<ImGuiID, const ImGuiWindow*>> seen;
      for (const KeyboardFocus::Stop& s : keys.stops()) seen.insert({s.id, s.window});
      return seen.size();
    };
    h->frame();
    const std::size_t first = keys.stops().size();
    const std::optional<UiItem> control = h->item(c.control);
    ASSERT_TRUE(control);
    EXPECT_TRUE(std::any_of(keys.stops().begin(), keys.stops().end(),
                            [&](const KeyboardFocus::Stop& s) { return s.id == control->id; }))
        << c.control << " is not among the keyboard's controls";
    for (int i = 0; i < 50; ++i) h->frame();
    EXPECT_EQ(keys.stops().size(), first) << "the list of controls changed with nothing changed on screen";
    EXPECT_EQ(unique(), keys.stops().size()) << "a control stands in the list more than once";
  }
}

}  // namespace
}  // namespace vc
