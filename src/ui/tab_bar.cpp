// The tab bar of a title bar: fixed tabs that share the bar's width, or tabs as wide as their labels
// in a strip that scrolls sideways when they do not fit. The strip is a child window, so ImGui keeps
// its scroll and brings a tab that keyboard navigation reaches into view.
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/font_weight.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kTabFont = 14.0f;
constexpr float kBarHeight = 48.0f;
constexpr float kLabelPadX = 16.0f;        // the least room on each side of a label
constexpr float kLabelPadY = 14.0f;        // the least room above and below it
constexpr float kScrollingTabMin = 90.0f;  // a scrolling tab is never narrower
constexpr float kIndicatorHeight = 2.0f;
constexpr float kWheelStep = 48.0f;
constexpr std::uint32_t kHoverShade = 0x14FFFFFF;    // white at 8 %, also under the focus ring
constexpr std::uint32_t kPressedShade = 0x29FFFFFF;  // white at 16 %
constexpr float kFocusRing = 2.0f;

// The labels' line height: a label's line is as high as its font's, whatever its glyphs.
float labelLineHeight(std::span<const std::string_view> labels) {
  float h = 0;
  for (std::string_view label : labels) h = std::max(h, wrappedTextSize(label, kTabFont, 0).y);
  return h;
}

float barHeight(float lineHeight) {
  return std::max(px(kBarHeight), lineHeight + px(2 * kLabelPadY));
}

}  // namespace

float tabBarHeight(std::span<const std::string_view> labels) {
  const TextWeight weight(FontWeight::SemiBold);
  return barHeight(labelLineHeight(labels));
}

std::optional<int> tabBar(WidgetId id, std::span<const std::string_view> labels, int selected, ImVec2 pos,
                          float width, std::uint32_t background) {
  const TextWeight weight(FontWeight::SemiBold);
  const float lineH = labelLineHeight(labels);
  const float height = barHeight(lineH);
  const std::size_t count = labels.size();
  if (count == 0 || width <= 0) return std::nullopt;

  // Each tab's width: an equal share while every label fits one, else the label's own.
  static std::vector<float> labelW, tabW;  // reused frame to frame
  labelW.clear();
  tabW.clear();
  const float share = width / static_cast<float>(count);
  bool fixed = true;
  for (std::string_view label : labels) {
    labelW.push_back(textWidth(label, kTabFont));
    fixed = fixed && labelW.back() + px(2 * kLabelPadX) <= share;
  }
  // Whole pixels, so that the edges stay sharp and the strip scrolls to the last tab's very end.
  for (std::size_t i = 0; i < count; ++i) {
    const float w =
        fixed ? std::round(share * static_cast<float>(i + 1)) - std::round(share * static_cast<float>(i))
              : std::ceil(std::max(px(kScrollingTabMin), labelW[i] + px(2 * kLabelPadX)));
    tabW.push_back(w);
  }

  ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + width, pos.y + height}, toImColor(background));
  IdScope scope(id);
  ImGuiStorage* st = ImGui::GetStateStorage();
  // The selected and the focused tab of the last frame: a tab that has just become either is
  // brought into view (ImGui scrolls to what its keyboard navigation reaches only in windows with a
  // scroll bar, which the strip has not).
  const ImGuiID shownKey = ImGui::GetID("shown"), focusKey = ImGui::GetID("focus");
  const bool selectionMoved = st->GetInt(shownKey, 0) != selected;
  st->SetInt(shownKey, selected);
  const int lastFocused = st->GetInt(focusKey, -1);
  int nowFocused = -1;

  ImGui::SetCursorScreenPos(pos);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {0, 0});
  const ImGuiWindowFlags flags =
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoBackground;
  ImGui::BeginChild("tabs", {width, height}, false, flags);
  ImGui::PopStyleVar(2);
  if (!fixed && ImGui::IsWindowHovered()) {
    const ImGuiIO& io = ImGui::GetIO();
    const float wheel = io.MouseWheelH != 0 ? io.MouseWheelH : io.MouseWheel;
    if (wheel != 0) ImGui::SetScrollX(ImGui::GetScrollX() - wheel * px(kWheelStep));
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const bool navShown = !GImGui->NavDisableHighlight;
  std::optional<int> chosen;
  float x = origin.x;
  for (std::size_t i = 0; i < count; ++i) {
    const int index = static_cast<int>(i);
    const ImVec2 min(x, origin.y), max(x + tabW[i], origin.y + height);
    x = max.x;
    const IdScope tab{WidgetId(index)};
    ImGui::SetCursorScreenPos(min);
    // The label goes first so the tab can be found by its text; "###" keeps it out of the ID.
    const bool pressed = ImGui::InvisibleButton(labelWithId(labels[i], "###tab"), {tabW[i], height});
    keepOwnFocusLook();  // the white ring below, which reads on the bar's colour
    const bool focused = ImGui::IsItemFocused();
    if (pressed) chosen = index;
    if (focused) nowFocused = index;
    if ((index == selected && selectionMoved) || (focused && index != lastFocused))
      ImGui::ScrollToItem(ImGuiScrollFlags_KeepVisibleEdgeX | ImGuiScrollFlags_NoScrollParent);

    // A shade lightens the tab under the pointer or the keyboard's focus, which also rings it; the
    // label is then drawn whole, so that it still reads on the lighter shade.
    const bool ringed = focused && navShown;
    const bool lit = ringed || ImGui::IsItemHovered() || ImGui::IsItemActive();
    if (lit) dl->AddRectFilled(min, max, toImColor(ImGui::IsItemActive() ? kPressedShade : kHoverShade));
    if (ringed) {
      const float inset = px(kFocusRing) / 2;
      dl->AddRect({min.x + inset, min.y + inset}, {max.x - inset, max.y - inset}, toImColor(kWhite), 0, 0,
                  px(kFocusRing));
    }
    const bool isSelected = index == selected;
    drawText({min.x + (tabW[i] - labelW[i]) / 2, min.y + (height - lineH) / 2}, labels[i], kTabFont,
             isSelected || lit ? kWhite : withOpacity(kWhite, kUnselectedTabOpacity));
    if (isSelected) dl->AddRectFilled({min.x, max.y - px(kIndicatorHeight)}, max, toImColor(kWhite));
  }
  st->SetInt(focusKey, nowFocused);
  ImGui::EndChild();
  return chosen;
}

}  // namespace vc
