// The action column's look: 24-pixel icons on the buttons, and the scale sliders on a track of
// grey shade 200.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "page_fixture.h"
#include "page_probe.h"
#include "platform/localization.h"

using namespace vc;

namespace {

// Every vertex that a window drew in the last frame inside a rectangle (other windows' lists hold
// vertices their clipping hides).
std::vector<ImDrawVert> verticesIn(std::string_view window, ImVec2 min, ImVec2 max) {
  std::vector<ImDrawVert> out;
  const ImDrawData* dd = ImGui::GetDrawData();
  for (int l = 0; dd && l < dd->CmdListsCount; ++l) {
    const char* owner = dd->CmdLists[l]->_OwnerName;
    if (!owner || window != owner) continue;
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
  // The list icon of "Import from uid" is three strokes across three quarters of its box, which
  // stands 12 pixels into the button; the label starts 8 after the box, 44 into the button.
  const auto button = rig.h.item("Import from uid###action.Import from uid");
  ASSERT_TRUE(button);
  float left = 1e9f, right = -1e9f;
  for (const ImDrawVert& v :
       verticesIn(button->window, button->rect.Min, {button->rect.Min.x + 40.0f, button->rect.Max.y})) {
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
    for (const ImDrawVert& v : verticesIn(caption->window, {caption->pos.x, caption->pos.y - 15.0f},
                                          {caption->pos.x + 300.0f, caption->pos.y + 30.0f}))
      grey200 = grey200 || v.col == toImColor(0xFFEEEEEE);
    EXPECT_TRUE(grey200);
  }
}

namespace {

// The action strip: a wrapping row, in column 5, of the six buttons, each with a gap of 10 after it,
// and the two 300-wide scale rows. A line ends only where the next item would leave the column; in
// English at 1600 (column 5 is half the page) the strip takes two lines.
TEST(ActionStrip, WrapsOnlyWhereItsNextItemWouldLeaveTheColumn) {
  const char* kButtons[] = {"Import Data",     "Export Data", "Share Build",
                            "Import from uid", "Paste Build", "Save Build"};
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    for (float width : {1600.0f, 1280.0f, 800.0f}) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      MemoryPreferences prefs;
      LaidOutPage page(prefs, width, locale);
      ImGui::SetCurrentContext(page.rig.h.context());
      // The strip's items in order, and the width each takes on its line. Bringing an item into view
      // may scroll the page: heights are taken from the first button's top in the same frame.
      const std::string first = std::string(tr(kButtons[0])) + "###action." + kButtons[0];
      const auto fromFirst = [&](ImRect r) {
        const auto anchor = page.rig.h.item(first);
        const float top = anchor ? anchor->rect.Min.y : 0.0f;
        return ImRect{{r.Min.x, r.Min.y - top}, {r.Max.x, r.Max.y - top}};
      };
      std::vector<ImRect> items;
      std::vector<float> taken;
      for (const char* key : kButtons) {
        const std::string id = std::string(tr(key)) + "###action." + key;
        const auto button = page.inView(id);
        ASSERT_TRUE(button) << key;
        items.push_back(fromFirst(button->rect));
        taken.push_back(button->rect.GetWidth() + 10.0f);
        // The label inside its button.
        const auto label = page.rig.h.text(tr(key));
        ASSERT_TRUE(label);
        EXPECT_TRUE(button->rect.Contains(textRect(*label))) << key;
        EXPECT_NEAR(label->em, kBodyText, 0.01f) << key;
      }
      for (const char* key : {"Stat scale", "Dmg scale"}) {
        const auto slider = page.inView(key);
        ASSERT_TRUE(slider) << key;
        const auto caption = page.rig.h.text(tr(key));
        ASSERT_TRUE(caption) << key;
        // The row is 300 wide and starts with its caption.
        items.push_back(fromFirst({{textRect(*caption).Min.x, slider->rect.Min.y},
                                   {textRect(*caption).Min.x + 300.0f, slider->rect.Max.y}}));
        taken.push_back(300.0f);
        EXPECT_LE(slider->rect.Max.x, items.back().Max.x + 0.5f) << key;
      }
      const ImRect column = page.rig.page->columnRect(4);
      // The lines start together: the strip's left edge.
      float blockLeft = items[0].Min.x;
      for (const ImRect& r : items) blockLeft = std::min(blockLeft, r.Min.x);
      int lines = 1;
      for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_GE(items[i].Min.x, column.Min.x - 0.5f);
        EXPECT_LE(items[i].Max.x, column.Max.x + 0.5f);
        if (i == 0) continue;
        const bool newLine = items[i].Min.y > items[i - 1].Max.y;
        if (!newLine) {
          EXPECT_NEAR(items[i].Min.x, items[i - 1].Min.x + taken[i - 1], 0.5f) << "next to the one before";
          continue;
        }
        ++lines;
        // Broken only because it would not have fit after the item before.
        EXPECT_GT(items[i - 1].Min.x - blockLeft + taken[i - 1] + items[i].GetWidth(),
                  column.GetWidth() + 0.5f);
      }
      if (width == 1600.0f && std::string_view(locale) == "en") {
        EXPECT_EQ(lines, 2);
      }
    }
  }
}

}  // namespace
