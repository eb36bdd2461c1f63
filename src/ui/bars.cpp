// Bars and legends: eased widths and colours, stat-bar segments, legend items and the damage bars.
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

namespace {

constexpr float kBarHeight = 20.0f;
constexpr double kAnimSeconds = 0.5;

}  // namespace

double cubicBezier(double x1, double y1, double x2, double y2, double p) {
  if (p <= 0) return 0;
  if (p >= 1) return 1;
  auto bez = [](double a, double b, double t) {
    const double u = 1 - t;
    return 3 * u * u * t * a + 3 * u * t * t * b + t * t * t;
  };
  // Solve x(t) = p by bisection; x is monotonic for control points inside 0..1.
  double lo = 0, hi = 1, t = p;
  for (int i = 0; i < 40; ++i) {
    t = (lo + hi) * 0.5;
    if (bez(x1, x2, t) < p) {
      lo = t;
    } else {
      hi = t;
    }
  }
  return bez(y1, y2, t);
}

double easeIn(double p) {
  return cubicBezier(0.42, 0.0, 1.0, 1.0, p);
}
double easeInOut(double p) {
  return cubicBezier(0.42, 0.0, 0.58, 1.0, p);
}

namespace {
// An eased bar's values under consecutive storage keys derived from its ID: the width it eases from
// and to, the start time, the colour it eases from and to. The storage keeps its pairs sorted by
// key, so one search finds all five: they are read for every bar of every frame.
constexpr int kEasedValues = 5;
ImGuiStorage::ImGuiStoragePair* easedValues(ImGuiStorage& st, ImGuiID first) {
  auto* const end = st.Data.end();
  auto* it = std::lower_bound(st.Data.begin(), end, first,
                              [](const ImGuiStorage::ImGuiStoragePair& p, ImGuiID k) { return p.key < k; });
  if (end - it < kEasedValues) return nullptr;
  for (int i = 0; i < kEasedValues; ++i) {
    if (it[i].key != first + static_cast<ImGuiID>(i)) return nullptr;
  }
  return it;
}

// Each channel of ARGB moved the fraction t of the way from a to b.
std::uint32_t mixColor(std::uint32_t a, std::uint32_t b, double t) {
  std::uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const double x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
    out |= static_cast<std::uint32_t>(std::clamp(std::lround(x + (y - x) * t), 0L, 255L)) << shift;
  }
  return out;
}
}  // namespace

EasedBar animatedBar(Ui& ui, ImGuiID id, float width, std::uint32_t color) {
  ImGuiStorage* st = ImGui::GetStateStorage();
  // Mixed so the keys stand apart from the IDs that items use, and a multiple of eight so that the
  // five never wrap past the largest key.
  const ImGuiID kFrom = (id * 0x9E3779B1u) & ~7u;
  const double now = ImGui::GetTime();
  ImGuiStorage::ImGuiStoragePair* values = easedValues(*st, kFrom);
  if (values == nullptr) {
    st->SetFloat(kFrom, width);
    st->SetFloat(kFrom + 1, width);
    st->SetFloat(kFrom + 2, -1000.0f);
    st->SetInt(kFrom + 3, static_cast<int>(color));
    st->SetInt(kFrom + 4, static_cast<int>(color));
    return {width, color};
  }
  float& fromWidth = values[0].val_f;
  float& toWidth = values[1].val_f;
  float& startValue = values[2].val_f;
  int& fromColor = values[3].val_i;
  int& toColor = values[4].val_i;
  const double p = std::clamp((now - static_cast<double>(startValue)) / kAnimSeconds, 0.0, 1.0);
  const double eased = easeIn(p);
  const EasedBar shown{
      static_cast<float>(fromWidth + (toWidth - fromWidth) * eased),
      mixColor(static_cast<std::uint32_t>(fromColor), static_cast<std::uint32_t>(toColor), eased)};
  if (width != toWidth || color != static_cast<std::uint32_t>(toColor)) {
    // A new target: from what is on screen now, over a new half second.
    fromWidth = shown.width;
    toWidth = width;
    fromColor = static_cast<int>(shown.color);
    toColor = static_cast<int>(color);
    startValue = static_cast<float>(now);
    ui.requestAnimationFrame();
    return shown;
  }
  if (p < 1.0) ui.requestAnimationFrame();
  return shown;
}

float animatedWidth(Ui& ui, ImGuiID id, float target) {
  return animatedBar(ui, id, target, 0).width;
}

void statBarSegment(Ui& ui, WidgetId id, std::uint32_t color, double width) {
  IdScope scope(id);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const ImGuiID segment = ImGui::GetID("segment");
  const float w = statBarSegmentAt(ui, segment, pos, color, width);
  // An item of its own (not focusable), so the bar can be found like any item.
  const ImRect bb(pos, {pos.x + w, pos.y + px(kBarHeight)});
  ImGui::ItemSize(bb);
  ImGui::ItemAdd(bb, segment, nullptr, ImGuiItemFlags_NoNav);
}

float statBarSegmentAt(Ui& ui, ImGuiID id, ImVec2 pos, std::uint32_t color, double width) {
  const EasedBar bar = animatedBar(ui, id, px(static_cast<float>(std::max(0.0, width))), color);
  ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + bar.width, pos.y + px(kBarHeight)},
                                            toImColor(bar.color));
  return bar.width;
}

LegendWidths legendWidths(std::string_view label, std::string_view value) {
  return {textWidth(label, kLegendText), textWidth(value, kLegendText)};
}

void legendItemAt(ImVec2 pos, std::uint32_t color, std::string_view label, std::string_view value,
                  const LegendWidths& widths) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float lineH = px(kLegendLine);
  const float square = px(10.0f), textX = pos.x + px(14.0f);
  dl->AddRectFilled({pos.x, pos.y + lineH - square / 2}, {pos.x + square, pos.y + lineH + square / 2},
                    toImColor(color));
  // Each text's box centred in its line, which is lower than the box.
  const float lead = leadingAbove(kLegendText, kLegendLineHeight);
  drawTextAt(dl, {textX, pos.y + lead}, label, kLegendText, 0xFF212121);
  drawTextAt(dl, {textX, pos.y + lineH + lead}, value, kLegendText, 0xFF212121);
  offerCopy({textX, pos.y}, {textX + widths.label, pos.y + lineH}, label);
  offerCopy({textX, pos.y + lineH}, {textX + widths.value, pos.y + 2.0f * lineH}, value);
}

void damageBars(Ui& ui, WidgetId id, const double widths[3], const std::uint32_t colors[3]) {
  IdScope scope(id);
  const ImGuiID itemId = ImGui::GetID("##bars");
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float maxW = 0;
  // Back to front: crit (index 2), expectation (1), non-crit (0); each eases under a number of the
  // bars' ID.
  for (int i = 2; i >= 0; --i) {
    const EasedBar bar = animatedBar(ui, ImHashData(&i, sizeof i, itemId),
                                     px(static_cast<float>(std::max(0.0, widths[i]))), colors[i]);
    dl->AddRectFilled(pos, {pos.x + bar.width, pos.y + px(kBarHeight)}, toImColor(bar.color));
    maxW = std::max(maxW, bar.width);
  }
  // An item of its own (not focusable), so the bars' width can be read back like any item's.
  const ImRect bb(pos, {pos.x + std::max(maxW, 1.0f), pos.y + px(kBarHeight)});
  ImGui::ItemSize(bb);
  ImGui::ItemAdd(bb, itemId, nullptr, ImGuiItemFlags_NoNav);
}

}  // namespace vc
