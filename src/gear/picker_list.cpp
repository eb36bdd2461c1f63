#include "gear/picker_list.h"

#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "platform/localization.h"
#include "ui/overlays.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kLabelSize = 20.0f;
constexpr float kPadding = 24.0f;  // the dialog's inner padding on both sides, logical pixels
constexpr float kMargin = 40.0f;   // the least room kept between the dialog and the window's edges

// A card with corner radius 10 and the shadow of elevation 3, the picture clipped inside it.
void pictureCard(ImDrawList* dl, ImVec2 min, float side, const PictureFace& face, std::string_view key) {
  const ImVec2 max(min.x + side, min.y + side);
  const float radius = px(10.0f), shadow = px(3.0f), nudge = px(1.0f);
  dl->AddRectFilled({min.x + nudge, min.y + shadow}, {max.x + nudge, max.y + shadow},
                    toImColor(withOpacity(kBlack, 0.18f)), radius);
  dl->AddRectFilled(min, max, toImColor(kWhite), radius);
  dl->PushClipRect(min, max, true);
  face(dl, min, max, key);
  dl->PopClipRect();
}

// A name in black at the row's scale, from the left of its box, wrapping inside the box's width (a
// long name takes a second line rather than a smaller size); the lines stand on the row's middle.
void rowLabel(ImVec2 topLeft, float boxWidth, float rowHeight, float scale, std::string_view text) {
  const float size = kLabelSize * scale;
  const ImVec2 shown = wrappedTextSize(text, size, boxWidth);
  drawWrappedText({topLeft.x, topLeft.y + (rowHeight - shown.y) / 2}, text, size, boxWidth);
}

}  // namespace

float gearDialogWidth(float contentWidth) {
  const float window = ImGui::GetMainViewport()->WorkSize.x / px(1.0f);
  return std::min(contentWidth + kPadding, std::max(window - 2 * kMargin, 160.0f));
}

float gearScrollHeight(float content, float least) {
  // Room for the title and the dialog's padding besides the margins.
  const float room = ImGui::GetMainViewport()->WorkSize.y - px(2 * kMargin + 60.0f);
  return std::max(least, std::min(content, room));
}

std::optional<std::size_t> pickerList(std::string_view title, std::span<const PickerItem> items,
                                      const PickerRowLayout& layout, const PictureFace& face) {
  dialogTitle(title);

  const float avail = ImGui::GetContentRegionAvail().x;
  const float scale = std::min(1.0f, avail / px(layout.width));
  const ImVec2 row(px(layout.width) * scale, px(layout.height) * scale);
  const float spacing = ImGui::GetStyle().ItemSpacing.y;
  // The column scrolls when the rows are taller than the window leaves room for.
  const float height = gearScrollHeight((row.y + spacing) * static_cast<float>(items.size()), row.y);

  std::optional<std::size_t> picked;
  ImGui::BeginChild("rows", {avail, height}, false, ImGuiWindowFlags_NavFlattened);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float x0 = ImGui::GetCursorPosX() + (ImGui::GetContentRegionAvail().x - row.x) / 2;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const PickerItem& item = items[i];
    const std::string label = tr(std::string(item.label));
    ImGui::SetCursorPosX(x0);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    // The shown name is the button's label; its ID comes from the key alone.
    const std::string id = label + "###" + std::string(item.key);
    if (ImGui::InvisibleButton(id.c_str(), row)) picked = i;
    keepOwnFocusLook();  // the blue outline below
    const bool hovered = ImGui::IsItemHovered();
    const bool focused = ImGui::IsItemFocused() && !GImGui->NavDisableHighlight;
    if (hovered || focused) {
      dl->AddRectFilled(p, {p.x + row.x, p.y + row.y},
                        toImColor(ImGui::IsItemActive() ? 0x1E000000 : 0x0F000000), px(6.0f));
    }
    if (focused) dl->AddRect(p, {p.x + row.x, p.y + row.y}, toImColor(0xFF2196F3), px(6.0f), 0, px(2.0f));

    const float pic = px(layout.picture) * scale;
    const float picY = p.y + (row.y - pic) / 2;
    if (layout.labelWidth > 0) {
      // Picture and label spread evenly across the row.
      const float box = px(layout.labelWidth) * scale;
      const float gap = (row.x - pic - box) / 3;
      pictureCard(dl, {p.x + gap, picY}, pic, face, item.key);
      rowLabel({p.x + 2 * gap + pic, p.y}, box, row.y, scale, label);
    } else {
      pictureCard(dl, {p.x, picY}, pic, face, item.key);
      const float lx = p.x + pic + px(layout.gap) * scale;
      rowLabel({lx, p.y}, p.x + row.x - lx, row.y, scale, label);
    }
  }
  ImGui::EndChild();
  return picked;
}

}  // namespace vc
