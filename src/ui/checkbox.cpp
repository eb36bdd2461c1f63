// The checkbox with its optional label, and the tooltip shown above a hovered item.
#include "ui/widgets.h"

namespace vc {

// Reports a press without changing `checked`, so the caller flips its own value. The clickable
// area is the 24-pixel target plus, when there is a label, the gap and the label's width.
bool checkbox(WidgetId id, bool checked, std::string_view label, std::uint32_t color) {
  constexpr float kBox = 18.0f, kTarget = 24.0f, kGap = 6.0f, kFont = 15.0f;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float labelW = label.empty() ? 0.0f : px(kGap) + textWidth(label, kFont);
  IdScope scope(id);
  const bool pressed =
      ImGui::InvisibleButton(labelWithId(label, "###checkbox"), {px(kTarget) + labelW, px(kTarget)});
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // (24 - 18) / 2 = 3 logical pixels, which centres the box in the target.
  const float inset = px((kTarget - kBox) * 0.5f);
  const ImVec2 bmin(pos.x + inset, pos.y + inset), bmax(bmin.x + px(kBox), bmin.y + px(kBox));
  // Rounded boxes are dear to draw: kept while the box stays put and looks the same.
  ShapeKey key;
  // The colour is in the key only while checked, so recolouring an unchecked box keeps its cached
  // vertices. pos and px(1.0f) catch moves and scale changes.
  key << pos << px(1.0f) << hovered << checked << (checked ? color : 0u);
  drawCachedShape(dl, key, [&] {
    // ImGui clamps a rounding of the full target size to half the side, so the hover halo is a
    // circle.
    if (hovered)
      dl->AddRectFilled({pos.x, pos.y}, {pos.x + px(kTarget), pos.y + px(kTarget)}, toImColor(0x14000000),
                        px(kTarget));
    if (checked) {
      dl->AddRectFilled(bmin, bmax, toImColor(color), px(2.0f));
      const ImVec2 pts[3] = {{bmin.x + px(4.0f), bmin.y + px(9.0f)},
                             {bmin.x + px(7.5f), bmin.y + px(12.5f)},
                             {bmin.x + px(14.0f), bmin.y + px(5.0f)}};
      dl->AddPolyline(pts, 3, toImColor(kWhite), 0, px(2.0f));
    } else {
      dl->AddRect(bmin, bmax, toImColor(0x8A000000), px(2.0f), 0, px(2.0f));
    }
  });
  // Drawn outside the cached shape; (24 - 15) / 2 = 4.5 centres its line in the target.
  if (!label.empty())
    drawText({pos.x + px(kTarget + kGap), pos.y + px((kTarget - kFont) * 0.5f)}, label, kFont);
  return pressed;
}

bool pointerOverItem() {
  // False while keyboard navigation has turned mouse hover off, so tooltips follow the pointer
  // only.
  return ImGui::IsItemHovered() && !GImGui->NavDisableMouseHover;
}

void tooltipAbove(std::string_view text) {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  // Pivot (0.5, 1) makes this point the tooltip's bottom centre, 4 pixels above the item.
  ImGui::SetNextWindowPos({(min.x + max.x) * 0.5f, min.y - px(4.0f)}, ImGuiCond_Always, {0.5f, 1.0f});
  ImGui::BeginTooltip();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::EndTooltip();
}

}  // namespace vc
