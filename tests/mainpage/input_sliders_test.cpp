#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/tables_game.h"
#include "mainpage/action_column.h"
#include "mainpage/input_controls.h"
#include "mainpage/input_tables.h"
#include "page_fixture.h"
#include "page_probe.h"
#include "platform/localization.h"
#include "ui/line_breaks.h"

using namespace vc;

namespace {

// Clicks a stop slider (found by its "##name" label) at stop k of d.
bool clickStop(HeadlessUi& h, std::string_view id, int k, int d) {
  const auto it = h.item(id);
  if (!it || it->clipped) return false;
  // The track runs between the thumb's radius (8) in from either end. The mouse stands on whole
  // pixels: the first one at or after the stop, since a slider without divisions truncates (a 0 to
  // 100 slider has a little more than one pixel per stop).
  const float x0 = it->rect.Min.x + 8.0f, x1 = it->rect.Max.x - 8.0f;
  h.click({std::ceil(x0 + (x1 - x0) * static_cast<float>(k) / static_cast<float>(d)), it->center().y});
  return true;
}

constexpr const char* kLocales[] = {"en", "zh-CN", "ja"};
constexpr float kWidths[] = {1600.0f, 1280.0f, 800.0f};

std::vector<int> everyInteger(int from, int to) {
  std::vector<int> v;
  for (int i = from; i <= to; ++i) v.push_back(i);
  return v;
}

TEST(InputSliders, EverySliderOfTheInputPanelsStoresItsGridAtEachStop) {
  struct Case {
    const char* id;
    int CalcState::*var;
    std::vector<int> stored;  // at stop 0, 1, ... d
  };
  const std::vector<int> artifactLevels{1, 4, 8, 12, 16, 20};
  const Case kCases[] = {
      {"##level", &CalcState::level, {1, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {"##normalatklv", &CalcState::normalatklv, everyInteger(1, 15)},
      {"##eskilllv", &CalcState::eskilllv, everyInteger(1, 15)},
      {"##eburstlv", &CalcState::eburstlv, everyInteger(1, 15)},
      {"##Constellation", &CalcState::Constellation, everyInteger(0, 6)},
      {"##weaponlv",
       &CalcState::weaponlv,
       {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 85, 90}},
      {"##weaponref", &CalcState::weaponref, everyInteger(1, 5)},
      {"##fstar", &CalcState::fstar, {4, 5}},
      {"##pstar", &CalcState::pstar, {4, 5}},
      {"##sstar", &CalcState::sstar, {4, 5}},
      {"##gstar", &CalcState::gstar, {4, 5}},
      {"##cstar", &CalcState::cstar, {4, 5}},
      {"##flv", &CalcState::flv, artifactLevels},
      {"##plv", &CalcState::plv, artifactLevels},
      {"##slv", &CalcState::slv, artifactLevels},
      {"##glv", &CalcState::glv, artifactLevels},
      {"##clv", &CalcState::clv, artifactLevels},
      {"##enemylv", &CalcState::enemylv, everyInteger(1, 100)},
      {"##enemydefinput", &CalcState::enemydefinput, everyInteger(0, 100)},
  };
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});  // tall enough that no column scrolls a slider out of view
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.id);
    const int d = static_cast<int>(c.stored.size()) - 1;
    // Backwards, so the first click moves off the default.
    for (int k = d; k >= 0; --k) {
      SCOPED_TRACE(k);
      ASSERT_TRUE(clickStop(rig.h, c.id, k, d));
      EXPECT_EQ(rig.state.*c.var, c.stored[static_cast<std::size_t>(k)]);
    }
  }
}

TEST(InputSliders, MovingTheLevelRerunsTheStatPassOnceAndTheCaptionFollows) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  EXPECT_TRUE(rig.h.showsText("Lv: 80"));
  const long passes = rig.page->statPassRuns();
  const double atkAt80 = rig.state.allatk;
  ASSERT_TRUE(clickStop(rig.h, "##level", 1, 9));
  EXPECT_EQ(rig.state.level, 10);
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
  EXPECT_LT(rig.state.allatk, atkAt80) << "the stat pass read the new level";
  EXPECT_TRUE(rig.h.showsText("Lv: 10"));
  // Clicking the stop it already stands at changes nothing and builds nothing.
  ASSERT_TRUE(clickStop(rig.h, "##level", 1, 9));
  EXPECT_EQ(rig.page->statPassRuns(), passes + 1);
}

TEST(InputSliders, TheDefReductionSliderStandsAtTheUsersPartWhileItsCaptionShowsTheTotal) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  rig.themes.setThemeId(themeIdForCharacter("ayaka"));
  rig.state.ayakac4On = true;  // worth 30 % more
  rig.h.frame();
  ASSERT_TRUE(clickStop(rig.h, "##enemydefinput", 20, 100));
  EXPECT_EQ(rig.state.enemydefinput, 20);
  EXPECT_EQ(rig.state.enemydefdebuff, 50);
  EXPECT_TRUE(rig.h.showsText("EnemyDefenceDebuff%: 50%"));
  EXPECT_TRUE(rig.h.showsText("EnemyLv: 80"));
}

// Caption widths are kept from frame to frame: one asked for again after a language switch, or at
// another size, is that of the caption shown then.
TEST(InputSliders, AKeptCaptionWidthFollowsTheLanguageAndTheSize) {
  MemoryPreferences prefs;
  PageRig rig(prefs);
  const InputSlider& talent = characterSliders()[1];  // "Normal Attack Lv", 1 to 15
  const auto measured = [&](float size) {
    ImGui::SetCurrentContext(rig.h.context());
    return reservedCaptionWidth(std::string(tr(talent.label)) + ": ", 2, size);
  };
  for (const char* locale : {"en", "zh-CN", "en"}) {
    SCOPED_TRACE(locale);
    rig.l10n.setLocale(locale);
    rig.h.frame();
    for (float size : {20.0f, 15.0f, 20.0f}) {
      const float expected = measured(size);
      EXPECT_FLOAT_EQ(sliderCaptionWidth(talent, size), expected) << size;
    }
  }
  rig.l10n.setLocale("zh-CN");
  rig.h.frame();
  const float zh = measured(20.0f);
  rig.l10n.setLocale("en");
  rig.h.frame();
  EXPECT_NE(zh, measured(20.0f)) << "the two languages' captions differ, so a stale width would show";
}

TEST(CharacterInputs, TheNamePlateFollowsTheSelectedCharacter) {
  MemoryPreferences prefs;
  PageRig rig(prefs, {1600, 5200});
  EXPECT_TRUE(rig.h.showsText(tr("ganyu")));
  rig.themes.setThemeId(themeIdForCharacter("diy"));
  rig.h.frame();
  EXPECT_EQ(rig.state.character, "diy");
  EXPECT_TRUE(rig.h.showsText(tr("diy")));
  // Every slider of the column is there for the user-defined character too.
  for (const InputSlider& sl : characterSliders()) {
    EXPECT_TRUE(rig.h.item("##" + std::string(sl.name))) << sl.name;
  }
}

struct SliderCase {
  std::string id;
  SliderRange range;
};

// Every slider of the input side, from the tables the panels draw.
std::vector<SliderCase> inputSliders() {
  std::vector<SliderCase> out;
  const auto add = [&](const InputSlider& s) {
    out.push_back({"##" + std::string(s.name), {s.min, s.max, s.divisions}});
  };
  for (const InputSlider& s : characterSliders()) add(s);
  for (const InputSlider& s : weaponSliders()) add(s);
  for (const ArtifactSlotInfo& slot : artifactSlots()) {
    add(artifactStarSlider(slot));
    add(artifactLevelSlider(slot));
  }
  add(kEnemyLevelSlider);
  add(kEnemyDefSlider);
  out.push_back({"Stat scale", kScaleSlider});
  out.push_back({"Dmg scale", kScaleSlider});
  return out;
}

// No caption, value label or other text is drawn over a slider's track or within 4 pixels of its
// ends, where the thumb stands at the first and last stop; and every slider has a pixel of track for
// each of its stops (the thumb's centre runs between its radius, 8, in from either
// end), so a click reaches every stop.
TEST(InputPanelsLayout, NoTextMeetsASliderAndEverySliderHasAPixelPerStop) {
  for (const char* locale : kLocales) {
    for (float width : kWidths) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      MemoryPreferences prefs;
      LaidOutPage page(prefs, width, locale);
      for (const SliderCase& c : inputSliders()) {
        SCOPED_TRACE(c.id);
        const auto slider = page.inView(c.id);
        ASSERT_TRUE(slider) << "drawn and reachable";
        EXPECT_GE(slider->rect.GetWidth() - 16.0f, static_cast<float>(c.range.stops()));
        for (const UiText& t : page.rig.h.texts()) {
          const ImRect r = textRect(t);
          // A text's line box may reach into the slider's 24-high row above and below the track's
          // middle; what matters is the glyphs' band (the caps' height around the middle of the box).
          const ImRect glyphs({r.Min.x, r.Min.y + t.size * 0.2f}, {r.Max.x, r.Max.y - t.size * 0.2f});
          const ImRect clear({slider->rect.Min.x - 4.0f, slider->rect.Min.y},
                             {slider->rect.Max.x + 4.0f, slider->rect.Max.y});
          EXPECT_FALSE(glyphs.Overlaps(clear))
              << "\"" << t.text << "\" from " << r.Min.x << "," << r.Min.y << " to " << r.Max.x << ","
              << r.Max.y << "; slider from " << slider->rect.Min.x << "," << slider->rect.Min.y << " to "
              << slider->rect.Max.x << "," << slider->rect.Max.y;
        }
      }
    }
  }
}

// How many lines the interface's rule breaks `text` into in `width` at `size`.
int ruleLines(std::string_view text, float width, float size) {
  const std::string broken = breakLines(text, width, size);
  return 1 + static_cast<int>(std::count(broken.begin(), broken.end(), '\n'));
}

// A text laid out in `room` at the stated size with lines `lineHeight` times their size: drawn at it
// unless one Latin word alone is wider than `room`, or its lines are taller than `height`; then at a
// whole em at which the word and the lines fit and one em more at which they would not.
void expectWrappedSize(std::string_view text, float em, float stated, float room, float height,
                       float lineHeight = 1.1f) {
  const auto fits = [&](float size) {
    return widestLatinRun(text, size) <= room + 0.5f &&
           static_cast<float>(ruleLines(text, room, size)) * size * lineHeight <= height + 0.5f;
  };
  if (fits(stated)) {
    EXPECT_EQ(em, stated) << text << ": at its size, on more lines";
    return;
  }
  EXPECT_LT(em, stated) << text;
  EXPECT_EQ(em, std::floor(em)) << text;
  EXPECT_TRUE(fits(em)) << text << " at " << em;
  EXPECT_FALSE(fits(em + 1.0f)) << text << " at " << em + 1.0f;
}

// The lines a text was drawn in, in order: each inside `room`, and together the whole text.
void expectLinesOf(std::string_view text, const std::vector<UiText>& lines, float room) {
  for (const UiText& t : lines) EXPECT_LE(textRect(t).GetWidth(), room + 0.5f) << t.text;
  expectLinesMake(text, lines);
}

// The name plate and the slider box of column 1: the name at size 40 and every caption at 20, broken
// by the interface's rule (at blanks, and between Chinese and Japanese characters) into lines inside
// their halves; smaller only where one Latin word alone is wider than the half.
TEST(InputPanelsLayout, CharacterColumnTextsWrapAtTheirSizesInsideTheirHalves) {
  for (const char* locale : kLocales) {
    for (float width : kWidths) {
      SCOPED_TRACE(testing::Message() << locale << " at " << width);
      MemoryPreferences prefs;
      LaidOutPage page(prefs, width, locale);
      for (const CharacterInfo& info : characterinfo()) {
        SCOPED_TRACE(info.key);
        page.rig.themes.setThemeId(info.color);
        page.rig.h.frame();
        ImGui::SetCurrentContext(page.rig.h.context());
        const ImRect column = page.rig.page->columnRect(0);
        const float mid = column.GetCenter().x;
        // The plate and the slider box both stand 10 in from the column and have a padding of 10.
        const float half = column.GetWidth() / 2.0f - 20.0f;
        const auto firstSlider = page.rig.h.item("##level");
        ASSERT_TRUE(firstSlider);

        const std::string name = tr(std::string(info.key));
        std::vector<UiText> nameLines;
        for (const UiText& t : page.rig.h.texts()) {
          const ImRect r = textRect(t);
          if (!column.Contains(t.pos) || r.Min.x < mid - 0.5f || r.Max.y > firstSlider->rect.Min.y) continue;
          EXPECT_LE(r.Max.x, column.Max.x - 20.0f + 0.5f) << t.text;
          // The plate is as high as its emblem (100), or as the room the column leaves it.
          expectWrappedSize(name, t.em, 40.0f, half, std::max(100.0f, column.GetHeight() - 660.0f));
          nameLines.push_back(t);
        }
        expectLinesOf(name, nameLines, half);

        for (const InputSlider& sl : characterSliders()) {
          SCOPED_TRACE(sl.name);
          const auto slider = page.rig.h.item("##" + std::string(sl.name));
          ASSERT_TRUE(slider);
          // The caption's lines: in the left half, around the slider's row (five rows in 380).
          const float cy = slider->center().y;
          std::vector<UiText> lines;
          for (const UiText& t : page.rig.h.texts()) {
            const ImRect r = textRect(t);
            if (!column.Contains(t.pos) || r.Min.x >= mid || std::abs(r.GetCenter().y - cy) > 38.0f) continue;
            EXPECT_GE(r.Min.x, column.Min.x + 20.0f - 0.5f) << t.text;
            EXPECT_LE(r.Max.x, mid + 0.5f) << t.text;
            lines.push_back(t);
          }
          ASSERT_FALSE(lines.empty());
          const std::string caption =
              std::string(tr(sl.label)) + ": " + std::to_string(page.rig.state.*sl.value);
          // The caption keeps 8 from either end of its half and stands in a box 240 wide.
          const float box = std::min(half - 16.0f, 240.0f);
          expectLinesOf(caption, lines, box);
          // Five rows share 380.
          for (const UiText& t : lines) expectWrappedSize(caption, t.em, 20.0f, box, 76.0f);
          // The value stays with its label word unless the two, a Latin word and a number, are wider
          // together than the box.
          const std::string value = std::to_string(page.rig.state.*sl.value);
          if (lines.size() > 1 && lines.back().text == value) {
            const std::string lastTwo = caption.substr(caption.rfind(' ', caption.rfind(' ') - 1) + 1);
            EXPECT_TRUE(std::all_of(lastTwo.begin(), lastTwo.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x80; }) &&
                        textWidth(lastTwo, lines.back().em) > box)
                << "the value alone on its line";
          }
        }
      }
    }
  }
}

}  // namespace
