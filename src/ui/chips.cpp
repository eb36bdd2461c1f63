// Filter and choice chips: their measures (one line, or a wrapped label) and how they are drawn.
#include <imgui_internal.h>

#include <algorithm>

#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

namespace {

constexpr float kChipHeight = 28.0f;
constexpr float kChipPadX = 10.0f;
constexpr float kChipCheckWidth = 14.0f;
constexpr float kChipFont = 14.0f;

}  // namespace

ChipLayout chipLayout(std::string_view label, bool check, float maxWidth) {
  // The label is measured once: a row of chips measures each one for its place and again to draw.
  const float textW = textWidth(label, kChipFont);
  const float pad = px(2.0f * kChipPadX) + px(check ? kChipCheckWidth : 0.0f);
  ChipLayout l;
  if (maxWidth <= 0 || textW + pad <= maxWidth) {
    l.size = {textW + pad, px(kChipHeight)};
    l.textH = px(kChipFont);
    return l;
  }
  // A sliver of room would put every glyph on a line of its own: keep a sensible minimum.
  l.wrap = std::max(maxWidth - pad, px(40.0f));
  const ImVec2 text = wrappedTextSize(label, kChipFont, l.wrap);
  // The padding above and below the text is what a one-line chip has. A line may end in a space that
  // reaches past the wrap width; nothing of it shows, and the chip keeps to its room.
  l.size = {std::min(text.x, l.wrap) + pad, std::max(px(kChipHeight), text.y + px(kChipHeight - kChipFont))};
  l.textH = text.y;
  return l;
}

namespace {

// A chip whose layout (for the look it has now: ticked or not) is known.
bool chip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
          std::string_view tooltip, bool check, const ChipLayout& layout) {
  const float wrap = layout.wrap;
  const ImVec2 size = layout.size;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  IdScope scope(id);
  // The shown label goes first so the chip can be found by its text; "###" keeps it out of the ID.
  // Space or Enter on the focused chip presses it as a click does (the keyboard focus).
  const bool pressed = ImGui::InvisibleButton(labelWithId(label, "###chip"), size);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  std::uint32_t fill = selected ? colors.selected : colors.background;
  if (hovered) fill = withOpacity(fill, 0.85f);
  const ImVec2 max(pos.x + size.x, pos.y + size.y);
  float x = pos.x + px(kChipPadX);
  const float textH = layout.textH;
  const float textY = pos.y + (size.y - textH) * 0.5f;
  // The tick stands beside the first line.
  const float tickY = wrap > 0 ? textY : pos.y + (size.y - px(kChipFont)) * 0.5f;
  ShapeKey key;
  key << pos << max << fill << check << x << tickY << px(1.0f);
  drawCachedShape(ImGui::GetItemID(), key, [&] {
    dl->AddRectFilled(pos, max, toImColor(fill), px(8.0f));
    if (!check) return;
    const ImVec2 pts[3] = {
        {x, tickY + px(7.0f)}, {x + px(4.0f), tickY + px(11.0f)}, {x + px(10.0f), tickY + px(3.0f)}};
    dl->AddPolyline(pts, 3, toImColor(kBlack), 0, px(2.0f));
  });
  if (check) x += px(kChipCheckWidth);
  if (wrap > 0) {
    drawWrappedText({x, textY}, label, kChipFont, wrap, kBlack);
  } else {
    drawTextAt(dl, {x, textY}, label, kChipFont, kBlack);
  }
  if (!tooltip.empty() && pointerOverItem()) tooltipAbove(tooltip);
  return pressed;
}

bool chip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
          std::string_view tooltip, bool showCheck, float maxWidth) {
  const bool check = showCheck && selected;
  if (maxWidth <= 0) maxWidth = ImGui::GetContentRegionAvail().x;
  return chip(id, label, selected, colors, tooltip, check, chipLayout(label, check, maxWidth));
}

}  // namespace

float chipWidth(std::string_view label) {
  return textWidth(label, kChipFont) + px(2.0f * kChipPadX);
}

ImVec2 chipSize(std::string_view label, bool check, float maxWidth) {
  return chipLayout(label, check, maxWidth).size;
}

// A filter chip repeats its label as its tooltip unless given one; a choice chip has none unless given.
bool filterChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, float maxWidth) {
  return chip(id, label, selected, colors, tooltip.empty() ? label : tooltip, true, maxWidth);
}

bool choiceChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, float maxWidth) {
  return chip(id, label, selected, colors, tooltip, false, maxWidth);
}

bool filterChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, const ChipLayouts& layouts) {
  return chip(id, label, selected, colors, tooltip.empty() ? label : tooltip, selected,
              selected ? layouts.ticked : layouts.plain);
}

bool choiceChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, const ChipLayouts& layouts) {
  return chip(id, label, selected, colors, tooltip, false, layouts.plain);
}

}  // namespace vc
