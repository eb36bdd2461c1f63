// Dropdowns whose closed box shows the whole label: smaller, then on two lines, where it does not fit.
#include <imgui_internal.h>

#include <algorithm>
#include <optional>
#include <span>

#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

namespace {

constexpr float kDropdownMinText = 10.0f;
constexpr float kDropdownArrow = 14.0f;

}  // namespace

std::optional<int> dropdown(WidgetId id, std::span<const DropdownItem> items, int current, float width,
                            const DropdownLook& look) {
  const DropdownItem* shown = nullptr;
  for (const auto& it : items) {
    if (it.code == current) shown = &it;
  }
  std::optional<int> chosen;
  // The closed box shows the whole label: at its item's size when it fits; else, with a slim arrow
  // and less padding, smaller, down to kDropdownMinText, and on two lines after that. ImGui would
  // cut it, so the box is drawn without its preview and the label goes in on top.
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
    // Never below the least size, which the items' own sizes in a scaled-down row may be.
    if (naturalW > room) size = fitTextSize(shown->label, natural, room, kDropdownMinText);
    size = std::max(size, kDropdownMinText);
    if (size != natural) wrap = textWidth(shown->label, size) > room + 0.5f;
    const float h = wrap ? wrappedTextSize(shown->label, size, room).y : textLineHeight(size);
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
  if (shown && !open) {
    if (wrap) {
      drawWrappedText(textPos, shown->label, size, room, kBlack);
    } else {
      drawText(textPos, shown->label, size, kBlack);
    }
  } else if (shown) {
    // The list is open and the current window is its popup: straight into the box's draw list.
    const std::string& t = shown->label;
    const SizedFontUse use = fontAtSize(size);
    dl->AddText(use.font, use.fontSize, textPos, toImColor(kBlack), t.data(), t.data() + t.size(),
                wrap ? room : 0.0f);
    needGlyphs(t);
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
