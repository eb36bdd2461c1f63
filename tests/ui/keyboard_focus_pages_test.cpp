// The keyboard's Tab order on pages that scroll: a title bar over a body whose parts scroll out of
// view, a part that holds no control, and a page that replaces the one the focus was on.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <functional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "ui/keyboard_focus.h"

using namespace vc;

namespace {

constexpr ImGuiWindowFlags kPageFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove;

// The shown label of the focused control, or "" when none.
std::string focusedLabel(const HeadlessUi& h) {
  ImGui::SetCurrentContext(h.context());
  for (const UiItem& it : h.allItems())
    if (it.id == GImGui->NavId && GImGui->NavId != 0) return std::string(it.shownLabel());
  return "";
}

std::vector<std::string> tabThrough(HeadlessUi& h, int presses, bool back = false) {
  std::vector<std::string> seen;
  for (int i = 0; i < presses; ++i) {
    h.pressKey(ImGuiKey_Tab, back ? ImGuiKeyModFlags_Shift : ImGuiKeyModFlags_None);
    seen.push_back(focusedLabel(h));
  }
  return seen;
}

void pageButton(const char* label) {
  (void)ImGui::Button(label, {120, 30});
}

// A page of 400 x 300 whose window holds what `content` draws, drawn once.
void showPage(HeadlessUi& h, std::function<void()> content) {
  h.setDisplaySize({400, 300});
  h.setDraw([content = std::move(content)](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 300});
    ImGui::Begin("page", nullptr, kPageFlags);
    content();
    ImGui::End();
  });
  h.frame();
}

// A page as the companion pages are: a title bar with its back button, then a body that scrolls,
// holding strips (child windows) far apart, so that going down the body scrolls the first strip out
// of view above (ImGui skips it) while the title bar stays.
TEST(KeyboardFocusPages, StripsScrolledOutOfViewKeepTheirPlaceAfterTheTitleBar) {
  HeadlessUi h;
  showPage(h, [] {
    pageButton("Back");
    ImGui::BeginChild("body", {0, 0});
    pageButton("Filter");
    ImGui::BeginChild("first", {300, 80});
    pageButton("A0");
    pageButton("A1");
    ImGui::EndChild();
    ImGui::Dummy({10, 600});
    ImGui::BeginChild("second", {300, 80});
    pageButton("B0");
    pageButton("B1");
    ImGui::EndChild();
    pageButton("Next");
    ImGui::EndChild();
  });
  const std::vector<std::string> round = {"Back", "Filter", "A0", "A1", "B0", "B1", "Next"};
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) expected.insert(expected.end(), round.begin(), round.end());
  expected.push_back("Back");
  EXPECT_EQ(tabThrough(h, static_cast<int>(expected.size())), expected);
  EXPECT_EQ(tabThrough(h, 4, true), (std::vector<std::string>{"Next", "B1", "B0", "A1"}))
      << "backwards from the title bar";
}

// A part of the page with no control (a note in a child window) far below: Tab goes past it in
// one press, once it has been scrolled into view as well as before.
TEST(KeyboardFocusPages, TabGoesPastAPartWithNoControlInOnePress) {
  HeadlessUi h;
  showPage(h, [] {
    pageButton("Top");
    ImGui::Dummy({10, 600});
    ImGui::BeginChild("note", {300, 60});
    ImGui::TextUnformatted("Nothing to press here.");
    ImGui::EndChild();
    pageButton("Bottom");
  });
  EXPECT_EQ(tabThrough(h, 5), (std::vector<std::string>{"Top", "Bottom", "Top", "Bottom", "Top"}));
  EXPECT_EQ(tabThrough(h, 2, true), (std::vector<std::string>{"Bottom", "Top"}));
}

// A page that replaces the one the focus was on (a page opened, or left): the first Tab goes to its
// first control, and Enter before it presses nothing. The focus is left on a control that is gone,
// or ImGui puts it on the new page's first control of its own accord (which is no choice of the
// player's either).
TEST(KeyboardFocusPages, OnAPageThatReplacedTheFocusedOneTabStartsAtItsFirstControl) {
  struct Case {
    const char* name;
    ImGuiWindowFlags flags;
  };
  const Case cases[] = {
      {"the focus left on the control that went", ImGuiWindowFlags_NoFocusOnAppearing},
      {"ImGui focusing the new page's first control", ImGuiWindowFlags_None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessUi h;
    h.setDisplaySize({400, 600});
    bool second = false;
    int pressed = -1;
    h.setDraw([&](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({400, 600});
      const char* name = second ? "second" : "first";
      ImGui::Begin(name, nullptr, kPageFlags | (second ? c.flags : ImGuiWindowFlags_None));
      for (int i = 0; i < 8; ++i) {
        const std::string label = (second ? "S" : "F") + std::to_string(i);
        if (ImGui::Button(label.c_str(), {120, 30}) && second) pressed = i;
      }
      ImGui::End();
    });
    h.frame();
    ASSERT_EQ(tabThrough(h, 5).back(), "F4");
    second = true;
    h.frame();
    h.pressKey(ImGuiKey_Enter);
    EXPECT_EQ(pressed, -1) << "Enter pressed a control the player never went to";
    EXPECT_EQ(tabThrough(h, 2), (std::vector<std::string>{"S0", "S1"}));
  }
}

}  // namespace
