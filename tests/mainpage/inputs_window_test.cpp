// The character column and the artifact rows drawn by the real window under the test display, at
// 1600, 1280 and 800 wide, in English, Chinese and Japanese: the captions beside the sliders keep
// their size on more lines, and each artifact piece is one row with its sub-stat card beside it,
// whose hint the window draws whole inside the card. The pictures go to the test's temporary folder
// (and, with VELLOCREST_SHOT_DIR set, there).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "mainpage/input_tables.h"
#include "page_probe.h"
#include "platform/localization.h"
#include "support/drawn_glyphs.h"
#include "support/screenshot_app.h"
#include "window_page_rig.h"

using namespace vc;

namespace {

// What the window's last frame shows inside `region`, blanks aside.
std::string glyphsIn(const ImRect& region) {
  std::string out;
  const ImDrawData* drawn = ImGui::GetDrawData();
  for (int i = 0; i < drawn->CmdListsCount; ++i)
    out += drawnGlyphsIn(*drawn->CmdLists[i], *ImGui::GetIO().Fonts, region);
  return out;
}

TEST(InputsWindow, CaptionsWrapAtTheirSizeAndEachArtifactIsOneRowWithItsHintInItsCard) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display; scripts/test.sh provides one";
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    for (int width : {1600, 1280, 800}) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      WindowPageRig rig(width, 1000, locale);
      ASSERT_TRUE(rig.window);
      for (int i = 0; i < 4; ++i) rig.frame();
      ImGui::SetCurrentContext(rig.ui->context());

      // Column 1: each caption at 20 on as many lines as its box needs; only a Latin word alone
      // wider than the box ("Constellation:" at 1280) is drawn smaller.
      const ImRect column = rig.page->columnRect(0);
      const float mid = column.GetCenter().x;
      const float box = std::min(column.GetWidth() / 2 - px(36.0f), px(240.0f));
      for (const InputSlider& sl : characterSliders()) {
        const auto slider = rig.item("##" + std::string(sl.name));
        ASSERT_TRUE(slider);
        const std::string caption = std::string(tr(sl.label)) + ": " + std::to_string(rig.state.*sl.value);
        SCOPED_TRACE(caption);
        std::vector<UiText> lines;
        for (const UiText& t : rig.texts()) {
          const ImRect r = textRect(t);
          if (column.Contains(t.pos) && r.Max.x <= mid + 0.5f &&
              std::abs(r.GetCenter().y - slider->center().y) < px(38.0f))
            lines.push_back(t);
        }
        expectLinesMake(caption, lines);
        for (const UiText& t : lines) {
          EXPECT_LE(textRect(t).GetWidth(), box + 0.5f) << t.text;
          if (widestLatinRun(caption, 20.0f) <= box) {
            EXPECT_NEAR(t.em, px(20.0f), 0.5f) << t.text << ": at 20";
          }
        }
      }

      // Column 2: every piece's card beside its level slider, the hint whole inside the card.
      const std::string hint = tr("Please click to set stats");
      const ImRect equipment = rig.page->columnRect(1);
      const bool stacked = width < 992;
      // The page scrolls where the columns stack, else the column by itself.
      const ImVec2 wheelAt = stacked ? ImVec2(2.0f, 500.0f) : ImVec2(equipment.Min.x + 4.0f, 500.0f);
      const float bottom = stacked ? ImGui::GetIO().DisplaySize.y : equipment.Max.y;
      int n = 0;
      for (const ArtifactSlotInfo& slot : artifactSlots()) {
        ++n;
        SCOPED_TRACE(n);
        const auto card = rig.inView("##substats" + std::to_string(n), wheelAt, px(56.0f), bottom);
        ASSERT_TRUE(card);
        const auto level = rig.item("##" + std::string(artifactLevelSlider(slot).name));
        const auto icon = rig.item("##icon" + std::to_string(n));
        ASSERT_TRUE(level && icon);
        EXPECT_GE(card->rect.Min.x, level->rect.Max.x) << "the card beside the rarity and level";
        EXPECT_LT(card->rect.Min.y, level->rect.Max.y);
        EXPECT_GT(card->rect.Max.y, icon->rect.Min.y) << "the card beside the piece";
        EXPECT_NEAR(card->rect.GetWidth() / px(170.0f), icon->rect.GetWidth() / px(50.0f), 0.02f)
            << "one scale";
        expectLinesMake(hint, textsIn(rig, card->rect));
        EXPECT_EQ(glyphsIn(card->rect), withoutBlanks(hint)) << "what the window shows in the card";
      }
      const std::optional<Image> shot = rig.frame(wheelAt);
      ASSERT_TRUE(shot);
      const std::string name = std::string("inputs-") + locale + "-" + std::to_string(width) + ".png";
      EXPECT_TRUE(writePng((shotDir() / name).string(), *shot));
    }
  }
}

}  // namespace
