// Dropdowns whose closed box shows the whole label: on more lines where one does not hold it.
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <span>

#include "ui/line_breaks.h"
#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

namespace {

constexpr float kDropdownMinText = 10.0f;
constexpr float kDropdownArrow = 14.0f;
// A label's lines: a Latin word longer than the box shrinks the label rather than being cut.
constexpr LineRule kLabelLines{std::string_view::npos, false};

// The height of a label's lines in `room` at `size`.
float labelHeight(std::string_view label, float size, float room) {
  int lines = 0;
  forEachLine(label, room, size, kLabelLines, [&](std::string_view) { ++lines; });
  return textLineHeight(size) * static_cast<float>(lines);
}

}  // namespace

std::optional<int> dropdown(WidgetId id, std::span<const DropdownItem> items, int current, float width,
                            const DropdownLook& look) {
  const DropdownItem* shown = nullptr;
  for (const auto& it : items) {
    if (it.code == current) shown = &it;
  }
  std::optional<int> chosen;
  // The closed box shows the whole label: at its item's size when it fits; else, with a slim arrow
  // and less padding, on more lines. ImGui would cut it, so the box is drawn without its preview and
  // the label goes in on top.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float lineFrame = ImGui::GetFrameHeight();
  const float frameH = std::max(lineFrame, look.height);
  const float natural = fittedTextSize((shown && shown->size > 0 ? shown->size : kBodyText) * look.textScale);
  float padX = ImGui::GetStyle().FramePadding.x;
  // The label at the natural size, measured once: the sizes below scale it.
  const float naturalW = shown ? textWidth(shown->label, natural) : 0.0f;
  const bool fits = !shown || naturalW <= width - lineFrame - 2 * padX;
  // A box taller than a line of text takes the slim arrow too: ImGui's is a square as high as the box.
  const bool slim = !fits || frameH > lineFrame;
  if (!fits) padX = px(4.0f);
  const float arrowW = slim ? px(kDropdownArrow) : frameH;
  const float room = std::max(1.0f, width - arrowW - 2 * padX);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImGui::SetNextItemWidth(width);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0xFFFFFFFF));
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  ImGui::PushStyleVar(
      ImGuiStyleVar_FramePadding,
      {ImGui::GetStyle().FramePadding.x, ImGui::GetStyle().FramePadding.y + (frameH - lineFrame) / 2});
  IdScope scope(id);
  float size = natural;
  bool wrap = false;
  ImVec2 textPos = pos;
  if (shown) {
    // Never below the least size, which the items' own sizes in a scaled-down row may be. Too wide
    // for the box, the label takes more lines by the interface's line-breaking rule; smaller only where
    // a Latin word alone is wider than the box, or where the lines are taller than it (down to the
    // least size).
    size = std::max(size, kDropdownMinText);
    wrap = textWidth(shown->label, size) > room + 0.5f;
    if (wrap) {
      size = fitUnbroken(shown->label, size, room, kLabelLines);
      while (size > kDropdownMinText && labelHeight(shown->label, size, room) > frameH)
        size = fittedTextSize(size - 1.0f / uiScale());
    }
    const float h = wrap ? labelHeight(shown->label, size, room) : textLineHeight(size);
    textPos = {pos.x + padX, pos.y + (frameH - h) / 2};
  }
  // Unlabelled: the harness finds the combo by its ID; items are keyed by their code.
  const bool open = ImGui::BeginCombo("", "", slim ? ImGuiComboFlags_NoArrowButton : ImGuiComboFlags_None);
  ImGui::PopStyleVar();
  if (slim) {
    const float a = px(4.0f);
    const ImVec2 c(pos.x + width - padX - arrowW / 2, pos.y + frameH / 2);
    dl->AddTriangleFilled({c.x - a, c.y - a * 0.5f}, {c.x + a, c.y - a * 0.5f}, {c.x, c.y + a * 0.7f},
                          toImColor(kBlack));
  }
  if (shown) {
    // Closed, into the window like any text; open, the current window is the list's popup: straight
    // into the box's draw list.
    const SizedFontUse use = fontAtSize(size);
    ImVec2 at = textPos;
    forEachLine(shown->label, wrap ? room : FLT_MAX, size, kLabelLines, [&](std::string_view line) {
      if (open) {
        dl->AddText(use.font, use.fontSize, at, toImColor(kBlack), line.data(), line.data() + line.size());
      } else {
        drawText(at, line, size, kBlack);
      }
      at.y += textLineHeight(size);
    });
    if (open) needGlyphs(shown->label);
  }
  if (open) {
    for (const auto& it : items) {
      ImGui::PushID(it.code);
      const bool sel = it.code == current;
      {
        const TextSize itemSize(it.size > 0 ? it.size : kBodyText);
        needGlyphs(it.label);
        if (ImGui::Selectable(labelWithId(it.label, "###item"), sel) && !sel) chosen = it.code;
      }
      if (sel) ImGui::SetItemDefaultFocus();
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  ImGui::PopStyleColor(2);
  return chosen;
}

}  // namespace vc
