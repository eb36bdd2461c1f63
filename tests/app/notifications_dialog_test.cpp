#include "app/notifications_dialog.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "app/headless_ui.h"
#include "engine/calcstate.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"

using namespace vc;

class NotificationsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    h_.setDraw([this](Ui& ui) {
      ImGui::Begin("page");
      ImGui::TextUnformatted("behind");
      ImGui::End();
      drawNotificationsDialog(ui, state_, page_, themeForId(0));
    });
    state_.notificationhistory = "Version 3.0 is out.";
  }
  HeadlessUi h_;
  CalcState state_;
  PageState page_;
};

TEST_F(NotificationsDialog, HeadlineBarOnlyWhenThereIsOne) {
  struct Case {
    const char* headline;
    bool shown;
  };
  for (const Case& c : {Case{"Server maintenance today", true}, Case{"", false}}) {
    SCOPED_TRACE(c.headline);
    state_.notificationemergency = c.headline;
    _showSimpleDialogN(page_);
    h_.frame();
    EXPECT_TRUE(h_.showsText("Notifications"));
    if (c.shown) {
      EXPECT_TRUE(h_.showsText(c.headline));
    }
    // The bar is the only thing of the dialog in the theme's primary colour.
    const ImGuiWindow* dialog = ImGui::FindWindowByName(kNotificationsDialogId);
    ASSERT_NE(dialog, nullptr);
    const ImU32 primary = toImColor(themeForId(0).scheme.primary);
    const auto& vtx = dialog->DrawList->VtxBuffer;
    EXPECT_EQ(std::any_of(vtx.begin(), vtx.end(), [&](const ImDrawVert& v) { return v.col == primary; }),
              c.shown);
  }
}

TEST_F(NotificationsDialog, ClickOutsideClosesWithoutAResult) {
  page_.labelText = "earlier";
  _showSimpleDialogN(page_);
  h_.frame();
  ASSERT_TRUE(h_.showsText("Notifications"));
  h_.click(ImVec2(3, 3));
  h_.frame();
  EXPECT_FALSE(h_.showsText("Notifications"));
  EXPECT_FALSE(page_.notificationsDialogOpen);
  EXPECT_EQ(page_.labelText, "earlier");
}

// The body box is 100 high and scrolls vertically; a notice written as long lines (Latin words or
// CJK text without spaces) must be broken to the box's width rather than run off to the right.
TEST_F(NotificationsDialog, LongNoticeLinesWrapToTheBox) {
  struct Case {
    const char* name;
    std::string history;
  };
  std::string words, cjk;
  for (int i = 0; i < 60; ++i) words += "maintenance ";
  for (int i = 0; i < 80; ++i) cjk += "维护";
  const Case kCases[] = {
      {"words", words + "\n\nSecond paragraph."},
      {"one long word", std::string(300, 'x')},
      {"CJK", cjk},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    state_.notificationhistory = c.history;
    _showSimpleDialogN(page_);
    h_.frame();
    // Selecting in the body makes the field hold the text as it lays it out.
    ASSERT_TRUE(h_.click("##notificationhistory"));
    const ImGuiInputTextState& field = GImGui->InputTextState;
    ASSERT_EQ(field.ID, GImGui->ActiveId);
    std::string shown(static_cast<std::size_t>(field.TextW.Size) * 4, '\0');
    shown.resize(static_cast<std::size_t>(
        ImTextStrToUtf8(shown.data(), static_cast<int>(shown.size()), field.TextW.Data, nullptr)));
    ImGuiWindow* body = nullptr;
    for (ImGuiWindow* w : GImGui->Windows) {
      if (std::string(w->Name).find("/##notificationhistory") != std::string::npos) body = w;
    }
    ASSERT_NE(body, nullptr);
    const float room = body->InnerRect.GetWidth() - 2 * body->WindowPadding.x;
    std::size_t lines = 0;
    for (std::size_t at = 0; at <= shown.size(); ++lines) {
      const std::size_t eol = std::min(shown.find('\n', at), shown.size());
      EXPECT_LE(ImGui::CalcTextSize(shown.data() + at, shown.data() + eol).x, room)
          << shown.substr(at, eol - at);
      at = eol + 1;
    }
    EXPECT_GT(lines, 5u) << "more lines than the box shows: it scrolls";
    h_.pressKey(ImGuiKey_Escape);
  }
}
