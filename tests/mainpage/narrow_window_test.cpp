#include <gtest/gtest.h>

#include "app/notifications_dialog.h"
#include "page_fixture.h"
#include "platform/settings.h"

using namespace vc;

namespace {

// A window dragged down to a sliver must not abort: every size and font scale the page works out
// stays positive however little room there is. ImGui aborts on the first bad one.
TEST(NarrowWindow, ThePageDrawsAtEveryTinySize) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  for (float w : {1.0f, 10.0f, 40.0f, 60.0f, 200.0f}) {
    for (float h : {1.0f, 10.0f, 40.0f, 1000.0f}) {
      SCOPED_TRACE(testing::Message() << w << " x " << h);
      rig.h.setDisplaySize({w, h});
      rig.h.frame();
      rig.page->openDrawer();
      rig.h.frame();
      rig.page->openSpeedDial(true);
      rig.h.frame();
      rig.page->openSpeedDial(false);
      // A dialog over the sliver, and a snack bar.
      _showSimpleDialogN(rig.h.ui().dialogs(), Settings{});
      rig.h.ui().snackBars().show(
          {"Could not save your settings and builds: the disk is full", 0xFFF44336, 4.0});
      rig.h.frame();
      rig.h.pressKey(ImGuiKey_Escape);
      rig.h.ui().snackBars().hideCurrent();
    }
  }
  rig.h.setDisplaySize({1600, 1000});
  rig.h.frame();
  EXPECT_TRUE(rig.h.showsText("Ganyu"));
}

}  // namespace
