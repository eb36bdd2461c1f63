// Column 2, top: the weapon box (weapon card, level and refinement) and the equipment box with the
// two set cards, which holds the artifact cards below them.
#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/calcstate.h"
#include "mainpage/input_controls.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/gear_art.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kWeaponBoxHeight = 350.0f;
constexpr float kWeaponCard = 200.0f;
constexpr float kSetCard = 150.0f;
constexpr float kCaptionSize = 20.0f;
constexpr float kCaptionLineHeight = 1.1f;
constexpr float kSliderWidth = 200.0f;

// A tappable card with corner radius 10 and a shadow for its elevation; `face` draws the picture.
template <class Face>
bool pictureCard(const char* id, ImVec2 size, float elevation, Face face) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const bool pressed = ImGui::InvisibleButton(id, size);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 max(pos.x + size.x, pos.y + size.y);
  const float radius = px(10.0f), shadow = px(elevation), nudge = px(1.0f);
  ShapeKey key;
  key << pos << max << radius << shadow << nudge;
  drawCachedShape(ImGui::GetItemID(), key, [&] {
    dl->AddRectFilled({pos.x + nudge, pos.y + shadow}, {max.x + nudge, max.y + shadow},
                      toImColor(withOpacity(kBlack, 0.18f)), radius);
    dl->AddRectFilled(pos, max, toImColor(kWhite), radius);
  });
  dl->PushClipRect(pos, max, true);
  face(dl, pos, max);
  dl->PopClipRect();
  // The tap's splash: blue at low alpha while pressed.
  if (hovered)
    dl->AddRectFilled(pos, max, toImColor(ImGui::IsItemActive() ? 0x1E2196F3 : 0x0F2196F3), radius);
  return pressed;
}

// A centred row of a caption and a slider, scaled down together where the box is too narrow.
void captionedSlider(PageContext& ctx, CalcState& s, const InputSlider& sl, float size, float lineHeight) {
  const std::string_view caption = sliderCaption(sl, s);
  const float avail = ImGui::GetContentRegionAvail().x;
  const float gap = ImGui::GetStyle().ItemSpacing.x;
  float textSize = size;
  float sliderW = px(kSliderWidth);
  // The caption's room is kept for its widest value, so the slider stays under a dragging thumb.
  const float natural = sliderCaptionWidth(sl, size) + gap + sliderW;
  if (natural > avail) {
    const float k = avail / natural;
    textSize = fittedTextSize(textSize * k);
    sliderW *= k;
  }
  float captionW = sliderCaptionWidth(sl, textSize);
  // Whole ems do not shrink quite in proportion: a step smaller where the row still overflows.
  while (captionW + gap + sliderW > avail && textSize > 1.0f) {
    textSize = fittedTextSize(textSize - 1.0f / uiScale());
    captionW = sliderCaptionWidth(sl, textSize);
  }
  const float y = ImGui::GetCursorPosY();
  const float rowH = std::max(px(kSliderHeight), lineBoxHeight(textSize, lineHeight));
  centreNext(captionW + gap + sliderW);
  const float x = ImGui::GetCursorPosX();
  ImGui::SetCursorPos(
      {x + captionW - textWidth(caption, textSize), y + (rowH - lineBoxHeight(textSize, lineHeight)) / 2});
  selectableText(caption, textSize, kBlack, lineHeight);
  ImGui::SetCursorPos({x + captionW + gap, y + (rowH - px(kSliderHeight)) / 2});
  inputSlider(ctx, s, sl, sliderW, ctx.theme.secondary);
  ImGui::SetCursorPos({x, y + rowH});
  ImGui::Dummy({0.0f, 0.0f});
}

void drawWeaponBox(PageContext& ctx, CalcState& s) {
  PanelBox box;
  const float top = ImGui::GetCursorPosY();
  const float avail = ImGui::GetContentRegionAvail().x;
  const float card = std::min(px(kWeaponCard), avail);
  ImGui::SetCursorPosY(top + px(10.0f));
  centreNext(card);
  const std::string_view weapon = s.weapon;
  if (pictureCard("weapon##card", {card, card}, 3.0f,
                  [&](ImDrawList* dl, ImVec2 min, ImVec2 max) { drawWeaponPicture(dl, min, max, weapon); })) {
    runHook(ctx.hooks.showWeaponPicker);
  }
  ImGui::Dummy({0.0f, px(6.0f)});
  const auto sliders = weaponSliders();
  captionedSlider(ctx, s, sliders[0], kCaptionSize, kCaptionLineHeight);
  // The refinement's caption states no size: body text.
  captionedSlider(ctx, s, sliders[1], kBodyText, 0.0f);
  // The box keeps its fixed height whatever the content took.
  const float used = ImGui::GetCursorPosY() - top;
  const float inner = px(kWeaponBoxHeight - 20.0f);
  if (used < inner) ImGui::Dummy({0.0f, inner - used});
}

// The two "2 set" cards side by side, scaled down to fit.
void drawSetRow(PageContext& ctx, CalcState& s) {
  const float avail = ImGui::GetContentRegionAvail().x;
  const float gap = px(20.0f);
  const float scale = std::min(1.0f, avail / (2 * px(kSetCard) + gap));
  const float card = px(kSetCard) * scale;
  const float x0 = ImGui::GetCursorPosX() + (avail - (2 * card + gap * scale)) / 2;
  const float y0 = ImGui::GetCursorPosY();
  struct Slot {
    const char* id;
    char slot;
    const std::string* set;
  };
  const Slot slots[] = {{"setA##card", 'A', &s.artifactAselect}, {"setB##card", 'B', &s.artifactBselect}};
  float bottom = y0;
  for (int i = 0; i < 2; ++i) {
    const float x = x0 + static_cast<float>(i) * (card + gap * scale);
    ImGui::SetCursorPos({x, y0});
    const std::string_view set = *slots[i].set;
    if (pictureCard(slots[i].id, {card, card}, 3.0f,
                    [&](ImDrawList* dl, ImVec2 min, ImVec2 max) { drawSetPicture(dl, min, max, set); })) {
      runHook(ctx.hooks.showSetPicker, slots[i].slot);
    }
    const char* caption = tr("2 set");
    const float size = fitTextSize(caption, fittedTextSize(kCaptionSize * scale), card);
    ImGui::SetCursorPos({x + (card - textWidth(caption, size)) / 2, y0 + card + px(4.0f)});
    selectableText(caption, size, kBlack, kCaptionLineHeight);
    bottom = ImGui::GetCursorPosY();
  }
  ImGui::SetCursorPos({x0, bottom});
}

}  // namespace

void drawEquipment(PageContext& ctx, CalcState& state, PageState& page) {
  drawWeaponBox(ctx, state);
  PanelBox box;
  drawSetRow(ctx, state);
  ImGui::Dummy({0.0f, px(10.0f)});
  drawArtifactCards(ctx, state, page);
}

}  // namespace vc
