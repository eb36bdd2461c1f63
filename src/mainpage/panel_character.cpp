// Column 1: the selected character's name plate over its level, talent and constellation sliders.
#include <imgui.h>

#include <algorithm>
#include <string>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/input_controls.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/gear_art.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kMargin = 10.0f;
constexpr float kPadding = 10.0f;
constexpr float kEmblemHeight = 100.0f;
constexpr float kNameSize = 40.0f;
constexpr float kNameLineHeight = 1.1f;
constexpr float kGapAfterPlate = 200.0f;
constexpr float kSliderBoxHeight = 400.0f;
constexpr float kLabelSize = 20.0f;
constexpr float kLabelLineHeight = 1.1f;
constexpr float kLabelBox = 240.0f;
// Where the half is narrower than the caption's box, the caption keeps this far from the half's
// ends, so it does not run into the slider's thumb beside it.
constexpr float kLabelInset = 8.0f;
constexpr float kSliderBox = 200.0f;

// The element emblem and the translated name in two equal halves, on black at opacity 0.3.
// `room`: the height the column leaves the plate's name; the plate grows to it where the name needs
// more lines than the emblem is high.
void drawNamePlate(const CalcState& s, float room) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const float width = ImGui::GetContentRegionAvail().x;
  const float margin = px(kMargin), padding = px(kPadding), emblem = px(kEmblemHeight);
  // A column narrower than its margins leaves no room at all, never less.
  const float half = std::max(0.0f, (width - 2 * margin - 2 * padding) / 2);
  // The name at its size, on as many lines as its half and the column's room need; smaller only
  // where one Latin word alone is wider than its half, or where the column has no room for the lines.
  const std::string_view name = tr(s.character);
  const WordLines lines = breakWords(name, kNameSize, kNameLineHeight, half, std::max(emblem, room));
  const float inner = std::max(emblem, lines.height());
  const ImVec2 min(origin.x + margin, origin.y + margin);
  const ImVec2 max(origin.x + width - margin, min.y + padding * 2 + inner);
  // A rounded fill is dear to draw: its vertices are copied while the plate stays put.
  const float rounding = px(10.0f);
  ShapeKey key;
  key << min << max << rounding;
  drawCachedShape(dl, key,
                  [&] { dl->AddRectFilled(min, max, toImColor(withOpacity(kBlack, 0.3f)), rounding); });

  const float centreY = min.y + padding + inner / 2;
  const CharacterInfo* info = findCharacter(s.character);
  const float radius = std::min(emblem, half) / 2;
  drawElementEmblem(dl, {min.x + padding + half / 2, centreY}, radius, info ? info->element : "diy");

  drawWordLines(lines, name, {min.x + padding + half, centreY - lines.height() / 2}, half, kWhite);
  ImGui::SetCursorScreenPos({origin.x, max.y + margin});
}

}  // namespace

void drawCharacterInputs(PageContext& ctx, CalcState& state, PageState&) {
  // The column is H high: what the gap and the slider box (with its margins) leave the plate.
  const float plateRoom = ImGui::GetContentRegionAvail().y + ImGui::GetCursorPosY() -
                          px(kGapAfterPlate + kSliderBoxHeight + 2 * kMargin + 2 * kMargin + 2 * kPadding);
  drawNamePlate(state, plateRoom);
  ImGui::Dummy({0.0f, px(kGapAfterPlate)});

  PanelBox box;
  const float top = ImGui::GetCursorPosY();
  const float width = ImGui::GetContentRegionAvail().x;
  const float half = width / 2;
  const auto sliders = characterSliders();
  // Five rows spread over the box's fixed height.
  const float rowHeight = px(kSliderBoxHeight - 2 * kPadding) / static_cast<float>(sliders.size());
  const float x0 = ImGui::GetCursorPosX();
  // A caption stands centred in its box; one too long for it goes on more lines at its size.
  const float labelBox = std::min(px(kLabelBox), half - 2 * px(kLabelInset));
  const float sliderW = std::min(px(kSliderBox), half);
  for (std::size_t i = 0; i < sliders.size(); ++i) {
    const InputSlider& sl = sliders[i];
    const float rowTop = top + rowHeight * static_cast<float>(i);
    const std::string_view caption = sliderCaption(sl, state);
    const WordLines lines = breakWords(caption, kLabelSize, kLabelLineHeight, labelBox, rowHeight, true);
    ImGui::SetCursorPos({x0, rowTop});
    const ImVec2 row = ImGui::GetCursorScreenPos();
    drawWordLines(lines, caption, {row.x + (half - labelBox) / 2, row.y + (rowHeight - lines.height()) / 2},
                  labelBox, kBlack);
    ImGui::SetCursorPos({x0 + half + (half - sliderW) / 2, rowTop + (rowHeight - px(kSliderHeight)) / 2});
    inputSlider(ctx, state, sl, sliderW, ctx.theme.secondary);
  }
  ImGui::SetCursorPos({x0, top + px(kSliderBoxHeight - 2 * kPadding)});
  ImGui::Dummy({0.0f, 0.0f});
}

}  // namespace vc
