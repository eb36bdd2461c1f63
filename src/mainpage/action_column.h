#pragma once
// Column 5: the build actions, the two bar-scale sliders and the credit line.
#include <functional>
#include <string_view>

#include "ui/widgets.h"

namespace vc {

struct CalcState;
struct PageState;
class PageContext;

// The scale sliders: 1 to 10 in 9 stops.
inline constexpr SliderRange kScaleSlider{1, 10, 9};

// `placeCreditAnchor` marks the credit line as the "More functions" target.
void drawActionColumn(PageContext& ctx, CalcState& state, PageState& page,
                      const std::function<void()>& placeCreditAnchor, std::string_view creditText);

}  // namespace vc
