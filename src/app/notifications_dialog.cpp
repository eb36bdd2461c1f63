#include "app/notifications_dialog.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calcstate.h"
#include "platform/localization.h"
#include "platform/log_text.h"
#include "platform/settings.h"
#include "ui/font_weight.h"
#include "ui/overlays.h"
#include "ui/page_state.h"
#include "ui/theme_style.h"
#include "ui/ui.h"
#include "ui/widgets.h"

namespace vc {

namespace {
constexpr float kPadding = 8.0f;
constexpr float kHeadlineHeight = 50.0f;
constexpr float kBodyHeight = 100.0f;
constexpr float kBodyRadius = 10.0f;
constexpr float kGapBelow = 10.0f;
// The headline's type: bold, body text (no size is given), lines 1.1 of the size apart.
constexpr float kHeadlineSize = kBodyText;
constexpr float kHeadlineLineHeight = 1.1f;
// The body and the note that stands in it when no notices can come.
constexpr float kBodySize = kBodyText;
// The most of the headline laid out: more than the bar's lines hold in any script. It is server
// text, wrapped again every frame.
constexpr std::size_t kHeadlineShownBytes = 2048;
// The most of the history the body shows; a longer one ends in "…". It is server text, and the field
// lays out all it is given again every frame.
constexpr std::size_t kHistoryShownBytes = 64 * 1024;

// Chinese and Japanese text breaks between any two of its characters, not only at blanks: a notice
// without blanks must not break only where a Latin word happens to stand ("3." / "0で ...").
bool isWide(unsigned c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}
bool isBlank(unsigned c) {
  return c == ' ' || c == '\t' || c == 0x3000;
}
// Characters a line may not start with (closing marks, small kana) or end with (opening marks).
bool opensNoLine(unsigned c) {
  static constexpr char32_t kNoStart[] =
      U"、。，．・：；？！）」』】〕〉》〗’”ー…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ）］｝％!),.:;?]"
      U"}";
  return std::char_traits<char32_t>::find(kNoStart, std::size(kNoStart) - 1, c) != nullptr;
}
bool endsNoLine(unsigned c) {
  static constexpr char32_t kNoEnd[] = U"（「『【〔〈《〖‘“([{";
  return std::char_traits<char32_t>::find(kNoEnd, std::size(kNoEnd) - 1, c) != nullptr;
}

// Where the line that starts at `s` ends so that it is no wider than `width`: after its last word that
// fits, or between two characters of which one is Chinese or Japanese; a word longer than a whole
// line is cut where the line is full. Never `s` itself while there is text.
const char* lineEnd(const ImFont* font, float scale, const char* s, const char* end, float width) {
  float x = 0.0f;
  const char* lastBreak = nullptr;
  unsigned prev = 0;
  for (const char* p = s; p < end;) {
    unsigned c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    const char* next = p + std::max(n, 1);
    if (isBlank(c)) {
      lastBreak = p;  // the blanks go with the break
    } else if (p > s && !isBlank(prev) && (isWide(c) || isWide(prev)) && !opensNoLine(c) &&
               !endsNoLine(prev)) {
      lastBreak = p;
    }
    x += font->GetCharAdvance(static_cast<ImWchar>(c)) * scale;
    if (x > width && !isBlank(c)) {
      if (lastBreak && lastBreak > s) return lastBreak;
      return p > s ? p : next;
    }
    prev = c;
    p = next;
  }
  return end;
}

// The body field does not wrap lines by itself: break them at the box width so a long notice
// scrolls only up and down. Words longer than a line are cut where the line is full, at the text's
// size (logical pixels).
std::string wrapToWidth(std::string_view text, float width, float size) {
  const SizedFontUse use = fontAtSize(size);
  const ImFont* font = use.font;
  const float scale = use.fontSize / font->FontSize;
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  const char* s = text.data();
  const char* const end = s + text.size();
  while (true) {
    const char* eol = std::find(s, end, '\n');
    while (s < eol) {
      const char* brk = lineEnd(font, scale, s, eol, width);
      out.append(s, brk);
      s = brk;
      while (s < eol && (*s == ' ' || *s == '\t')) ++s;
      if (s < eol && std::string_view(s, eol - s).starts_with("\u3000")) s += 3;
      if (s < eol) out += '\n';
    }
    if (eol == end) break;
    out += '\n';
    s = eol + 1;
  }
  return out;
}

// The headline in white, its lines wrapped inside the bar's padding and the block centred in the bar;
// a headline taller than the bar shows the lines that fit, the last ending in "…".
void drawHeadline(ImVec2 bar, ImVec2 barSize, std::string_view headline) {
  const TextWeight bold(FontWeight::Bold);
  const float pad = px(kPadding);
  const float lineHeight = px(kHeadlineSize) * kHeadlineLineHeight;
  const std::string_view laidOut = utf8Prefix(headline, kHeadlineShownBytes);
  const std::string wrapped = wrapToWidth(laidOut, barSize.x - 2 * pad, kHeadlineSize);
  const auto fit = std::max<std::size_t>(1, static_cast<std::size_t>(barSize.y / lineHeight));
  std::vector<std::string> lines;
  std::string_view rest = wrapped;
  while (lines.size() < fit) {
    const std::size_t eol = std::min(rest.find('\n'), rest.size());
    lines.emplace_back(rest.substr(0, eol));
    if (eol == rest.size()) {
      rest = {};
      break;
    }
    rest.remove_prefix(eol + 1);
  }
  if (!rest.empty() || laidOut.size() < headline.size()) {
    std::string& last = lines.back();
    while (!last.empty() && textWidth(last + "…", kHeadlineSize) > barSize.x - 2 * pad) {
      last.resize(utf8Prefix(last, last.size() - 1).size());  // its last character off
    }
    last += "…";
  }
  float widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, textWidth(line, kHeadlineSize));
  const float x = bar.x + std::max(pad, (barSize.x - widest) / 2);
  // Each line stands in the middle of its line box.
  float y = bar.y + std::max(0.0f, (barSize.y - lineHeight * static_cast<float>(lines.size())) / 2) +
            leadingAbove(kHeadlineSize, kHeadlineLineHeight);
  ImGui::PushClipRect(bar, ImVec2(bar.x + barSize.x, bar.y + barSize.y), true);
  for (const std::string& line : lines) {
    drawText(ImVec2(x, y), line, kHeadlineSize, kWhite);
    y += lineHeight;
  }
  ImGui::PopClipRect();
}
}  // namespace

void _showSimpleDialogN(DialogStack& dialogs, const Settings& settings) {
  dialogs.push<NotificationsDialog>(!settings.contentServiceUrl.empty());
}

void NotificationsDialog::draw(Ui& ui, CalcState& state, PageState&) {
  const Theme theme = themeForId(ui.themeId());
  const float pad = px(kPadding), headlineH = px(kHeadlineHeight), bodyH = px(kBodyHeight);
  dialogTitle(tr("Notifications"));
  itemGap(kPadding);
  ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(0.0f, 0.0f));
  const float width = ImGui::GetContentRegionAvail().x;
  ImDrawList* draw = ImGui::GetWindowDrawList();

  if (!state.notificationemergency.empty()) {
    const ImVec2 p = ImGui::GetCursorScreenPos();
    draw->AddRectFilled(p, ImVec2(p.x + width, p.y + headlineH), toImColor(theme.scheme.primary));
    drawHeadline(p, ImVec2(width, headlineH), state.notificationemergency);
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + headlineH));
    ImGui::Dummy(ImVec2(width, 0.0f));
  }

  // The body: white, bottom corners rounded; a read-only text field keeps it selectable.
  const ImVec2 body = ImGui::GetCursorScreenPos();
  draw->AddRectFilled(body, ImVec2(body.x + width, body.y + bodyH), toImColor(0xFFFFFFFF), px(kBodyRadius),
                      ImDrawFlags_RoundCornersBottom);
  if (!serviceConfigured_) {
    // Nothing was fetched, and nothing will be: say why the box is empty.
    const char* note = tr("The content service is not configured.");
    const float noteW = width - 2 * pad;
    const ImVec2 size = wrappedTextSize(note, kBodySize, noteW);
    drawWrappedText(
        ImVec2(body.x + pad + std::max(0.0f, (noteW - size.x) / 2), body.y + (bodyH - size.y) / 2), note,
        kBodySize, noteW, 0xFF616161);
    ImGui::Dummy(ImVec2(width, bodyH + px(kGapBelow)));
    ImGui::PopStyleVar();
    return;
  }
  ImGui::PushStyleColor(ImGuiCol_FrameBg, ImVec4(0, 0, 0, 0));
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(pad, pad));
  const ImGuiStyle& style = ImGui::GetStyle();
  // Server text: its characters may be in no translation table.
  const std::string_view shown = utf8Prefix(state.notificationhistory, kHistoryShownBytes);
  needGlyphs(shown);
  std::string history =
      wrapToWidth(shown, width - 2 * pad - style.ScrollbarSize - style.ItemInnerSpacing.x, kBodySize);
  if (shown.size() < state.notificationhistory.size()) history += "…";
  ImGui::InputTextMultiline("##notificationhistory", history.data(), history.size() + 1, ImVec2(width, bodyH),
                            ImGuiInputTextFlags_ReadOnly);
  ImGui::PopStyleVar();
  ImGui::PopStyleColor();
  ImGui::Dummy(ImVec2(width, px(kGapBelow)));
  ImGui::PopStyleVar();
}

}  // namespace vc
