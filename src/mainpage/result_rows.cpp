#include "mainpage/result_rows.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/calcstate.h"
#include "mainpage/page_context.h"
#include "platform/localization.h"
#include "ui/page_state.h"
#include "ui/widgets.h"

namespace vc {

namespace {

constexpr float kText = 15.0f;
constexpr float kLineHeight = 1.1f;  // the label's line: 1.1 times its size
constexpr float kBar = 20.0f;

// On a whole pixel, where ImGui would lay an item out.
float wholePixel(float y) {
  return ImFloor(y + 0.5f);
}

}  // namespace

namespace {

// What a row keeps of its sideways scroll in the window's storage, under keys made from its ID:
// how far it is scrolled (whole pixels), where Shift + wheel asked it to go (taken on the next
// frame), the width its content reached when last drawn; and the IDs of its scroll bar and of the
// bar's kept vertices.
enum class RowPart : int { Scroll = 1, Target, Extent, Bar, BarShape };
ImGuiID rowPart(ImGuiID row, RowPart part) {
  return ImHashData(&part, sizeof part, row);
}

}  // namespace

bool RowView::placed(float contentWidth, float contentHeight, Offscreen offscreen) {
  const float avail = std::max(1.0f, ImGui::GetContentRegionAvail().x);
  wide_ = contentWidth > avail;
  // Room for the scroll bar under a row that is wider than the space, floored as a window's size.
  size_ = ImFloor(ImVec2(avail, contentHeight + (wide_ ? ImGui::GetStyle().ScrollbarSize : 0.0f)));
  if (offscreen == Offscreen::Skip && !ImGui::IsRectVisible(size_)) {
    ImGui::Dummy(size_);
    return false;
  }
  return true;
}

RowView::RowView(const RowKey& key, float contentWidth, float contentHeight, Offscreen offscreen) {
  if (!placed(contentWidth, contentHeight, offscreen)) return;
  scope_.emplace(key);
  begin();
}

RowView::RowView(float contentWidth, float contentHeight, Offscreen offscreen) {
  if (placed(contentWidth, contentHeight, offscreen)) begin();
}

void RowView::begin() {
  const ImGuiStyle& style = ImGui::GetStyle();
  // Laid out as a child window without padding would be, at the cursor floored, so a row looks and
  // scrolls as one did, without a window of its own: the scroll bar follows the width the content
  // reached on the frame before, the scroll stays within it and moves in whole pixels, and the
  // wheel takes effect on the next frame.
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  window->DC.CursorPos = ImFloor(window->DC.CursorPos);
  pos_ = window->DC.CursorPos;
  end_ = {pos_.x + size_.x, pos_.y + size_.y};
  id_ = ImGui::GetID("##row");
  extentKey_ = rowPart(id_, RowPart::Extent);
  const ImGuiID scrollKey = rowPart(id_, RowPart::Scroll), targetKey = rowPart(id_, RowPart::Target);
  ImGuiStorage* st = window->DC.StateStorage;
  const float extent = st->GetFloat(extentKey_, 0.0f);
  float scroll = st->GetFloat(scrollKey, 0.0f);
  if (const float target = st->GetFloat(targetKey, FLT_MAX); target != FLT_MAX) {
    scroll = target;
    st->SetFloat(targetKey, FLT_MAX);
  }
  scroll = std::min(ImFloor(std::max(scroll, 0.0f)), std::max(0.0f, extent - size_.x));
  const bool bar = extent > size_.x;
  const float barH = bar ? style.ScrollbarSize : 0.0f;
  if (bar) {
    const ImRect barRect(pos_.x, std::max(pos_.y, end_.y - barH), end_.x, end_.y);
    const ImGuiID barId = rowPart(id_, RowPart::Bar);
    ImGui::KeepAliveID(barId);
    auto drawBar = [&] {
      // Rounded as a child window's corners are.
      const float rounding = window->WindowRounding;
      window->WindowRounding = style.ChildRounding;
      auto v = static_cast<ImS64>(scroll);
      ImGui::ScrollbarEx(barRect, barId, ImGuiAxis_X, &v, static_cast<ImS64>(size_.x),
                         static_cast<ImS64>(extent), ImDrawFlags_RoundCornersBottom);
      scroll = static_cast<float>(v);
      window->WindowRounding = rounding;
    };
    if (GImGui->ActiveId == barId || ImGui::IsMouseHoveringRect(barRect.Min, barRect.Max, false)) {
      drawBar();
    } else {
      // Away from the mouse and not held, the bar only draws itself: what it draws is kept.
      ShapeKey key;
      key << barRect.Min << barRect.Max << scroll << size_.x << extent << style.ChildRounding
          << style.ScrollbarRounding << style.GrabMinSize << style.Alpha << style.Colors[ImGuiCol_ScrollbarBg]
          << style.Colors[ImGuiCol_ScrollbarGrab];
      CachedShape shape(rowPart(id_, RowPart::BarShape), key, window->DrawList);
      if (!shape.replayed()) drawBar();
    }
  }
  st->SetFloat(scrollKey, scroll);
  // The wheel scrolls the page; with Shift held, or turned sideways, it scrolls a wide row.
  const ImGuiIO& io = ImGui::GetIO();
  const float wheel = io.MouseWheelH + (io.KeyShift ? io.MouseWheel : 0.0f);
  if (wide_ && wheel != 0.0f && ImGui::IsWindowHovered() && ImGui::IsMouseHoveringRect(pos_, end_)) {
    st->SetFloat(targetKey, scroll - wheel * px(40.0f));
  }
  ImGui::PushClipRect(pos_, {end_.x, end_.y - barH}, true);
  ImGui::BeginGroup();
  // The content starts at the row's left edge less the scroll, and so does each line of it.
  window->DC.CursorPos.x -= scroll;
  window->DC.Indent.x -= scroll;
  window->DC.CursorMaxPos = window->DC.CursorPos;
  window->DC.CurrLineTextBaseOffset = 0.0f;
  contentLeft_ = window->DC.CursorPos.x;
  open_ = true;
}

RowView::~RowView() {
  if (!open_) return;
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  window->DC.StateStorage->SetFloat(extentKey_, IM_FLOOR(window->DC.CursorMaxPos.x - contentLeft_));
  // The row takes its own size, whatever its content reached.
  window->DC.CursorMaxPos = end_;
  ImGui::PopClipRect();
  ImGui::EndGroup();
  // The row as an item of its own, for the harness; the last item stays what the row ended with.
  ImGuiContext& g = *ImGui::GetCurrentContext();
  const ImGuiLastItemData last = g.LastItemData;
  ImGui::ItemAdd(ImRect(pos_, end_), id_, nullptr, ImGuiItemFlags_NoNav);
  g.LastItemData = last;
  scope_.reset();
}

RowScope::RowScope(const RowKey& key) {
  // The ID that pushing the character, the panel and the row would make, pushed as one.
  ImGuiID id =
      ImHashStr(key.character.data(), key.character.size(), ImGui::GetCurrentWindow()->IDStack.back());
  id = ImHashData(&key.panel, sizeof key.panel, id);
  id = ImHashData(&key.row, sizeof key.row, id);
  ImGui::PushOverrideID(id);
}

RowScope::~RowScope() {
  ImGui::PopID();
}

bool KeptWidths::stale() {
  const MeasuredIn now = MeasuredIn::now();
  if (in_ == now) return false;
  in_ = now;
  return true;
}

void setDamageRowTexts(DamageRowTexts& t, const DamageRowValues& row) {
  t.widths.kept.forget();
  t.line.clear();
  for (std::size_t i = 0; i < 3; ++i) {
    const ResultColumn& c = row.columns[i];
    t.captions[i].assign(tr(std::string(c.caption)));
    t.captions[i] += ':';
    if (i > 0) t.line += ' ';
    t.line += t.captions[i];
    t.line += c.text;
  }
}

DamageRowTexts damageRowTexts(const DamageRowValues& row) {
  DamageRowTexts t;
  setDamageRowTexts(t, row);
  return t;
}

void drawDamageRow(PageContext& ctx, const RowKey& key, const DamageRowValues& row) {
  drawDamageRow(ctx, key, row, damageRowTexts(row));
}

void drawDamageRow(PageContext& ctx, const RowKey& key, const DamageRowValues& row,
                   const DamageRowTexts& texts, Offscreen offscreen) {
  const auto& captions = texts.captions;
  DamageRowTexts::Widths& w = texts.widths;
  if (w.kept.stale()) {
    w.label = textWidth(row.label, kText);
    for (std::size_t i = 0; i < 3; ++i) {
      w.captions[i] = textWidth(captions[i], kText);
      w.values[i] = textWidth(row.columns[i].text, kText);
    }
  }
  const auto& captionW = w.captions;
  const auto& valueW = w.values;
  float lineW = 0;
  double widths[3];
  std::uint32_t colors[3];
  float maxBar = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const ResultColumn& c = row.columns[i];
    lineW += captionW[i] + valueW[i] + px(i < 2 ? 10.0f : 0.0f);
    widths[i] = c.barWidth;
    colors[i] = c.color;
    maxBar = std::max(maxBar, px(static_cast<float>(c.barWidth)));
  }
  // The label's line is 1.1 times its size. The values' line is as tall as its tallest text: the
  // captions and the crit value have a line of 1.1 times their size, the other two values the face's
  // own line box, which is taller; each text's box is centred in the line, so all start at its top.
  const float labelH = lineBoxHeight(kText, kLineHeight);
  const float valuesH = std::max(labelH, textLineHeight(kText));
  const float valuesTop = labelH + (valuesH - textLineHeight(kText)) / 2;
  const float labelW = w.label;
  const float contentW = std::max({labelW, lineW, maxBar}) + px(4.0f);
  const float barsTop = wholePixel(labelH + valuesH);
  const float contentH = barsTop + px(kBar);
  if (RowView view{key, contentW, contentH, offscreen}) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    drawTextInLine(pos, row.label, kText, kLineHeight, row.labelColor);
    offerCopy(pos, {pos.x + labelW, pos.y + labelH}, row.label);
    float x = pos.x;
    const float y = pos.y + valuesTop;
    for (std::size_t i = 0; i < 3; ++i) {
      const ResultColumn& c = row.columns[i];
      drawText({x, y}, captions[i], kText, kBlack);
      x += captionW[i];
      drawText({x, y}, c.text, kText, c.color);
      x += valueW[i] + px(10.0f);
    }
    offerCopy({pos.x, pos.y + labelH}, {pos.x + lineW, pos.y + labelH + valuesH}, texts.line);
    ImGui::Dummy({contentW, barsTop});
    ImGui::SetCursorScreenPos({pos.x, pos.y + barsTop});
    damageBars(ctx.ui, "bars", widths, colors);
  }
}

void drawStatValueBar(PageContext& ctx, const RowKey& key, const StatValueBar& bar, Offscreen offscreen) {
  const float contentW =
      std::max(textWidth(bar.label, kText), px(static_cast<float>(bar.barWidth))) + px(4.0f);
  // The label on a line 1.1 times its size, the bar right under it.
  const float barTop = wholePixel(lineBoxHeight(kText, kLineHeight));
  if (RowView view{key, contentW, barTop + px(kBar), offscreen}) {
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    selectableText(bar.label, kText, kBlack, kLineHeight);
    ImGui::SetCursorScreenPos({pos.x, pos.y + barTop});
    statBarSegment(ctx.ui, "bar", bar.color, bar.barWidth);
  }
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

namespace {

constexpr float kLegendHeight = 2.0f * kLegendLine;  // two lines of size-10 text, line height 1.1
constexpr float kLegendSpacing = 8.0f;

// Where the rows stand, in logical pixels from the top: one under the other, the legend, the bar
// row, the row under it. An empty row takes no height, so a block without items and segments takes
// none at all.
struct StatRowsLayout {
  float barTop = 0.0f;
  float underTop = 0.0f;
  float height = 0.0f;
};

StatRowsLayout layoutStatRows(std::size_t items, std::size_t segments, const StatBarUnderRow* under) {
  StatRowsLayout l;
  float y = 0.0f;
  auto row = [&y](float h) {
    const float top = y;
    y += h;
    return top;
  };
  if (items > 0) row(kLegendHeight);
  l.barTop = segments > 0 ? row(kBar) : y;
  l.underTop = under != nullptr ? row(under->height) : y;
  l.height = y;
  return l;
}

// A segment's item name, "##" + block id + "." + row, written in place: it is made for every
// segment of every frame.
struct SegmentName {
  char text[96];
  const char* of(std::string_view blockId, int row) {
    const std::size_t idLen = std::min<std::size_t>(blockId.size(), 64);
    text[0] = text[1] = '#';
    std::memcpy(text + 2, blockId.data(), idLen);
    text[2 + idLen] = '.';
    *std::to_chars(text + 3 + idLen, text + sizeof text - 1, row).ptr = '\0';
    return text;
  }
};

// The legend's items from the left, spaced as a row of items on one line would be, then the
// segments edge to edge, all placed from the kept measures at `origin` (window pixels): no item but
// the segments' own. Returns where the segments end.
float drawStatRows(PageContext& ctx, std::string_view blockId, std::span<const StatLegendItem> items,
                   std::span<const BarSegment> segments, const StatBarUnderRow* under,
                   const StatRowsLayout& l, const StatBarMeasures& m, ImVec2 origin) {
  ImGuiWindow* window = ImGui::GetCurrentWindow();
  const float spacing = px(kLegendSpacing);
  float x = origin.x;
  for (std::size_t i = 0; i < items.size(); ++i) {
    legendItemAt({x, origin.y}, items[i].color, items[i].label, items[i].value, m.legend[i]);
    x += m.legend[i].item();
    x += spacing;
  }
  x = origin.x;
  const float y = origin.y + px(l.barTop);
  for (const BarSegment& segment : segments) {
    // Keyed by its table row, not its place: an item appearing before it leaves its width alone.
    // The segment is an item of its own, named by its block and row, so it can be found and hovered;
    // not a stop for the arrow keys, which would show nothing there.
    SegmentName name;
    const char* key = name.of(blockId, segment.row);
    const ImGuiID id = window->GetID(key, key + std::strlen(key));
    const float w = statBarSegmentAt(ctx.ui, id, {x, y}, segment.color, segment.width);
    ImGui::ItemAdd({{x, y}, {x + w, y + px(kBar)}}, id, nullptr,
                   ImGuiItemFlags_NoNav | ImGuiItemFlags_NoNavDefaultFocus);
    x += w;
  }
  if (under != nullptr) under->draw(ctx.ui, {origin.x, origin.y + px(l.underTop)});
  return x;
}

void measureStatBar(StatBarMeasures& m, std::span<const StatLegendItem> items,
                    std::span<const BarSegment> segments, const StatBarUnderRow* under) {
  m.legend.resize(items.size());
  float legendW = 0, barsW = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    m.legend[i] = legendWidths(items[i].label, items[i].value);
    legendW += m.legend[i].item() + px(kLegendSpacing);
  }
  for (const auto& seg : segments) barsW += px(static_cast<float>(seg.width));
  if (under != nullptr) barsW = std::max(barsW, px(under->width));
  m.contentWidth = std::max(legendW, barsW) + px(4.0f);
  m.in = MeasuredIn::now();
}

}  // namespace

void drawStatBar(PageContext& ctx, const std::string& id, std::span<const StatLegendItem> items,
                 std::span<const BarSegment> segments, const StatBarUnderRow* under, Offscreen offscreen,
                 StatBarMeasures* kept) {
  const StatRowsLayout layout = layoutStatRows(items.size(), segments.size(), under);
  if (layout.height == 0.0f) return;
  // Without a keeper, one set of measures taken anew each call (its buffer stays).
  static StatBarMeasures scratch;
  StatBarMeasures& m = kept != nullptr ? *kept : scratch;
  if (kept == nullptr || m.legend.size() != items.size() || !(m.in == MeasuredIn::now())) {
    measureStatBar(m, items, segments, under);
  }
  IdScope scope(id);
  if (RowView view{m.contentWidth, px(layout.height), offscreen}) {
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float end = drawStatRows(ctx, id, items, segments, under, layout, m, origin);
    // A bar still easing may reach past the content's width: the row scrolls to its end meanwhile.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    window->DC.CursorMaxPos.x = std::max(window->DC.CursorMaxPos.x, end);
    ImGui::SetCursorScreenPos({origin.x, origin.y + px(layout.height)});
    ImGui::Dummy({m.contentWidth, 0.0f});
  }
}

}  // namespace vc
