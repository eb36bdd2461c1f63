#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mainpage/input_tables.h"
#include "page_fixture.h"
#include "page_probe.h"
#include "platform/localization.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

constexpr const char* kFitLocales[] = {"en", "zh-CN", "ja"};

// Every main stat a piece can take shows whole in its closed box, inside the box and clear of its
// arrow: at its size as scaled with the row (10 at least), on more lines where one line does not hold
// it, smaller only where a Latin word alone is wider than the box; in English, Chinese and Japanese.
TEST(ArtifactTexts, MainStatBoxesShowTheWholeLabel) {
  for (const char* locale : kFitLocales) {
    for (float width : {800.0f, 1280.0f, 1600.0f, 1920.0f}) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      MemoryPreferences prefs;
      LaidOutPage page(prefs, width, locale);
      PageRig& rig = page.rig;
      int n = 0;
      for (const ArtifactSlotInfo& slot : artifactSlots()) {
        ++n;
        if (!slot.mainStat) continue;
        for (const MainStatItem& it : slot.mainStatItems) {
          rig.state.*slot.mainStat = it.code;
          rig.pageState.requestRebuild();
          rig.h.frame();
          std::string label = tr(std::string(it.key));
          if (it.percent) label += "%";
          SCOPED_TRACE(label);
          const auto box = page.inView("##mainstat" + std::to_string(n));
          ASSERT_TRUE(box);
          ImGui::SetCurrentContext(rig.h.context());
          // The slim arrow (14) and a padding of 4 on either side.
          const float room = box->rect.GetWidth() - px(14.0f) - px(8.0f);
          const std::vector<UiText> lines = textsIn(rig.h, box->rect);
          ASSERT_FALSE(lines.empty());
          expectLinesMake(label, lines);
          // The item's size (15 for the first three, 10 for the rest) as scaled with its row, 10 at
          // the least.
          const float scale = box->rect.GetWidth() / px(110.0f);
          const float own = std::max(std::floor((it.code <= 3 ? 15.0f : 10.0f) * scale + 1e-3f), 10.0f);
          for (const UiText& t : lines) {
            SCOPED_TRACE(t.text);
            if (widestLatinRun(label, own) <= room) {
              EXPECT_EQ(t.em, own) << "at its size, on more lines";
            } else {
              EXPECT_LT(t.em, own);
              EXPECT_LE(widestLatinRun(label, t.em), room + 0.5f);
            }
            EXPECT_EQ(t.em, lines[0].em) << "one size for all its lines";
            EXPECT_LE(textRect(t).Max.x, box->rect.Max.x - px(14.0f) + 0.5f) << "clear of the arrow";
            EXPECT_LE(textRect(t).Max.y, box->rect.Max.y + 1.0f) << "no line below the box";
          }
        }
      }
    }
  }
}

// Each artifact row is one row of its three parts, the piece, its rarity and level, and its sub-stat
// card, scaled down together where the column is narrower than the row; the card's hint stands inside
// the card at the row's size, on more lines by the line-breaking rule where one does not hold it.
TEST(ArtifactTexts, EachPieceIsOneRowScaledAsAWhole) {
  for (const char* locale : kFitLocales) {
    for (float width : {1600.0f, 1280.0f, 800.0f}) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      MemoryPreferences prefs;
      LaidOutPage page(prefs, width, locale);
      const std::string hint = tr("Please click to set stats");
      int n = 0;
      for (const ArtifactSlotInfo& slot : artifactSlots()) {
        ++n;
        SCOPED_TRACE(n);
        const auto card = page.inView("##substats" + std::to_string(n));
        ASSERT_TRUE(card);
        const auto icon = page.rig.h.item("##icon" + std::to_string(n));
        const auto level = page.rig.h.item("##" + std::string(artifactLevelSlider(slot).name));
        ASSERT_TRUE(icon && level);
        ImGui::SetCurrentContext(page.rig.h.context());
        const ImRect column = page.rig.page->columnRect(1);
        // One scale for the whole row: the card 170 x 100 and the icon 50 x 50 alike.
        const float scale = card->rect.GetWidth() / px(170.0f);
        EXPECT_LE(scale, 1.0f);
        EXPECT_NEAR(card->rect.GetHeight(), px(100.0f) * scale, 0.5f);
        EXPECT_NEAR(icon->rect.GetWidth(), px(50.0f) * scale, 0.5f);
        // Side by side on one line: the card right of the level slider, beside the piece.
        EXPECT_GE(card->rect.Min.x, level->rect.Max.x);
        EXPECT_LT(card->rect.Min.y, level->rect.Max.y);
        EXPECT_GT(card->rect.Max.y, icon->rect.Min.y);
        EXPECT_GE(icon->rect.Min.x, column.Min.x);
        EXPECT_LE(card->rect.Max.x, column.Max.x);
        // The hint at the row's size, inside its card.
        const std::vector<UiText> lines = textsIn(page.rig.h, card->rect);
        expectLinesMake(hint, lines);
        for (const UiText& t : lines) {
          SCOPED_TRACE(t.text);
          const ImRect r = textRect(t);
          EXPECT_EQ(t.em, std::floor(px(14.0f) * scale + 1e-3f));
          EXPECT_GE(r.Min.x, card->rect.Min.x);
          EXPECT_LE(r.Max.x, card->rect.Max.x + 0.5f);
          EXPECT_LE(r.Max.y, card->rect.Max.y + 0.5f);
        }
      }
    }
  }
}

// The card lines' fit is kept between frames: a window resized without a change of the build fits
// them again, as a page opened at the new width does.
TEST(ArtifactTexts, CardLinesRefitWhenTheWindowIsResized) {
  // The texts of the five cards, in drawing order.
  const auto cardTexts = [](PageRig& rig) {
    std::vector<UiText> out;
    for (int n = 1; n <= 5; ++n) {
      const auto card = rig.h.item("##substats" + std::to_string(n));
      if (!card) continue;
      for (const UiText& t : textsIn(rig.h, card->rect)) out.push_back(t);
    }
    return out;
  };
  MemoryPreferences freshPrefs;
  PageRig fresh(freshPrefs, {1280, 2400});
  fresh.h.frame();
  const std::vector<UiText> expected = cardTexts(fresh);
  ASSERT_GE(expected.size(), 5u);

  MemoryPreferences prefs;
  PageRig rig(prefs, {1920, 2400});
  rig.h.frame();
  ASSERT_GE(cardTexts(rig).size(), 5u);
  EXPECT_NE(cardTexts(rig)[0].size, expected[0].size) << "the widths fit the hint at different sizes";
  rig.h.setDisplaySize({1280, 2400});
  rig.h.frame();
  rig.h.frame();
  const std::vector<UiText> resized = cardTexts(rig);
  ASSERT_EQ(resized.size(), expected.size());
  for (std::size_t i = 0; i < resized.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(resized[i].text, expected[i].text);
    EXPECT_FLOAT_EQ(resized[i].size, expected[i].size);
    EXPECT_FLOAT_EQ(resized[i].pos.x, expected[i].pos.x);
  }
}

}  // namespace
