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
// A raised button with an icon: 12 before the icon, 8 between icon and label, 16 after the label.
constexpr float kButtonLead = 12.0f;
constexpr float kIconSize = 24.0f;
constexpr float kIconGap = 8.0f;
constexpr float kButtonTrail = 16.0f;
// The gap that follows each button in the strip.
constexpr float kButtonGap = 10.0f;
constexpr float kScaleBox = 300.0f;
constexpr float kScaleLabelSize = 15.0f;
constexpr float kScaleLabelLineHeight = 1.1f;
constexpr float kScaleLabelGap = 8.0f;
// The least a scale slider is given, its value label included.
constexpr float kScaleSliderMin = 150.0f;
constexpr float kScaleBoxEnd = 10.0f;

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
  return px(kButtonLead + kIconSize + kIconGap + kButtonTrail) + textWidth(label, kBodyText);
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
    t.scales[i] = {label, textWidth(label, kScaleLabelSize)};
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
    drawIcon(dl, icon, pos + ImVec2(px(kButtonLead + kIconSize * 0.5f), h * 0.5f), px(kIconSize), kWhite);
  });
  drawText({pos.x + px(kButtonLead + kIconSize + kIconGap), pos.y + (h - textLineHeight(kBodyText)) * 0.5f},
           label, kBodyText, kWhite);

  return pressed;
}

// A scale row: its label and its slider in a box 300 wide, the two scaled down together where the
// label leaves the slider too little room.
void drawScaleRow(PageContext& ctx, const char* key, const ColumnTexts::Scale& scale, int& value) {
  const float box = px(kScaleBox);
  const float gap = px(kScaleLabelGap);
  // The slider keeps at least its stops' room; the label shrinks for it.
  const float sliderMin = px(kScaleSliderMin);
  const float k = std::min(1.0f, (box - gap - sliderMin - px(kScaleBoxEnd)) / std::max(1.0f, scale.width));
  const float size = fittedTextSize(kScaleLabelSize * k);
  const float labelW = k < 1.0f ? textWidth(scale.label, size) : scale.width;
  ImGui::BeginGroup();
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float lineH = lineBoxHeight(size, kScaleLabelLineHeight);
  ImGui::SetCursorScreenPos({pos.x, pos.y + (px(kButtonHeight) - lineH) * 0.5f});
  selectableText(scale.label, size, kBlack, kScaleLabelLineHeight);
  ImGui::SetCursorScreenPos({pos.x + labelW + gap, pos.y + px((kButtonHeight - kSliderHeight) * 0.5f)});
  // The slider's value label keeps clear of what follows the box.
  if (auto v =
          stopSlider(key, kScaleSlider, value, box - labelW - gap - px(kScaleBoxEnd), kScaleSliderColors))
    setValue(ctx, value, *v);
  ImGui::SetCursorScreenPos(pos);
  ImGui::Dummy({box, px(kButtonHeight)});
  ImGui::EndGroup();
}

}  // namespace

void drawActionColumn(PageContext& ctx, CalcState&, PageState& page,
                      const std::function<void()>& placeCreditAnchor, std::string_view creditText) {
  ImGui::Dummy({0, px(10.0f)});
  const ColumnTexts& texts = columnTexts();
  // The strip's items: each button and the gap after it, then the two scale rows. A gap is an item
  // of its own, so a line may end with a button whose gap starts the next line.
  constexpr std::size_t kButtons = std::size(kActionButtons);
  std::array<float, 2 * kButtons + std::size(kScaleRows)> widths{};
  std::size_t n = 0;
  for (const auto& b : texts.buttons) {
    widths[n++] = b.width;
    widths[n++] = px(kButtonGap);
  }
  while (n < widths.size()) widths[n++] = px(kScaleBox);
  // The column's content stands at its right-hand end; the wrapped lines start at one left edge.
  WrapRow row(widths, RowAlign::EndBlock, 0.0f, 10.0f);
  for (std::size_t i = 0; i < kButtons; ++i) {
    const ActionButton& b = kActionButtons[i];
    row.next();
    if (raisedButton(texts.buttons[i], b.icon, ctx.theme)) runHook(ctx.hooks.*(b.hook));
    row.next();
    ImGui::Dummy({px(kButtonGap), px(kButtonHeight)});
  }
  for (std::size_t i = 0; i < std::size(kScaleRows); ++i) {
    const ScaleRow& s = kScaleRows[i];
    row.next();
    drawScaleRow(ctx, s.label, texts.scales[i], page.*(s.field));
  }
  row.next();

  // The credit line, which the "More functions" entry scrolls into view.
  ImGui::Dummy({0, px(10.0f)});
  placeCreditAnchor();
  centreNext(textWidth(creditText, kBodyText));
  selectableText(creditText, kBodyText, 0xFF616161);
  ImGui::Dummy({0, px(10.0f)});
}

}  // namespace vc
