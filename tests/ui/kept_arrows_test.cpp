// The arrow keys between controls and on controls that keep them: an arrow that brings the focus to a
// slider only moves the focus, and which control an arrow reaches (a step aside weighs twice a step
// ahead).
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "ui/keyboard_focus.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

constexpr ImGuiWindowFlags kArrowsPlain = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                                          ImGuiWindowFlags_NoMove;

std::string arrowsFocused(const HeadlessUi& h) {
  const std::optional<UiItem> it = h.focusedItem();
  return it ? std::string(it->shownLabel()) : std::string();
}

// An artifact's row: two sliders, each with a card to its right (the flower's "Please click to set
// stats" beside its Star slider).
struct SliderRow {
  int star = 5;
  double level = 20;
  void draw() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 200});
    ImGui::Begin("row", nullptr, kArrowsPlain);
    ImGui::SetCursorScreenPos({10, 10});
    if (auto v = stopSlider("star", SliderRange{1, 5, 4}, star, 200)) star = *v;
    ImGui::SetCursorScreenPos({300, 10});
    (void)ImGui::Button("Star card", {150, 24});
    ImGui::SetCursorScreenPos({10, 100});
    if (auto v = realSlider("level", {0, 20}, level, "20", 200)) level = *v;
    ImGui::SetCursorScreenPos({300, 100});
    (void)ImGui::Button("Level card", {150, 24});
    ImGui::End();
  }
};

void tabToInRow(HeadlessUi& h, const std::string& label) {
  for (int i = 0; i < 6 && arrowsFocused(h) != label; ++i) h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(arrowsFocused(h), label);
}

void holdKey(HeadlessUi& h, ImGuiKey key, int frames) {
  ImGui::SetCurrentContext(h.context());
  ImGui::GetIO().KeysDown[key] = true;
  for (int i = 0; i < frames; ++i) h.frame();
  ImGui::SetCurrentContext(h.context());
  ImGui::GetIO().KeysDown[key] = false;
  h.frame();
}

TEST(KeptArrows, AnArrowThatBringsTheFocusToASliderOnlyMovesTheFocus) {
  struct Case {
    const char* from;
    const char* slider;
    int star;  // after a second Left, now on the focused slider
    double level;
  };
  const std::vector<Case> cases = {{"Star card", "star", 4, 20}, {"Level card", "level", 5, 19}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    HeadlessUi h;
    SliderRow row;
    h.setDraw([&](Ui&) { row.draw(); });
    h.frame();
    tabToInRow(h, c.from);
    h.pressKey(ImGuiKey_LeftArrow);
    ASSERT_EQ(arrowsFocused(h), c.slider);
    EXPECT_EQ(row.star, 5);
    EXPECT_EQ(row.level, 20);
    h.pressKey(ImGuiKey_LeftArrow);
    EXPECT_EQ(row.star, c.star);
    EXPECT_NEAR(row.level, c.level, 0.5);
    h.pressKey(ImGuiKey_RightArrow);
    EXPECT_EQ(row.star, 5);
    EXPECT_EQ(row.level, 20);
  }
}

TEST(KeptArrows, AnArrowHeldOntoASliderStopsThereUntilItIsPressedAgain) {
  HeadlessUi h;
  SliderRow row;
  h.setDraw([&](Ui&) { row.draw(); });
  h.frame();
  tabToInRow(h, "Star card");
  // Held for a second: long past the delay after which a held key repeats.
  holdKey(h, ImGuiKey_LeftArrow, 40);
  EXPECT_EQ(arrowsFocused(h), "star");
  EXPECT_EQ(row.star, 5) << "the repeats of the arrow that brought the focus move nothing";
  h.pressKey(ImGuiKey_LeftArrow);
  EXPECT_EQ(row.star, 4);
  holdKey(h, ImGuiKey_LeftArrow, 40);
  EXPECT_EQ(row.star, 1) << "held on the slider, Left repeats down to its end";
}

// Three buttons: "From", one straight under it, and one nearer below but off to the side. The
// vertical gaps are taken between the middle three fifths of the boxes (40 high: from 8 to 32).
struct AsideScreen {
  float aheadGap = 0;  // from the middle part of "From" to that of "Ahead"
  void draw() const {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 400});
    ImGui::Begin("aside", nullptr, kArrowsPlain);
    ImGui::SetCursorScreenPos({100, 20});
    (void)ImGui::Button("From", {40, 40});
    // 20 to the right of "From", its middle part 10 below that of "From".
    ImGui::SetCursorScreenPos({160, 20 + 34});
    (void)ImGui::Button("Aside", {40, 40});
    ImGui::SetCursorScreenPos({100, 20 + 24 + aheadGap});
    (void)ImGui::Button("Ahead", {40, 40});
    ImGui::End();
  }
};

TEST(KeptArrows, AStepAsideWeighsTwiceAStepAhead) {
  // "Aside" scores 10 ahead + 20 aside: 50 with the aside counted twice. "Ahead" scores its gap.
  struct Case {
    float aheadGap;
    const char* reached;
  };
  const std::vector<Case> cases = {
      {40, "Ahead"},  // 40 < 50; counted once (30) or not at all (10), "Aside" would win
      {60, "Aside"},  // 60 > 50; counted three times (70), "Ahead" would win
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aheadGap);
    HeadlessUi h;
    AsideScreen screen{c.aheadGap};
    h.setDraw([&](Ui&) { screen.draw(); });
    h.frame();
    h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(arrowsFocused(h), "From");
    h.pressKey(ImGuiKey_DownArrow);
    EXPECT_EQ(arrowsFocused(h), c.reached);
  }
}

}  // namespace
