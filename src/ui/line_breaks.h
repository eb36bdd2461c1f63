// Lines broken where a reader expects them, for text drawn in lines of a given width.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace vc {

// `text` with a line end wherever a line of `size` text (logical pixels) would grow wider than
// `width` (window pixels): after the last word that fits, or between two characters of which one is
// Chinese or Japanese, never before a closing mark nor after an opening one, nor after a sign that
// stands apart before its number ("+ 6%"); a word longer than a
// whole line is cut where the line is full. The blanks at a break are dropped; line ends of the text
// stay.
std::string breakLines(std::string_view text, float width, float size);
// The same into `out`, whose storage is kept: a text broken again in a later frame allocates nothing.
void breakLinesInto(std::string& out, std::string_view text, float width, float size);

// The same rule, one line at a time and without copying, for texts drawn line by line.
struct LineRule {
  // The byte offset of a blank of the text at which no line breaks (npos: none): a caption keeps its
  // value with its label word.
  std::size_t keep = std::string_view::npos;
  // A word longer than a whole line is cut where the line is full; else it stands whole on its line,
  // wider than the line, for a caller that chose a size at which every word fits.
  bool cutWords = true;
};
struct LineSpan {
  std::size_t end = 0;   // the line is the text's first `end` bytes
  std::size_t next = 0;  // where the next line starts: the blanks at the break skipped
};
// The first line of `text` (a text without line ends) in `width` at `size`.
LineSpan firstLine(std::string_view text, float width, float size, const LineRule& rule = {});
// The same in the font ImGui draws with now, at its size: for texts that ImGui's own widgets draw.
LineSpan firstLineInCurrentFont(std::string_view text, float width);
// The widest piece of `text` at `size` that the rule never breaks (window pixels).
float widestUnbroken(std::string_view text, float size, const LineRule& rule = {});
// The largest whole em, `size` at most, at which every piece of `text` that the rule never breaks
// fits `width`: where the text may shrink instead of breaking, a Latin word alone wider than its box.
float fitUnbroken(std::string_view text, float size, float width, const LineRule& rule = {});

// Calls `line(std::string_view)` for each line of `text` (a text without line ends) in `width` at
// `size`, in order; as many as the text needs, at least one.
template <class Line>
void forEachLine(std::string_view text, float width, float size, const LineRule& rule, Line line) {
  std::size_t at = 0;
  do {
    LineRule here = rule;
    if (rule.keep != std::string_view::npos)
      here.keep = rule.keep >= at ? rule.keep - at : std::string_view::npos;
    const LineSpan span = firstLine(text.substr(at), width, size, here);
    line(text.substr(at, span.end));
    at += std::max<std::size_t>(span.next, 1);
  } while (at < text.size());
}

}  // namespace vc
