#pragma once
// The slider every input row of the character, equipment, artifact and enemy panels uses: it stands
// at its variable and hands a move to the value setter, which writes and requests a rebuild.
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

// Draws the slider `width` wide at the cursor, its active part in `color`.
void inputSlider(PageContext& ctx, CalcState& s, const InputSlider& slider, float width, std::uint32_t color);

}  // namespace vc
