#include "ui/widgets.h"

#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "ui/page_state.h"
#include "ui/ui_context.h"

namespace vc {

namespace {

constexpr float kChipHeight = 28.0f;
constexpr float kChipPadX = 10.0f;
constexpr float kChipCheckWidth = 14.0f;
constexpr float kChipFont = 14.0f;
constexpr float kBarHeight = 20.0f;
constexpr double kAnimSeconds = 0.5;
constexpr float kDropdownMinText = 10.0f;
constexpr float kDropdownArrow = 14.0f;

std::string_view trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Draws text at a size without touching the layout (into the current window's draw list).
void drawTextAt(ImDrawList*, ImVec2 pos, std::string_view text, float size, std::uint32_t argb) {
  drawText(pos, text, size, argb);
}

}  // namespace

ChipLayout chipLayout(std::string_view label, bool check, float maxWidth) {
  // The label is measured once: a row of chips measures each one for its place and again to draw.
  const float textW = textWidth(label, kChipFont);
  const float pad = px(2.0f * kChipPadX) + px(check ? kChipCheckWidth : 0.0f);
  ChipLayout l;
  if (maxWidth <= 0 || textW + pad <= maxWidth) {
    l.size = {textW + pad, px(kChipHeight)};
    l.textH = px(kChipFont);
    return l;
  }
  // A sliver of room would put every glyph on a line of its own: keep a sensible minimum.
  l.wrap = std::max(maxWidth - pad, px(40.0f));
  const ImVec2 text = wrappedTextSize(label, kChipFont, l.wrap);
  // The padding above and below the text is what a one-line chip has.
  l.size = {text.x + pad, std::max(px(kChipHeight), text.y + px(kChipHeight - kChipFont))};
  l.textH = text.y;
  return l;
}

namespace {

// A chip whose layout (for the look it has now: ticked or not) is known.
bool chip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
          std::string_view tooltip, bool check, const ChipLayout& layout) {
  const float wrap = layout.wrap;
  const ImVec2 size = layout.size;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  IdScope scope(id);
  // The shown label goes first so the chip can be found by its text; "###" keeps it out of the ID.
  bool pressed = ImGui::InvisibleButton(labelWithId(label, "###chip"), size);
  // Space or Enter taps the chip that has the keyboard focus (a click also gives it the focus).
  if (ImGui::IsItemFocused() && ImGui::GetActiveID() == 0 &&
      (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Space), false) ||
       ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
       ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false))) {
    pressed = true;
  }
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  std::uint32_t fill = selected ? colors.selected : colors.background;
  if (hovered) fill = withOpacity(fill, 0.85f);
  const ImVec2 max(pos.x + size.x, pos.y + size.y);
  float x = pos.x + px(kChipPadX);
  const float textH = layout.textH;
  const float textY = pos.y + (size.y - textH) * 0.5f;
  // The tick stands beside the first line.
  const float tickY = wrap > 0 ? textY : pos.y + (size.y - px(kChipFont)) * 0.5f;
  ShapeKey key;
  key << pos << max << fill << check << x << tickY << px(1.0f);
  drawCachedShape(ImGui::GetItemID(), key, [&] {
    dl->AddRectFilled(pos, max, toImColor(fill), px(8.0f));
    if (!check) return;
    const ImVec2 pts[3] = {
        {x, tickY + px(7.0f)}, {x + px(4.0f), tickY + px(11.0f)}, {x + px(10.0f), tickY + px(3.0f)}};
    dl->AddPolyline(pts, 3, toImColor(kBlack), 0, px(2.0f));
  });
  if (check) x += px(kChipCheckWidth);
  if (wrap > 0) {
    drawWrappedText({x, textY}, label, kChipFont, wrap, kBlack);
  } else {
    drawTextAt(dl, {x, textY}, label, kChipFont, kBlack);
  }
  if (hovered && !tooltip.empty()) tooltipAbove(tooltip);
  return pressed;
}

bool chip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
          std::string_view tooltip, bool showCheck, float maxWidth) {
  const bool check = showCheck && selected;
  if (maxWidth <= 0) maxWidth = ImGui::GetContentRegionAvail().x;
  return chip(id, label, selected, colors, tooltip, check, chipLayout(label, check, maxWidth));
}

}  // namespace

// ---- Identity --------------------------------------------------------------------------------

const char* labelWithId(std::string_view shown, std::string_view idPart) {
  static std::string buffer;
  buffer.assign(shown);
  buffer.append(idPart);
  return buffer.c_str();
}

void WidgetId::push() const {
  if (key_) {
    ImGui::PushID(key_);
  } else if (variable_) {
    ImGui::PushID(variable_);
  } else {
    ImGui::PushID(row_);
  }
}

ImGuiID WidgetId::key() const {
  constexpr ImGuiID kSeed = 0x5643u;
  if (key_) return ImHashStr(key_, 0, kSeed);
  if (variable_) return ImHashData(&variable_, sizeof variable_, kSeed);
  return ImHashData(&row_, sizeof row_, kSeed + 1);
}

// ---- Scale -----------------------------------------------------------------------------------

// ---- Colours ---------------------------------------------------------------------------------

ImVec4 toImVec4(std::uint32_t argb) {
  return ImGui::ColorConvertU32ToFloat4(toImColor(argb));
}

std::uint32_t withOpacity(std::uint32_t argb, float opacity) {
  const auto a = static_cast<std::uint32_t>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f + 0.5f);
  return (a << 24) | (argb & 0x00FFFFFF);
}

namespace {
double luminance(std::uint32_t argb) {
  auto channel = [](std::uint32_t v) {
    const double c = static_cast<double>(v & 0xFF) / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(argb >> 16) + 0.7152 * channel(argb >> 8) + 0.0722 * channel(argb);
}
}  // namespace

double contrastRatio(std::uint32_t a, std::uint32_t b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::uint32_t withContrast(std::uint32_t argb, std::uint32_t background, double ratio) {
  // Every slider of every frame asks, for a handful of theme colours: remember the answers.
  struct Known {
    std::uint32_t argb, background;
    double ratio;
    std::uint32_t result;
    bool used;
  };
  static std::array<Known, 16> known{};
  static std::size_t next = 0;
  for (const Known& k : known) {
    if (k.used && k.ratio == ratio && k.argb == argb && k.background == background) return k.result;
  }
  std::uint32_t c = argb | 0xFF000000;
  for (int i = 0; i < 64 && contrastRatio(c, background) < ratio; ++i) {
    auto darker = [](std::uint32_t v) {
      return static_cast<std::uint32_t>(static_cast<double>(v & 0xFF) * 0.92);
    };
    c = 0xFF000000 | (darker(c >> 16) << 16) | (darker(c >> 8) << 8) | darker(c);
  }
  known[next] = {argb, background, ratio, c, true};
  next = (next + 1) % known.size();
  return c;
}

// ---- Text ------------------------------------------------------------------------------------

ShortText& ShortText::operator<<(std::string_view s) {
  std::size_t n = std::min(s.size(), buf_.size() - 1 - size_);
  // Never half a UTF-8 sequence: back off continuation bytes when cut.
  if (n < s.size()) {
    while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
  }
  std::copy_n(s.data(), n, buf_.data() + size_);
  size_ += n;
  buf_[size_] = '\0';
  return *this;
}

ShortText& ShortText::operator<<(int v) {
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
  return *this << std::string_view(digits, static_cast<std::size_t>(end - digits));
}

namespace {
// A size worked out from a window dragged down to a sliver can reach zero, go negative or be NaN;
// ImGui aborts on such a scale, so text that small is drawn at a speck of a size instead.
constexpr float kMinFontScale = 0.01f;

// How a text of a logical size and colour comes out in the current window: the window font scale
// that gives the size, and ImGui's font size and text colour under it. Worked out without setting
// anything, so a text whose glyphs are copied from an earlier frame touches no ImGui state.
struct TextLook {
  float scale;
  float fontSize;  // ImGui's FontSize under that scale
  ImU32 want;      // the asked colour
  ImU32 colour;    // ImGui's text colour with `want` pushed (the style's opacity applied)
};

TextLook textLook(float size, std::uint32_t argb) {
  const ImGuiContext& g = *GImGui;
  const ImGuiWindow* w = g.CurrentWindow;
  TextLook look;
  const float scale = px(size) / g.Font->FontSize;
  look.scale = scale > kMinFontScale ? scale : kMinFontScale;
  // As ImGuiWindow::CalcFontSize works it out once the scale is set.
  look.fontSize = g.FontBaseSize * look.scale;
  if (w->ParentWindow) look.fontSize *= w->ParentWindow->FontWindowScale;
  look.want = toImColor(argb);
  look.colour = look.want;
  if (g.Style.Alpha < 1.0f) {
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(look.want);
    c.w *= g.Style.Alpha;
    look.colour = ImGui::ColorConvertFloat4ToU32(c);
  }
  return look;
}

// A text's look set in ImGui while the text is drawn afresh: the window font scale, and the text
// colour, pushed only when it differs from what the style would draw (for most texts, black on a
// black-text style, it does not; the style's colour stands as is only at full opacity, where it
// gives the same 32-bit colour whatever its exact floats). The scale goes back to 1 after.
// The caller notes the text's characters (needGlyphs) unless it copied the text's glyphs, which
// were noted when they were drawn: new glyphs change the font, and with it the copy's key.
class TextStyle {
 public:
  explicit TextStyle(const TextLook& look) {
    ImGui::SetWindowFontScale(look.scale);
    const ImGuiStyle& style = ImGui::GetStyle();
    pushed_ = style.Alpha < 1.0f || ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Text]) != look.want;
    if (pushed_) ImGui::PushStyleColor(ImGuiCol_Text, look.want);
  }
  ~TextStyle() {
    if (pushed_) ImGui::PopStyleColor();
    ImGui::SetWindowFontScale(1.0f);
  }
  TextStyle(const TextStyle&) = delete;
  TextStyle& operator=(const TextStyle&) = delete;

 private:
  bool pushed_;
};

// A text drawn from copied glyphs leaves the window font scale as drawing it would have: at 1.
void resetFontScale() {
  if (ImGui::GetCurrentWindowRead()->FontWindowScale != 1.0f) ImGui::SetWindowFontScale(1.0f);
}
}  // namespace

void needGlyphs(std::string_view text) {
  if (UiContext* ui = currentUiContext()) ui->noteText(text);
}

namespace {
// The width of a one-line text, kept by text, font and size.
float knownWidth(ImFont* font, float fontSize, std::string_view text);

CopiedTextObserver gCopiedTextObserver = nullptr;

enum class TextCall { Plain, Wrapped };

// The current window's text in the context's font at `look`, through ImGui's RenderText or
// RenderTextWrapped; its glyphs' vertices are kept like a shape's (by everything they are made from:
// font, size, place, colour, clip rectangle, wrap width and characters) and copied back in later
// frames, touching no ImGui state. True when it copied them; else it drew them with the look set.
bool renderText(ImVec2 pos, std::string_view text, const TextLook& look, TextCall call, float wrapWidth) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto draw = [&] {
    const TextStyle style(look);
    if (call == TextCall::Wrapped) {
      ImGui::RenderTextWrapped(pos, begin, end, wrapWidth);
    } else {
      ImGui::RenderText(pos, begin, end, false);
    }
  };
  ImGuiContext& g = *GImGui;
  if (text.empty() || g.LogEnabled) {
    draw();
    return false;
  }
  ImDrawList* dl = g.CurrentWindow->DrawList;
  ShapeKey key;
  key << g.Font << g.Font->Glyphs.Data << g.Font->Glyphs.Size << g.Font->FontSize << look.fontSize << pos
      << look.colour << dl->_CmdHeader.ClipRect << dl->_CmdHeader.TextureId << wrapWidth << text;
  if (key.full()) {
    draw();
    return false;
  }
  const CachedShape shape(key, dl);
  if (!shape.replayed()) {
    draw();
    return false;
  }
  resetFontScale();
  if (gCopiedTextObserver) {
    gCopiedTextObserver(pos, text, call == TextCall::Wrapped ? wrapWidth : 0.0f, look.fontSize);
  }
  return true;
}
}  // namespace

CopiedTextObserver setCopiedTextObserver(CopiedTextObserver observer) {
  return std::exchange(gCopiedTextObserver, observer);
}

void sizedText(std::string_view text, float size, std::uint32_t argb) {
  const TextLook look = textLook(size, argb);
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  bool copied = false;
  if (w->DC.TextWrapPos >= 0.0f || text.size() > 2000 || text.empty()) {
    const TextStyle style(look);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
  } else if (!w->SkipItems) {
    // What TextUnformatted does for a short unwrapped text, with the glyphs drawn by renderText.
    const ImVec2 pos(w->DC.CursorPos.x, w->DC.CursorPos.y + w->DC.CurrLineTextBaseOffset);
    // As ImGui::CalcTextSize measures it, from the kept widths when the text is one line.
    ImFont* font = ImGui::GetFont();
    ImVec2 textSize;
    if (text.find('\n') == std::string_view::npos) {
      textSize = ImVec2(IM_FLOOR(knownWidth(font, look.fontSize, text) + 0.99999f), look.fontSize);
    } else {
      textSize = font->CalcTextSizeA(look.fontSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size());
      textSize.x = IM_FLOOR(textSize.x + 0.99999f);
    }
    const ImRect bb(pos.x, pos.y, pos.x + textSize.x, pos.y + textSize.y);
    ImGui::ItemSize(textSize, 0.0f);
    copied = ImGui::ItemAdd(bb, 0) && renderText(bb.Min, text, look, TextCall::Wrapped, 0.0f);
  } else {
    resetFontScale();
  }
  if (!copied) needGlyphs(text);
}

void drawText(ImVec2 pos, std::string_view text, float size, std::uint32_t argb) {
  if (!renderText(pos, text, textLook(size, argb), TextCall::Plain, 0.0f)) needGlyphs(text);
}

namespace {
// Layouts measure the same short texts several times a frame (a chip for its row, then to draw it)
// and again every frame: the widths are kept, by text, font and size. A font that gains glyphs
// (the atlas is rebuilt with them) measures anew.
// A font at a size, as measured: a font that gains glyphs is another.
struct MeasuringFont {
  const ImFont* font = nullptr;
  const ImFontGlyph* glyphs = nullptr;
  int glyphCount = 0;
  float baseSize = 0;  // what the font was rasterised at: advances are in its pixels
  float size = 0;
  static MeasuringFont of(const ImFont* font, float size) {
    return {font, font->Glyphs.Data, font->Glyphs.Size, font->FontSize, size};
  }
  bool operator==(const MeasuringFont&) const = default;
};

struct KnownWidth {
  MeasuringFont font;
  std::uint64_t hash = 0;
  std::uint32_t length = 0;
  std::uint32_t used = 0;  // when last asked for, to keep the more recent of two
  float width = 0;
  std::array<char, 64> text{};
};

// A quick hash of a short text, eight bytes at a time.
std::uint64_t textHash(std::string_view text, std::uint64_t seed) {
  std::uint64_t h = seed ^ (text.size() * 0x9E3779B97F4A7C15ull);
  const char* p = text.data();
  std::size_t n = text.size();
  auto mix = [&h](std::uint64_t v) {
    h = (h ^ v) * 0xFF51AFD7ED558CCDull;
    h ^= h >> 29;
  };
  auto load = [](const char* at) {
    std::uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
  };
  for (; n > 8; p += 8, n -= 8) mix(load(p));
  if (text.size() >= 8) {
    mix(load(text.data() + text.size() - 8));  // the last eight, overlapping what went before
  } else {
    std::uint64_t v = 0;
    std::memcpy(&v, p, n);
    mix(v);
  }
  return h ^ (h >> 32);
}

}  // namespace

float textWidth(std::string_view text, float size) {
  return knownWidth(ImGui::GetFont(), px(size), text);
}

namespace {
float knownWidth(ImFont* font, float fontSize, std::string_view text) {
  auto measure = [&] {
    return font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
  };
  // Two places for each hash, so two texts of one hash do not push each other out every frame.
  static std::array<KnownWidth, 2048> known;
  static std::uint32_t clock = 0;
  if (text.size() > known[0].text.size()) return measure();
  std::uint32_t sizeBits;
  std::memcpy(&sizeBits, &fontSize, sizeof sizeBits);
  const std::uint64_t hash = textHash(text, sizeBits);
  const std::size_t slot = hash & (known.size() - 2);
  ++clock;
  const MeasuringFont measuring = MeasuringFont::of(font, fontSize);
  for (std::size_t i = slot; i < slot + 2; ++i) {
    KnownWidth& k = known[i];
    if (k.hash == hash && k.length == text.size() && k.font == measuring &&
        std::memcmp(k.text.data(), text.data(), text.size()) == 0) {
      k.used = clock;
      return k.width;
    }
  }
  KnownWidth& k = known[slot].used <= known[slot + 1].used ? known[slot] : known[slot + 1];
  k.font = measuring;
  k.hash = hash;
  k.length = static_cast<std::uint32_t>(text.size());
  k.used = clock;
  k.width = measure();
  std::memcpy(k.text.data(), text.data(), text.size());
  return k.width;
}

// Wrapped texts are fewer and longer: a few sizes are kept, with their texts.
struct KnownWrap {
  MeasuringFont font;
  float wrapWidth = 0;
  std::string text;
  ImVec2 extent;
};
}  // namespace

ImVec2 wrappedTextSize(std::string_view text, float size, float wrapWidth) {
  ImFont* font = ImGui::GetFont();
  const float fontSize = px(size);
  static std::array<KnownWrap, 64> known;
  static std::size_t next = 0;
  const MeasuringFont measuring = MeasuringFont::of(font, fontSize);
  for (const KnownWrap& k : known) {
    if (k.wrapWidth == wrapWidth && k.font == measuring && k.text == text) return k.extent;
  }
  KnownWrap& k = known[next];
  next = (next + 1) % known.size();
  k.font = measuring;
  k.wrapWidth = wrapWidth;
  k.text.assign(text);
  k.extent = font->CalcTextSizeA(fontSize, FLT_MAX, wrapWidth, text.data(), text.data() + text.size());
  return k.extent;
}

void drawWrappedText(ImVec2 pos, std::string_view text, float size, float wrapWidth, std::uint32_t argb) {
  if (!renderText(pos, text, textLook(size, argb), TextCall::Wrapped, wrapWidth)) needGlyphs(text);
}

void centreNext(float width) {
  const float avail = ImGui::GetContentRegionAvail().x;
  if (width < avail) ImGui::SetCursorPosX(ImGui::GetCursorPosX() + (avail - width) * 0.5f);
}

void itemGap(float logical) {
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  ImGuiStorage* st = ImGui::GetStateStorage();
  static const ImGuiID kY = ImHashStr("vc.gap.y"), kFrame = ImHashStr("vc.gap.frame");
  const float y = w->DC.CursorPos.y;
  // Right after another gap the cursor already stands where the next item would: the gaps add up.
  // Otherwise the gap starts at the bottom of the line laid out last (not at the cursor less the
  // spacing, which ImGui rounds down).
  const bool afterGap = st->GetInt(kFrame, -1) == ImGui::GetFrameCount() && st->GetFloat(kY, -1.0f) == y;
  // On a whole pixel, as ImGui lays items out.
  const float to =
      std::round((afterGap ? y : w->DC.CursorPosPrevLine.y + w->DC.PrevLineSize.y) + px(logical));
  // Extends the window's content too, so a gap that ends a block counts.
  ImGui::SetCursorScreenPos({w->DC.CursorPos.x, to});
  st->SetInt(kFrame, ImGui::GetFrameCount());
  st->SetFloat(kY, to);
}

// ---- Wrapping rows ---------------------------------------------------------------------------

std::vector<RowSlot> layoutWrapRow(std::span<const float> widths, float avail, float spacing,
                                   RowAlign align) {
  std::vector<RowSlot> slots;
  layoutWrapRow(widths, avail, spacing, align, slots);
  return slots;
}

void layoutWrapRow(std::span<const float> widths, float avail, float spacing, RowAlign align,
                   std::vector<RowSlot>& slots) {
  slots.assign(widths.size(), RowSlot{});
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
}

namespace {
// The slot buffers of the rows being drawn, by nesting depth, kept from frame to frame. A deeper row
// may grow the pool; the buffers move with their vectors, so a placer's view of them stays valid.
std::vector<std::vector<RowSlot>>& wrapRowPool() {
  static std::vector<std::vector<RowSlot>> pool;
  return pool;
}
std::size_t gWrapRowDepth = 0;
std::vector<RowSlot>& takeWrapRowSlots() {
  auto& pool = wrapRowPool();
  if (pool.size() <= gWrapRowDepth) pool.resize(gWrapRowDepth + 1);
  return pool[gWrapRowDepth++];
}
// Lays the row out into `slots` and hands them to the placer.
std::span<const RowSlot> laidOut(std::vector<RowSlot>& slots, std::span<const float> widths, RowAlign align,
                                 float spacing) {
  layoutWrapRow(widths, ImGui::GetContentRegionAvail().x, px(spacing), align, slots);
  return slots;
}
}  // namespace

WrapRow::WrapRow(std::span<const float> widths, RowAlign align, float spacing, float runSpacing)
    : placer_(laidOut(takeWrapRowSlots(), widths, align, spacing), runSpacing) {}

WrapRow::~WrapRow() {
  --gWrapRowDepth;
}

SlotPlacer::SlotPlacer(std::span<const RowSlot> slots, float runSpacing)
    : slots_(slots), runSpacing_(px(runSpacing)), origin_(ImGui::GetCursorScreenPos()) {
  lineTop_ = lineBottom_ = origin_.y;
}

void SlotPlacer::next() {
  if (index_ > 0) lineBottom_ = std::max(lineBottom_, ImGui::GetItemRectMax().y);
  if (index_ >= slots_.size()) {
    // Past the last item: the row's bottom left (more items than slots stand below it).
    ImGui::SetCursorScreenPos({origin_.x, lineBottom_});
    return;
  }
  const RowSlot& slot = slots_[index_++];
  if (slot.line != line_) {
    if (line_ >= 0) lineTop_ = lineBottom_ + runSpacing_;
    line_ = slot.line;
  }
  ImGui::SetCursorScreenPos({origin_.x + slot.x, lineTop_});
}

// ---- Chips -----------------------------------------------------------------------------------

float chipWidth(std::string_view label) {
  return textWidth(label, kChipFont) + px(2.0f * kChipPadX);
}

ImVec2 chipSize(std::string_view label, bool check, float maxWidth) {
  return chipLayout(label, check, maxWidth).size;
}

// A filter chip repeats its label as its tooltip unless given one; a choice chip has none unless given.
bool filterChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, float maxWidth) {
  return chip(id, label, selected, colors, tooltip.empty() ? label : tooltip, true, maxWidth);
}

bool choiceChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, float maxWidth) {
  return chip(id, label, selected, colors, tooltip, false, maxWidth);
}

bool filterChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, const ChipLayouts& layouts) {
  return chip(id, label, selected, colors, tooltip.empty() ? label : tooltip, selected,
              selected ? layouts.ticked : layouts.plain);
}

bool choiceChip(WidgetId id, std::string_view label, bool selected, const ChipColors& colors,
                std::string_view tooltip, const ChipLayouts& layouts) {
  return chip(id, label, selected, colors, tooltip, false, layouts.plain);
}

// ---- Checkbox --------------------------------------------------------------------------------

bool checkbox(WidgetId id, bool checked, std::string_view label, std::uint32_t color) {
  constexpr float kBox = 18.0f, kTarget = 24.0f, kGap = 6.0f, kFont = 15.0f;
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float labelW = label.empty() ? 0.0f : px(kGap) + textWidth(label, kFont);
  IdScope scope(id);
  const bool pressed =
      ImGui::InvisibleButton(labelWithId(label, "###checkbox"), {px(kTarget) + labelW, px(kTarget)});
  const bool hovered = ImGui::IsItemHovered();
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float inset = px((kTarget - kBox) * 0.5f);
  const ImVec2 bmin(pos.x + inset, pos.y + inset), bmax(bmin.x + px(kBox), bmin.y + px(kBox));
  // Rounded boxes are dear to draw: kept while the box stays put and looks the same.
  ShapeKey key;
  key << pos << px(1.0f) << hovered << checked << (checked ? color : 0u);
  drawCachedShape(dl, key, [&] {
    if (hovered)
      dl->AddRectFilled({pos.x, pos.y}, {pos.x + px(kTarget), pos.y + px(kTarget)}, toImColor(0x14000000),
                        px(kTarget));
    if (checked) {
      dl->AddRectFilled(bmin, bmax, toImColor(color), px(2.0f));
      const ImVec2 pts[3] = {{bmin.x + px(4.0f), bmin.y + px(9.0f)},
                             {bmin.x + px(7.5f), bmin.y + px(12.5f)},
                             {bmin.x + px(14.0f), bmin.y + px(5.0f)}};
      dl->AddPolyline(pts, 3, toImColor(kWhite), 0, px(2.0f));
    } else {
      dl->AddRect(bmin, bmax, toImColor(0x8A000000), px(2.0f), 0, px(2.0f));
    }
  });
  if (!label.empty())
    drawText({pos.x + px(kTarget + kGap), pos.y + px((kTarget - kFont) * 0.5f)}, label, kFont);
  return pressed;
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

namespace {

constexpr float kSliderHeight = 24.0f;
constexpr float kThumb = 8.0f;
constexpr float kSliderFont = 14.0f;

// A slider's track at the cursor, `trackW` wide: where it is and whether the user holds it.
struct Track {
  ImVec2 pos;
  float x0, x1, cy;
  bool active, hovered;
  // The mouse's position along the track, 0 at the left end and 1 at the right.
  double mouseT() const {
    return (static_cast<double>(ImGui::GetIO().MousePos.x) - x0) / std::max(1.0f, x1 - x0);
  }
};

// -1 for Left, 1 for Right pressed this frame, else 0.
int keyStep() {
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_LeftArrow))) return -1;
  if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_RightArrow))) return 1;
  return 0;
}

Track sliderTrack(float trackW) {
  Track t;
  t.pos = ImGui::GetCursorScreenPos();
  const float h = px(kSliderHeight), r = px(kThumb);
  // Unlabelled: the harness finds it by the slider's ID.
  ImGui::InvisibleButton("", {trackW, h});
  t.active = ImGui::IsItemActive();
  t.hovered = ImGui::IsItemHovered();
  t.x0 = t.pos.x + r;
  t.x1 = t.pos.x + trackW - r;
  t.cy = t.pos.y + h * 0.5f;
  return t;
}

// Paints the track with its thumb at `at` (0..1), `ticks` + 1 dots when 0 < ticks <= 20 (those up
// to stop `shownTick` lit), and the value label in the room after the track.
void paintSlider(const Track& t, float trackW, float at, int ticks, int shownTick, const SliderColors& asked,
                 std::string_view label, float labelW) {
  // Themes pass their pale shade; on the white panels that can all but vanish (the grey theme).
  SliderColors colors = asked;
  colors.active = withContrast(asked.active, kWhite, kSliderContrast);
  if ((asked.inactive >> 24) != 0xFF) colors.inactive = withOpacity(colors.active, 0.35f);
  const float tx = t.x0 + (t.x1 - t.x0) * at;
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float track = px(2.0f), r = px(kThumb);
  const float thumb = (t.active || t.hovered) ? r + px(1.0f) : r;
  // Some twenty sliders with up to 21 dots each stand still on most frames.
  ShapeKey key;
  key << t.x0 << t.x1 << t.cy << tx << track << thumb << px(1.2f) << ticks << shownTick << colors.active
      << colors.inactive;
  // By order, not by the item's ID: sliders are unlabelled buttons, and several in one ID scope
  // would share theirs.
  drawCachedShape(dl, key, [&] {
    dl->AddRectFilled({t.x0, t.cy - track}, {t.x1, t.cy + track}, toImColor(colors.inactive), track);
    dl->AddRectFilled({t.x0, t.cy - track}, {tx, t.cy + track}, toImColor(colors.active), track);
    if (ticks > 0 && ticks <= 20) {
      for (int i = 0; i <= ticks; ++i) {
        const float sx = t.x0 + (t.x1 - t.x0) * static_cast<float>(i) / static_cast<float>(ticks);
        dl->AddCircleFilled({sx, t.cy}, px(1.2f), toImColor(i <= shownTick ? 0x99FFFFFF : 0x66000000));
      }
    }
    dl->AddCircleFilled({tx, t.cy}, thumb, toImColor(colors.active));
  });
  drawTextAt(dl, {t.pos.x + trackW + px(6.0f), t.cy - px(7.0f)}, label, kSliderFont, kBlack);
  ImGui::SameLine(0, 0);
  ImGui::Dummy({labelW, px(kSliderHeight)});
}

}  // namespace

namespace {

// A value as a slider's label shows it, in a buffer of its own.
class IntegerText {
 public:
  explicit IntegerText(int v) {
    const auto [end, ec] = std::to_chars(buf_.data(), buf_.data() + buf_.size(), v);
    size_ = static_cast<std::size_t>(end - buf_.data());
  }
  std::string_view view() const { return {buf_.data(), size_}; }

 private:
  std::array<char, 16> buf_;
  std::size_t size_ = 0;
};

// The room a slider keeps for its integer value labels: the widest of its value and both ends. Some
// twenty sliders ask every frame with the same few values, so the rooms are kept by everything they
// are measured from (range, value, font and size).
float integerLabelRoom(const SliderSpec& range, int value) {
  ImFont* font = ImGui::GetFont();
  struct Key {
    int min = 0, max = 0, value = 0;
    const ImFont* font = nullptr;
    const ImFontGlyph* glyphs = nullptr;
    int glyphCount = 0;
    float fontSize = 0;
    float size = 0;
    bool operator==(const Key&) const = default;
  };
  const Key key{range.min,         range.max,         value,          font,
                font->Glyphs.Data, font->Glyphs.Size, font->FontSize, px(kSliderFont)};
  struct Kept {
    Key key;
    std::uint32_t used = 0;
    float room = 0;
  };
  // Two places for each hash, the less recently asked for one given up.
  static std::array<Kept, 128> kept;
  static std::uint32_t clock = 0;
  ++clock;
  const auto mix = [](std::uint32_t h, int v) { return (h ^ static_cast<std::uint32_t>(v)) * 0x9E3779B1u; };
  const std::uint32_t hash = mix(mix(mix(0x811C9DC5u, range.min), range.max), value);
  const std::size_t slot = (hash >> 16) & (kept.size() - 2);
  for (std::size_t i = slot; i < slot + 2; ++i) {
    if (kept[i].key == key && kept[i].used != 0) {
      kept[i].used = clock;
      return kept[i].room;
    }
  }
  Kept& k = kept[slot].used <= kept[slot + 1].used ? kept[slot] : kept[slot + 1];
  k.key = key;
  k.used = clock;
  k.room = std::max({textWidth(IntegerText(value).view(), kSliderFont),
                     textWidth(IntegerText(range.min).view(), kSliderFont),
                     textWidth(IntegerText(range.max).view(), kSliderFont)}) +
           px(10.0f);
  return k.room;
}

}  // namespace

std::optional<int> stopSlider(WidgetId id, const SliderSpec& range, int value, float width,
                              const SliderColors& colors, const SliderValueText& valueText) {
  const int d = range.stops();
  // Room for the widest value label, so the track keeps its length while the thumb moves.
  std::string label;
  float labelW = 0;
  if (valueText) {
    label = valueText(value);
    labelW = std::max({textWidth(label, kSliderFont), textWidth(valueText(range.min), kSliderFont),
                       textWidth(valueText(range.max), kSliderFont)}) +
             px(10.0f);
  } else {
    labelW = integerLabelRoom(range, value);
  }
  const float trackW = std::max(px(40.0f), width - labelW);
  IdScope scope(id);
  const Track t = sliderTrack(trackW);
  std::optional<int> result;
  int shownK = sliderStopForValue(range, value);
  if (t.active && d > 0) {
    shownK = sliderStopAt(range, t.mouseT());
    const int v = sliderStopValue(range, shownK);
    if (v != value) result = v;
  } else if (d > 0 && ImGui::IsItemFocused()) {
    if (const int dir = keyStep()) {
      // Left and Right move the value, not the focus: to the next stop that stores another value
      // (a slider with more stops than values would otherwise never leave its value).
      ImGui::NavMoveRequestCancel();
      for (int k = shownK + dir; k >= 0 && k <= d; k += dir) {
        if (sliderStopValue(range, k) != value) {
          shownK = k;
          result = sliderStopValue(range, k);
          break;
        }
      }
    }
  }
  const float at = d > 0 ? static_cast<float>(shownK) / static_cast<float>(d) : 0.0f;
  const int shownValue = result ? *result : value;
  if (valueText) {
    paintSlider(t, trackW, at, d, shownK, colors, result ? valueText(*result) : label, labelW);
  } else {
    paintSlider(t, trackW, at, d, shownK, colors, IntegerText(shownValue).view(), labelW);
  }
  return result;
}

std::optional<double> realSlider(WidgetId id, const RealSliderSpec& range, double value,
                                 std::string_view valueLabel, float width, const SliderColors& colors,
                                 std::string_view widestLabel) {
  const float labelW =
      std::max(textWidth(valueLabel, kSliderFont), textWidth(widestLabel, kSliderFont)) + px(10.0f);
  const float trackW = std::max(px(40.0f), width - labelW);
  IdScope scope(id);
  const Track t = sliderTrack(trackW);
  const double span = range.max - range.min;
  double at = span > 0 ? std::clamp((value - range.min) / span, 0.0, 1.0) : 0.0;
  std::optional<double> result;
  if (t.active && span > 0) {
    at = std::clamp(t.mouseT(), 0.0, 1.0);
    // The ends are exact, so the right end gives the maximum itself.
    const double v = at >= 1.0 ? range.max : range.min + at * span;
    if (v != value) result = v;
  }
  paintSlider(t, trackW, static_cast<float>(at), 0, 0, colors, valueLabel, labelW);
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

bool numberField(WidgetId id, std::string_view label, std::string& text, std::size_t maxLen, bool decimal,
                 float width, float textSize) {
  // The field: a white box 50 high with the label small at the top and the text below.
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
  drawTextAt(dl, {pos.x + px(5.0f), pos.y + px(4.0f)}, label, 11.0f, 0xFF616161);
  // One edit buffer for every field: fields are drawn one after another, and keeping its capacity
  // spares an allocation per field per frame.
  thread_local std::vector<char> buf;
  buf.assign(std::max<std::size_t>(text.size(), maxLen) + 1, '\0');
  std::copy(text.begin(), text.end(), buf.begin());
  FieldEdit edit{&buf, text, maxLen, decimal};
  ImGui::SetCursorScreenPos({pos.x + px(5.0f), pos.y + px(19.0f)});
  ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_FrameBgActive, toImColor(0));
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  ImGui::SetNextItemWidth(width - px(10.0f));
  if (textSize > 0) ImGui::SetWindowFontScale(px(textSize) / ImGui::GetFont()->FontSize);
  bool edited = false;
  {
    IdScope scope(id);
    // Unlabelled: the harness finds the field by its ID.
    edited = ImGui::InputText("", buf.data(), buf.size(),
                              ImGuiInputTextFlags_CallbackResize | ImGuiInputTextFlags_CallbackCharFilter |
                                  ImGuiInputTextFlags_CallbackEdit,
                              fieldCallback, &edit);
  }
  if (textSize > 0) ImGui::SetWindowFontScale(1.0f);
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

// ---- Dropdowns -------------------------------------------------------------------------------

std::optional<int> dropdown(WidgetId id, std::span<const DropdownItem> items, int current, float width) {
  const DropdownItem* shown = nullptr;
  for (const auto& it : items) {
    if (it.code == current) shown = &it;
  }
  std::optional<int> chosen;
  // The closed box shows the whole label: at the normal size when it fits; else, with a slim arrow
  // and less padding, smaller, down to kDropdownMinText, and on two lines after that. ImGui would
  // cut it, so the box is drawn without its preview and the label goes in on top.
  const ImVec2 pos = ImGui::GetCursorScreenPos();
  const float frameH = ImGui::GetFrameHeight();
  const float natural = ImGui::GetFontSize() / uiScale();
  float padX = ImGui::GetStyle().FramePadding.x;
  // The label at the natural size, measured once: the sizes below scale it.
  const float naturalW = shown ? textWidth(shown->label, natural) : 0.0f;
  const bool fits = !shown || naturalW <= width - frameH - 2 * padX;
  if (!fits) padX = px(4.0f);
  const float arrowW = fits ? frameH : px(kDropdownArrow);
  const float room = std::max(1.0f, width - arrowW - 2 * padX);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  ImGui::SetNextItemWidth(width);
  ImGui::PushStyleColor(ImGuiCol_FrameBg, toImColor(0xFFFFFFFF));
  ImGui::PushStyleColor(ImGuiCol_Text, toImColor(kBlack));
  IdScope scope(id);
  float size = natural;
  bool wrap = false;
  ImVec2 textPos = pos;
  if (shown) {
    const float w = naturalW;
    if (w > room) {
      size = std::max(kDropdownMinText, size * room / w);
      wrap = textWidth(shown->label, size) > room + 0.5f;
    }
    const float h = wrap ? wrappedTextSize(shown->label, size, room).y : px(size);
    textPos = {pos.x + padX, pos.y + (frameH - h) / 2};
  }
  // Unlabelled: the harness finds the combo by its ID; items are keyed by their code.
  const bool open = ImGui::BeginCombo("", "", fits ? ImGuiComboFlags_None : ImGuiComboFlags_NoArrowButton);
  if (!fits) {
    const float a = px(4.0f);
    const ImVec2 c(pos.x + width - padX - arrowW / 2, pos.y + frameH / 2);
    dl->AddTriangleFilled({c.x - a, c.y - a * 0.5f}, {c.x + a, c.y - a * 0.5f}, {c.x, c.y + a * 0.7f},
                          toImColor(kBlack));
  }
  if (shown && !open) {
    if (wrap) {
      drawWrappedText(textPos, shown->label, size, room, kBlack);
    } else {
      drawText(textPos, shown->label, size, kBlack);
    }
  } else if (shown) {
    // The list is open and the current window is its popup: straight into the box's draw list.
    const std::string& t = shown->label;
    dl->AddText(ImGui::GetFont(), px(size), textPos, toImColor(kBlack), t.data(), t.data() + t.size(),
                wrap ? room : 0.0f);
  }
  if (open) {
    for (const auto& it : items) {
      ImGui::PushID(it.code);
      const bool sel = it.code == current;
      if (it.size > 0)
        ImGui::SetWindowFontScale(std::max(kMinFontScale, px(it.size) / GImGui->Font->FontSize));
      if (ImGui::Selectable(labelWithId(it.label, "###item"), sel) && !sel) chosen = it.code;
      if (it.size > 0) ImGui::SetWindowFontScale(1.0f);
      if (sel) ImGui::SetItemDefaultFocus();
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  ImGui::PopStyleColor(2);
  return chosen;
}

// ---- Cached shapes ---------------------------------------------------------------------------

// Counts ImGui contexts made and destroyed: a draw list's buffers can come back at an address a
// destroyed context's had, with other contents.
std::uint64_t gContextGeneration = 0;

// Where a shape's vertices and indices went in a frame: the buffers (as they were then) and the
// places in them.
struct ShapePlace {
  std::uint64_t contexts = 0;  // gContextGeneration then
  const ImDrawList* list = nullptr;
  int frame = -1;
  const void* vtxData = nullptr;
  const void* idxData = nullptr;
  int vtxCapacity = 0, idxCapacity = 0;
  int vtxAt = 0, idxAt = 0;
  bool operator==(const ShapePlace&) const = default;

  static ShapePlace of(const ImDrawList* dl, int frame, int vtxAt, int idxAt) {
    return {
        gContextGeneration,     dl,    frame, dl->VtxBuffer.Data, dl->IdxBuffer.Data, dl->VtxBuffer.Capacity,
        dl->IdxBuffer.Capacity, vtxAt, idxAt};
  }
};

// What a draw list makes of the same calls: anti-aliasing, fringe, curve and circle tolerances, and
// the atlas's white pixel and line textures the fills and strokes use.
struct ListLook {
  const ImGuiContext* context = nullptr;
  ImDrawListFlags flags = 0;
  float fringeScale = 0;
  ImVec2 whiteUv;
  float curveTolerance = 0, circleError = 0;
  const ImVec4* lineUvs = nullptr;
  bool operator==(const ListLook& o) const {
    return context == o.context && flags == o.flags && fringeScale == o.fringeScale &&
           whiteUv.x == o.whiteUv.x && whiteUv.y == o.whiteUv.y && curveTolerance == o.curveTolerance &&
           circleError == o.circleError && lineUvs == o.lineUvs;
  }
  static ListLook of(const ImDrawList* dl) {
    const ImDrawListSharedData* data = dl->_Data;
    return {GImGui,
            dl->Flags,
            dl->_FringeScale,
            data->TexUvWhitePixel,
            data->CurveTessellationTol,
            data->CircleSegmentMaxError,
            data->TexUvLines};
  }
};

struct ShapeEntry {
  std::array<std::byte, 256> key{};
  std::size_t keySize = 0;
  ListLook look;
  bool valid = false;
  std::vector<ImDrawVert> vtx;
  std::vector<ImDrawIdx> idx;  // as last written, for a first vertex at `base`
  unsigned base = 0;
  int lastUsed = 0;  // frame number
  ShapePlace placed;
};

namespace {
// By the shape's ID; node-based, so an entry stays where it is while others are added.
std::unordered_map<ImGuiID, ShapeEntry>& shapeEntries() {
  static std::unordered_map<ImGuiID, ShapeEntry> entries;
  return entries;
}
// Shapes with no ID of their own, by their place in the order of the frame's such shapes (the same
// from frame to frame while the page draws the same things; the key decides the rest). Each entry
// stays where it is while later ones are added.
struct OrderedShapes {
  std::vector<std::unique_ptr<ShapeEntry>> entries;
  int frame = -1;
  std::size_t next = 0;
};
OrderedShapes& orderedShapes() {
  static OrderedShapes shapes;
  return shapes;
}
int gLiveShapes = 0;  // shapes between their start and end; their entries must stay

// Shapes of widgets no longer drawn (a closed dialog's) are let go after a while, so the kept
// vertices stay about what the shown page needs.
void forgetUnusedShapes(int frame) {
  constexpr int kKeepFrames = 600;
  static int lastSweep = 0;
  if (gLiveShapes > 0 || (frame >= lastSweep && frame - lastSweep < kKeepFrames)) return;
  lastSweep = frame;
  auto stale = [&](const ShapeEntry& e) { return std::abs(frame - e.lastUsed) > kKeepFrames; };
  std::erase_if(shapeEntries(), [&](const auto& e) { return stale(e.second); });
  auto& ordered = orderedShapes().entries;
  while (!ordered.empty() && stale(*ordered.back())) ordered.pop_back();
  for (auto& e : ordered) {
    if (stale(*e)) *e = ShapeEntry{};
  }
}

}  // namespace

void forgetShapePlaces() {
  ++gContextGeneration;
}

namespace {
ShapeEntry& nextOrderedShape(int frame) {
  OrderedShapes& shapes = orderedShapes();
  if (shapes.frame != frame) {
    forgetUnusedShapes(frame);
    shapes.frame = frame;
    shapes.next = 0;
  }
  if (shapes.next == shapes.entries.size()) shapes.entries.push_back(std::make_unique<ShapeEntry>());
  return *shapes.entries[shapes.next++];
}
}  // namespace

CachedShape::CachedShape(ImGuiID id, const ShapeKey& key, ImDrawList* dl)
    : dl_(dl ? dl : ImGui::GetWindowDrawList()) {
  const int frame = ImGui::GetFrameCount();
  forgetUnusedShapes(frame);
  start(shapeEntries()[id], key, frame);
}

CachedShape::CachedShape(const ShapeKey& key, ImDrawList* dl) : dl_(dl ? dl : ImGui::GetWindowDrawList()) {
  const int frame = GImGui->FrameCount;
  start(nextOrderedShape(frame), key, frame);
}

void CachedShape::start(ShapeEntry& e, const ShapeKey& key, int frame) {
  const ListLook look = ListLook::of(dl_);
  e.lastUsed = frame;
  if (key.full()) {
    e.valid = false;
    return;  // drawn afresh every frame
  }
  const auto bytes = key.bytes();
  if (e.valid && e.keySize == bytes.size() && e.look == look &&
      std::memcmp(e.key.data(), bytes.data(), bytes.size()) == 0) {
    replayed_ = true;
    if (e.vtx.empty()) return;
    const int nv = static_cast<int>(e.vtx.size()), ni = static_cast<int>(e.idx.size());
    dl_->PrimReserve(ni, nv);
    const unsigned base = dl_->_VtxCurrentIdx;
    // A draw list keeps its buffers from frame to frame and writes them from the start, in order,
    // each frame: a shape put at the same places of the same buffers as in the frame before, at the
    // same first vertex index, finds its vertices and indices there still. (A buffer that grew is
    // another buffer: it kept only what its size covered.)
    const ShapePlace place = ShapePlace::of(dl_, frame, dl_->VtxBuffer.Size - nv, dl_->IdxBuffer.Size - ni);
    ShapePlace lastFramesPlace = place;
    lastFramesPlace.frame = frame - 1;
    if (!(e.placed == lastFramesPlace && base == e.base)) {
      std::memcpy(dl_->_VtxWritePtr, e.vtx.data(), e.vtx.size() * sizeof(ImDrawVert));
      // A page that draws the same things puts the shape at the same vertex index every frame.
      if (base != e.base) {
        for (ImDrawIdx& i : e.idx) i = static_cast<ImDrawIdx>(i - e.base + base);
        e.base = base;
      }
      std::memcpy(dl_->_IdxWritePtr, e.idx.data(), e.idx.size() * sizeof(ImDrawIdx));
    }
    e.placed = place;
    dl_->_VtxWritePtr += nv;
    dl_->_IdxWritePtr += ni;
    dl_->_VtxCurrentIdx += static_cast<unsigned>(nv);
    return;
  }
  e.valid = false;
  std::copy(bytes.begin(), bytes.end(), e.key.begin());
  e.keySize = bytes.size();
  e.look = look;
  entry_ = &e;
  ++gLiveShapes;
  vtx0_ = dl_->VtxBuffer.Size;
  idx0_ = dl_->IdxBuffer.Size;
  cmd0_ = dl_->CmdBuffer.Size;
  vtxIdx0_ = dl_->_VtxCurrentIdx;
  vtxOffset0_ = dl_->_CmdHeader.VtxOffset;
}

CachedShape::~CachedShape() {
  if (replayed_ || !entry_) return;
  --gLiveShapes;
  // Kept only when it went whole into the draw list's current command.
  if (dl_->CmdBuffer.Size != cmd0_ || dl_->_CmdHeader.VtxOffset != vtxOffset0_) return;
  ShapeEntry& e = *entry_;
  e.vtx.assign(dl_->VtxBuffer.Data + vtx0_, dl_->VtxBuffer.Data + dl_->VtxBuffer.Size);
  e.idx.assign(dl_->IdxBuffer.Data + idx0_, dl_->IdxBuffer.Data + dl_->IdxBuffer.Size);
  e.base = vtxIdx0_;
  e.valid = true;
  e.placed = ShapePlace::of(dl_, e.lastUsed, vtx0_, idx0_);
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
  return {textWidth(label, 10.0f), textWidth(value, 10.0f)};
}

void legendItemAt(ImVec2 pos, std::uint32_t color, std::string_view label, std::string_view value,
                  const LegendWidths& widths) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float lineH = px(11.0f);
  const float square = px(10.0f), textX = pos.x + px(14.0f);
  dl->AddRectFilled({pos.x, pos.y + lineH - square / 2}, {pos.x + square, pos.y + lineH + square / 2},
                    toImColor(color));
  drawTextAt(dl, {textX, pos.y}, label, 10.0f, 0xFF212121);
  drawTextAt(dl, {textX, pos.y + lineH}, value, 10.0f, 0xFF212121);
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
