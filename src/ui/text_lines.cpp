#include "ui/text_lines.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log_text.h"
#include "ui/line_breaks.h"
#include "ui/widgets.h"

namespace vc {

namespace {
// More than a line holds in any script at any width a window gives: what lies beyond the lines that
// fit is never drawn, so it is never laid out.
constexpr std::size_t kLaidOutBytesPerLine = 1024;

// The lines of `text`, each from `first(paragraph from here, width)`; where the last line that has
// room is not the text's last, the rest of its paragraph runs on in it as far as fits with "…".
template <class First, class Measure>
TextLines cutLines(std::string_view text, float width, int maxLines, First first, Measure measure) {
  const auto fit = static_cast<std::size_t>(std::max(maxLines, 1));
  const std::string_view laidOut = utf8Prefix(text, kLaidOutBytesPerLine * fit);
  TextLines out;
  std::size_t at = 0;
  do {
    const std::size_t eol = std::min(laidOut.find('\n', at), laidOut.size());
    const std::string_view paragraph = laidOut.substr(at, eol - at);
    const LineSpan span = paragraph.empty() ? LineSpan{} : first(paragraph, width);
    std::size_t next = at + std::max<std::size_t>(span.next, 1);
    if (next == eol) next = eol + 1;  // the paragraph's end: past its line end
    const bool more = next < laidOut.size() || laidOut.size() < text.size();
    if (out.lines.size() + 1 < fit || !more) {
      out.lines.emplace_back(paragraph.substr(0, span.end));
      at = next;
      continue;
    }
    // The last line with room, and more to come: as much of the paragraph as fits with "…", found by
    // halving over where its characters end.
    std::vector<std::size_t> ends{0};
    for (std::size_t i = 1; i <= paragraph.size(); ++i) {
      if (i == paragraph.size() || (static_cast<unsigned char>(paragraph[i]) & 0xC0) != 0x80) ends.push_back(i);
    }
    auto cutAt = [&](std::size_t n) {
      std::string line(paragraph.substr(0, ends[n]));
      while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.pop_back();
      return line + "…";
    };
    std::size_t lo = 0, hi = ends.size() - 1;  // the first `lo` characters fit; more than `hi` do not
    while (lo < hi) {
      const std::size_t mid = lo + (hi - lo + 1) / 2;
      if (measure(cutAt(mid)) <= width) {
        lo = mid;
      } else {
        hi = mid - 1;
      }
    }
    out.lines.push_back(cutAt(lo));
    out.cut = true;
    break;
  } while (at < laidOut.size());
  if (out.lines.empty()) out.lines.emplace_back();
  return out;
}
}  // namespace

TextLines cutToLines(std::string_view text, float size, float width, int maxLines) {
  return cutLines(
      text, width, maxLines, [&](std::string_view t, float w) { return firstLine(t, w, size); },
      [&](const std::string& t) { return textWidth(t, size); });
}

TextLines cutToLinesInCurrentFont(std::string_view text, float width, int maxLines) {
  return cutLines(
      text, width, maxLines, [](std::string_view t, float w) { return firstLineInCurrentFont(t, w); },
      [](const std::string& t) { return ImGui::CalcTextSize(t.c_str(), t.c_str() + t.size()).x; });
}

}  // namespace vc
