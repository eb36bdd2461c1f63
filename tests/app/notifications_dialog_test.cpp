#include "app/notifications_dialog.h"

#include <gtest/gtest.h>

#include "app/headless_ui.h"
#include "app/page_state.h"
#include "engine/calcstate.h"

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
