// The dialog stack: dialogs open over the page in the order they are pushed; a click outside the
// top one or Escape closes that one alone, with no result and no change; a dialog closes itself
// with a result, which reaches the page's label setter. A dialog stays centred inside the window
// as the window is resized, and opens at its top.
#include "ui/dialog_stack.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "ui/overlays.h"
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

// A dialog of a set width (0 fits it to its content): a title line over a block of `content`
// pixels and, with `rows`, a list of that many rows in an area 300 high that scrolls by itself.
class SizedDialog final : public Dialog {
 public:
  SizedDialog(float width, ImVec2 content, int rows = 0) : width_(width), content_(content), rows_(rows) {}

  void draw(Ui&, CalcState&, PageState&) override {
    ImGui::TextUnformatted("Title");
    if (rows_ > 0) {
      ImGui::BeginChild("rows", {0, 300});
      for (int i = 0; i < rows_; ++i) {
        ImGui::PushID(i);
        ImGui::Button("Row", {200, 40});
        ImGui::PopID();
      }
      ImGui::EndChild();
    }
    ImGui::Dummy(content_);
  }
  float width() const override { return width_; }

 private:
  float width_;
  ImVec2 content_;
  int rows_;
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
  // Where the dialog at `level` shows, as the last frame drew it.
  static std::optional<ImRect> dialogRect(std::size_t level) {
    const ImGuiWindow* w = ImGui::FindWindowByName(DialogStack::windowName(level).c_str());
    if (!w || !w->Active || w->Hidden) return std::nullopt;
    return w->Rect();
  }
  // Whether the dialog's title line is drawn whole within the dialog, as the last frame drew it.
  bool titleShown(std::size_t level) const {
    const auto rect = dialogRect(level);
    const auto title = h.text("Title");
    return rect && title && title->pos.y >= rect->Min.y && title->pos.y + title->size <= rect->Max.y;
  }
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

// However wide or tall a dialog asks to be, and however the window is resized while it shows, it
// stays centred in the window and inside it, a margin clear of every edge; it keeps the width it
// asks for while the window has room for it.
TEST_F(DialogStackTest, AShownDialogStaysCentredInsideTheWindowAsTheWindowIsResized) {
  struct Case {
    const char* name;
    float width;
    ImVec2 content;
  };
  const Case kCases[] = {
      {"a set width", 560, {100, 100}},
      {"a set width wider than the window", 1400, {100, 100}},
      {"fitted to content wider than the window", 0, {1400, 100}},
      {"content taller than the window", 300, {100, 1500}},
  };
  const ImVec2 kWindows[] = {{1600, 900}, {800, 900}, {500, 400}, {1600, 900}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    h.setDisplaySize(kWindows[0]);
    h.frame();
    dialogs().push<SizedDialog>(c.width, c.content);
    h.frame();
    for (const ImVec2& window : kWindows) {
      SCOPED_TRACE(::testing::Message() << window.x << " x " << window.y);
      h.setDisplaySize(window);
      h.frame();
      const auto rect = dialogRect(0);
      ASSERT_TRUE(rect);
      EXPECT_GE(rect->Min.x, kDialogMargin - 1);
      EXPECT_GE(rect->Min.y, kDialogMargin - 1);
      EXPECT_LE(rect->Max.x, window.x - kDialogMargin + 1);
      EXPECT_LE(rect->Max.y, window.y - kDialogMargin + 1);
      EXPECT_NEAR(rect->GetCenter().x, window.x / 2, 1.0f);
      EXPECT_NEAR(rect->GetCenter().y, window.y / 2, 1.0f);
      if (c.width > 0 && c.width <= window.x - 2 * kDialogMargin) {
        EXPECT_NEAR(rect->GetWidth(), c.width, 1.0f);
      }
      EXPECT_TRUE(titleShown(0));
    }
    h.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(dialogs().empty());
  }
}

// Every dialog opened at a level reuses that level's window: one opened after another that was
// scrolled down (the dialog itself, or a list inside it) still opens at its top, its title in view.
TEST_F(DialogStackTest, ADialogOpensAtItsTopHoweverFarTheOneBeforeItWasScrolled) {
  struct Case {
    const char* name;
    ImVec2 content;
    int rows;
    bool above;  // opened above another dialog
  };
  const Case kCases[] = {
      {"the dialog scrolls", {100, 2000}, 0, false},
      {"a list inside it scrolls", {100, 10}, 60, false},
      {"a list inside it scrolls, above another dialog", {100, 10}, 60, true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    [&] {
      if (c.above) push("below", 600);
      const std::size_t level = c.above ? 1 : 0;
      const std::string window = DialogStack::windowName(level);
      for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening == 0 ? "first opening" : "opened again");
        dialogs().push<SizedDialog>(300, c.content, c.rows);
        h.frame();
        ASSERT_TRUE(titleShown(level));
        const auto firstRow = h.item("Row", window);
        if (c.rows > 0) {
          ASSERT_TRUE(firstRow && !firstRow->clipped);
        }
        // Scrolled far down, over the list or the dialog, then closed. (The pointer moves away first:
        // while it stays put, ImGui sends the wheel on to the window it scrolled last.)
        const auto rect = dialogRect(level);
        ASSERT_TRUE(rect);
        h.moveMouse({1, 1});
        h.scroll(c.rows > 0 ? firstRow->center() : rect->GetCenter(), -60.0f);
        if (c.rows > 0) {
          const auto scrolled = h.item("Row", window);
          ASSERT_TRUE(scrolled);
          EXPECT_TRUE(scrolled->clipped) << "the list did not scroll";
        } else {
          EXPECT_FALSE(titleShown(level)) << "the dialog did not scroll";
        }
        h.pressKey(ImGuiKey_Escape);
        ASSERT_EQ(dialogs().size(), level);
      }
    }();
    // Whatever the case left open goes before the next.
    for (int i = 0; i < 3 && !dialogs().empty(); ++i) h.pressKey(ImGuiKey_Escape);
    ASSERT_TRUE(dialogs().empty());
  }
}

}  // namespace
