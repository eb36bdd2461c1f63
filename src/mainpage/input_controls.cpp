#include "mainpage/input_controls.h"

#include <imgui.h>

#include <algorithm>

#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/handlers.h"
#include "ui/widgets.h"

namespace vc {

ShortText sliderCaption(const InputSlider& slider, const CalcState& s) {
  ShortText t;
  t << tr(slider.label) << ": " << s.*slider.value;
  return t;
}

float reservedCaptionWidth(std::string_view prefix, int digits, float size) {
  // A digit's width is its advance at this size: the widest of ten, without measuring ten texts.
  const ImFont* font = ImGui::GetFont();
  float advance = 0;
  for (char c = '0'; c <= '9'; ++c)
    advance = std::max(advance, font->GetCharAdvance(static_cast<ImWchar>(c)));
  const float digit = advance * (px(size) / font->FontSize);
  return textWidth(prefix, size) + digit * static_cast<float>(digits);
}

float sliderCaptionWidth(const InputSlider& slider, float size) {
  const int digits = static_cast<int>(
      std::max((ShortText() << slider.min).view().size(), (ShortText() << slider.max).view().size()));
  ShortText prefix;
  prefix << tr(slider.label) << ": ";
  return reservedCaptionWidth(prefix, digits, size);
}

void inputSlider(PageContext& ctx, CalcState& s, const InputSlider& slider, float width,
                 std::uint32_t color) {
  const SliderSpec range{slider.min, slider.max, slider.divisions};
  // Named after its variable, so sliders that share a caption ("Lv") stay apart.
  const ShortText id = ShortText("##") << slider.name;
  if (auto v = stopSlider(id.c_str(), range, s.*slider.value, width,
                          SliderColors{color, withOpacity(color, 0.3f)})) {
    setValue(ctx, s.*slider.value, *v);
  }
}

}  // namespace vc
