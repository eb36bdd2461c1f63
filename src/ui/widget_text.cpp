// Text at logical sizes: short texts without the heap, kept widths, and glyphs copied from earlier frames.
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

#include "ui/line_breaks.h"
#include "ui/ui_context.h"
#include "ui/widgets.h"
#include "ui/widgets_internal.h"

namespace vc {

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
// How a text of a logical size and colour comes out in the current window: the font that draws it (its
// em the size, in the current weight) and the window font scale it takes (1 but while a stand-in
// draws a size the atlas has yet to add), ImGui's font size under them, and the text colour. Worked
// out without setting anything, so a text whose glyphs are copied from an earlier frame touches no
// ImGui state.
struct TextLook {
  ImFont* font;
  float scale;
  float fontSize;  // ImGui's FontSize with that font and scale: the line box of the text
  UiContext::FontChoice choice;
  ImU32 want;    // the asked colour
  ImU32 colour;  // ImGui's text colour with `want` pushed (the style's opacity applied)
};

UiContext::FontChoice fontChoice(float size) {
  const ImGuiContext& g = *GImGui;
  if (UiContext* ui = currentUiContext()) return ui->fontFor(px(size), ui->boldText());
  UiContext::FontChoice choice;
  choice.font = g.Font;
  choice.scale = px(size) / g.Font->FontSize;
  return choice;
}

TextLook textLook(float size, std::uint32_t argb) {
  const ImGuiContext& g = *GImGui;
  const ImGuiWindow* w = g.CurrentWindow;
  TextLook look;
  look.choice = fontChoice(size);
  look.font = look.choice.font;
  look.scale = std::max(look.choice.scale, kMinFontScale);
  // As ImGuiWindow::CalcFontSize works it out once the font and scale are set.
  look.fontSize = look.font->FontSize * g.IO.FontGlobalScale * look.scale;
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

// The font and window font scale of a look set in ImGui while it lives, each only when it differs
// from what is set: the scale goes back to 1 after.
class FontScope {
 public:
  FontScope(ImFont* font, float scale) {
    pushed_ = font != GImGui->Font;
    if (pushed_) ImGui::PushFont(font);
    scaled_ = scale != 1.0f || ImGui::GetCurrentWindowRead()->FontWindowScale != 1.0f;
    if (scaled_) ImGui::SetWindowFontScale(scale);
  }
  ~FontScope() {
    if (scaled_) ImGui::SetWindowFontScale(1.0f);
    if (pushed_) ImGui::PopFont();
  }
  FontScope(const FontScope&) = delete;
  FontScope& operator=(const FontScope&) = delete;

 private:
  bool pushed_;
  bool scaled_;
};

// A text's look set in ImGui while the text is drawn afresh: the font and scale, and the text colour,
// pushed only when it differs from what the style would draw (for most texts, black on a black-text
// style, it does not; the style's colour stands as is only at full opacity, where it gives the same
// 32-bit colour whatever its exact floats).
// The caller notes the text's characters (noteGlyphs) unless it copied the text's glyphs, which
// were noted when they were drawn: new glyphs change the font, and with it the copy's key.
class TextStyle {
 public:
  explicit TextStyle(const TextLook& look) : font_(look.font, look.scale) {
    const ImGuiStyle& style = ImGui::GetStyle();
    pushed_ = style.Alpha < 1.0f || ImGui::ColorConvertFloat4ToU32(style.Colors[ImGuiCol_Text]) != look.want;
    if (pushed_) ImGui::PushStyleColor(ImGuiCol_Text, look.want);
  }
  ~TextStyle() {
    if (pushed_) ImGui::PopStyleColor();
  }
  TextStyle(const TextStyle&) = delete;
  TextStyle& operator=(const TextStyle&) = delete;

 private:
  FontScope font_;
  bool pushed_;
};

// A text drawn from copied glyphs leaves the window font scale as drawing it would have: at 1.
void resetFontScale() {
  if (ImGui::GetCurrentWindowRead()->FontWindowScale != 1.0f) ImGui::SetWindowFontScale(1.0f);
}

void noteGlyphs(std::string_view text, const TextLook& look) {
  if (UiContext* ui = currentUiContext()) ui->noteText(text, look.choice);
}

// The text size ImGui's own widgets draw at while a TextSize lives, for needGlyphs.
const TextSize* gActiveSize = nullptr;

// While the kit hands its own text to ImGui: it notes the glyphs itself, knowing the size it asked for
// (which a stand-in font does not tell).
bool gKitDrawing = false;
struct KitDrawing {
  KitDrawing() { gKitDrawing = true; }
  ~KitDrawing() { gKitDrawing = false; }
  KitDrawing(const KitDrawing&) = delete;
  KitDrawing& operator=(const KitDrawing&) = delete;
};
}  // namespace

TextSize::TextSize(float size) : choice_(fontChoice(size)), outer_(gActiveSize) {
  gActiveSize = this;
  pushed_ = choice_.font != GImGui->Font;
  if (pushed_) ImGui::PushFont(choice_.font);
  scaled_ = choice_.scale != 1.0f;
  if (scaled_) ImGui::SetWindowFontScale(std::max(choice_.scale, kMinFontScale));
}

TextSize::~TextSize() {
  if (scaled_) ImGui::SetWindowFontScale(1.0f);
  if (pushed_) ImGui::PopFont();
  gActiveSize = outer_;
}

void noteImGuiText(std::string_view text) {
  if (!gKitDrawing) needGlyphs(text);
}

void needGlyphs(std::string_view text) {
  UiContext* ui = currentUiContext();
  if (!ui) return;
  if (gActiveSize) {
    ui->noteText(text, gActiveSize->choice());
  } else {
    ui->noteText(text);
  }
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
// A text wrapped at a width (above 0) is drawn as `shown`, the lines the line breaker made of it:
// ImGui's own wrapping would cut a number or a Latin word in a Chinese or Japanese line.
bool renderText(ImVec2 pos, std::string_view text, const TextLook& look, TextCall call, float wrapWidth,
                std::string_view shown = {}) {
  const bool broken = call == TextCall::Wrapped && wrapWidth > 0.0f;
  if (!broken) shown = text;
  auto draw = [&] {
    const TextStyle style(look);
    const KitDrawing drawing;
    const char* begin = shown.data();
    const char* end = begin + shown.size();
    if (broken) {
      // What RenderTextWrapped does, without its wrapping: the lines are broken already.
      ImGuiContext& g = *GImGui;
      if (begin == end) return;
      g.CurrentWindow->DrawList->AddText(g.Font, g.FontSize, pos, ImGui::GetColorU32(ImGuiCol_Text), begin, end);
      if (g.LogEnabled) ImGui::LogRenderedText(&pos, begin, end);
      if (gCopiedTextObserver) gCopiedTextObserver(pos, shown, wrapWidth, g.FontSize, g.Font);
    } else if (call == TextCall::Wrapped) {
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
  key << look.font << look.font->Glyphs.Data << look.font->Glyphs.Size << look.font->FontSize << look.fontSize << pos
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
    gCopiedTextObserver(pos, shown, call == TextCall::Wrapped ? wrapWidth : 0.0f, look.fontSize, look.font);
  }
  return true;
}

// A text broken into lines at a wrap width by the line breaker, with its extent.
struct WrappedLines {
  std::string_view lines;
  ImVec2 extent;
};
WrappedLines wrappedLines(std::string_view text, float size, float wrapWidth);
}  // namespace

CopiedTextObserver setCopiedTextObserver(CopiedTextObserver observer) {
  return std::exchange(gCopiedTextObserver, observer);
}

void sizedText(std::string_view text, float size, std::uint32_t argb, float lineHeight) {
  const TextLook look = textLook(size, argb);
  ImGuiWindow* w = ImGui::GetCurrentWindow();
  bool copied = false;
  if (lineHeight > 0 && !w->SkipItems && text.find('\n') == std::string_view::npos) {
    // One line of the stated height, the text's box in its middle.
    const ImVec2 pos(w->DC.CursorPos.x, w->DC.CursorPos.y + w->DC.CurrLineTextBaseOffset);
    const float lineH = px(size) * lineHeight;
    const ImVec2 itemSize(IM_FLOOR(knownWidth(look.font, look.fontSize, text) + 0.99999f), lineH);
    const ImRect bb(pos, {pos.x + itemSize.x, pos.y + itemSize.y});
    ImGui::ItemSize(itemSize, 0.0f);
    copied = ImGui::ItemAdd(bb, 0) &&
             renderText({pos.x, pos.y + (lineH - look.fontSize) / 2}, text, look, TextCall::Wrapped, 0.0f);
  } else if (w->DC.TextWrapPos >= 0.0f && !text.empty()) {
    if (w->SkipItems) {
      resetFontScale();
    } else {
      // What TextUnformatted does under a wrap position, with the lines broken by the line breaker.
      const ImVec2 pos(w->DC.CursorPos.x, w->DC.CursorPos.y + w->DC.CurrLineTextBaseOffset);
      const float wrapWidth = ImGui::CalcWrapWidthForPos(w->DC.CursorPos, w->DC.TextWrapPos);
      const WrappedLines wrapped = wrappedLines(text, size, wrapWidth);
      const ImVec2 textSize(IM_FLOOR(wrapped.extent.x + 0.99999f), wrapped.extent.y);
      const ImRect bb(pos, {pos.x + textSize.x, pos.y + textSize.y});
      ImGui::ItemSize(textSize, 0.0f);
      copied = ImGui::ItemAdd(bb, 0) && renderText(pos, text, look, TextCall::Wrapped, wrapWidth, wrapped.lines);
    }
  } else if (text.size() > 2000 || text.empty()) {
    const TextStyle style(look);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
  } else if (!w->SkipItems) {
    // What TextUnformatted does for a short unwrapped text, with the glyphs drawn by renderText.
    const ImVec2 pos(w->DC.CursorPos.x, w->DC.CursorPos.y + w->DC.CurrLineTextBaseOffset);
    // As ImGui::CalcTextSize measures it, from the kept widths when the text is one line.
    ImFont* font = look.font;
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
  if (!copied) noteGlyphs(text, look);
}

void drawText(ImVec2 pos, std::string_view text, float size, std::uint32_t argb) {
  const TextLook look = textLook(size, argb);
  if (!renderText(pos, text, look, TextCall::Plain, 0.0f)) noteGlyphs(text, look);
}

void drawTextInLine(ImVec2 lineTop, std::string_view text, float size, float lineHeight, std::uint32_t argb) {
  drawText({lineTop.x, lineTop.y + leadingAbove(size, lineHeight)}, text, size, argb);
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
  const UiContext::FontChoice choice = fontChoice(size);
  return knownWidth(choice.font, choice.font->FontSize * std::max(choice.scale, kMinFontScale), text);
}

SizedFontUse fontAtSize(float size) {
  const UiContext::FontChoice choice = fontChoice(size);
  return {choice.font, choice.font->FontSize * std::max(choice.scale, kMinFontScale)};
}

float digitAdvance(float size) {
  const UiContext::FontChoice choice = fontChoice(size);
  float advance = 0;
  for (char c = '0'; c <= '9'; ++c)
    advance = std::max(advance, choice.font->GetCharAdvance(static_cast<ImWchar>(c)));
  return advance * std::max(choice.scale, kMinFontScale);
}

namespace {
// A picture's text is sized by its line box: the em is that over the Latin face's line box per em.
UiContext::FontChoice pictureFont(float lineBox) {
  UiContext* ui = currentUiContext();
  if (!ui || !ui->fonts().font) {
    UiContext::FontChoice choice;
    choice.font = ImGui::GetFont();
    choice.scale = lineBox / choice.font->FontSize;
    return choice;
  }
  return ui->fontFor(lineBox / ui->fonts().latinMetrics.lineBoxPerEm, ui->boldText());
}
}  // namespace

ImVec2 pictureTextSize(std::string_view text, float lineBox) {
  const UiContext::FontChoice choice = pictureFont(lineBox);
  const float fontSize = choice.font->FontSize * std::max(choice.scale, kMinFontScale);
  return choice.font->CalcTextSizeA(fontSize, FLT_MAX, 0, text.data(), text.data() + text.size());
}

void addPictureText(ImDrawList* dl, ImVec2 pos, float lineBox, ImU32 colour, std::string_view text) {
  const UiContext::FontChoice choice = pictureFont(lineBox);
  const float fontSize = choice.font->FontSize * std::max(choice.scale, kMinFontScale);
  dl->AddText(choice.font, fontSize, pos, colour, text.data(), text.data() + text.size());
  if (UiContext* ui = currentUiContext()) ui->noteText(text, choice);
}

float textLineHeight(float size) {
  const UiContext::FontChoice choice = fontChoice(size);
  return choice.font->FontSize * std::max(choice.scale, kMinFontScale);
}

float lineBoxHeight(float size, float lineHeight) {
  return lineHeight > 0 ? px(size) * lineHeight : textLineHeight(size);
}

float leadingAbove(float size, float lineHeight) {
  return lineHeight > 0 ? (px(size) * lineHeight - textLineHeight(size)) / 2 : 0.0f;
}

namespace {
float knownWidth(ImFont* font, float fontSize, std::string_view text) {
  // ImGui takes a null end for "up to the terminator": an empty view may have no data at all.
  if (text.empty()) return 0.0f;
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

// Wrapped texts are fewer and longer: their lines and sizes are kept, with their texts, by hash like
// the widths. A text broken again into a slot's kept storage allocates nothing.
struct KnownWrap {
  MeasuringFont font;
  float wrapWidth = 0;
  std::uint64_t hash = 0;
  std::uint32_t used = 0;
  std::string text;
  std::string lines;  // the text with a line end wherever the line breaker breaks it
  ImVec2 extent;
};

WrappedLines wrappedLines(std::string_view text, float size, float wrapWidth) {
  const UiContext::FontChoice choice = fontChoice(size);
  ImFont* font = choice.font;
  const float fontSize = font->FontSize * std::max(choice.scale, kMinFontScale);
  static std::array<KnownWrap, 512> known;
  static std::uint32_t clock = 0;
  std::uint64_t seed;
  const float bits[2] = {fontSize, wrapWidth};
  std::memcpy(&seed, bits, sizeof seed);
  const std::uint64_t hash = textHash(text, seed);
  const std::size_t slot = hash & (known.size() - 2);
  ++clock;
  const MeasuringFont measuring = MeasuringFont::of(font, fontSize);
  for (std::size_t i = slot; i < slot + 2; ++i) {
    KnownWrap& k = known[i];
    if (k.hash == hash && k.wrapWidth == wrapWidth && k.font == measuring && k.text == text) {
      k.used = clock;
      return {k.lines, k.extent};
    }
  }
  KnownWrap& k = known[slot].used <= known[slot + 1].used ? known[slot] : known[slot + 1];
  k.font = measuring;
  k.wrapWidth = wrapWidth;
  k.hash = hash;
  k.used = clock;
  k.text.assign(text);
  if (wrapWidth > 0.0f) {
    breakLinesInto(k.lines, text, wrapWidth, size);
  } else {
    k.lines.assign(text);
  }
  k.extent = font->CalcTextSizeA(fontSize, FLT_MAX, 0.0f, k.lines.data(), k.lines.data() + k.lines.size());
  return {k.lines, k.extent};
}
}  // namespace

ImVec2 wrappedTextSize(std::string_view text, float size, float wrapWidth) {
  return wrappedLines(text, size, wrapWidth).extent;
}

void drawWrappedText(ImVec2 pos, std::string_view text, float size, float wrapWidth, std::uint32_t argb) {
  const TextLook look = textLook(size, argb);
  const std::string_view lines = wrapWidth > 0.0f ? wrappedLines(text, size, wrapWidth).lines : text;
  if (!renderText(pos, text, look, TextCall::Wrapped, wrapWidth, lines)) noteGlyphs(text, look);
}

}  // namespace vc
