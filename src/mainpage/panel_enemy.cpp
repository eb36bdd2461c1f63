// Column 3: the enemy's type with its resistances after every reduction, and its level with the
// DEF reduction.
#include <imgui.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calcstate.h"
#include "engine/tables_game.h"
#include "mainpage/input_controls.h"
#include "mainpage/page_context.h"
#include "mainpage/panel_cache.h"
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

constexpr std::size_t kMaxColumns = 8;

}  // namespace

// What the two panels show besides their widgets, with its measures: built after a pass (the values
// and captions are the pass's) in a language, font and scale; the resistance row's placing also
// for the width it was placed in.
struct EnemyPanelsShown {
  PanelCacheKey key;
  MeasuredIn measuredIn;
  ShortText typeCaption;
  float typeCaptionWidth = 0.0f;
  struct Column {
    std::string_view label;
    ShortText value;
    float labelWidth = 0.0f;  // at their natural sizes
    float valueWidth = 0.0f;
    float shownLabelWidth = 0.0f;  // at the sizes they are drawn at
    float shownValueWidth = 0.0f;
  };
  std::size_t columns = 0;
  std::array<Column, kMaxColumns> row;
  float natural = 0.0f;  // the row's width at its natural sizes
  float placedFor = -1.0f;
  float scale = 1.0f;
  float extra = 0.0f;
  struct Caption {
    ShortText room;  // what the caption keeps room for: its texts and `digits` digits
    ShortText text;
    int digits = 0;
    float placedFor = -1.0f;
    float size = 0.0f;
    float width = 0.0f;
  };
  Caption level, defence;
};

namespace {

using Shown = EnemyPanelsShown;

Shown::Caption caption(std::string_view prefix, int value, std::string_view suffix, int digits) {
  Shown::Caption c;
  c.room << prefix << suffix;
  c.text << prefix << value << suffix;
  c.digits = digits;
  return c;
}

void build(Shown& out, const CalcState& s) {
  out.typeCaption = ShortText(tr("Enemytype")) << ": ";
  out.typeCaptionWidth = textWidth(out.typeCaption, kLabelSize);
  const auto columns = enemyResColumns();
  out.columns = std::min(columns.size(), kMaxColumns);
  out.natural = 0;
  for (std::size_t i = 0; i < out.columns; ++i) {
    Shown::Column& c = out.row[i];
    c.label = tr(columns[i].label);
    c.value = ShortText() << s.*columns[i].value;
    c.labelWidth = textWidth(c.label, kLabelSize);
    c.valueWidth = textWidth(c.value, kValueSize);
    out.natural += std::max(c.labelWidth, c.valueWidth);
  }
  out.natural += px(kColumnGap) * static_cast<float>(out.columns - 1);
  out.placedFor = -1.0f;
  out.level = caption(ShortText(tr("EnemyLv")) << ": ", s.enemylv, "", 3);
  // The slider stands at the user's own reduction; the caption shows the total the stat pass found.
  out.defence = caption(ShortText(tr("EnemyDefenceDebuff")) << "%: ", s.enemydefdebuff, "%", 3);
  out.measuredIn = MeasuredIn::now();
}

void drawEnemyTypeRow(PageContext& ctx, CalcState& s, const Shown& shown) {
  const std::vector<DropdownItem>& items = enemyItems();
  const float avail = ImGui::GetContentRegionAvail().x;
  const float captionW = shown.typeCaptionWidth;
  const float gap = px(8.0f);
  const float dropW = std::min(px(kDropdownWidth), std::max(px(60.0f), avail - captionW - gap));
  centreNext(captionW + gap + dropW);
  const float x = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  ImGui::SetCursorPosY(y + px(4.0f));
  selectableText(shown.typeCaption, kLabelSize);
  ImGui::SetCursorPos({x + captionW + gap, y});
  if (auto id = dropdown("##enemytype", items, s.enemytype, dropW)) setValue(ctx, s.enemytype, *id);
}

// Eight columns of label over value, spread evenly and scaled down to fit.
void drawResistanceRow(Shown& shown) {
  const auto columns = enemyResColumns();
  const std::size_t count = shown.columns;
  const float avail = ImGui::GetContentRegionAvail().x;
  if (shown.placedFor != avail) {
    shown.scale = std::min(1.0f, avail / shown.natural);
    // What is left over spreads between the columns.
    shown.extra = (avail - shown.natural * shown.scale) / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
      Shown::Column& c = shown.row[i];
      c.shownLabelWidth = textWidth(c.label, kLabelSize * shown.scale);
      c.shownValueWidth = textWidth(c.value, kValueSize * shown.scale);
    }
    shown.placedFor = avail;
  }
  const float scale = shown.scale, extra = shown.extra;
  const float x0 = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  float x = x0 + extra / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const Shown::Column& c = shown.row[i];
    const float lw = c.shownLabelWidth;
    const float vw = c.shownValueWidth;
    const float w = std::max(lw, vw);
    ImGui::SetCursorPos({x + (w - lw) / 2, y});
    selectableText(c.label, kLabelSize * scale, columns[i].color);
    ImGui::SetCursorPos({x + (w - vw) / 2, y + px(kLabelSize * scale * 1.1f + 2.0f)});
    selectableText(c.value, kValueSize * scale);
    x += w + px(kColumnGap) * scale + extra;
  }
  ImGui::SetCursorPos({x0, y + px((kLabelSize * 1.1f + kValueSize * 1.2f) * scale + 4.0f)});
  ImGui::Dummy({0.0f, 0.0f});
}

// A caption and a slider, the slider taking what the caption leaves. The caption keeps room for
// its digits, so the slider stays under a dragging thumb.
void captionedSlider(PageContext& ctx, CalcState& s, Shown::Caption& c, const InputSlider& sl) {
  const float avail = ImGui::GetContentRegionAvail().x;
  const float sliderMin = px(120.0f);
  const float gap = px(8.0f);
  if (c.placedFor != avail) {
    c.size = kLabelSize;
    c.width = reservedCaptionWidth(c.room, c.digits, c.size);
    if (c.width + gap + sliderMin > avail) {
      c.size *= std::max(0.4f, (avail - gap - sliderMin) / c.width);
      c.width = reservedCaptionWidth(c.room, c.digits, c.size);
    }
    c.placedFor = avail;
  }
  const float x = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  ImGui::SetCursorPosY(y + px(24.0f - c.size) / 2);
  selectableText(c.text, c.size);
  const float used = c.width + gap;
  ImGui::SetCursorPos({x + used, y});
  inputSlider(ctx, s, sl, std::max(sliderMin, avail - used), ctx.theme.secondary);
}

}  // namespace

void drawEnemyPanels(PageContext& ctx, CalcState& state, PageState&) {
  // Kept in the page's cache from one pass to the next; without one, built for this frame.
  std::optional<Shown> fresh;
  Shown* shown = nullptr;
  if (ctx.panelCaches != nullptr) {
    auto& kept = ctx.panelCaches->enemyPanels;
    if (!kept) kept = std::make_shared<Shown>();
    shown = kept.get();
    if (!shown->key.matches(ctx, 0, state.character) || !(shown->measuredIn == MeasuredIn::now())) {
      shown->key.set(ctx, 0, state.character);
      build(*shown, state);
    }
  } else {
    shown = &fresh.emplace();
    build(*shown, state);
  }
  {
    PanelBox box;
    panelTitle(tr("EnemyResistance Panel"));
    drawEnemyTypeRow(ctx, state, *shown);
    ImGui::Dummy({0.0f, px(4.0f)});
    drawResistanceRow(*shown);
  }
  {
    PanelBox box;
    panelTitle(tr("EnemyDefence Panel"));
    captionedSlider(ctx, state, shown->level, kEnemyLevelSlider);
    captionedSlider(ctx, state, shown->defence, kEnemyDefSlider);
  }
}

}  // namespace vc
