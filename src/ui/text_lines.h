#pragma once
// Outside text cut to the lines a place has room for: a notice from the content service may be of
// any length, and a box that grew with it would push everything after it away. One rule for every
// place that shows such a text in a few lines (the notice's headline bar, the drawer's entry).
#include <string>
#include <string_view>
#include <vector>

namespace vc {

struct TextLines {
  std::vector<std::string> lines;  // broken as breakLines breaks them, never empty
  bool cut = false;                // some of the text is left out: the last line ends in "…"
};

// The lines of `text` at the logical size `size` in the current font, wrapped at `width` window
// pixels, at most `maxLines` of them; when more is left, the last line runs on with the rest of its
// paragraph as far as the width holds it with "…". Only the start of a long text is laid out: it costs the same for any length.
TextLines cutToLines(std::string_view text, float size, float width, int maxLines);
// The same in the font ImGui draws with now, at its size: for texts that ImGui's own widgets draw.
TextLines cutToLinesInCurrentFont(std::string_view text, float width, int maxLines);

}  // namespace vc
