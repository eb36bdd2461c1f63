// The keyboard across the windows of a screen: Tab order, wrapping, arrows that cross windows, Enter and
// Space, Escape by layer, text fields, sliders, lists, and controls scrolled out of view.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "support/focus_ring.h"
#include "ui/keyboard_focus.h"
#include "ui/overlays.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

constexpr ImGuiWindowFlags kPlain = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                                    ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus;

// A screen of three windows, drawn in another order than they are read: a body with two columns
// that scroll by themselves (drawn first), a bar above it (drawn after, read first) and a round
// button over its corner (read last).
struct KeyScreen {
  int rows = 12;
  bool chipOn = false;
  int level = 3;
  std::string field = "5";
  int pressed = -1;
  int barPressed = 0;
  int cornerPressed = 0;
  bool dialog = false;
  int dialogPressed = -1;
  int choice = 1;
  bool escapePage = false;

  void draw() {
    ImGui::SetNextWindowPos({0, 60});
    ImGui::SetNextWindowSize({600, 400});
    ImGui::Begin("body", nullptr, kPlain);
    ImGui::BeginChild("left", {290, 380});
    for (int i = 0; i < rows; ++i) {
      const std::string label = "L" + std::to_string(i);
      if (ImGui::Button(label.c_str(), {200, 40})) pressed = i;
    }
    ImGui::EndChild();
    ImGui::SameLine();
    ImGui::BeginChild("right", {290, 380});
    if (filterChip("chip", "Chip", chipOn)) chipOn = !chipOn;
    if (auto v = stopSlider("level", SliderRange{1, 5, 4}, level, 200)) level = *v;
    integerField("field", "Field", field, 4, 120);
    if (ImGui::Button("R3", {200, 40})) pressed = 103;
    ImGui::EndChild();
    ImGui::End();

    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({600, 60});
    ImGui::Begin("bar", nullptr, kPlain);
    setKeyboardWindowRank(-1);
    if (ImGui::Button("Menu", {80, 40})) ++barPressed;
    ImGui::End();

    ImGui::SetNextWindowPos({540, 400});
    ImGui::SetNextWindowSize({56, 56});
    ImGui::Begin("corner", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings);
    setKeyboardWindowRank(1);
    if (ImGui::Button("Corner", {40, 40})) ++cornerPressed;
    ImGui::End();

    if (dialog) {
      if (!ImGui::IsPopupOpen("dialog")) ImGui::OpenPopup("dialog");
      // The dialog is opened from the page, as the app's dialogs are.
      ImGui::SetNextWindowPos({100, 100});
      if (beginDialog("dialog", 300)) {
        if (ImGui::Button("D0")) dialogPressed = 0;
        const DropdownItem items[] = {{1, "One"}, {2, "Two"}, {3, "Three"}};
        if (auto c = dropdown("choice", items, choice, 150)) choice = *c;
        if (ImGui::Button("D1")) dialogPressed = 1;
        endDialog();
      } else {
        dialog = false;
      }
    }
    if (takeEscape(0)) escapePage = true;
  }
};

class KeyboardFocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    h.setDisplaySize({800, 600});
    h.setDraw([this](Ui&) { screen.draw(); });
    h.frame();
  }

  // The shown label of the focused control, or "" when none.
  std::string focused() const {
    ImGui::SetCurrentContext(h.context());
    const ImGuiID id = GImGui->NavId;
    if (id == 0) return "";
    for (const UiItem& it : h.allItems()) {
      if (it.id == id) return std::string(it.shownLabel());
    }
    return "?";
  }
  std::optional<UiItem> focusedItem() const {
    ImGui::SetCurrentContext(h.context());
    for (const UiItem& it : h.allItems()) {
      if (it.id == GImGui->NavId) return it;
    }
    return std::nullopt;
  }
  bool ringShown() const {
    ImGui::SetCurrentContext(h.context());
    return currentKeyboardFocus()->ringShown();
  }
  std::vector<std::string> tabs(int n, bool back = false) {
    std::vector<std::string> seen;
    for (int i = 0; i < n; ++i) {
      h.pressKey(ImGuiKey_Tab, back ? ImGuiKeyModFlags_Shift : ImGuiKeyModFlags_None);
      seen.push_back(focused());
    }
    return seen;
  }
  void tabTo(const std::string& label) {
    for (int i = 0; i < 40 && focused() != label; ++i) h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(focused(), label);
  }

  HeadlessUi h;
  KeyScreen screen;
};

TEST_F(KeyboardFocusTest, TabReadsTheWindowsInTheirOrderAndWrapsAtBothEnds) {
  std::vector<std::string> expected = {"Menu"};
  for (int i = 0; i < screen.rows; ++i) expected.push_back("L" + std::to_string(i));
  // The slider and the text field are found by their keys.
  expected.insert(expected.end(), {"Chip", "level", "field", "R3", "Corner", "Menu"});
  const std::vector<std::string> forward = tabs(static_cast<int>(expected.size()));
  EXPECT_EQ(forward, expected);
  EXPECT_TRUE(ringShown());

  // Back from the first control to the last, and on back through the columns.
  const std::vector<std::string> back = tabs(3, true);
  EXPECT_EQ(back, (std::vector<std::string>{"Corner", "R3", "field"}));
}

TEST_F(KeyboardFocusTest, AControlScrolledOutOfItsColumnIsScrolledIntoView) {
  tabTo("L11");
  const auto it = focusedItem();
  ASSERT_TRUE(it);
  EXPECT_FALSE(it->clipped) << "the last row of the left column is brought into view";
  // Back at the top, the first row shows again.
  tabTo("L0");
  EXPECT_FALSE(focusedItem()->clipped);
}

TEST_F(KeyboardFocusTest, ArrowsMoveToTheNearestControlAcrossColumnsAndWindows) {
  tabTo("L0");
  h.pressKey(ImGuiKey_UpArrow);
  EXPECT_EQ(focused(), "Menu") << "up from the column reaches the bar, another window";
  h.pressKey(ImGuiKey_DownArrow);
  EXPECT_EQ(focused(), "L0");
  h.pressKey(ImGuiKey_RightArrow);
  EXPECT_EQ(focused(), "Chip") << "right crosses into the next column at the same height";
  h.pressKey(ImGuiKey_LeftArrow);
  EXPECT_EQ(focused(), "L0");
  h.pressKey(ImGuiKey_DownArrow);
  EXPECT_EQ(focused(), "L1");
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressTheFocusedControl) {
  // ImGui focuses a window's first control of its own when the window first shows (here the
  // corner's): no key presses it until the player has put the focus somewhere.
  ImGui::SetCurrentContext(h.context());
  ASSERT_NE(GImGui->NavId, 0u);
  h.pressKey(ImGuiKey_Enter);
  h.pressKey(ImGuiKey_Space);
  EXPECT_EQ(screen.barPressed + screen.cornerPressed, 0);
  tabTo("Menu");
  h.pressKey(ImGuiKey_Enter);
  EXPECT_EQ(screen.barPressed, 1);
  h.pressKey(ImGuiKey_Space);
  EXPECT_EQ(screen.barPressed, 2);
  tabTo("Chip");
  h.pressKey(ImGuiKey_Space);
  EXPECT_TRUE(screen.chipOn);
  h.pressKey(ImGuiKey_KeyPadEnter);
  EXPECT_FALSE(screen.chipOn);
  EXPECT_EQ(screen.pressed, -1) << "nothing else was pressed";
}

TEST_F(KeyboardFocusTest, AFocusedSliderTakesLeftAndRightButNotEnter) {
  tabTo("Chip");
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(screen.level, 3);
  h.pressKey(ImGuiKey_RightArrow);
  EXPECT_EQ(screen.level, 4);
  h.pressKey(ImGuiKey_LeftArrow);
  h.pressKey(ImGuiKey_LeftArrow);
  EXPECT_EQ(screen.level, 2);
  // Enter would hold the track for a frame: the thumb must not jump to wherever the pointer is.
  h.moveMouse({5, 590});
  h.pressKey(ImGuiKey_Enter);
  EXPECT_EQ(screen.level, 2);
  h.pressKey(ImGuiKey_DownArrow);
  EXPECT_EQ(focused(), "field") << "Down leaves the slider for the field below";
  EXPECT_EQ(screen.level, 2);
}

TEST_F(KeyboardFocusTest, TabIntoATextFieldEditsItAndTabLeavesIt) {
  tabTo("Chip");
  h.pressKey(ImGuiKey_Tab);
  h.pressKey(ImGuiKey_Tab);  // the field: its text is selected for typing
  ImGui::SetCurrentContext(h.context());
  EXPECT_TRUE(ImGui::GetIO().WantTextInput);
  h.typeText("42");
  EXPECT_EQ(screen.field, "42");
  // Arrows belong to the text while it is edited.
  h.pressKey(ImGuiKey_LeftArrow);
  h.typeText("7");
  EXPECT_EQ(screen.field, "472");
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "R3");
  ImGui::SetCurrentContext(h.context());
  EXPECT_FALSE(ImGui::GetIO().WantTextInput) << "leaving the field ends its editing";
  h.typeText("9");
  EXPECT_EQ(screen.field, "472");
  // Up from the button reaches the field without editing it; Enter starts, its text selected.
  h.pressKey(ImGuiKey_UpArrow);
  ASSERT_EQ(focused(), "field");
  ImGui::SetCurrentContext(h.context());
  EXPECT_FALSE(ImGui::GetIO().WantTextInput);
  h.pressKey(ImGuiKey_Enter);
  ImGui::SetCurrentContext(h.context());
  EXPECT_TRUE(ImGui::GetIO().WantTextInput) << "still editing once Enter is let go";
  h.typeText("1");
  EXPECT_EQ(screen.field, "1") << "Enter on the focused field starts editing it, its text selected";
}

TEST_F(KeyboardFocusTest, WithADialogOpenTabStaysInsideItAndEscapeGoesToTheTopmostLayerOnly) {
  screen.dialog = true;
  h.frame();
  const std::vector<std::string> seen = tabs(4);
  EXPECT_EQ(seen, (std::vector<std::string>{"D0", "choice", "D1", "D0"}));
  // The dropdown: Enter opens its list, the arrows and Enter choose, Escape closes the list alone.
  h.pressKey(ImGuiKey_Tab);
  h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(h.item("Two"));
  h.pressKey(ImGuiKey_DownArrow);
  h.pressKey(ImGuiKey_Enter);
  EXPECT_EQ(screen.choice, 2);
  EXPECT_FALSE(h.item("Three")) << "the list closed";
  h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(h.item("Three"));
  h.pressKey(ImGuiKey_Escape);
  EXPECT_FALSE(h.item("Three")) << "Escape closed the list";
  EXPECT_TRUE(screen.dialog) << "and only the list";
  EXPECT_FALSE(screen.escapePage);
  h.pressKey(ImGuiKey_Escape);
  EXPECT_FALSE(screen.dialog);
  EXPECT_FALSE(screen.escapePage) << "one press closes one layer";
  h.pressKey(ImGuiKey_Escape);
  EXPECT_TRUE(screen.escapePage);
}

TEST_F(KeyboardFocusTest, TheRingShowsForTheKeyboardAndGoesWithAClick) {
  EXPECT_FALSE(ringShown());
  tabTo("L0");
  EXPECT_TRUE(ringShown());
  ASSERT_TRUE(h.click("L1"));
  EXPECT_FALSE(ringShown());
  EXPECT_EQ(screen.pressed, 1);
  // The keys go on from the control the click pressed.
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "L2");
  EXPECT_TRUE(ringShown());
}

TEST_F(KeyboardFocusTest, AFocusedControlThatGoesLeavesTabToTheOneAfterIt) {
  tabTo("L5");
  screen.rows = 5;  // L5 is gone
  h.frame();
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "Chip");
}

// A page of 400 x 300 that scrolls: a button "Top", a child window holding a button "Inner" and what
// `more` draws, a button "Bottom", and 800 pixels of space below "Top" or below the child.
void drawPageWithAChild(bool childBelowTheFold, void (*more)() = nullptr) {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({400, 300});
  ImGui::Begin("page", nullptr, kPlain);
  (void)ImGui::Button("Top", {100, 30});
  if (childBelowTheFold) ImGui::Dummy({10, 800});
  ImGui::BeginChild("child", {300, 100});
  (void)ImGui::Button("Inner", {100, 30});
  if (more) more();
  ImGui::EndChild();
  if (!childBelowTheFold) ImGui::Dummy({10, 800});
  (void)ImGui::Button("Bottom", {100, 30});
  ImGui::End();
}

TEST(KeyboardFocus, ControlsOfAWindowScrolledOutOfViewKeepTheirPlaceInTheOrder) {
  // A page that scrolls, holding a child window far below its fold: ImGui lays out nothing of a
  // child it cannot show, yet Tab must reach its controls in turn.
  HeadlessUi h;
  h.setDisplaySize({400, 300});
  h.setDraw([](Ui&) { drawPageWithAChild(true); });
  h.frame();
  const auto focused = [&] {
    ImGui::SetCurrentContext(h.context());
    for (const UiItem& it : h.allItems())
      if (it.id == GImGui->NavId) return std::string(it.shownLabel());
    return std::string();
  };
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focused(), "Top");
  ASSERT_FALSE(h.item("Inner")) << "the child is out of view: its button is not laid out";
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "Inner");
  ASSERT_TRUE(h.item("Inner"));
  EXPECT_FALSE(h.item("Inner")->clipped) << "the page scrolled to it";
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "Bottom");
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "Top");
  h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  EXPECT_EQ(focused(), "Inner") << "and back the other way, from the top of the page";
}

// A window scrolled out of view keeps its controls from the frame that laid them out; a widget that
// adds its item itself (a card taking its room) still adds it there, unplaced, in every frame. The
// control stands in the order once, however many frames the page is drawn.
TEST(KeyboardFocus, AWindowOutOfViewKeepsEachControlOnceFrameAfterFrame) {
  HeadlessUi h;
  h.setDisplaySize({400, 300});
  h.setDraw([](Ui&) {
    drawPageWithAChild(false, [] {
      const ImVec2 at = ImGui::GetCursorScreenPos();
      ImGui::ItemSize(ImVec2{100, 30});
      ImGui::ItemAdd({at, at + ImVec2{100, 30}}, ImGui::GetID("room"));
    });
  });
  h.frame();
  const KeyboardFocus& keys = h.uiContext().keyboard();
  const std::size_t controls = keys.stops().size();
  ASSERT_EQ(controls, 4u) << "Top, Inner, the room and Bottom";
  h.scroll({200, 150}, -20.0f);
  ASSERT_FALSE(h.item("Inner")) << "the child is out of view";
  for (int i = 0; i < 20; ++i) h.frame();
  EXPECT_EQ(keys.stops().size(), controls);
}

// The last control of a window that scrolls, its content ending at the control's edge: Tab to it scrolls
// the window to its end, and its ring shows whole there, inside what shows of the window: a column of
// the page without padding, a window of its own with little or none, and a dialog too tall to show whole.
TEST(KeyboardFocusRing, TheLastControlOfAScrollingWindowShowsItsWholeRing) {
  enum class Kind { column, window, dialog };
  struct Case {
    const char* name;
    Kind kind;
    float padding;
  };
  const Case kCases[] = {{"a column without padding", Kind::column, 0.0f},
                         {"a window of its own without padding", Kind::window, 0.0f},
                         {"a window with a little padding", Kind::window, 2.0f},
                         {"a dialog that scrolls", Kind::dialog, 0.0f}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HeadlessUi h;
    h.setDisplaySize({400, 300});
    h.setDraw([&](Ui&) {
      const auto rows = [] {
        for (int i = 0; i < 12; ++i) (void)ImGui::Button(("Row" + std::to_string(i)).c_str(), {200, 30});
      };
      ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {c.padding, c.padding});
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize(c.kind == Kind::window ? ImVec2(300, 200) : ImVec2(400, 300));
      ImGui::Begin("page", nullptr, kPlain);
      if (c.kind == Kind::column) {
        ImGui::BeginChild("column", {300, 200});
        rows();
        ImGui::EndChild();
      } else if (c.kind == Kind::window) {
        rows();
      } else {
        (void)ImGui::Button("Opener", {200, 30});
      }
      ImGui::End();
      if (c.kind == Kind::dialog) {
        if (!ImGui::IsPopupOpen("dialog")) ImGui::OpenPopup("dialog");
        if (beginDialog("dialog", 260)) {
          rows();
          endDialog();
        }
      }
      ImGui::PopStyleVar();
    });
    for (int i = 0; i < 3; ++i) h.frame();
    h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);  // back from the start: the last control
    for (int i = 0; i < 3; ++i) h.frame();
    ImGui::SetCurrentContext(h.context());
    const std::optional<UiItem> last = h.item("Row11");
    ASSERT_TRUE(last);
    ASSERT_EQ(GImGui->NavId, last->id);
    const ImRect ring = focusRingOf(*last), shown = shownOfWindow(*last, {400, 300});
    EXPECT_LE(ring.Max.y, shown.Max.y) << "the ring's foot is cut off";
    EXPECT_GE(ring.Min.y, shown.Min.y);
  }
}

}  // namespace
