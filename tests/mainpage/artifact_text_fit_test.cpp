#include <gtest/gtest.h>
#include <imgui.h>

#include <utility>
#include <vector>

#include "mainpage/input_tables.h"
#include "page_fixture.h"
#include "page_probe.h"
#include "platform/localization.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

// Where a text drawn in the last frame ends on the right, measured with the font it was drawn in.
float rightEdge(const UiText& t) {
  return textRect(t).Max.x;
}

// Every main stat a piece can take shows whole in its closed box, readable and inside the box, at the
// widths where it was cut before; in English, Chinese and Japanese.
TEST(ArtifactTexts, MainStatBoxesShowTheWholeLabel) {
  for (const char* locale : {"en", "zh-CN", "ja"}) {
    for (float width : {1280.0f, 1600.0f, 1920.0f}) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      MemoryPreferences prefs;
      PageRig rig(prefs, {width, 2400});
      rig.l10n.setLocale(locale);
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
          const auto box = rig.h.item("##mainstat" + std::to_string(n));
          ASSERT_TRUE(box);
          const auto shown = std::find_if(rig.h.texts().begin(), rig.h.texts().end(), [&](const UiText& t) {
            return t.text == label && t.pos.x >= box->rect.Min.x && t.pos.x < box->rect.Max.x &&
                   t.pos.y >= box->rect.Min.y - 1 && t.pos.y < box->rect.Max.y;
          });
          ASSERT_NE(shown, rig.h.texts().end()) << "the whole label is drawn in its box";
          ImGui::SetCurrentContext(rig.h.context());
          EXPECT_GE(shown->em, px(10.0f) - 0.01f);
          EXPECT_LE(rightEdge(*shown), box->rect.Max.x - px(14.0f) + 0.5f) << "clear of the arrow";
          EXPECT_LE(textRect(*shown).Max.y, box->rect.Max.y + 1.0f) << "no line below the box";
        }
      }
    }
  }
}

// At 1280 and 1600 every text of the artifact rows (captions, sliders' labels, card lines, hints) has
// an em of at least 10 logical px, and the card hint stays on one line inside its card.
TEST(ArtifactTexts, RowsStayReadableAt1280And1600) {
  for (const auto& [locale, width] :
       {std::pair{"en", 1280.0f}, std::pair{"zh-CN", 1280.0f}, std::pair{"ja", 1280.0f},
        std::pair{"en", 1600.0f}, std::pair{"zh-CN", 1600.0f}, std::pair{"ja", 1600.0f}}) {
    SCOPED_TRACE(testing::Message() << locale << " at " << width);
    MemoryPreferences prefs;
    PageRig rig(prefs, {width, 2400});
    rig.l10n.setLocale(locale);
    rig.pageState.requestRebuild();
    rig.h.frame();
    ImGui::SetCurrentContext(rig.h.context());
    const std::string hint = tr("Please click to set stats");
    int hints = 0;
    for (const UiText& t : rig.h.texts()) {
      const bool rowText = t.text == hint || t.text.rfind(tr("Star"), 0) == 0;
      if (!rowText) continue;
      SCOPED_TRACE(t.text);
      EXPECT_GE(t.em, px(10.0f) - 0.01f);
      if (t.text == hint) {
        ++hints;
        const auto card = rig.h.item("##substats" + std::to_string(hints));
        ASSERT_TRUE(card);
        EXPECT_GE(t.pos.x, card->rect.Min.x);
        EXPECT_LE(rightEdge(t), card->rect.Max.x + 0.5f);
        EXPECT_EQ(t.wrapWidth, 0.0f) << "one line";
      }
    }
    EXPECT_EQ(hints, 5);
  }
}

// The card lines' fit is kept between frames: a window resized without a change of the build fits
// them again, as a page opened at the new width does.
TEST(ArtifactTexts, CardLinesRefitWhenTheWindowIsResized) {
  const auto hints = [](PageRig& rig) {
    std::vector<UiText> out;
    for (const UiText& t : rig.h.texts()) {
      if (t.text == tr("Please click to set stats")) out.push_back(t);
    }
    return out;
  };
  MemoryPreferences freshPrefs;
  PageRig fresh(freshPrefs, {1280, 2400});
  fresh.h.frame();
  const std::vector<UiText> expected = hints(fresh);
  ASSERT_EQ(expected.size(), 5u);

  MemoryPreferences prefs;
  PageRig rig(prefs, {1920, 2400});
  rig.h.frame();
  ASSERT_EQ(hints(rig).size(), 5u);
  EXPECT_NE(hints(rig)[0].size, expected[0].size) << "the widths fit the hint at different sizes";
  rig.h.setDisplaySize({1280, 2400});
  rig.h.frame();
  rig.h.frame();
  const std::vector<UiText> resized = hints(rig);
  ASSERT_EQ(resized.size(), expected.size());
  for (std::size_t i = 0; i < resized.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(resized[i].size, expected[i].size);
    EXPECT_FLOAT_EQ(resized[i].pos.x, expected[i].pos.x);
  }
}

}  // namespace
