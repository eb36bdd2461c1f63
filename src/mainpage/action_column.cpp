#define IMGUI_DEFINE_MATH_OPERATORS
#include "mainpage/action_column.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/page_state.h"

namespace vc {

namespace {

struct ActionButton {
  const char* label;  // translation key
  Icon icon;
  std::function<void()> PageActions::*hook;
};

constexpr float kButtonHeight = 40.0f;

const ActionButton kActionButtons[] = {
    {"Import Data", Icon::Upload, &PageActions::importBuildFile},
    {"Export Data", Icon::Download, &PageActions::exportBuildFile},
    {"Share Build", Icon::Share, &PageActions::shareBuild},
    {"Import from uid", Icon::List, &PageActions::showUidImport},
    {"Paste Build", Icon::Paste, &PageActions::pasteBuild},
    {"Save Build", Icon::Save, &PageActions::saveBuild},
};

struct ScaleRow {
  const char* label;
  int PageState::*field;
};
const ScaleRow kScaleRows[] = {
    {"Stat scale", &PageState::statScale},
    {"Dmg scale", &PageState::dmgScale},
};

float buttonWidth(const char* label) {
  return px(16.0f + 24.0f + 8.0f + 16.0f) + textWidth(label, 15.0f);
}

// `key` is the button's row of the table, `label` its shown (translated) text.
bool raisedButton(const char* key, const char* label, Icon icon, const ThemeColors& theme) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float w = buttonWidth(label);
  const float h = px(kButtonHeight);
  const bool pressed = ImGui::InvisibleButton((ShortText(label) << "###action." << key).c_str(), {w, h});
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const std::uint32_t fill = ImGui::IsItemHovered() ? withOpacity(theme.primary, 0.88f) : theme.primary;
  ShapeKey shape;
  shape << pos << w << h << px(1.0f) << fill << icon;
  drawCachedShape(ImGui::GetItemID(), shape, [&] {
    dl->AddRectFilled(pos + px(ImVec2(0, 2)), pos + ImVec2(w, h + px(2.0f)), toImColor(0x30000000),
                      px(20.0f));
    dl->AddRectFilled(pos, pos + ImVec2(w, h), toImColor(fill), px(20.0f));
    drawIcon(dl, icon, pos + ImVec2(px(16.0f + 12.0f), h * 0.5f), px(20.0f), kWhite);
  });
  drawText(pos + px(ImVec2(16.0f + 24.0f + 8.0f, (kButtonHeight - 15.0f) * 0.5f)), label, 15.0f, kWhite);

  return pressed;
}

}  // namespace

void drawActionColumn(PageContext& ctx, CalcState&, PageState& page,
                      const std::function<void()>& placeCreditAnchor, std::string_view creditText) {
  ImGui::Dummy({0, px(10.0f)});
  const float sliderBox = px(300.0f);
  std::array<float, std::size(kActionButtons) + std::size(kScaleRows)> widths{};
  std::size_t n = 0;
  for (const auto& b : kActionButtons) widths[n++] = buttonWidth(tr(b.label));
  while (n < widths.size()) widths[n++] = sliderBox;
  ImGui::Indent(px(10.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, px(ImVec2(10, 10)));
  // The column's content stands at its right-hand end; the wrapped lines start at one left edge.
  WrapRow row(widths, RowAlign::EndBlock, 10.0f, 10.0f);
  for (const auto& b : kActionButtons) {
    row.next();
    if (raisedButton(b.label, tr(b.label), b.icon, ctx.theme)) runHook(ctx.hooks.*(b.hook));
  }
  for (const auto& s : kScaleRows) {
    row.next();
    ImGui::BeginGroup();
    const char* label = tr(s.label);
    const float lw = textWidth(label, 15.0f);
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const ImVec2 textPos = pos + px(ImVec2(0, (kButtonHeight - 15.0f) * 0.5f));
    drawText(textPos, label, 15.0f);
    offerCopy(textPos, textPos + ImVec2(lw, px(15.0f)), label);
    ImGui::SetCursorScreenPos(pos + ImVec2(lw + px(8.0f), px((kButtonHeight - 24.0f) * 0.5f)));
    int& value = page.*(s.field);
    if (auto v = stopSlider(s.label, kScaleSlider, value, sliderBox - lw - px(8.0f)))
      setValue(ctx, value, *v);
    ImGui::EndGroup();
  }
  ImGui::PopStyleVar();
  ImGui::Unindent(px(10.0f));

  // The credit line, which the "More functions" entry scrolls into view.
  ImGui::Dummy({0, px(10.0f)});
  placeCreditAnchor();
  centreNext(textWidth(creditText, 15.0f));
  selectableText(creditText, 15.0f, 0xFF616161);
  ImGui::Dummy({0, px(10.0f)});
}

}  // namespace vc
