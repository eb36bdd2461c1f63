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

constexpr float kLabelSize = 15.0f;  // the type's caption, the resistances' labels and the level's caption
constexpr float kLabelLineHeight = 1.1f;
constexpr float kValueSize = 30.0f;
constexpr float kColumnGap = 15.0f;
constexpr float kDropdownHeight = 50.0f;
constexpr float kItemSize = 15.0f;
// The dropdown's padding and arrow beside its widest item.
constexpr float kDropdownChrome = 8.0f + 14.0f + 8.0f;
// A defence row's slider as wide as the character's; a row too narrow for it and its caption scales
// down, the slider never below a pixel per stop and the caption never below kMinText, under which the
// caption takes a line of its own.
constexpr float kSliderWidth = 200.0f;
constexpr float kCaptionGap = 8.0f;
constexpr float kMinText = 10.0f;

// The enemy list in the current language: built again only when the language changes (the
// translated caption then comes from another table), not every frame.
const std::vector<DropdownItem>& enemyItems() {
  static std::vector<DropdownItem> items;
  static const char* builtFor = nullptr;
  const char* language = tr("Enemytype");
  if (builtFor != language || items.size() != enemytypeinfo().size()) {
    items.clear();
    items.reserve(enemytypeinfo().size());
    for (const EnemyType& e : enemytypeinfo()) items.push_back({e.id, tr(e.name), kItemSize});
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
  float dropdownWidth = 0.0f;  // its widest item's
  float labelSize = 0.0f;      // the resistance row's sizes as placed
  float valueSize = 0.0f;
  struct Caption {
    ShortText room;  // what the caption keeps room for: its texts and `digits` digits
    ShortText text;
    int digits = 0;
    float naturalSize = 0.0f;
    float lineHeight = 0.0f;  // 0: the face's line box
    // As placed for a width: the caption's size and room, the slider's width, whether the caption
    // stands on a line above the slider.
    float placedFor = -1.0f;
    float size = 0.0f;
    float width = 0.0f;
    float sliderWidth = 0.0f;
    bool stacked = false;
  };
  Caption level, defence;
};

namespace {

using Shown = EnemyPanelsShown;

Shown::Caption caption(std::string_view prefix, int value, std::string_view suffix, int digits, float size,
                       float lineHeight) {
  Shown::Caption c;
  c.room << prefix << suffix;
  c.text << prefix << value << suffix;
  c.digits = digits;
  c.naturalSize = size;
  c.lineHeight = lineHeight;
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
  out.level = caption(ShortText(tr("EnemyLv")) << ": ", s.enemylv, "", 3, kLabelSize, kLabelLineHeight);
  // The slider stands at the user's own reduction; the caption shows the total the stat pass found.
  // Its caption states no size: body text.
  out.defence =
      caption(ShortText(tr("EnemyDefenceDebuff")) << "%: ", s.enemydefdebuff, "%", 3, kBodyText, 0.0f);
  float widest = 0.0f;
  for (const DropdownItem& it : enemyItems()) widest = std::max(widest, textWidth(it.label, kItemSize));
  out.dropdownWidth = widest + px(kDropdownChrome);
  out.measuredIn = MeasuredIn::now();
}

void drawEnemyTypeRow(PageContext& ctx, CalcState& s, const Shown& shown) {
  const std::vector<DropdownItem>& items = enemyItems();
  const float avail = ImGui::GetContentRegionAvail().x;
  const float captionW = shown.typeCaptionWidth;
  const float gap = px(kCaptionGap);
  // As wide as its widest item, narrower only where the panel is.
  const float dropW = std::min(shown.dropdownWidth, std::max(px(60.0f), avail - captionW - gap));
  const float rowH = px(kDropdownHeight);
  centreNext(captionW + gap + dropW);
  const float x = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  ImGui::SetCursorPosY(y + (rowH - textLineHeight(kLabelSize)) / 2);
  selectableText(shown.typeCaption, kLabelSize);
  ImGui::SetCursorPos({x + captionW + gap, y});
  if (auto id = dropdown("##enemytype", items, s.enemytype, dropW, {rowH})) setValue(ctx, s.enemytype, *id);
}

// Eight columns of label over value, spread evenly and scaled down to fit.
void drawResistanceRow(Shown& shown) {
  const auto columns = enemyResColumns();
  const std::size_t count = shown.columns;
  const float avail = ImGui::GetContentRegionAvail().x;
  if (shown.placedFor != avail) {
    shown.scale = std::min(1.0f, avail / shown.natural);
    // Whole ems do not shrink quite in proportion: a step smaller where the row still overflows.
    for (;;) {
      shown.labelSize = fittedTextSize(kLabelSize * shown.scale);
      shown.valueSize = fittedTextSize(kValueSize * shown.scale);
      float used = px(kColumnGap) * shown.scale * static_cast<float>(count - 1);
      for (std::size_t i = 0; i < count; ++i) {
        Shown::Column& c = shown.row[i];
        c.shownLabelWidth = textWidth(c.label, shown.labelSize);
        c.shownValueWidth = textWidth(c.value, shown.valueSize);
        used += std::max(c.shownLabelWidth, c.shownValueWidth);
      }
      // What is left over spreads between the columns.
      shown.extra = (avail - used) / static_cast<float>(count);
      if (shown.extra >= 0.0f || shown.scale < 0.05f) break;
      shown.scale *= 0.97f;
    }
    shown.placedFor = avail;
  }
  const float scale = shown.scale, extra = shown.extra;
  const float labelSize = shown.labelSize, valueSize = shown.valueSize;
  const float labelH = lineBoxHeight(labelSize, kLabelLineHeight);
  const float x0 = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  float x = x0 + extra / 2;
  for (std::size_t i = 0; i < count; ++i) {
    const Shown::Column& c = shown.row[i];
    const float lw = c.shownLabelWidth;
    const float vw = c.shownValueWidth;
    const float w = std::max(lw, vw);
    ImGui::SetCursorPos({x + (w - lw) / 2, y});
    selectableText(c.label, labelSize, columns[i].color, kLabelLineHeight);
    ImGui::SetCursorPos({x + (w - vw) / 2, y + labelH});
    selectableText(c.value, valueSize);
    x += w + px(kColumnGap) * scale + extra;
  }
  ImGui::SetCursorPos({x0, y + labelH + textLineHeight(valueSize)});
  ImGui::Dummy({0.0f, 0.0f});
}

// Places a caption and its slider in `avail`: the two at their natural widths, centred; scaled down
// together where they do not fit, the slider kept to a pixel per stop; the caption on a line of its
// own where it would go below the least size.
void placeCaption(Shown::Caption& c, const InputSlider& sl, float avail) {
  const SliderRange range{sl.min, sl.max, sl.divisions};
  const float gap = px(kCaptionGap);
  const float natural = reservedCaptionWidth(c.room, c.digits, c.naturalSize);
  const float sliderNatural = std::max(px(kSliderWidth), stopSliderMinWidth(range));
  const float k = std::min(1.0f, avail / (natural + gap + sliderNatural));
  c.sliderWidth = std::max(stopSliderMinWidth(range), sliderNatural * k);
  c.size = fittedTextSize(c.naturalSize * std::min(k, (avail - gap - c.sliderWidth) / natural));
  c.stacked = c.size < kMinText;
  if (c.stacked) {
    c.size = fittedTextSize(c.naturalSize * std::min(1.0f, avail / natural));
    c.sliderWidth = std::min(avail, sliderNatural);
  }
  c.width = reservedCaptionWidth(c.room, c.digits, c.size);
  // Whole ems do not shrink quite in proportion: a step smaller where the row still overflows.
  while (!c.stacked && c.width + gap + c.sliderWidth > avail && c.size > kMinText) {
    c.size = fittedTextSize(c.size - 1.0f / uiScale());
    c.width = reservedCaptionWidth(c.room, c.digits, c.size);
  }
  c.placedFor = avail;
}

void captionedSlider(PageContext& ctx, CalcState& s, Shown::Caption& c, const InputSlider& sl) {
  const float avail = ImGui::GetContentRegionAvail().x;
  if (c.placedFor != avail) placeCaption(c, sl, avail);
  const float x0 = ImGui::GetCursorPosX();
  const float y = ImGui::GetCursorPosY();
  const float lineH = lineBoxHeight(c.size, c.lineHeight);
  const float sliderH = px(kSliderHeight);
  if (c.stacked) {
    ImGui::SetCursorPos({x0 + std::max(0.0f, (avail - textWidth(c.text, c.size)) / 2), y});
    selectableText(c.text, c.size, kBlack, c.lineHeight);
    ImGui::SetCursorPos({x0 + (avail - c.sliderWidth) / 2, y + lineH});
    inputSlider(ctx, s, sl, c.sliderWidth, ctx.theme.secondary);
    ImGui::SetCursorPos({x0, y + lineH + sliderH});
    ImGui::Dummy({0.0f, 0.0f});
    return;
  }
  const float gap = px(kCaptionGap);
  const float rowH = std::max(lineH, sliderH);
  // The caption stands at the end of its room, so the slider stays put while the value changes.
  const float x = x0 + std::max(0.0f, (avail - c.width - gap - c.sliderWidth) / 2);
  ImGui::SetCursorPos({x + c.width - textWidth(c.text, c.size), y + (rowH - lineH) / 2});
  selectableText(c.text, c.size, kBlack, c.lineHeight);
  ImGui::SetCursorPos({x + c.width + gap, y + (rowH - sliderH) / 2});
  inputSlider(ctx, s, sl, c.sliderWidth, ctx.theme.secondary);
  ImGui::SetCursorPos({x0, y + rowH});
  ImGui::Dummy({0.0f, 0.0f});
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
