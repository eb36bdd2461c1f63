#include "mainpage/result_rows.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kText = 15.0f;
constexpr float kLine = kText * 1.1f;
constexpr float kBar = 20.0f;

// A child window `width` wide and as tall as its content, with a horizontal scroll bar only when
// the content is wider.
bool beginSidewaysScroll(const char* id, float contentWidth, float contentHeight) {
  const float avail = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  const bool scrolls = contentWidth > avail;
  const float h = contentHeight + (scrolls ? ImGui::GetStyle().ScrollbarSize : 0.0f);
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::PushStyleColor(ImGuiCol_ChildBg, 0);
  const bool open = ImGui::BeginChild(
      id, {avail, h}, false, ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  ImGui::PopStyleColor();
  ImGui::PopStyleVar();
  return open;
}

void textAt(ImVec2 pos, std::string_view text, float size, std::uint32_t color) {
  drawText(pos, text, size, color);
}

}  // namespace

RowScope::RowScope(const RowKey& key) {
  ImGui::PushID(key.character.data(), key.character.data() + key.character.size());
  ImGui::PushID(key.panel);
  ImGui::PushID(key.row);
}

RowScope::~RowScope() {
  ImGui::PopID();
  ImGui::PopID();
  ImGui::PopID();
}

void drawDamageRow(PageContext& ctx, const RowKey& key, const DamageRowValues& row) {
  std::string captions[3];
  std::string line;  // the values line as one text, for "Copy"
  float lineW = 0;
  double widths[3];
  std::uint32_t colors[3];
  float maxBar = 0;
  for (int i = 0; i < 3; ++i) {
    const ResultColumn& c = row.columns[static_cast<std::size_t>(i)];
    captions[i] = std::string(tr(std::string(c.caption))) + ":";
    line += (i > 0 ? " " : "") + captions[i] + c.text;
    lineW += textWidth(captions[i], kText) + textWidth(c.text, kText) + px(i < 2 ? 10.0f : 0.0f);
    widths[i] = c.barWidth;
    colors[i] = c.color;
    maxBar = std::max(maxBar, px(static_cast<float>(c.barWidth)));
  }
  const float lineH = px(kLine);
  const float labelW = textWidth(row.label, kText);
  const float contentW = std::max({labelW, lineW, maxBar}) + px(4.0f);
  const float contentH = 2.0f * lineH + px(2.0f + kBar + 6.0f);
  RowScope scope(key);
  if (beginSidewaysScroll("row", contentW, contentH)) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    textAt(pos, row.label, kText, row.labelColor);
    offerCopy(pos, {pos.x + labelW, pos.y + lineH}, row.label);
    float x = pos.x;
    const float y = pos.y + lineH;
    for (int i = 0; i < 3; ++i) {
      const ResultColumn& c = row.columns[static_cast<std::size_t>(i)];
      textAt({x, y}, captions[i], kText, kBlack);
      x += textWidth(captions[i], kText);
      textAt({x, y}, c.text, kText, c.color);
      x += textWidth(c.text, kText) + px(10.0f);
    }
    offerCopy({pos.x, y}, {pos.x + lineW, y + lineH}, line);
    ImGui::Dummy({contentW, 2.0f * lineH});
    ImGui::SetCursorScreenPos({pos.x, pos.y + 2.0f * lineH + px(2.0f)});
    damageBars(ctx.ui, "bars", widths, colors);
  }
  ImGui::EndChild();
}

void drawStatValueBar(PageContext& ctx, const RowKey& key, const StatValueBar& bar) {
  const float contentW =
      std::max(textWidth(bar.label, kText), px(static_cast<float>(bar.barWidth))) + px(4.0f);
  RowScope scope(key);
  if (beginSidewaysScroll("row", contentW, px(kLine + 2.0f + kBar + 6.0f))) {
    selectableText(bar.label, kText);
    statBarSegment(ctx.ui, "bar", bar.color, bar.barWidth);
  }
  ImGui::EndChild();
}

void builddamagebarwithcritB(PageContext& ctx, const RowKey& key, const CalcState& s, const PageState& page,
                             std::uint32_t labelColor, std::string label, const HitList& hits,
                             const BonusList& bonuses, Element element, AttackType attackType,
                             double multiplier, const DamageOptions& options) {
  drawDamageRow(ctx, key,
                damageRowB(s, labelColor, std::move(label), hits, bonuses, element, attackType, multiplier,
                           page.dmgScale, options));
}

void buildloopdamagebarwithcritB(PageContext& ctx, const RowKey& key, const CalcState& s,
                                 const PageState& page, std::uint32_t labelColor, std::string label,
                                 const LoopList& entries, Element element, AttackType attackType) {
  drawDamageRow(ctx, key,
                loopDamageRowB(s, labelColor, std::move(label), entries, element, attackType, page.dmgScale));
}

void builddamagebarwithcrit(PageContext& ctx, const RowKey& key, const PageState& page, std::string label,
                            const std::array<std::uint32_t, 3>& colors, const ThreeValues& values) {
  drawDamageRow(ctx, key, damageRowFromValues(std::move(label), colors, values, page.dmgScale));
}

void buildstatbarwithstat(PageContext& ctx, const RowKey& key, const PageState& page, std::string label,
                          std::uint32_t color, double value) {
  drawStatValueBar(ctx, key, statValueBar(std::move(label), color, value, page.dmgScale));
}

double statBarSegmentWidth(StatBarKind kind, double value, int statScale) {
  switch (kind) {
    case StatBarKind::Flat:
      return statSegmentWidth(value, statScale);
    case StatBarKind::Hp:
      return statSegmentWidthHP(value, statScale);
    case StatBarKind::Percent:
      return statSegmentWidthPercent(value);
  }
  return 0;
}

void drawStatBar(PageContext& ctx, const PageState& page, WidgetId id, StatBarKind kind,
                 std::span<const StatSource> sources) {
  float legendW = 0, barsW = 0;
  for (const auto& s : sources) {
    legendW += legendItemWidth(s.label, s.valueText) + px(8.0f);
    barsW += px(static_cast<float>(std::max(0.0, statBarSegmentWidth(kind, s.value, page.statScale))));
  }
  const float contentW = std::max(legendW, barsW) + px(4.0f);
  IdScope scope(id);
  if (beginSidewaysScroll("stat", contentW, px(22.0f + 4.0f + kBar + 6.0f))) {
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, px(ImVec2(8, 4)));
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (i > 0) ImGui::SameLine();
      legendItem(sources[i].color, sources[i].label, sources[i].valueText);
    }
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, px(ImVec2(0, 4)));
    for (std::size_t i = 0; i < sources.size(); ++i) {
      if (i > 0) ImGui::SameLine();
      // Keyed by position: the callers list a stat's sources in a fixed order.
      statBarSegment(ctx.ui, static_cast<int>(i), sources[i].color,
                     std::max(0.0, statBarSegmentWidth(kind, sources[i].value, page.statScale)));
    }
    ImGui::PopStyleVar(2);
  }
  ImGui::EndChild();
}

}  // namespace vc
