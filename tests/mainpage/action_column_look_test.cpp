// The action column's look: 24-pixel icons on the buttons, and the scale sliders on a track of
// grey shade 200.
#include <gtest/gtest.h>

#include <vector>

#include "page_fixture.h"

using namespace vc;

namespace {

// Every vertex of the last frame inside a rectangle.
std::vector<ImDrawVert> verticesIn(ImVec2 min, ImVec2 max) {
  std::vector<ImDrawVert> out;
  const ImDrawData* dd = ImGui::GetDrawData();
  for (int l = 0; dd && l < dd->CmdListsCount; ++l) {
    for (const ImDrawVert& v : dd->CmdLists[l]->VtxBuffer) {
      if (v.pos.x >= min.x && v.pos.x < max.x && v.pos.y >= min.y && v.pos.y < max.y) out.push_back(v);
    }
  }
  return out;
}

}  // namespace

TEST(ActionColumnLook, ButtonIconsAre24PixelsAndTheScaleTracksGrey200) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 1000});
  // The list icon of "Import from uid" is three strokes across three quarters of its box; the label
  // starts 48 pixels into the button.
  const auto button = rig.h.item("Import from uid###action.Import from uid");
  ASSERT_TRUE(button);
  float left = 1e9f, right = -1e9f;
  for (const ImDrawVert& v : verticesIn(button->rect.Min, {button->rect.Min.x + 44.0f, button->rect.Max.y})) {
    if (v.col != toImColor(kWhite)) continue;
    left = std::min(left, v.pos.x);
    right = std::max(right, v.pos.x);
  }
  EXPECT_NEAR(right - left, 0.75f * 24.0f, 0.01f);

  for (const char* scale : {"Stat scale", "Dmg scale"}) {
    SCOPED_TRACE(scale);
    const auto caption = rig.h.text(scale);
    ASSERT_TRUE(caption);
    bool grey200 = false;
    for (const ImDrawVert& v : verticesIn({caption->pos.x, caption->pos.y - 15.0f},
                                          {caption->pos.x + 300.0f, caption->pos.y + 30.0f}))
      grey200 = grey200 || v.col == toImColor(0xFFEEEEEE);
    EXPECT_TRUE(grey200);
  }
}
