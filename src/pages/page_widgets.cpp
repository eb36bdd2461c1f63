/*
 * Draws the small widgets the pages share on the window draw list. Each one places itself at the
 * cursor and leaves the cursor after its box. The buttons all go through buttonFrame, an invisible
 * ImGui button that supplies the press and the hover; the visible frame and label are painted over
 * it, with labels shrunk by fittedTextSize until they fit. NetworkImages keeps one Entry per
 * address in a map and starts one request the first time any accessor names that address. The
 * reply callback then fills the entry's texture and status, and the destructor frees every entry's
 * texture.
 */
#include "pages/page_widgets.h"

#include <algorithm>
#include <cmath>

#include "pages/route.h"
#include "platform/http.h"
#include "platform/localization.h"
#include "platform/png.h"
#include "ui/theme_style.h"
#include "ui/ui.h"

namespace vc {

void spinner(Ui& ui, ImVec2 size) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  // The Dummy reserves the whole box before the arc is painted into it.
  ImGui::Dummy(size);
  const ImVec2 c{pos.x + size.x / 2, pos.y + size.y / 2};
  const float r = px(18);
  // The arc turns in steps, each a frame of its own: a spinner that may turn for half a minute
  // (a request that is not answered) does not redraw the page at every refresh of the display.
  const double now = ImGui::GetTime();
  // Example: at now = 1.237 the step is floor(24.74) = 24 and the start angle is 24 / 20 × 5 = 6.0
  // radians. The arc then spans 4.2 radians from there.
  const double step = std::floor(now * kSpinnerStepsPerSecond);
  const float t = static_cast<float>(step / kSpinnerStepsPerSecond) * 5.0f;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  dl->PathArcTo(c, r, t, t + 4.2f, 32);
  dl->PathStroke(toImColor(0xFF2196F3), 0, px(4));
  // Asks for the frame at the next step boundary. In the example that is 25 / 20 − 1.237 = 0.013 s
  // away.
  ui.requestAnimationStep((step + 1) / kSpinnerStepsPerSecond - now);
}

bool failedBox(WidgetId id, std::string_view message, ImVec2 size, bool retry) {
  IdScope scope(id);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy(size);
  const ImVec2 end = ImGui::GetCursorScreenPos();
  // A message wider than the box (a narrow window, a long translation) wraps inside it.
  const float wrap = std::max(px(40), size.x - px(32));
  const ImVec2 text = wrappedTextSize(message, kBodyText, wrap);
  const float buttonH = px(36);
  // Centres the text, plus the button and its 8 px gap when present, vertically in the box.
  // Example: a box 200 high, text 40 high and a retry button give (200 − 40 − 44) / 2 = 58 below
  // the top.
  const float top = pos.y + (size.y - text.y - (retry ? buttonH + px(8) : 0)) / 2;
  drawWrappedText({pos.x + (size.x - text.x) / 2, top}, message, kBodyText, wrap, 0xFF757575);
  bool pressed = false;
  if (retry) {
    const float bw = std::max(px(120), textWidth(tr("Retry"), kBodyText) + px(32));
    ImGui::SetCursorScreenPos({pos.x + (size.x - bw) / 2, top + text.y + px(8)});
    pressed = outlinedButton("retry", tr("Retry"), {bw, buttonH}, kBodyText, 0xFF2196F3);
  }
  // Puts the cursor back after the box, so the Retry button's placement does not move what
  // follows.
  ImGui::SetCursorScreenPos(end);
  return pressed;
}

void centredNote(std::string_view text, float width, float size, std::uint32_t argb) {
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 box = wrappedTextSize(text, size, width);
  // The clamp at zero keeps text wider than the width starting at the left edge instead of before
  // it.
  drawWrappedText({at.x + std::max(0.0f, (width - box.x) / 2), at.y}, text, size, width, argb);
  ImGui::Dummy({width, box.y});
}

// Example: at size 14, text 140 wide and room 100, it first tries floor(14 × 100 / 140) = 10, then
// steps down while that size is still too wide. It never goes below floor, even if the text still
// overflows there. Zero width returns size, which avoids dividing by zero.
float fittedTextSize(std::string_view text, float size, float room, float floor) {
  const float w = textWidth(text, size);
  if (w <= room || w <= 0) return size;
  // Texts are drawn at whole sizes: the largest whole size whose width fits.
  float fitted = std::max(floor, std::floor(size * room / w));
  while (fitted > floor && textWidth(text, fitted) > room) fitted = std::max(floor, fitted - 1);
  return fitted;
}

namespace {
// Disabled buttons still take their place and id but cannot be pressed. Hover is reported only
// when enabled, so a disabled button never shows the hover overlay.
bool buttonFrame(const char* id, ImVec2 size, bool enabled, bool& hovered) {
  ImGui::BeginDisabled(!enabled);
  const bool pressed = ImGui::InvisibleButton(id, size);
  hovered = enabled && ImGui::IsItemHovered();
  ImGui::EndDisabled();
  return pressed && enabled;
}
}  // namespace

bool filledButton(WidgetId id, std::string_view label, std::optional<Icon> icon, std::uint32_t background,
                  ImVec2 size, bool enabled, float iconSize) {
  IdScope scope(id);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  bool hovered = false;
  const bool pressed = buttonFrame(ShortText(label).c_str(), size, enabled, hovered);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 max{pos.x + size.x, pos.y + size.y};
  // A disabled button is grey, whatever its background.
  std::uint32_t bg = enabled ? background : 0xFFBDBDBD;
  dl->AddRectFilled(pos, max, toImColor(bg), px(4));
  if (hovered) dl->AddRectFilled(pos, max, toImColor(0x22FFFFFF), px(4));
  const float iconW = icon ? px(iconSize) : 0;
  const float gap = icon ? px(8) : 0;
  const float pad = px(8);
  // A label too long for the button (a narrow card, a long translation) is drawn smaller.
  const float text = fittedTextSize(label, kBodyText, size.x - 2 * pad - iconW - gap);
  const float total = iconW + gap + textWidth(label, text);
  // Centred when the content fits, otherwise starting at the padding.
  float x = pos.x + std::max(pad, (size.x - total) / 2);
  if (icon) {
    drawIcon(dl, *icon, {x + iconW / 2, pos.y + size.y / 2}, iconW, kWhite);
    x += iconW + gap;
  }
  // The clip cuts off a label that is still too wide at the floor size at the button's edge.
  ImGui::PushClipRect(pos, max, true);
  drawText({x, pos.y + (size.y - textLineHeight(text)) / 2}, label, text, kWhite);
  ImGui::PopClipRect();
  return pressed;
}

// Builds the same id path as filledButton and outlinedButton: the id scope, then the shortened
// label. With the same id and label, the hidden place and the drawn button are one ImGui item.
bool buttonPlace(WidgetId id, std::string_view label, ImVec2 size) {
  IdScope scope(id);
  bool hovered = false;
  return buttonFrame(ShortText(label).c_str(), size, true, hovered);
}

bool outlinedButton(WidgetId id, std::string_view label, ImVec2 size, float textSize, std::uint32_t color,
                    bool enabled) {
  IdScope scope(id);
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  bool hovered = false;
  const bool pressed = buttonFrame(ShortText(label).c_str(), size, enabled, hovered);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 max{pos.x + size.x, pos.y + size.y};
  const std::uint32_t c = enabled ? color : 0xFFBDBDBD;
  if (hovered) dl->AddRectFilled(pos, max, toImColor(withOpacity(color, 0.08f)), px(4));
  dl->AddRect(pos, max, toImColor(enabled ? withOpacity(color, 0.6f) : 0xFFE0E0E0), px(4), 0, px(1));
  const float pad = px(4);
  // A label too long for the button is drawn smaller.
  const float shown = fittedTextSize(label, textSize, size.x - 2 * pad);
  const float w = textWidth(label, shown);
  ImGui::PushClipRect(pos, max, true);
  drawText({pos.x + std::max(pad, (size.x - w) / 2), pos.y + (size.y - textLineHeight(shown)) / 2}, label,
           shown, c);
  ImGui::PopClipRect();
  return pressed;
}

namespace {
// A chevron in a square button; `dir` -1 previous, +1 next.
bool arrowButton(const char* id, int dir, ImVec2 size, std::uint32_t color, bool enabled) {
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  bool hovered = false;
  const bool pressed = buttonFrame(id, size, enabled, hovered);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const ImVec2 max{pos.x + size.x, pos.y + size.y};
  const std::uint32_t c = enabled ? color : 0xFFBDBDBD;
  if (hovered) dl->AddRectFilled(pos, max, toImColor(withOpacity(color, 0.08f)), px(4));
  dl->AddRect(pos, max, toImColor(enabled ? withOpacity(color, 0.6f) : 0xFFE0E0E0), px(4), 0, px(1));
  const ImVec2 ctr{pos.x + size.x / 2, pos.y + size.y / 2};
  // The chevron's half-height is 18 % of the smaller side (7.2 for a 40-pixel side). Its apex lies
  // at ctr.x + d·a/2, so it points right for +1 and left for −1.
  const float a = std::min(size.x, size.y) * 0.18f;
  const float d = static_cast<float>(dir);
  dl->AddLine({ctr.x - d * a * 0.5f, ctr.y - a}, {ctr.x + d * a * 0.5f, ctr.y}, toImColor(c), px(2));
  dl->AddLine({ctr.x + d * a * 0.5f, ctr.y}, {ctr.x - d * a * 0.5f, ctr.y + a}, toImColor(c), px(2));
  return pressed;
}
}  // namespace

std::optional<int> pager(WidgetId id, int page, int pageCount, float width, std::uint32_t color,
                         bool keyboard) {
  IdScope scope(id);
  // width is in logical pixels and becomes window pixels here.
  const float w = px(width);
  const float h = px(40);
  const float third = w / 3;
  const float avail = ImGui::GetContentRegionAvail().x;
  const ImVec2 start = ImGui::GetCursorScreenPos();
  const float x0 = start.x + std::max(0.0f, (avail - w) / 2);
  const bool canPrev = page > 1;
  // Next stops only on the stated last page: a page kept from another filter may lie past it.
  const bool canNext = page != pageCount;
  std::optional<int> to;
  ImGui::SetCursorScreenPos({x0 + px(4), start.y});
  if (arrowButton("previous", -1, {third - px(8), h}, color, canPrev)) to = page - 1;
  const std::string label = std::to_string(page) + "/" + std::to_string(pageCount);
  const float lw = textWidth(label, kBodyText);
  drawText({x0 + third + (third - lw) / 2, start.y + (h - textLineHeight(kBodyText)) / 2}, label, kBodyText,
           kBlack);
  ImGui::SetCursorScreenPos({x0 + 2 * third + px(4), start.y});
  if (arrowButton("next", 1, {third - px(8), h}, color, canNext)) to = page + 1;
  // Moves the cursor below the row; the Dummy extends the content size to it.
  ImGui::SetCursorScreenPos({start.x, start.y + h});
  ImGui::Dummy({0, 0});
  // The keys act only when no arrow was clicked this frame and no text field is active. With
  // repeat off, a held key turns one page.
  if (keyboard && !to && !ImGui::GetIO().WantTextInput) {
    if (canPrev && ImGui::IsKeyPressed(ImGuiKey_PageUp, false)) to = page - 1;
    if (canNext && ImGui::IsKeyPressed(ImGuiKey_PageDown, false)) to = page + 1;
  }
  return to;
}

std::string failedLoadReason(const HttpResponse& r) {
  // A status of 0 means no reply came, so plainReason says why. A reply other than 200 gives its
  // number, and a 200 gives nothing.
  if (r.status == 0) return "(" + plainReason(r) + ")";
  if (r.status != 200) return std::to_string(r.status);
  return {};
}

NetworkImages::~NetworkImages() {
  for (auto& [url, e] : entries_) textures_.free(e.texture);
}

NetworkImages::Entry& NetworkImages::entry(const std::string& url) {
  // try_emplace inserts only on the first call for an address, so each address is requested at
  // most once.
  auto [it, fresh] = entries_.try_emplace(url);
  if (fresh) {
    // A non-http address fails at once and no request is sent.
    if (!isHttpUrl(url)) {
      it->second.status = Status::Failed;
    } else {
      requests_.get(url, [this, url](const HttpResponse& r) {
        // The callback looks the entry up by address when the reply arrives.
        Entry& e = entries_[url];
        std::optional<Image> img = r.ok() ? decodeImage(r.body) : std::nullopt;
        if (img) e.texture = textures_.upload(*img);
        // The status follows the texture, so a reply that fails, fails to decode or uploads to an
        // empty texture ends as Failed.
        e.status = e.texture ? Status::Ready : Status::Failed;
      });
    }
  }
  return it->second;
}

NetworkImages::Status NetworkImages::status(const std::string& url) {
  return entry(url).status;
}

const Texture* NetworkImages::texture(const std::string& url) {
  Entry& e = entry(url);
  // The result stays null until a texture has been uploaded.
  return e.texture ? &e.texture : nullptr;
}

float NetworkImages::height(const std::string& url, float width, float fallbackHeight) {
  const Entry& e = entry(url);
  if (e.status != Status::Ready) return fallbackHeight;
  // Keeps the picture's aspect. For example, a 300 × 200 picture drawn 150 wide is 100 high.
  return width * static_cast<float>(e.texture.height) / static_cast<float>(e.texture.width);
}

void NetworkImages::draw(Ui& ui, const std::string& url, float width, float fallbackHeight) {
  Entry& e = entry(url);
  if (e.status == Status::Ready) {
    ImGui::Image(e.texture.id, {width, height(url, width, fallbackHeight)});
    return;
  }
  if (e.status == Status::Loading) {
    spinner(ui, {width, fallbackHeight});
    return;
  }
  // A failed picture keeps the same box as while loading, filled with a neutral tile.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  ImGui::Dummy({width, fallbackHeight});
  ImGui::GetWindowDrawList()->AddRectFilled(pos, {pos.x + width, pos.y + fallbackHeight},
                                            toImColor(0xFFE0E0E0), px(4));
}

}  // namespace vc
