#include "ui/widgets.h"

#include <imgui_internal.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ui/ui_context.h"

namespace vc {

namespace {

constexpr float kChipHeight = 28.0f;
constexpr float kChipPadX = 10.0f;
constexpr float kChipCheckWidth = 14.0f;
constexpr float kChipFont = 14.0f;
constexpr float kBarHeight = 20.0f;
constexpr double kAnimSeconds = 0.5;

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Draws text at a size without touching the layout (into the current window's draw list).
void drawTextAt(ImDrawList*, ImVec2 pos, std::string_view text, float size, std::uint32_t argb) {
  drawText(pos, text, size, argb);
}

bool chip(const char* id, std::string_view label, bool selected, const ChipColors& colors,
          std::string_view tooltip, bool showCheck) {
  const bool check = showCheck && selected;
  const ImVec2 size(chipWidth(label) + px(check ? kChipCheckWidth : 0.0f), px(kChipHeight));
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  // The shown label goes first so the chip can be found by its text.
  const std::string full = std::string(label) + "##" + id;
  const bool pressed = ImGui::InvisibleButton(full.c_str(), size);
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  std::uint32_t fill = selected ? colors.selected : colors.background;
  if (hovered) fill = withOpacity(fill, 0.85f);
  const ImVec2 max(pos.x + size.x, pos.y + size.y);
  dl->AddRectFilled(pos, max, toImColor(fill), px(8.0f));
  float x = pos.x + px(kChipPadX);
  const float textY = pos.y + (size.y - px(kChipFont)) * 0.5f;
  if (check) {
    const ImVec2 pts[3] = {
        {x, textY + px(7.0f)}, {x + px(4.0f), textY + px(11.0f)}, {x + px(10.0f), textY + px(3.0f)}};
    dl->AddPolyline(pts, 3, toImColor(kBlack), 0, px(2.0f));
    x += px(kChipCheckWidth);
  }
  drawTextAt(dl, {x, textY}, label, kChipFont, kBlack);
  if (hovered) tooltipAbove(tooltip.empty() ? label : tooltip);
  return pressed;
}

}  // namespace

// ---- Scale -----------------------------------------------------------------------------------

float uiScale() {
  return currentUiScale();
}

// ---- Colours ---------------------------------------------------------------------------------

ImVec4 toImVec4(std::uint32_t argb) {
  return ImGui::ColorConvertU32ToFloat4(toImColor(argb));
}

std::uint32_t withOpacity(std::uint32_t argb, float opacity) {
  const auto a = static_cast<std::uint32_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
  return (a << 24) | (argb & 0x00FFFFFF);
}

// ---- Text ------------------------------------------------------------------------------------

void sizedText(std::string_view text, float size, std::uint32_t argb) {
  const float base = ImGui::GetFont()->FontSize;
  ImGui::SetWindowFontScale(px(size) / base);
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(argb));
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(1.0f);
}

void drawText(ImVec2 pos, std::string_view text, float size, std::uint32_t argb) {
  ImGui::SetWindowFontScale(px(size) / ImGui::GetFont()->FontSize);
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(argb));
  ImGui::RenderText(pos, text.data(), text.data() + text.size(), false);
  ImGui::PopStyleColor();
  ImGui::SetWindowFontScale(1.0f);
}

float textWidth(std::string_view text, float size) {
  return ImGui::GetFont()->CalcTextSizeA(px(size), FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
}

void centreNext(float width) {
  const float avail = ImGui::GetContentRegionAvail().x;
  if (width < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * 0.5f);
}

// ---- Wrapping rows ---------------------------------------------------------------------------

std::vector<RowSlot> layoutWrapRow(std::span<const float> widths, float avail, float spacing,
                                   RowAlign align) {
  std::vector<RowSlot> slots(widths.size());
  std::size_t lineStart = 0;
  int line = 0;
  float x = 0;
  float widest = 0;
  auto closeLine = [&](std::size_t end) {
    const float used = x - spacing;
    widest = std::max(widest, used);
    if (align == RowAlign::Start || align == RowAlign::EndBlock || end == lineStart) return;
    const float shift = std::max(0.0f, (avail - used) * (align == RowAlign::Centre ? 0.5f : 1.0f));
    for (std::size_t i = lineStart; i < end; ++i) slots[i].x += shift;
  };
  for (std::size_t i = 0; i < widths.size(); ++i) {
    if (i > lineStart && x + widths[i] > avail) {
      closeLine(i);
      ++line;
      lineStart = i;
      x = 0;
    }
    slots[i] = {line, x};
    x += widths[i] + spacing;
  }
  closeLine(widths.size());
  if (align == RowAlign::EndBlock) {
    for (RowSlot& slot : slots) slot.x += std::max(0.0f, avail - widest);
  }
  return slots;
}

WrapRow::WrapRow(std::vector<float> widths, RowAlign align, float spacing, float runSpacing)
    : widths_(std::move(widths)), runSpacing_(px(runSpacing)) {
  origin_ = ImGui::GetCursorScreenPos();
  slots_ = layoutWrapRow(widths_, ImGui::GetContentRegionAvail().x, px(spacing), align);
  lineTop_ = lineBottom_ = origin_.y;
}

void WrapRow::next() {
  if (index_ > 0) lineBottom_ = std::max(lineBottom_, ImGui::GetItemRectMax().y);
  if (index_ >= slots_.size()) {
    // More items than widths given: put them below.
    ImGui::SetCursorScreenPos({origin_.x, lineBottom_ + runSpacing_});
    return;
  }
  const RowSlot& s = slots_[index_++];
  if (s.line != line_) {
    if (line_ >= 0) lineTop_ = lineBottom_ + runSpacing_;
    line_ = s.line;
  }
  ImGui::SetCursorScreenPos({origin_.x + s.x, lineTop_});
}

// ---- Chips -----------------------------------------------------------------------------------

float chipWidth(std::string_view label) {
  return textWidth(label, kChipFont) + px(2.0f * kChipPadX);
}

bool filterChip(const char* id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip) {
  return chip(id, label, selected, colors, tooltip, true);
}

bool choiceChip(const char* id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip) {
  return chip(id, label, selected, colors, tooltip, false);
}

void tooltipAbove(std::string_view text) {
  const ImVec2 min = ImGui::GetItemRectMin();
  const ImVec2 max = ImGui::GetItemRectMax();
  ImGui::SetNextWindowPos({(min.x + max.x) * 0.5f, min.y - px(4.0f)}, ImGuiCond_Always, {0.5f, 1.0f});
  ImGui::BeginTooltip();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::EndTooltip();
}

// ---- Sliders ---------------------------------------------------------------------------------

int sliderStopValue(const SliderSpec& s, int k) {
  const int d = s.stops();
  if (d <= 0) return s.min;
  k = std::clamp(k, 0, d);
  const long long span = static_cast<long long>(s.max) - s.min;
  return s.min + static_cast<int>(static_cast<long long>(k) * span / d);
}

int sliderStopForValue(const SliderSpec& s, int value) {
  const int d = s.stops();
  if (d <= 0 || s.max == s.min) return 0;
  const double t = static_cast<double>(value - s.min) / (s.max - s.min);
  return std::clamp(static_cast<int>(std::lround(t * d)), 0, d);
}

int sliderStopAt(const SliderSpec& s, double t) {
  const int d = s.stops();
  if (d <= 0) return 0;
  const double at = std::clamp(t, 0.0, 1.0) * d;
  // A little slack so a thumb placed exactly on a value is not pushed below it by float error.
  const double k = s.divisions > 0 ? std::round(at) : std::floor(at + 1e-4);
  return std::clamp(static_cast<int>(k), 0, d);
}

std::optional<int> stopSlider(const char* id, const SliderSpec& range, int value, float width,
                              const SliderColors& colors) {
  const int d = range.stops();
  const int k = sliderStopForValue(range, value);
  const std::string label = std::to_string(value);
  // Room for the widest value label, so the track keeps its length while the thumb moves.
  const float labelW = std::max({textWidth(label, 14.0f), textWidth(std::to_string(range.min), 14.0f),
                                 textWidth(std::to_string(range.max), 14.0f)}) +
                       px(10.0f);
  const float trackW = std::max(px(40.0f), width - labelW);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float h = px(24.0f);
  ImGui::InvisibleButton(id, {trackW, h});
  const bool active = ImGui::IsItemActive();
  const bool hovered = ImGui::IsItemHovered();
  const float r = px(8.0f);
  const float x0 = pos.x + r, x1 = pos.x + trackW - r, cy = pos.y + h * 0.5f;
  std::optional<int> result;
  int shownK = k;
  if (active && d > 0) {
    const double t = (static_cast<double>(ImGui::GetIO().MousePos.x) - x0) / std::max(1.0f, x1 - x0);
    shownK = sliderStopAt(range, t);
    const int v = sliderStopValue(range, shownK);
    if (v != value) result = v;
  }
  const float tx = d > 0 ? x0 + (x1 - x0) * static_cast<float>(shownK) / static_cast<float>(d) : x0;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float track = px(2.0f);
  dl->AddRectFilled({x0, cy - track}, {x1, cy + track}, toImColor(colors.inactive), track);
  dl->AddRectFilled({x0, cy - track}, {tx, cy + track}, toImColor(colors.active), track);
  if (d > 0 && d <= 20) {
    for (int i = 0; i <= d; ++i) {
      const float sx = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(d);
      dl->AddCircleFilled({sx, cy}, px(1.2f), toImColor(i <= shownK ? 0x99FFFFFF : 0x66000000));
    }
  }
  dl->AddCircleFilled({tx, cy}, (active || hovered) ? r + px(1.0f) : r, toImColor(colors.active));
  const std::string shown = result ? std::to_string(*result) : label;
  drawTextAt(dl, {pos.x + trackW + px(6.0f), cy - px(7.0f)}, shown, 14.0f, kBlack);
  ImGui::SameLine(0, 0);
  ImGui::Dummy({labelW, h});
  return result;
}

// ---- Number fields ---------------------------------------------------------------------------

std::string filterIntegerText(std::string_view text, std::size_t maxLen) {
  std::string out;
  for (char c : text) {
    if (out.size() >= maxLen) break;
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

std::string filterDecimalText(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
  if (i == 0) return {};
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && j - i - 1 < 2 && std::isdigit(static_cast<unsigned char>(text[j]))) ++j;
    i = j;
  }
  return std::string(text.substr(0, i));
}

int parseIntegerField(std::string_view text) {
  text = trim(text);
  int v = 0;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || p != text.data() + text.size()) return 0;
  return v;
}

double parseDecimalField(std::string_view text) {
  const std::string s(trim(text));
  if (s.empty()) return 0.0;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v)) return 0.0;
  return v;
}

namespace {

int digitsOnly(ImGuiInputTextCallbackData* data) {
  return (data->EventChar >= '0' && data->EventChar <= '9') ? 0 : 1;
}

int decimalEdit(ImGuiInputTextCallbackData* data) {
  if (data->EventFlag == ImGuiInputTextFlags_CallbackCharFilter) {
    const auto c = data->EventChar;
    return ((c >= '0' && c <= '9') || c == '.') ? 0 : 1;
  }
  const std::string filtered = filterDecimalText({data->Buf, static_cast<std::size_t>(data->BufTextLen)});
  if (filtered.size() != static_cast<std::size_t>(data->BufTextLen)) {
    data->DeleteChars(0, data->BufTextLen);
    data->InsertChars(0, filtered.c_str());
  }
  return 0;
}

bool numberField(const char* id, std::string_view label, std::string& text, std::size_t capacity, float width,
                 ImGuiInputTextFlags flags, ImGuiInputTextCallback cb) {
  // The field: a white box 50 high with the label small at the top and the text below.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float h = px(50.0f);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->AddRectFilled(pos, {pos.x + width, pos.y + h}, toImColor(0xFFFFFFFF), px(4.0f));
  dl->AddRect(pos, {pos.x + width, pos.y + h}, toImColor(0xFF9E9E9E), px(4.0f));
  drawTextAt(dl, {pos.x + px(5.0f), pos.y + px(4.0f)}, label, 11.0f, 0xFF616161);
  std::vector<char> buf(capacity + 1, '\0');
  std::copy_n(text.data(), std::min(text.size(), capacity), buf.data());
  ImGui::SetCursorScreenPos({pos.x + px(5.0f), pos.y + px(19.0f)});
  ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  ImGui::SetNextItemWidth(width - px(10.0f));
  const bool edited = ImGui::InputText(id, buf.data(), buf.size(), flags, cb);
  ImGui::PopStyleColor(4);
  ImGui::SetCursorScreenPos(pos);
  ImGui::Dummy({width, h});
  if (!edited) return false;
  std::string now(buf.data());
  if (now == text) return false;
  text = std::move(now);
  return true;
}

}  // namespace

bool integerField(const char* id, std::string_view label, std::string& text, std::size_t maxLen,
                  float width) {
  return numberField(id, label, text, maxLen, width, ImGuiInputTextFlags_CallbackCharFilter, digitsOnly);
}

bool decimalField(const char* id, std::string_view label, std::string& text, float width) {
  return numberField(id, label, text, 24, width,
                     ImGuiInputTextFlags_CallbackCharFilter | ImGuiInputTextFlags_CallbackEdit, decimalEdit);
}

// ---- Dropdowns -------------------------------------------------------------------------------

std::optional<int> dropdown(const char* id, std::span<const DropdownItem> items, int current, float width) {
  const DropdownItem* shown = nullptr;
  for (const auto& it : items) {
    if (it.code == current) shown = &it;
  }
  std::optional<int> chosen;
  ImGui::SetNextItemWidth(width);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0xFFFFFFFF));
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  if (ImGui::BeginCombo(id, shown ? shown->label.c_str() : "")) {
    for (const auto& it : items) {
      ImGui::PushID(it.code);
      const bool sel = it.code == current;
      if (ImGui::Selectable(it.label.c_str(), sel) && !sel) chosen = it.code;
      if (sel) ImGui::SetItemDefaultFocus();
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  ImGui::PopStyleColor(2);
  return chosen;
}

// ---- Expansion tiles -------------------------------------------------------------------------

bool beginExpansionTile(const char* id, std::string_view title, TileStart start) {
  ImGui::PushID(id);
  ImGuiStorage* st = ImGui::GetStateStorage();
  const ImGuiID openKey = ImGui::GetID("open");
  const ImGuiID seenKey = ImGui::GetID("seen");
  const int frame = ImGui::GetFrameCount();
  const int lastSeen = st->GetInt(seenKey, -1);
  const bool appearing = lastSeen < frame - 1;
  // 0: never set; 1: closed; 2: open.
  int open = st->GetInt(openKey, 0);
  if (open == 0 || (start == TileStart::OpenWhenShown && appearing)) {
    open = start == TileStart::Closed ? 1 : 2;
  }
  st->SetInt(seenKey, frame);

  const float w = ImGui::GetContentRegionAvail().x;
  const float h = px(30.0f);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const std::string header = std::string(title) + "##header";
  if (ImGui::InvisibleButton(header.c_str(), {w, h})) open = open == 2 ? 1 : 2;
  st->SetInt(openKey, open);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  if (ImGui::IsItemHovered()) dl->AddRectFilled(pos, {pos.x + w, pos.y + h}, toImColor(0x14000000));
  drawTextAt(dl, {pos.x + px(2.0f), pos.y + (h - px(15.0f)) * 0.5f}, title, 15.0f, kBlack);
  // The arrow: down when closed, up when open.
  const float ax = pos.x + w - px(14.0f), ay = pos.y + h * 0.5f;
  const float aw = px(5.0f), ah = px(3.0f);
  if (open == 2) {
    dl->AddTriangleFilled({ax - aw, ay + ah}, {ax + aw, ay + ah}, {ax, ay - ah}, toImColor(0xFF616161));
  } else {
    dl->AddTriangleFilled({ax - aw, ay - ah}, {ax + aw, ay - ah}, {ax, ay + ah}, toImColor(0xFF616161));
  }
  if (open != 2) {
    ImGui::PopID();
    return false;
  }
  return true;
}

bool beginExpansionTile(const char* id, const std::function<void()>& drawTitle, TileStart start) {
  ImGui::PushID(id);
  ImGuiStorage* st = ImGui::GetStateStorage();
  const ImGuiID openKey = ImGui::GetID("open");
  const ImGuiID seenKey = ImGui::GetID("seen");
  const int frame = ImGui::GetFrameCount();
  const bool appearing = st->GetInt(seenKey, -1) < frame - 1;
  // 0: never set; 1: closed; 2: open.
  int open = st->GetInt(openKey, 0);
  if (open == 0 || (start == TileStart::OpenWhenShown && appearing))
    open = start == TileStart::Closed ? 1 : 2;
  st->SetInt(seenKey, frame);

  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float arrowW = px(24.0f);
  const float w = ImGui::GetContentRegionAvail().x;
  // The title leaves room for the arrow at its right: its rows fill the narrower width.
  ImGuiWindow* win = ImGui::GetCurrentWindow();
  const float oldWork = win->WorkRect.Max.x, oldContent = win->ContentRegionRect.Max.x;
  win->WorkRect.Max.x -= arrowW;
  win->ContentRegionRect.Max.x -= arrowW;
  ImGui::BeginGroup();
  drawTitle();
  ImGui::EndGroup();
  win->WorkRect.Max.x = oldWork;
  win->ContentRegionRect.Max.x = oldContent;
  const ImVec2 end = ImGui::GetItemRectMax();
  const ImRect rect(pos, {pos.x + w, std::max(end.y, pos.y + px(20.0f))});

  // A click anywhere on the title toggles, unless it fell on an item of the title (a scroll bar).
  bool toggle = ImGui::IsMouseClicked(ImGuiMouseButton_Left) && rect.Contains(ImGui::GetIO().MousePos) &&
                ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows) && !ImGui::IsAnyItemHovered();
  // The focusable part: the arrow, as wide as the title is high, for the keyboard.
  ImGui::SetCursorScreenPos({rect.Max.x - arrowW, rect.Min.y});
  if (ImGui::InvisibleButton("##toggle", {arrowW, rect.GetHeight()})) toggle = true;
  if (ImGui::IsItemFocused() && (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
                                 ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false))) {
    toggle = true;
  }
  if (toggle) open = open == 2 ? 1 : 2;
  st->SetInt(openKey, open);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float ax = rect.Max.x - arrowW * 0.5f, ay = rect.Min.y + px(10.0f);
  const float aw = px(5.0f), ah = px(3.0f);
  if (open == 2) {
    dl->AddTriangleFilled({ax - aw, ay + ah}, {ax + aw, ay + ah}, {ax, ay - ah}, toImColor(0xFF616161));
  } else {
    dl->AddTriangleFilled({ax - aw, ay - ah}, {ax + aw, ay - ah}, {ax, ay + ah}, toImColor(0xFF616161));
  }
  ImGui::SetCursorScreenPos({rect.Min.x, rect.Max.y});
  ImGui::Dummy({0, 0});
  if (open != 2) {
    ImGui::PopID();
    return false;
  }
  return true;
}

void endExpansionTile() {
  ImGui::PopID();
}

// ---- Bars and legends ------------------------------------------------------------------------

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

float animatedWidth(Ui& ui, ImGuiID id, float target) {
  ImGuiStorage* st = ImGui::GetStateStorage();
  const ImGuiID kFrom = ImHashStr("from", 0, id), kTo = ImHashStr("to", 0, id);
  const ImGuiID kStart = ImHashStr("start", 0, id), kSeen = ImHashStr("seen", 0, id);
  const double now = ImGui::GetTime();
  if (!st->GetBool(kSeen, false)) {
    st->SetBool(kSeen, true);
    st->SetFloat(kFrom, target);
    st->SetFloat(kTo, target);
    st->SetFloat(kStart, -1000.0f);
    return target;
  }
  const float from = st->GetFloat(kFrom), to = st->GetFloat(kTo);
  const double start = st->GetFloat(kStart);
  const double p = std::clamp((now - start) / kAnimSeconds, 0.0, 1.0);
  float shown = static_cast<float>(from + (to - from) * easeIn(p));
  if (target != to) {
    st->SetFloat(kFrom, shown);
    st->SetFloat(kTo, target);
    st->SetFloat(kStart, static_cast<float>(now));
    ui.requestAnimationFrame();
    return shown;
  }
  if (p < 1.0) ui.requestAnimationFrame();
  return shown;
}

void statBarSegment(Ui& ui, const char* id, std::uint32_t color, double width) {
  const float w = animatedWidth(ui, ImGui::GetID(id), px(static_cast<float>(std::max(0.0, width))));
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + w, pos.y + px(kBarHeight)}, toImColor(color));
  ImGui::Dummy({w, px(kBarHeight)});
}

float legendItemWidth(std::string_view label, std::string_view value) {
  return px(14.0f) + std::max(textWidth(label, 10.0f), textWidth(value, 10.0f));
}

void legendItem(std::uint32_t color, std::string_view label, std::string_view value) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float lineH = px(11.0f);
  const float square = px(10.0f), textX = pos.x + px(14.0f);
  dl->AddRectFilled({pos.x, pos.y + lineH - square / 2}, {pos.x + square, pos.y + lineH + square / 2},
                    toImColor(color));
  drawTextAt(dl, {textX, pos.y}, label, 10.0f, 0xFF212121);
  drawTextAt(dl, {textX, pos.y + lineH}, value, 10.0f, 0xFF212121);
  ImGui::Dummy({legendItemWidth(label, value), 2.0f * lineH});
}

void damageBars(Ui& ui, const char* id, const double widths[3], const std::uint32_t colors[3]) {
  ImGui::PushID(id);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  float maxW = 0;
  // Back to front: crit (index 2), expectation (1), non-crit (0).
  for (int i = 2; i >= 0; --i) {
    const float w =
        animatedWidth(ui, ImGui::GetID(reinterpret_cast<const void*>(static_cast<std::intptr_t>(i + 1))),
                      px(static_cast<float>(std::max(0.0, widths[i]))));
    dl->AddRectFilled(pos, {pos.x + w, pos.y + px(kBarHeight)}, toImColor(colors[i]));
    maxW = std::max(maxW, w);
  }
  ImGui::Dummy({std::max(maxW, 1.0f), px(kBarHeight)});
  ImGui::PopID();
}

}  // namespace vc
