// Number fields: the integer and decimal text filters, parsing, and the boxed input field.
#include <imgui_internal.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/line_breaks.h"
#include "ui/page_state.h"
#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string filterIntegerText(std::string_view text, std::size_t maxLen) {
  std::string out;
  for (char c : text) {
    if (out.size() >= maxLen) break;
    if (c >= '0' && c <= '9') out.push_back(c);
  }
  return out;
}

namespace {

// An edit from `before` to `after` changed what lies between the `head` characters they share at
// the start and the `tail` characters they share at the end.
struct ChangedSpan {
  std::size_t head = 0;
  std::size_t tail = 0;
};
ChangedSpan changedSpan(std::string_view before, std::string_view after) {
  ChangedSpan c;
  while (c.head < before.size() && c.head < after.size() && before[c.head] == after[c.head]) ++c.head;
  while (c.tail < before.size() - c.head && c.tail < after.size() - c.head &&
         before[before.size() - 1 - c.tail] == after[after.size() - 1 - c.tail]) {
    ++c.tail;
  }
  return c;
}

// Empty, or wholly digits with an optional point and at most two decimals after it.
bool isDecimalText(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  if (i == 0) return t.empty();
  if (i < t.size() && t[i] == '.') {
    const std::size_t point = i++;
    while (i < t.size() && i - point <= 2 && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
  }
  return i == t.size();
}

}  // namespace

std::string filterDecimalText(std::string_view previous, std::string_view edited) {
  if (isDecimalText(edited)) return std::string(edited);
  // The edit replaced previous[p, previous.size() - q) by edited[p, edited.size() - q). Take its
  // inserted characters one by one, as if typed, keeping each that leaves a number; what the edit
  // removed must leave a number too.
  const auto [p, q] = changedSpan(previous, edited);
  std::string kept = std::string(previous.substr(0, p)) + std::string(previous.substr(previous.size() - q));
  std::size_t at = p;
  for (char c : edited.substr(p, edited.size() - q - p)) {
    std::string next = kept;
    next.insert(at, 1, c);
    if (isDecimalText(next)) {
      kept = std::move(next);
      ++at;
    }
  }
  return isDecimalText(kept) ? kept : std::string(previous);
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

constexpr auto kDecimalMaxLen = static_cast<std::size_t>(kDecimalFieldLength);
constexpr float kFieldLabelInset = 5.0f;  // the label's room inside the box on either side
constexpr std::uint32_t kFieldLabelColour = 0xFF616161;

// What the field's callback needs: the buffer ImGui edits (grown on demand, so a long paste reaches
// the edit step instead of being refused whole), the text before this frame's edit and the limit.
struct FieldEdit {
  std::vector<char>* buf;
  std::string_view before;
  std::size_t maxLen;
  bool decimal;
};

int fieldCallback(ImGuiInputTextCallbackData* data) {
  auto* f = static_cast<FieldEdit*>(data->UserData);
  switch (data->EventFlag) {
    case ImGuiInputTextFlags_CallbackResize:
      f->buf->resize(static_cast<std::size_t>(data->BufSize));
      data->Buf = f->buf->data();
      return 0;
    case ImGuiInputTextFlags_CallbackCharFilter: {
      const auto c = data->EventChar;
      return ((c >= '0' && c <= '9') || (f->decimal && c == '.')) ? 0 : 1;
    }
    case ImGuiInputTextFlags_CallbackEdit: {
      const std::string_view now(data->Buf, static_cast<std::size_t>(data->BufTextLen));
      const std::string fitted = f->decimal ? filterDecimalText(f->before, now).substr(0, f->maxLen)
                                            : fitIntegerEdit(f->before, now, f->maxLen);
      if (fitted == now) return 0;
      const int removed = data->BufTextLen - static_cast<int>(fitted.size());
      // The edit loses what it inserted and could not keep, so the cursor moves back by as much.
      const int cursor =
          std::clamp(data->CursorPos - std::max(removed, 0), 0, static_cast<int>(fitted.size()));
      data->DeleteChars(0, data->BufTextLen);
      data->InsertChars(0, fitted.data(), fitted.data() + fitted.size());
      data->CursorPos = data->SelectionStart = data->SelectionEnd = cursor;
      return 0;
    }
    default:
      return 0;
  }
}

}  // namespace

FieldLabelFit fitFieldLabel(std::string_view label, float width) {
  const float room = width - px(2.0f * kFieldLabelInset);
  // Smaller in whole steps (each size is a font of the atlas) down to a size still read with ease:
  // the box has room for one line of the label at its size above the typed text.
  for (float size = kFieldLabelSize; size >= kFieldLabelFloor; size -= 1.0f) {
    if (textWidth(label, size) <= room) return {size, 0.0f, textLineHeight(size)};
  }
  // Still too wide: two lines or more at the least size, broken by the interface's line-breaking
  // rule, the typed text under them.
  int lines = 0;
  forEachLine(label, room, kFieldLabelFloor, {}, [&](std::string_view) { ++lines; });
  return {kFieldLabelFloor, room, textLineHeight(kFieldLabelFloor) * static_cast<float>(lines)};
}

namespace {

bool numberField(WidgetId id, std::string_view label, std::string& text, std::size_t maxLen, bool decimal,
                 float width, float textSize) {
  // The field: a white box 50 high with the label small at the top and the text below. The label
  // stays whole inside the box: smaller, or on two lines, where the box is too narrow for it.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float h = px(50.0f);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  // Rounded boxes are dear to draw: kept while the field stays put.
  const float rounding = px(4.0f);
  ShapeKey key;
  key << pos << width << h << rounding;
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilled(pos, {pos.x + width, pos.y + h}, toImColor(0xFFFFFFFF), rounding);
    dl->AddRect(pos, {pos.x + width, pos.y + h}, toImColor(0xFF9E9E9E), rounding);
  });
  const FieldLabelFit fit = fitFieldLabel(label, width);
  const float labelTop = pos.y + px(fit.wrap > 0 ? 3.0f : 4.0f);
  const ImVec2 labelAt(pos.x + px(kFieldLabelInset), labelTop);
  ImVec2 lineAt = labelAt;
  forEachLine(label, fit.wrap > 0 ? fit.wrap : FLT_MAX, fit.size, {}, [&](std::string_view line) {
    drawTextAt(dl, lineAt, line, fit.size, kFieldLabelColour);
    lineAt.y += textLineHeight(fit.size);
  });
  // The typed text 19 below the box's top, or 2 under a label of more lines.
  const float textTop = std::max(pos.y + px(24.0f), labelTop + fit.height + px(2.0f));
  // One edit buffer for every field: fields are drawn one after another, and keeping its capacity
  // spares an allocation per field per frame.
  thread_local std::vector<char> buf;
  buf.assign(std::max<std::size_t>(text.size(), maxLen) + 1, '\0');
  std::copy(text.begin(), text.end(), buf.begin());
  FieldEdit edit{&buf, text, maxLen, decimal};
  ImGui::SetCursorScreenPos({pos.x + px(5.0f), textTop - ImGui::GetStyle().FramePadding.y});
  ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  ImGui::SetNextItemWidth(width - px(10.0f));
  std::optional<TextSize> typed;
  if (textSize > 0) typed.emplace(textSize);
  bool edited = false;
  {
    IdScope scope(id);
    // Unlabelled: the harness finds the field by its ID.
    edited = ImGui::InputText("", buf.data(), buf.size(),
                              ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackCharFilter |
                                  ImGuiInputTextFlags_CallbackEdit,
                              fieldCallback, &edit);
    // The ring goes round the whole box, label included.
    keepOwnFocusLook();
    if (itemShowsFocus()) drawFocusRing(dl, {pos, {pos.x + width, pos.y + h}}, rounding);
  }
  typed.reset();
  ImGui::PopStyleColor(4);
  // The box closes the field as one item, with an ID so that a layout's test finds it after the
  // text; it takes no input and no keyboard navigation (the text inside does).
  ImGui::SetCursorScreenPos(pos);
  ImGui::ItemSize({width, h});
  {
    IdScope scope(id);
    ImGui::ItemAdd({pos, {pos.x + width, pos.y + h}}, ImGui::GetID("##box"), nullptr,
                   ImGuiItemFlags_NoNav | ImGuiItemFlags_NoNavDefaultFocus);
  }
  if (!edited) return false;
  std::string now(buf.data());
  if (now == text) return false;
  text = std::move(now);
  return true;
}

}  // namespace

std::string fitIntegerEdit(std::string_view before, std::string_view after, std::size_t maxLen) {
  // The changed span: what `after` has between the text it shares with `before` at either end.
  const auto [head, tail] = changedSpan(before, after);
  const std::string_view kept1 = before.substr(0, head), kept2 = before.substr(before.size() - tail);
  const std::size_t kept = kept1.size() + kept2.size();
  const std::size_t room = maxLen > kept ? maxLen - kept : 0;
  const std::string inserted = filterIntegerText(after.substr(head, after.size() - head - tail), room);
  return filterIntegerText(std::string(kept1) + inserted + std::string(kept2), maxLen);
}

bool integerField(WidgetId id, std::string_view label, std::string& text, std::size_t maxLen, float width,
                  float textSize) {
  return numberField(id, label, text, maxLen, false, width, textSize);
}

bool decimalField(WidgetId id, std::string_view label, std::string& text, float width, float textSize) {
  return numberField(id, label, text, kDecimalMaxLen, true, width, textSize);
}

}  // namespace vc
