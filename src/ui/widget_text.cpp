// Text at logical sizes: short texts without the heap, kept widths, and glyphs copied from earlier frames.
#include <imgui_internal.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <utility>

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

}  // namespace vc
