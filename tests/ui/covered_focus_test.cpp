// What floats over the page (a snack bar, the round button in its corner) never hides the control the
// keys focus: it is scrolled clear of them. A bar closed from the keyboard leaves the focus where it
// was before, and a dialog opened from the keyboard rings its first control.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "ui/keyboard_focus.h"
#include "ui/overlays.h"
#include "ui/snack_bars.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

constexpr ImGuiWindowFlags kCoveredPlain = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoBringToFrontOnFocus;

// A page that scrolls, with rows of a wide button and a small one at the right edge, under the round
// button of its bottom right corner; room is left under the last row for the button and a bar, as
// the main page leaves it.
struct CoveredPage {
  SnackBarQueue* bars = nullptr;
  bool corner = true;
  bool dialog = false;
  float above = 0;  // room above the rows: what the page grows by above them
  void draw() {
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(display);
    ImGui::Begin("page", nullptr, kCoveredPlain);
    if (above > 0) ImGui::Dummy({10, above});
    for (int i = 0; i < 14; ++i) {
      const std::string wide = "Wide" + std::to_string(i), edge = "Edge" + std::to_string(i);
      ImGui::SetCursorPosX(8);
      if (ImGui::Button(wide.c_str(), {display.x * 0.6f, 40})) dialog = true;
      ImGui::SameLine(display.x - 60);
      (void)ImGui::Button(edge.c_str(), {40, 40});
    }
    ImGui::Dummy({10, 80 + (bars ? bars->shownReach() : 0.0f)});
    ImGui::End();

    if (corner) {
      ImGui::SetNextWindowPos({display.x - 72, display.y - 72 - (bars ? bars->shownReach() : 0.0f)});
      ImGui::SetNextWindowSize({56, 56});
      // Over the page, which stays behind whatever the focus goes to.
      ImGui::Begin("corner", nullptr,
                   ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove |
                       ImGuiWindowFlags_NoFocusOnAppearing);
      setKeyboardWindowRank(1);
      floatOverPage();
      (void)ImGui::Button("Corner", {56, 56});
      ImGui::End();
    }

    if (dialog) {
      if (!ImGui::IsPopupOpen("list dialog")) ImGui::OpenPopup("list dialog");
      if (beginDialog("list dialog", 300)) {
        // Its controls in a list that scrolls: ImGui's own first item is the list's window.
        ImGui::BeginChild("list", {260, 120});
        (void)ImGui::Button("First", {200, 30});
        (void)ImGui::Button("Second", {200, 30});
        ImGui::EndChild();
        endDialog();
      } else {
        dialog = false;
      }
    }
  }
};

class CoveredFocus : public ::testing::Test {
 protected:
  void SetUp() override {
    h.setDisplaySize({800, 600});
    page.bars = &h.ui().snackBars();
    h.setDraw([this](Ui&) { page.draw(); });
    h.frame();
  }
  std::string focused() const {
    const auto it = h.focusedItem();
    return it ? std::string(it->shownLabel()) : std::string();
  }
  ImRect windowRect(const char* name) const {
    ImGui::SetCurrentContext(h.context());
    const ImGuiWindow* w = ImGui::FindWindowByName(name);
    return w && w->Active ? w->Rect() : ImRect();
  }
  void showRedBar() {
    h.ui().snackBars().show({"Error: something failed", 0xFFF44336, kOneDaySeconds, true});
    h.frame();
  }

  HeadlessUi h;
  CoveredPage page;
};

// Every control of the page that Tab reaches stands clear of what floats over it.
TEST_F(CoveredFocus, TabScrollsEachControlClearOfTheBarAndTheCornerButton) {
  // Each alone: the button stands above a bar, and keeping clear of it would keep clear of the bar.
  for (bool bar : {false, true}) {
    SCOPED_TRACE(bar ? "a red bar" : "the corner's button");
    page.corner = !bar;
    if (bar) showRedBar();
    std::vector<std::string> covered;
    for (int i = 0; i < 40; ++i) {
      h.pressKey(ImGuiKey_Tab);
      const std::optional<UiItem> it = h.focusedItem();
      ASSERT_TRUE(it);
      if (it->window != "page") continue;
      const ImRect r = it->rect;
      for (const char* over : {"corner", "##snackbar"}) {
        if (r.Overlaps(windowRect(over))) covered.push_back(it->label + " under " + over);
      }
      if (r.Min.y < 0 || r.Max.y > 600) covered.push_back(it->label + " out of view");
    }
    EXPECT_TRUE(covered.empty()) << ::testing::PrintToString(covered);
    if (bar) {
      EXPECT_GT(windowRect("##snackbar").GetHeight(), 0.0f) << "the bar showed";
    }
  }
}

TEST(CoveredFocusBar, ABarClosedFromTheKeyboardLeavesTheFocusWhereItWas) {
  // A page with a column that is a window of its own, and a control of the page itself under it.
  HeadlessUi h;
  h.setDisplaySize({800, 600});
  h.setDraw([](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({800, 600});
    ImGui::Begin("page", nullptr, kCoveredPlain);
    ImGui::BeginChild("column", {300, 200});
    (void)ImGui::Button("In the column", {200, 40});
    ImGui::EndChild();
    (void)ImGui::Button("On the page", {200, 40});
    ImGui::End();
  });
  h.ui().snackBars().show({"Error: something failed", 0xFFF44336, kOneDaySeconds, true});
  h.frame();
  const auto focused = [&] {
    const std::optional<UiItem> it = h.focusedItem();
    return it ? it->window + ": " + std::string(it->shownLabel()) : std::string();
  };
  h.pressKey(ImGuiKey_Tab);
  ASSERT_NE(focused().find("In the column"), std::string::npos);
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focused(), "page: On the page");
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focused().rfind("##snackbar: ", 0), 0u) << focused();
  h.pressKey(ImGuiKey_Enter);
  EXPECT_EQ(h.ui().snackBars().size(), 0u) << "the bar closed";
  EXPECT_EQ(focused(), "page: On the page") << "the focus went back to where it came from";
  h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  EXPECT_NE(focused().find("In the column"), std::string::npos) << "and Tab goes on from there";
}

// The focus given back to a control that was scrolled out of view meanwhile (the wheel turned while
// the focus was in the bar) scrolls it into view again, clear of what floats over the page.
TEST_F(CoveredFocus, AFocusGivenBackScrollsItsControlIntoView) {
  showRedBar();
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focused(), "Wide0");
  const auto inBar = [&] { return h.focusedItem() && h.focusedItem()->window.starts_with("##snackbar"); };
  for (int i = 0; i < 40 && !inBar(); ++i) h.pressKey(ImGuiKey_Tab, ImGuiKeyModFlags_Shift);
  ASSERT_TRUE(inBar()) << focused();
  h.scroll({300, 200}, -40.0f);
  const std::optional<UiItem> away = h.item("Wide0");
  ASSERT_TRUE(!away || away->clipped || away->rect.Max.y < 0) << "Wide0 scrolled out of view";
  h.pressKey(ImGuiKey_Enter);
  ASSERT_EQ(h.ui().snackBars().size(), 0u) << "the bar closed";
  ASSERT_EQ(focused(), "Wide0");
  const std::optional<UiItem> back = h.focusedItem();
  EXPECT_GE(back->rect.Min.y, 0.0f);
  EXPECT_LE(back->rect.Max.y, 600.0f);
  EXPECT_FALSE(back->rect.Overlaps(windowRect("corner")));
}

// The page grows above the control that opened a dialog while the dialog is open (a reply came): closed,
// the dialog gives the focus back to that control, scrolled into view again.
TEST_F(CoveredFocus, ADialogClosedGivesTheFocusBackInView) {
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focused(), "Wide0");
  h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(page.dialog);
  page.above = 900;
  h.frame();
  h.pressKey(ImGuiKey_Escape);
  ASSERT_FALSE(page.dialog);
  ASSERT_EQ(focused(), "Wide0");
  const std::optional<UiItem> back = h.focusedItem();
  EXPECT_GE(back->rect.Min.y, 0.0f);
  EXPECT_LE(back->rect.Max.y, 600.0f);
}

// A dialog opened from a control of the page: closed, it gives the focus back to that control. Where
// the page was laid out in other windows meanwhile (the window grew past the width where the columns
// stand side by side), the control that keeps its ID there takes it back in its new window; one that
// is gone (another ID) leaves it to the page's home control.
TEST(CoveredFocusDialog, ADialogClosedGivesTheFocusBackToItsOpenerOrWhereItIsGoneHome) {
  struct Case {
    const char* name;
    bool relaidOut;
    bool keepsIds;
    const char* focused;
  };
  const Case kCases[] = {{"the page as it was", false, false, "Opens the dialog"},
                         {"the page laid out anew, its controls keeping their IDs", true, true, "Opens the dialog"},
                         {"the page laid out anew, its controls gone", true, false, "On the page"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    HeadlessUi h;
    h.setDisplaySize({800, 600});
    bool open = false, relaidOut = false;
    h.setDraw([&](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({800, 600});
      ImGui::Begin("page", nullptr, kCoveredPlain);
      (void)ImGui::Button("On the page", {200, 40});
      markHomeKeyboardItem();
      // Laid out anew, the column's controls stand in a window of their own, as other controls.
      const ImGuiID scope = ImGui::GetCurrentWindow()->IDStack.back();
      if (relaidOut) ImGui::BeginChild("column", {300, 300});
      if (relaidOut && c.keepsIds) ImGui::PushOverrideID(scope);
      (void)ImGui::Button("First in the column", {200, 40});
      if (ImGui::Button("Opens the dialog", {200, 40})) open = true;
      if (relaidOut && c.keepsIds) ImGui::PopID();
      if (relaidOut) ImGui::EndChild();
      ImGui::End();
      if (!open) return;
      if (!ImGui::IsPopupOpen("dialog")) ImGui::OpenPopup("dialog");
      if (beginDialog("dialog", 300)) {
        (void)ImGui::Button("In the dialog", {200, 30});
        endDialog();
      } else {
        open = false;
      }
    });
    h.frame();
    const auto focused = [&] {
      const std::optional<UiItem> it = h.focusedItem();
      return it ? std::string(it->shownLabel()) : std::string();
    };
    for (int i = 0; i < 6 && focused() != "Opens the dialog"; ++i) h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(focused(), "Opens the dialog");
    h.pressKey(ImGuiKey_Enter);
    ASSERT_TRUE(open);
    relaidOut = c.relaidOut;
    h.frame();
    h.pressKey(ImGuiKey_Escape);
    ASSERT_FALSE(open);
    EXPECT_EQ(focused(), c.focused);
    ImGui::SetCurrentContext(h.context());
    EXPECT_TRUE(currentKeyboardFocus()->ringShown());
  }
}

TEST_F(CoveredFocus, ADialogOpenedFromTheKeyboardRingsItsFirstControl) {
  h.pressKey(ImGuiKey_Tab);
  ASSERT_EQ(focused(), "Wide0");
  h.pressKey(ImGuiKey_Enter);
  ASSERT_TRUE(page.dialog);
  EXPECT_EQ(focused(), "First");
  ImGui::SetCurrentContext(h.context());
  EXPECT_TRUE(currentKeyboardFocus()->ringShown());
  h.pressKey(ImGuiKey_Tab);
  EXPECT_EQ(focused(), "Second");
}

// A chip's tooltip is the pointer's: the keys focusing the chip do not show it.
TEST(ChipTooltip, ShowsForThePointerAndNotForTheKeyboardsFocus) {
  HeadlessUi h;
  bool on = false;
  h.setDraw([&](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 300});
    ImGui::Begin("chips", nullptr, kCoveredPlain);
    ImGui::SetCursorScreenPos({20, 100});
    if (filterChip("first", "First chip", on, {}, "What the first chip does")) on = !on;
    ImGui::SetCursorScreenPos({20, 160});
    (void)filterChip("second", "Second chip", false, {}, "What the second chip does");
    ImGui::End();
  });
  h.frame();
  h.pressKey(ImGuiKey_Tab);
  h.pressKey(ImGuiKey_Tab);
  ImGui::SetCurrentContext(h.context());
  ASSERT_NE(GImGui->NavId, 0u);
  EXPECT_FALSE(h.showsText("What the second chip does")) << "focused from the keyboard";
  EXPECT_FALSE(h.showsText("What the first chip does"));
  const std::optional<UiItem> first = h.item("First chip");
  ASSERT_TRUE(first);
  // Onto the window, then over the chip: ImGui counts the pointer as moved once it has a place.
  h.moveMouse({300, 20});
  h.moveMouse(first->center());
  EXPECT_TRUE(h.showsText("What the first chip does")) << "under the pointer";
  EXPECT_FALSE(h.showsText("What the second chip does"));
}

}  // namespace
