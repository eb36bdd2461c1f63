// The dialog stack: dialogs open over the page in the order they are pushed; a click outside the
// top one or Escape closes that one alone, with no result and no change; a dialog closes itself
// with a result, which reaches the page's label setter.
#include "ui/dialog_stack.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "ui/page_state.h"
#include "ui/ui.h"

using namespace vc;

namespace {

// A dialog with its name as text and two buttons: "Choose" closes it with "user1", "Open" pushes
// a dialog named `<name>+` above it. It notes how it closed.
class NamedDialog final : public Dialog {
 public:
  NamedDialog(std::string name, std::vector<std::string>& log, float width = 200.0f)
      : name_(std::move(name)), log_(log), width_(width) {}

  void draw(Ui& ui, CalcState& state, PageState&) override {
    ImGui::TextUnformatted(name_.c_str());
    ImGui::PushID(name_.c_str());
    if (ImGui::Button("Choose")) {
      state.weapon = name_;  // what a picker writes before it closes with its result
      close("user1");
    }
    if (ImGui::Button("Open")) ui.dialogs().push<NamedDialog>(name_ + "+", log_);
    ImGui::PopID();
  }
  float width() const override { return width_; }
  void closed(PageState& page, const DialogResult& result) override {
    log_.push_back(name_ + ": " + result.value_or("none"));
    Dialog::closed(page, result);
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  float width_;
};

class DialogStackTest : public ::testing::Test {
 protected:
  DialogStackTest() {
    // The page: a full-window button that counts its presses.
    h.setDraw([this](Ui&) {
      ImGui::SetNextWindowPos({0, 0});
      ImGui::SetNextWindowSize({1600, 900});
      ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
      if (ImGui::Button("Behind", {1580, 880})) ++pagePresses;
      ImGui::End();
    });
    h.watch(state, page);
    page.labelText = "earlier";
  }

  DialogStack& dialogs() { return h.ui().dialogs(); }
  void push(const std::string& name, float width = 200.0f) { dialogs().push<NamedDialog>(name, log, width); }
  std::optional<UiItem> itemIn(const std::string& label, std::size_t level) {
    return h.item(label, DialogStack::windowName(level));
  }

  HeadlessUi h;
  CalcState state;
  PageState page;
  std::vector<std::string> log;
  int pagePresses = 0;
};

TEST_F(DialogStackTest, TwoDialogsOpenInOrderAndEscapeClosesOnlyTheTopOne) {
  push("first");
  push("second");
  h.frame();
  ASSERT_EQ(dialogs().size(), 2u);
  EXPECT_TRUE(itemIn("Choose", 0)) << "the first is drawn in the lowest dialog window";
  EXPECT_TRUE(h.showsText("first"));
  EXPECT_TRUE(h.showsText("second"));
  EXPECT_TRUE(itemIn("Choose", 1)) << "the second in the window above it";
  const CalcState before = state;

  h.pressKey(ImGuiKey_Escape);
  EXPECT_EQ(log, std::vector<std::string>{"second: none"});
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_TRUE(h.showsText("first"));
  EXPECT_FALSE(h.showsText("second"));
  EXPECT_FALSE(h.rebuildRequested()) << "no result: the label setter does nothing";
  EXPECT_EQ(page.labelText, "earlier");
  EXPECT_TRUE(state == before);

  h.pressKey(ImGuiKey_Escape);
  EXPECT_EQ(log, (std::vector<std::string>{"second: none", "first: none"}));
  EXPECT_TRUE(dialogs().empty());
  EXPECT_FALSE(h.showsText("first"));
  EXPECT_EQ(pagePresses, 0);
}

TEST_F(DialogStackTest, AClickOutsideClosesTheTopDialogWithNoChange) {
  push("first", 600);
  push("second", 200);
  h.frame();
  // On the lower dialog's own button, left of the narrower one above: outside the top one, so
  // only the top one goes, and the button below does not fire.
  const auto lower = itemIn("Choose", 0);
  ASSERT_TRUE(lower);
  const auto upper = itemIn("Choose", 1);
  ASSERT_TRUE(upper);
  ASSERT_LT(lower->rect.Max.x, upper->rect.Min.x);
  const CalcState before = state;
  h.click(lower->center());
  EXPECT_EQ(log, std::vector<std::string>{"second: none"});
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_TRUE(state == before);

  // A click inside keeps it; one over the page closes it, and the page's button does not fire.
  const ImGuiWindow* dialog = ImGui::FindWindowByName(DialogStack::windowName(0).c_str());
  ASSERT_NE(dialog, nullptr);
  h.click(ImVec2(dialog->Rect().Max.x - 4, dialog->Rect().Max.y - 4));
  EXPECT_EQ(dialogs().size(), 1u);
  h.click(ImVec2(20, 20));
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"second: none", "first: none"}));
  EXPECT_EQ(pagePresses, 0);
  EXPECT_EQ(page.labelText, "earlier");
  EXPECT_TRUE(state == before);
  EXPECT_FALSE(h.rebuildRequested());

  // With no dialog open the page takes clicks again.
  h.click(ImVec2(20, 20));
  EXPECT_EQ(pagePresses, 1);
}

TEST_F(DialogStackTest, ADialogClosesItselfWithAResultForTheLabelSetter) {
  push("picker");
  h.frame();
  ASSERT_TRUE(h.click("Choose"));
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(log, std::vector<std::string>{"picker: user1"});
  EXPECT_EQ(state.weapon, "picker");
  EXPECT_EQ(page.labelText, "user1");
  EXPECT_TRUE(h.rebuildRequested());
  EXPECT_FALSE(h.showsText("picker"));
}

TEST_F(DialogStackTest, ADialogOpensAnotherAboveItAndTakesItAlongWhenItCloses) {
  push("editor");
  h.frame();
  ASSERT_TRUE(h.click("Open"));
  ASSERT_EQ(dialogs().size(), 2u);
  EXPECT_TRUE(itemIn("Choose", 1)) << "the new one is on top";
  EXPECT_TRUE(h.showsText("editor+"));

  // Closing the lower one from outside its drawing (as a reply would) closes the one above too,
  // without a result, before its own result is handed on.
  dialogs().at(0)->close("user1");
  h.frame();
  EXPECT_TRUE(dialogs().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"editor+: none", "editor: user1"}));
  EXPECT_EQ(page.labelText, "user1");
  EXPECT_FALSE(h.showsText("editor"));

  // The stack's windows open afresh afterwards.
  push("again");
  h.frame();
  EXPECT_TRUE(h.showsText("again"));
  h.pressKey(ImGuiKey_Escape);
  EXPECT_TRUE(dialogs().empty());
}

}  // namespace
