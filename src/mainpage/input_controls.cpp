#include "mainpage/input_controls.h"

#include <imgui.h>

#include <algorithm>

#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/handlers.h"
#include "ui/widgets.h"

namespace vc {

std::string sliderCaption(const InputSlider& slider, const CalcState& s) {
  return std::string(tr(std::string(slider.label))) + ": " + std::to_string(s.*slider.value);
}

float reservedCaptionWidth(std::string_view prefix, int digits, float size) {
  float digit = 0;
  for (char c = '0'; c <= '9'; ++c) digit = std::max(digit, textWidth(std::string_view(&c, 1), size));
  return textWidth(prefix, size) + digit * static_cast<float>(digits);
}

float sliderCaptionWidth(const InputSlider& slider, float size) {
  const int digits =
      static_cast<int>(std::max(std::to_string(slider.min).size(), std::to_string(slider.max).size()));
  return reservedCaptionWidth(std::string(tr(std::string(slider.label))) + ": ", digits, size);
}

void inputSlider(PageContext& ctx, CalcState& s, const InputSlider& slider, float width,
                 std::uint32_t color) {
  const SliderSpec range{slider.min, slider.max, slider.divisions};
  // Named after its variable, so sliders that share a caption ("Lv") stay apart.
  const std::string id = "##" + std::string(slider.name);
  if (auto v = stopSlider(id.c_str(), range, s.*slider.value, width,
                          SliderColors{color, withOpacity(color, 0.3f)})) {
    setValue(ctx, s.*slider.value, *v);
  }
}

}  // namespace vc
