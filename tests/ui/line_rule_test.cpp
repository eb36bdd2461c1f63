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
      {"after a comma of a list of words", "Burning,Bloom,Hyperbloom", "Burning,Bloom,", {}, "Burning,Bloom,",
       "Hyperbloom"},
      {"but not inside a number", "HP 10,000.5 at most", "HP 10,000", {}, "HP", "10,000.5 at most"},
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
      {"a sign apart from its number goes down with it",
       "夜蘭のHP上限 + 6%/12%",
       "夜蘭のHP上限 +",
       {},
       "夜蘭のHP上限",
       "+ 6%/12%"},
      {"so does a hyphen-minus", "DEF - 10%", "DEF -", {}, "DEF", "- 10%"},
      {"and a minus sign", "ATK − 5%", "ATK −", {}, "ATK", "− 5%"},
      {"and a plus-minus, past a wide blank", "误差±　3", "误差±", {}, "误差", "±　3"},
      {"a sign before a word may end a line", "ATK + DEF", "ATK +", {}, "ATK +", "DEF"},
  };
  checkFirstLines(cases, [] {
    // The widest piece never broken: the value with its kept label word, or a Latin word.
    const std::string caption = "元素スキルLv: 8";
    EXPECT_FLOAT_EQ(widestUnbroken(caption, kSize, {caption.rfind(' '), true}), textWidth("Lv: 8", kSize));
    EXPECT_FLOAT_EQ(widestUnbroken("Constellation: 0", kSize), textWidth("Constellation:", kSize));
    EXPECT_FLOAT_EQ(widestUnbroken("HP + 6%", kSize), textWidth("+ 6%", kSize));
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

// A number with its sign, decimal point and per cent sign, and a run of Latin letters, stay whole on a
// Chinese or Japanese line at every width from a few characters up to the whole text; only one wider
// than the whole line is cut, where the line is full. Each text is broken at every width in pixels.
TEST(LineRule, NumbersAndLatinWordsStayWholeAtEveryWidth) {
  const std::vector<std::string> texts = {
      "星座2：血梅香伤害提高生命值上限的10%",
      "攻击力提高+1.4%，持续35.0秒，最多叠加5层",
      "生命值低于50%时，元素战技的伤害提高-12.5%",
      "HP上限が10%アップし、会心率+1.4%、効果は35.0秒継続する",
      "元素爆发后ATK提高20%，Lv.90时Burst DMG提高",
      "Increases ATK by 35.0% for 10s after using an Elemental Skill",
  };
  // The pieces the rule keeps whole: a sign, digits, letters, a decimal point, a per cent sign.
  const auto kept = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.' || c == '%' ||
           c == '+' || c == '-';
  };
  HeadlessUi h;
  h.setDraw([&](Ui&) {
    for (const std::string& t : texts) sizedText(t, kSize);
  });
  h.frame();
  h.frame();
  h.setDraw([&](Ui&) {
    for (const std::string& text : texts) {
      SCOPED_TRACE(text);
      const float least = textWidth("88%", kSize);
      for (float width = least; width <= textWidth(text, kSize) + 1.0f; width += 1.0f) {
        const std::string broken = breakLines(text, width, kSize);
        // Where a line ends inside the text (not at a blank, which the break drops), the characters
        // on either side must not both belong to one kept piece, unless that piece is wider than a line.
        std::size_t i = 0;
        for (std::size_t o = 0; o < broken.size(); ++o) {
          if (broken[o] != '\n') {
            ASSERT_EQ(broken[o], text[i]) << "the text, its blanks at breaks dropped";
            ++i;
            continue;
          }
          if (text[i] == ' ') {
            while (text[i] == ' ') ++i;
            continue;
          }
          ASSERT_GT(i, 0u);
          if (!kept(text[i - 1]) || !kept(text[i])) continue;
          std::size_t from = i - 1, to = i;
          while (from > 0 && kept(text[from - 1])) --from;
          while (to < text.size() && kept(text[to])) ++to;
          const std::string piece = text.substr(from, to - from);
          EXPECT_GT(textWidth(piece, kSize), width)
              << "\"" << piece << "\" broken at " << width << " pixels:\n" << broken;
        }
        EXPECT_EQ(i, text.size());
      }
    }
  });
  h.frame();
}

// A number wider than the whole line is still cut where the line is full, after the line that ends
// before it.
TEST(LineRule, ANumberWiderThanTheLineIsCutWhereItIsFull) {
  HeadlessUi h;
  const std::string text = "提高1234567890%";
  h.setDraw([&](Ui&) { sizedText(text, kSize); });
  h.frame();
  h.frame();
  h.setDraw([&](Ui&) {
    const float width = textWidth("12345", kSize) + 1.0f;
    std::vector<std::string> lines;
    std::string joined, broken;
    forEachLine(text, width, kSize, {}, [&](std::string_view line) {
      lines.emplace_back(line);
      joined += line;
      broken += (broken.empty() ? "" : "\n") + std::string(line);
    });
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "提高");
    EXPECT_EQ(joined, text);
    for (const std::string& line : lines) EXPECT_LE(textWidth(line, kSize), width) << line;
    EXPECT_EQ(breakLines(text, width, kSize), broken) << "the lines a wrapped text draws are the same";
  });
  h.frame();
}

}  // namespace
