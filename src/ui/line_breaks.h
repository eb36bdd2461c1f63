// Lines broken where a reader expects them, for text drawn in lines of a given width.
#pragma once

#include <string>
#include <string_view>

namespace vc {

// `text` with a line end wherever a line of `size` text (logical pixels) would grow wider than
// `width` (window pixels): after the last word that fits, or between two characters of which one is
// Chinese or Japanese, never before a closing mark nor after an opening one; a word longer than a
// whole line is cut where the line is full. The blanks at a break are dropped; line ends of the text
// stay.
std::string breakLines(std::string_view text, float width, float size);

}  // namespace vc
