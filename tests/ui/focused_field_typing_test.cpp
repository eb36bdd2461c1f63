// A focused text field that is not being edited takes what is typed, as a desktop field does: a
// printable key or a paste starts editing it with that input, which takes the place of its text
// (selected when the keys start editing a field). Nothing typed is lost or taken twice.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "ui/keyboard_focus.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

// A button above each kind of field the program has: the keys reach a field from the button with
// Down, which focuses it without editing it.
struct FieldColumn {
  std::string level = "90";
  std::string multiplier = "1.5";
  std::string note = "old note";
  void draw() {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 500});
    ImGui::Begin("fields", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove);
    (void)ImGui::Button("Above level", {200, 30});
    integerField("level", "Level", level, 4, 200);
    (void)ImGui::Button("Above multiplier", {200, 30});
    decimalField("multiplier", "Multiplier", multiplier, 200);
    (void)ImGui::Button("Above note", {200, 30});
    // As the card's note: a plain text field.
    std::array<char, 64> buf{};
    note.copy(buf.data(), buf.size() - 1);
    if (ImGui::InputText("##note", buf.data(), buf.size())) note = buf.data();
    ImGui::End();
  }
};

struct TypingCase {
  const char* name;
  const char* above;
  std::string FieldColumn::*field;
  const char* typed;   // characters, each in a frame of its own after the first, which starts editing
  const char* paste;   // or Ctrl+V with this on the clipboard
  bool together;       // the characters all come in one frame
  const char* result;
};

TEST(FocusedFieldTyping, WhatIsTypedOnAFocusedFieldStartsEditingItWithThatInput) {
  const std::vector<TypingCase> cases = {
      {"digits into a number field", "Above level", &FieldColumn::level, "75", nullptr, false, "75"},
      {"two digits in one frame", "Above level", &FieldColumn::level, "75", nullptr, true, "75"},
      {"a letter a number field refuses", "Above level", &FieldColumn::level, "x", nullptr, false, "90"},
      {"a decimal into a multiplier", "Above multiplier", &FieldColumn::multiplier, "2.25", nullptr, false, "2.25"},
      {"words into the note", "Above note", &FieldColumn::note, "hi there", nullptr, false, "hi there"},
      {"a blank into the note", "Above note", &FieldColumn::note, " ", nullptr, false, " "},
      {"a paste into a number field", "Above level", &FieldColumn::level, nullptr, "123", false, "123"},
      {"a paste into the note", "Above note", &FieldColumn::note, nullptr, "pasted", false, "pasted"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessUi h;
    FieldColumn column;
    h.setDraw([&](Ui&) { column.draw(); });
    h.frame();
    const auto focusedLabel = [&] {
      const std::optional<UiItem> it = h.focusedItem();
      return it ? std::string(it->shownLabel()) : std::string();
    };
    // ImGui focuses the first control of its own, which the keys do not count as the player's.
    h.pressKey(ImGuiKey_Tab);
    for (int i = 0; i < 8 && focusedLabel() != c.above; ++i) h.pressKey(ImGuiKey_Tab);
    ASSERT_EQ(focusedLabel(), c.above);
    h.pressKey(ImGuiKey_DownArrow);
    ImGui::SetCurrentContext(h.context());
    ASSERT_FALSE(ImGui::GetIO().WantTextInput) << "focused, not editing";
    if (c.paste) {
      h.setClipboard(c.paste);
      h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
    } else if (c.together) {
      h.typeText(c.typed);
    } else {
      for (const char* p = c.typed; *p; ++p) h.typeText(std::string(1, *p));
    }
    EXPECT_EQ(column.*c.field, c.result);
    ImGui::SetCurrentContext(h.context());
    EXPECT_TRUE(ImGui::GetIO().WantTextInput) << "the field is being edited";
    // Enter ends the editing; what was typed stays.
    h.pressKey(ImGuiKey_Enter);
    EXPECT_EQ(column.*c.field, c.result);
  }
}

TEST(FocusedFieldTyping, AKeyOnAFocusedButtonTypesNothingAnywhere) {
  HeadlessUi h;
  FieldColumn column;
  h.setDraw([&](Ui&) { column.draw(); });
  h.frame();
  h.pressKey(ImGuiKey_Tab);
  h.typeText("5");
  h.setClipboard("77");
  h.pressKey(ImGuiKey_V, ImGuiKeyModFlags_Ctrl);
  EXPECT_EQ(column.level, "90");
  EXPECT_EQ(column.multiplier, "1.5");
  EXPECT_EQ(column.note, "old note");
  ImGui::SetCurrentContext(h.context());
  EXPECT_FALSE(ImGui::GetIO().WantTextInput);
}

}  // namespace
