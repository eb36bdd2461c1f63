#pragma once
// The slider every input row of the character, equipment, artifact and enemy panels uses: it stands
// at its variable and hands a move to the value setter, which writes and requests a rebuild.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "mainpage/input_tables.h"
#include "ui/widgets.h"

namespace vc {

class PageContext;

// The caption beside a slider: the translated label, ": " and the variable's value ("Lv: 80").
// Valid until the next call.
std::string_view sliderCaption(const InputSlider& slider, const CalcState& s);

// The width of a caption text `prefix` followed by up to `digits` digits at a font size: what a row
// reserves so that its slider stays put while the value changes under a dragging thumb.
float reservedCaptionWidth(std::string_view prefix, int digits, float size);
// The same for a slider's own caption, with room for every value of its range.
float sliderCaptionWidth(const InputSlider& slider, float size);

// A caption broken into lines no wider than `width` at its size by the interface's line-breaking rule
// (at blanks, and between Chinese and Japanese characters): the size stays, and shrinks only where a
// piece the rule never breaks (a Latin word) alone is wider than `width`, or where the lines would not
// fit in `maxHeight` (0: no limit). More pieces than kMaxLines lines hold share the last line.
// `keepLastTwo` keeps the last two words on one line where they fit it together (a caption's label
// word and its value: "Lv: 8"); where they do not, the value takes a line of its own.
struct WordLines {
  static constexpr int kMaxLines = 4;
  float size = 0;
  float lineHeight = 0;  // as stated for the text (0: the face's line box)
  int count = 0;
  std::array<std::string_view, kMaxLines> lines;
  float height() const { return lineBoxHeight(size, lineHeight) * static_cast<float>(count); }
};
WordLines breakWords(std::string_view text, float size, float lineHeight, float width, float maxHeight = 0,
                     bool keepLastTwo = false);
// Draws the lines centred in a box `width` wide whose top left is `pos` (window pixels), each line
// `lineHeight` times the size high; a right click offers the whole text.
void drawWordLines(const WordLines& lines, std::string_view text, ImVec2 pos, float width,
                   std::uint32_t argb);

// Draws the slider `width` wide at the cursor, its active part in `color`.
void inputSlider(PageContext& ctx, CalcState& s, const InputSlider& slider, float width, std::uint32_t color);

}  // namespace vc
