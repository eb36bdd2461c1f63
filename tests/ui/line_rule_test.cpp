// The interface's line-breaking rule, one line at a time: where a line of a text ends in a width at a
// size, with a blank kept from breaking and with words left whole; and the widest piece it never
// breaks. Widths are measured from the texts' own pieces, so the cases hold in any face.
#include <gtest/gtest.h>
#include <imgui_internal.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/headless_ui.h"
#include "ui/line_breaks.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

constexpr float kSize = 20.0f;

struct FirstLineCase {
  std::string name;
  std::string text;
  std::string fits;  // the width is this piece's, and a pixel more
  LineRule rule;
  std::string line;  // the first line
  std::string rest;  // where the next one starts
};

// Each case's first line and where the next starts, in the width of its `fits` and a pixel more;
// then `more`, in the same frame.
void checkFirstLines(const std::vector<FirstLineCase>& cases, const std::function<void()>& more = {}) {
  HeadlessUi h;
  // Drawn once first, so the atlas holds every character the cases measure.
  h.setDraw([&](Ui&) {
    for (const auto& c : cases) sizedText(c.text, kSize);
  });
  h.frame();
  h.frame();
  h.setDraw([&](Ui&) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.name);
      const LineSpan span = firstLine(c.text, textWidth(c.fits, kSize) + 1.0f, kSize, c.rule);
      EXPECT_EQ(std::string_view(c.text).substr(0, span.end), c.line);
      EXPECT_EQ(std::string_view(c.text).substr(span.next), c.rest);
    }
    if (more) more();
  });
  h.frame();
}

TEST(LineRule, FirstLinesBreakWhereAReaderExpects) {
  const std::size_t npos = std::string_view::npos;
  const std::vector<FirstLineCase> cases = {
      {"at the last blank that fits",
       "Elemental Skill Lv: 8",
       "Elemental Skill Lv:",
       {},
       "Elemental Skill Lv:",
       "8"},
      {"a kept blank holds the value to its label",
       "Elemental Skill Lv: 8",
       "Elemental Skill Lv:",
       {std::string("Elemental Skill Lv: 8").rfind(' '), true},
       "Elemental Skill",
       "Lv: 8"},
      {"a word longer than the line is cut", "Constellation: 0", "Constel", {}, "Constel", "lation: 0"},
      {"or left whole", "Constellation: 0", "Constel", {npos, false}, "Constellation:", "0"},
      {"between Chinese characters, no colon opening a line",
       "普通攻击等级: 8",
       "普通攻击等级",
       {},
       "普通攻击等",
       "级: 8"},
      {"nor a per cent sign", "物理伤害%", "物理伤害", {}, "物理伤", "害%"},
      {"between a Japanese and a Latin character",
       "元素スキルLv: 8",
       "元素スキルL",
       {},
       "元素スキル",
       "Lv: 8"},
  };
  checkFirstLines(cases, [] {
    // The widest piece never broken: the value with its kept label word, or a Latin word.
    const std::string caption = "元素スキルLv: 8";
    EXPECT_FLOAT_EQ(widestUnbroken(caption, kSize, {caption.rfind(' '), true}), textWidth("Lv: 8", kSize));
    EXPECT_FLOAT_EQ(widestUnbroken("Constellation: 0", kSize), textWidth("Constellation:", kSize));
  });
}

// Every closing mark, small kana and prolonged sound mark of Chinese and Japanese (and the Latin
// closing marks that follow them) stays on the line before it: the break goes one character earlier.
// Every opening mark goes to the next line with what it opens.
TEST(LineRule, NoMarkOfTheListsOpensOrEndsALine) {
  const std::u32string closing =
      U"、。，．・：；？！）」』】〕〉》〗’”ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ）］｝％!%),.:;?]}";
  const std::u32string opening = U"（「『【〔〈《〖‘“([{";
  const auto utf8 = [](char32_t c) {
    char buf[5] = {};
    ImTextCharToUtf8(buf, static_cast<unsigned>(c));
    return std::string(buf);
  };
  std::vector<FirstLineCase> cases;
  // "普通" fits; the mark after it may not start the next line, so "通" goes down with it.
  for (char32_t c : closing) {
    const std::string m = utf8(c);
    cases.push_back({"closing " + m, "普通" + m, "普通", {}, "普", "通" + m});
  }
  // "普" and the mark fit; the mark may not end the line, so it goes down with "通".
  for (char32_t c : opening) {
    const std::string m = utf8(c);
    cases.push_back({"opening " + m, "普" + m + "通", "普" + m, {}, "普", m + "通"});
  }
  checkFirstLines(cases);
}

}  // namespace
