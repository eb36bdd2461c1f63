// Lines broken where a reader expects them: at blanks, and in Chinese and Japanese between characters.
#include "ui/line_breaks.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "ui/widgets.h"

namespace vc {

namespace {

// Chinese and Japanese text breaks between any two of its characters, not only at blanks: a text
// without blanks must not break only where a Latin word happens to stand ("3." / "0で ...").
bool isWide(unsigned c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}
bool isBlank(unsigned c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}
// Characters a line may not start with (closing marks, small kana) or end with (opening marks).
bool opensNoLine(unsigned c) {
  static constexpr char32_t kNoStart[] =
      U"、。，．・：；？！）」』】〕〉》〗’”ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ）］｝％!%),.:;?]"
      U"}";
  return std::char_traits<char32_t>::find(kNoStart, std::size(kNoStart) - 1, c) != nullptr;
}
bool endsNoLine(unsigned c) {
  static constexpr char32_t kNoEnd[] = U"（「『【〔〈《〖‘“([{";
  return std::char_traits<char32_t>::find(kNoEnd, std::size(kNoEnd) - 1, c) != nullptr;
}

// A sign written apart from its number ("+ 6%") stays with it: no line ends with the bare sign. `ink` is
// the last character before the blanks at `p`, which run up to the number, if one follows.
bool isSign(unsigned c) {
  return c == '+' || c == '-' || c == 0x2212 || c == 0xB1;
}
bool signBeforeNumber(unsigned ink, const char* p, const char* end) {
  if (!isSign(ink)) return false;
  while (p < end) {
    unsigned c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    if (!isBlank(c)) return (c >= '0' && c <= '9') || (c >= 0xFF10 && c <= 0xFF19);
    p += std::max(n, 1);
  }
  return false;
}

// Whether a line may break before the character `c` that follows `prev` (0 at the text's start), both
// not blanks: between two characters of which one is Chinese or Japanese, unless a closing mark would
// start the line or an opening one end it; and after a comma of a list of Latin words.
bool breaksBetween(unsigned prev, unsigned c) {
  if (prev == 0 || isBlank(prev)) return false;
  // A list written without blanks ("Burning,Bloom,Hyperbloom") breaks after its commas; a number
  // ("10,000", "35.0") never does.
  const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  if (letter && (prev == ',' || prev == ';' || prev == '!' || prev == '?')) return true;
  return (isWide(c) || isWide(prev)) && !opensNoLine(c) && !endsNoLine(prev);
}

// Where the line that starts at `s` ends so that it is no wider than `width`: after its last word that
// fits, or between two characters of which one is Chinese or Japanese; a word longer than a whole
// line is cut where the line is full, or with `rule.cutWords` false ends at its own end. Never `s`
// itself while there is text.
const char* lineEnd(const ImFont* font, float scale, const char* s, const char* end, float width,
                    const LineRule& rule, const char* text) {
  float x = 0.0f;
  const char* lastBreak = nullptr;
  bool overflowing = false;
  unsigned prev = 0, ink = 0;
  bool signRun = false;  // the blanks being read stand between a sign and its number
  for (const char* p = s; p < end;) {
    unsigned c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    const char* next = p + std::max(n, 1);
    // Looked ahead once a run of blanks: a text of many blanks costs no more than its length.
    if (isBlank(c) && !isBlank(prev)) signRun = signBeforeNumber(ink, next, end);
    const bool kept = (rule.keep != std::string_view::npos && p == text + rule.keep) || (isBlank(c) && signRun);
    const bool canBreak = isBlank(c) ? !kept : p > s && breaksBetween(prev, c);
    if (canBreak) {
      if (overflowing) return p;
      lastBreak = p;  // at a blank, the blanks go with the break
    }
    x += font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
    if (x > width && !isBlank(c) && !overflowing) {
      if (lastBreak && lastBreak > s) return lastBreak;
      if (rule.cutWords) return p > s ? p : next;
      overflowing = true;
    }
    prev = c;
    if (!isBlank(c)) ink = c;
    p = next;
  }
  return end;
}

// Past the blanks that a break drops.
const char* skipBreakBlanks(const char* s, const char* end) {
  while (s < end && (*s == ' ' || *s == '\t')) ++s;
  if (s < end && std::string_view(s, end - s).starts_with("\u3000")) s += 3;
  return s;
}

struct FontUse {
  const ImFont* font;
  float scale;
};
FontUse fontFor(float size) {
  const SizedFontUse use = fontAtSize(size);
  return {use.font, use.fontSize / use.font->FontSize};
}

LineSpan firstLineIn(std::string_view text, float width, FontUse use, const LineRule& rule) {
  const char* s = text.data();
  const char* const end = s + text.size();
  const char* brk = lineEnd(use.font, use.scale, s, end, width, rule, s);
  return {static_cast<std::size_t>(brk - s), static_cast<std::size_t>(skipBreakBlanks(brk, end) - s)};
}

void breakInto(std::string& out, std::string_view text, float width, FontUse use) {
  out.clear();
  out.reserve(text.size() + text.size() / 16);
  const char* s = text.data();
  const char* const end = s + text.size();
  while (true) {
    const char* eol = std::find(s, end, '\n');
    while (s < eol) {
      const char* brk = lineEnd(use.font, use.scale, s, eol, width, {}, text.data());
      out.append(s, brk);
      s = skipBreakBlanks(brk, eol);
      if (s < eol) out += '\n';
    }
    if (eol == end) break;
    out += '\n';
    s = eol + 1;
  }
}

}  // namespace

std::string breakLines(std::string_view text, float width, float size) {
  std::string out;
  breakInto(out, text, width, fontFor(size));
  return out;
}

void breakLinesInto(std::string& out, std::string_view text, float width, float size) {
  breakInto(out, text, width, fontFor(size));
}

LineSpan firstLine(std::string_view text, float width, float size, const LineRule& rule) {
  return firstLineIn(text, width, fontFor(size), rule);
}

LineSpan firstLineInCurrentFont(std::string_view text, float width) {
  const ImFont* font = ImGui::GetFont();
  return firstLineIn(text, width, {font, ImGui::GetFontSize() / font->FontSize}, {});
}

float widestUnbroken(std::string_view text, float size, const LineRule& rule) {
  const FontUse use = fontFor(size);
  const char* const end = text.data() + text.size();
  float widest = 0.0f, piece = 0.0f;
  unsigned prev = 0, ink = 0;
  bool signRun = false;
  for (const char* p = text.data(); p < end;) {
    unsigned c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    const std::size_t at = static_cast<std::size_t>(p - text.data());
    p += std::max(n, 1);
    const float advance = use.font->GetCharAdvance(static_cast<ImWchar>(c)) * use.scale;
    if (isBlank(c) && !isBlank(prev)) signRun = signBeforeNumber(ink, p, end);
    if (isBlank(c) && at != rule.keep && !signRun) {
      piece = 0.0f;  // a blank at a break is dropped: it widens no line
    } else if (!isBlank(c) && breaksBetween(prev, c)) {
      piece = advance;
    } else {
      piece += advance;
    }
    widest = std::max(widest, piece);
    prev = c;
    if (!isBlank(c)) ink = c;
  }
  return widest;
}

float fitUnbroken(std::string_view text, float size, float width, const LineRule& rule) {
  const float widest = widestUnbroken(text, size, rule);
  if (widest <= width) return size;
  const float step = 1.0f / uiScale();
  float fitted = fittedTextSize(size * width / widest);
  while (fitted > step && widestUnbroken(text, fitted, rule) > width) fitted = fittedTextSize(fitted - step);
  while (fitted + step < size && widestUnbroken(text, fittedTextSize(fitted + step), rule) <= width)
    fitted = fittedTextSize(fitted + step);
  return std::max(fitted, step);
}

}  // namespace vc
