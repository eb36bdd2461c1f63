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
      U"、。，．・：；？！）」』】〕〉》〗’”ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ）］｝％!),.:;?]"
      U"}";
  return std::char_traits<char32_t>::find(kNoStart, std::size(kNoStart) - 1, c) != nullptr;
}
bool endsNoLine(unsigned c) {
  static constexpr char32_t kNoEnd[] = U"（「『【〔〈《〖‘“([{";
  return std::char_traits<char32_t>::find(kNoEnd, std::size(kNoEnd) - 1, c) != nullptr;
}

// Where the line that starts at `s` ends so that it is no wider than `width`: after its last word that
// fits, or between two characters of which one is Chinese or Japanese; a word longer than a whole
// line is cut where the line is full. Never `s` itself while there is text.
const char* lineEnd(const ImFont* font, float scale, const char* s, const char* end, float width) {
  float x = 0.0f;
  const char* lastBreak = nullptr;
  unsigned prev = 0;
  for (const char* p = s; p < end;) {
    unsigned c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    const char* next = p + std::max(n, 1);
    if (isBlank(c)) {
      lastBreak = p;  // the blanks go with the break
    } else if (p > s && !isBlank(prev) && (isWide(c) || isWide(prev)) && !opensNoLine(c) &&
               !endsNoLine(prev)) {
      lastBreak = p;
    }
    x += font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
    if (x > width && !isBlank(c)) {
      if (lastBreak && lastBreak > s) return lastBreak;
      return p > s ? p : next;
    }
    prev = c;
    p = next;
  }
  return end;
}

}  // namespace

std::string breakLines(std::string_view text, float width, float size) {
  const SizedFontUse use = fontAtSize(size);
  const ImFont* font = use.font;
  const float scale = use.fontSize / font->FontSize;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  const char* s = text.data();
  const char* const end = s + text.size();
  while (true) {
    const char* eol = std::find(s, end, '\n');
    while (s < eol) {
      const char* brk = lineEnd(font, scale, s, eol, width);
      out.append(s, brk);
      s = brk;
      while (s < eol && (*s == ' ' || *s == '\t')) ++s;
      if (s < eol && std::string_view(s, eol - s).starts_with("\u3000")) s += 3;
      if (s < eol) out += '\n';
    }
    if (eol == end) break;
    out += '\n';
    s = eol + 1;
  }
  return out;
}

}  // namespace vc
