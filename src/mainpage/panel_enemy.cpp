// Column 3: the enemy's type with its resistances after every reduction, and its level with the
// DEF reduction.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/input_controls.h"
#include "mainpage/page_context.h"
#include "mainpage/panels.h"
#include "platform/localization.h"
#include "ui/handlers.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kLabelSize = 15.0f;
constexpr float kValueSize = 30.0f;
constexpr float kColumnGap = 15.0f;
constexpr float kDropdownWidth = 200.0f;

// The enemy list in the current language: built again only when the language changes (the
// translated caption then comes from another table), not every frame.
const std::vector<DropdownItem>& enemyItems() {
  static std::vector<DropdownItem> items;
  static const char* builtFor = nullptr;
  const char* language = tr("Enemytype");
  if (builtFor != language || items.size() != enemytypeinfo().size()) {
    items.clear();
    items.reserve(enemytypeinfo().size());
    for (const EnemyType& e : enemytypeinfo()) items.push_back({e.id, tr(e.name)});
    builtFor = language;
  }
  return items;
}

void drawEnemyTypeRow(PageContext& ctx, CalcState& s) {
  const std::vector<DropdownItem>& items = enemyItems();
  const ShortText caption = ShortText(tr("Enemytype")) << ": ";
  const float avail = ImGui::GetContentRegionAvail().x;
  const float captionW = textWidth(caption, kLabelSize);
  const float gap = px(8.0f);
  const float dropW = std::min(px(kDropdownWidth), std::max(px(60.0f), avail - captionW - gap));
  centreNext(captionW + gap + dropW);
  const float x = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  ImGui::SetCursorPosY(y + px(4.0f));
  selectableText(caption, kLabelSize);
  ImGui::SetCursorPos({x + captionW + gap, y});
  if (auto id = dropdown("##enemytype", items, s.enemytype, dropW)) setValue(ctx, s.enemytype, *id);
}

// Eight columns of label over value, spread evenly and scaled down to fit.
void drawResistanceRow(const CalcState& s) {
  const auto columns = enemyResColumns();
  constexpr std::size_t kMaxColumns = 8;
  std::array<std::string_view, kMaxColumns> labels;
  std::array<ShortText, kMaxColumns> values;
  const std::size_t count = std::min(columns.size(), kMaxColumns);
  float natural = 0;
  for (std::size_t i = 0; i < count; ++i) {
    labels[i] = tr(columns[i].label);
    values[i] << s.*columns[i].value;
    natural += std::max(textWidth(labels[i], kLabelSize), textWidth(values[i], kValueSize));
  }
  natural += px(kColumnGap) * static_cast<float>(count - 1);
  const float avail = ImGui::GetContentRegionAvail().x;
  const float scale = std::min(1.0f, avail / natural);
  // What is left over spreads between the columns.
  const float extra = (avail - natural * scale) / static_cast<float>(count);
  const float x0 = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  float x = x0 + extra / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const float lw = textWidth(labels[i], kLabelSize * scale);
    const float vw = textWidth(values[i], kValueSize * scale);
    const float w = std::max(lw, vw);
    ImGui::SetCursorPos({x + (w - lw) / 2, y});
    selectableText(labels[i], kLabelSize * scale, columns[i].color);
    ImGui::SetCursorPos({x + (w - vw) / 2, y + px(kLabelSize * scale * 1.1f + 2.0f)});
    selectableText(values[i], kValueSize * scale);
    x += w + px(kColumnGap) * scale + extra;
  }
  ImGui::SetCursorPos({x0, y + px((kLabelSize * 1.1f + kValueSize * 1.2f) * scale + 4.0f)});
  ImGui::Dummy({0.0f, 0.0f});
}

// A caption and a slider, the slider taking what the caption leaves. The caption keeps room for
// `digits` digits (and `suffix`), so the slider stays under a dragging thumb.
void captionedSlider(PageContext& ctx, CalcState& s, std::string_view prefix, int value,
                     std::string_view suffix, int digits, const InputSlider& sl) {
  const float avail = ImGui::GetContentRegionAvail().x;
  float size = kLabelSize;
  const float sliderMin = px(120.0f);
  const float gap = px(8.0f);
  const ShortText room = ShortText(prefix) << suffix;
  float captionW = reservedCaptionWidth(room, digits, size);
  if (captionW + gap + sliderMin > avail) {
    size *= std::max(0.4f, (avail - gap - sliderMin) / captionW);
    captionW = reservedCaptionWidth(room, digits, size);
  }
  const float x = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  ImGui::SetCursorPosY(y + px(24.0f - size) / 2);
  selectableText(ShortText(prefix) << value << suffix, size);
  const float used = captionW + gap;
  ImGui::SetCursorPos({x + used, y});
  inputSlider(ctx, s, sl, std::max(sliderMin, avail - used), ctx.theme.secondary);
}

}  // namespace

void drawEnemyPanels(PageContext& ctx, CalcState& state, PageState&) {
  {
    PanelBox box;
    panelTitle(tr("EnemyResistance Panel"));
    drawEnemyTypeRow(ctx, state);
    ImGui::Dummy({0.0f, px(4.0f)});
    drawResistanceRow(state);
  }
  {
    PanelBox box;
    panelTitle(tr("EnemyDefence Panel"));
    captionedSlider(ctx, state, ShortText(tr("EnemyLv")) << ": ", state.enemylv, "", 3, kEnemyLevelSlider);
    // The slider stands at the user's own reduction; the caption shows the total the stat pass found.
    captionedSlider(ctx, state, ShortText(tr("EnemyDefenceDebuff")) << "%: ", state.enemydefdebuff, "%", 3,
                    kEnemyDefSlider);
  }
}

}  // namespace vc
