#define IMGUI_DEFINE_MATH_OPERATORS
#include "mainpage/action_column.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <array>
#include <string>

#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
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
// Grey, on a track of grey shade 200.
constexpr SliderColors kScaleSliderColors{0xFF9E9E9E, 0xFFEEEEEE};

const ScaleRow kScaleRows[] = {
    {"Stat scale", &PageState::statScale},
    {"Dmg scale", &PageState::dmgScale},
};

float buttonWidth(const char* label) {
  return px(16.0f + 24.0f + 8.0f + 16.0f) + textWidth(label, 15.0f);
}

// The buttons' and scale rows' shown texts, IDs and widths, made again when the language, the font
// or the scale changes.
struct ColumnTexts {
  std::uint64_t generation = ~0ull;
  MeasuredIn measuredIn;
  struct Button {
    const char* label;
    std::string id;  // the label, and the button's row for the ID
    float width;
  };
  std::array<Button, std::size(kActionButtons)> buttons;
  struct Scale {
    const char* label;
    float width;
  };
  std::array<Scale, std::size(kScaleRows)> scales;
};

const ColumnTexts& columnTexts() {
  static ColumnTexts t;
  const MeasuredIn now = MeasuredIn::now();
  if (t.generation == textGeneration() && t.measuredIn == now) return t;
  t.generation = textGeneration();
  t.measuredIn = now;
  for (std::size_t i = 0; i < std::size(kActionButtons); ++i) {
    const char* label = tr(kActionButtons[i].label);
    t.buttons[i] = {label, std::string(label) + "###action." + kActionButtons[i].label, buttonWidth(label)};
  }
  for (std::size_t i = 0; i < std::size(kScaleRows); ++i) {
    const char* label = tr(kScaleRows[i].label);
    t.scales[i] = {label, textWidth(label, 15.0f)};
  }
  return t;
}

bool raisedButton(const ColumnTexts::Button& button, Icon icon, const ThemeColors& theme) {
  const char* label = button.label;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float w = button.width;
  const float h = px(kButtonHeight);
  const bool pressed = ImGui::InvisibleButton(button.id.c_str(), {w, h});
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const std::uint32_t fill = ImGui::IsItemHovered() ? withOpacity(theme.primary, 0.88f) : theme.primary;
  ShapeKey shape;
  shape << pos << w << h << px(1.0f) << fill << icon;
  drawCachedShape(ImGui::GetItemID(), shape, [&] {
    dl->AddRectFilled(pos + px(ImVec2(0, 2)), pos + ImVec2(w, h + px(2.0f)), toImColor(0x30000000),
                      px(20.0f));
    dl->AddRectFilled(pos, pos + ImVec2(w, h), toImColor(fill), px(20.0f));
    drawIcon(dl, icon, pos + ImVec2(px(16.0f + 12.0f), h * 0.5f), px(24.0f), kWhite);
  });
  drawText(pos + px(ImVec2(16.0f + 24.0f + 8.0f, (kButtonHeight - 15.0f) * 0.5f)), label, 15.0f, kWhite);

  return pressed;
}

}  // namespace

void drawActionColumn(PageContext& ctx, CalcState&, PageState& page,
                      const std::function<void()>& placeCreditAnchor, std::string_view creditText) {
  ImGui::Dummy({0, px(10.0f)});
  const float sliderBox = px(300.0f);
  const ColumnTexts& texts = columnTexts();
  std::array<float, std::size(kActionButtons) + std::size(kScaleRows)> widths{};
  std::size_t n = 0;
  for (const auto& b : texts.buttons) widths[n++] = b.width;
  while (n < widths.size()) widths[n++] = sliderBox;
  ImGui::Indent(px(10.0f));
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, px(ImVec2(10, 10)));
  // The column's content stands at its right-hand end; the wrapped lines start at one left edge.
  WrapRow row(widths, RowAlign::EndBlock, 10.0f, 10.0f);
  for (std::size_t i = 0; i < std::size(kActionButtons); ++i) {
    const ActionButton& b = kActionButtons[i];
    row.next();
    if (raisedButton(texts.buttons[i], b.icon, ctx.theme)) runHook(ctx.hooks.*(b.hook));
  }
  for (std::size_t i = 0; i < std::size(kScaleRows); ++i) {
    const ScaleRow& s = kScaleRows[i];
    row.next();
    ImGui::BeginGroup();
    const char* label = texts.scales[i].label;
    const float lw = texts.scales[i].width;
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const ImVec2 textPos = pos + px(ImVec2(0, (kButtonHeight - 15.0f) * 0.5f));
    drawText(textPos, label, 15.0f);
    offerCopy(textPos, textPos + ImVec2(lw, px(15.0f)), label);
    ImGui::SetCursorScreenPos(pos + ImVec2(lw + px(8.0f), px((kButtonHeight - 24.0f) * 0.5f)));
    int& value = page.*(s.field);
    if (auto v = stopSlider(s.label, kScaleSlider, value, sliderBox - lw - px(8.0f), kScaleSliderColors))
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
