#pragma once
// Finding the UI fonts on the system (fontconfig) and rasterising them into ImGui's atlas (FreeType).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ImFont;
struct ImFontAtlas;
struct _FcConfig;

namespace vc {

struct FontFace {
  std::string path;
  int index = 0;  // face within a collection (.ttc)
  bool operator==(const FontFace&) const = default;
};

// Looks up installed fonts; the real one asks fontconfig.
class FontLocator {
 public:
  virtual ~FontLocator() = default;
  // The best installed face for a fontconfig pattern (e.g. "sans-serif:lang=zh-cn") that has the glyph
  // `mustCover`; nothing when no installed face has it.
  virtual std::optional<FontFace> find(const std::string& pattern, char32_t mustCover) = 0;
};

// Reads fontconfig's configuration once, at the first lookup, and lets go of it with the locator (the
// global configuration would outlive the app): keep one only as long as fonts are being looked up.
class FontconfigLocator final : public FontLocator {
 public:
  FontconfigLocator() = default;
  ~FontconfigLocator() override;
  FontconfigLocator(const FontconfigLocator&) = delete;
  FontconfigLocator& operator=(const FontconfigLocator&) = delete;
  std::optional<FontFace> find(const std::string& pattern, char32_t mustCover) override;

 private:
  _FcConfig* config_ = nullptr;
};

// The largest em the atlas rasterises; larger text is that font scaled up.
inline constexpr int kMaxFontEm = 256;

// The largest em whose font holds every printable ASCII character up front. Past it the characters
// come in as text draws them, as all others do: a picture's initials at 115 pixels would otherwise
// rasterise some 95 glyphs of a hundred pixels, megabytes of atlas for two letters.
inline constexpr int kAsciiUpFrontMaxEm = 64;

// One more font of the atlas beside the default ones: text of one size (its em in pixels) and weight,
// rasterised at that size, with `glyphs` (UTF-8; the characters met in text drawn at that size) and,
// up to an em of kAsciiUpFrontMaxEm, the printable ASCII characters.
struct SizedFontNeed {
  int em = 0;
  bool bold = false;
  std::string glyphs;
  bool operator==(const SizedFontNeed&) const = default;
};

struct FontOptions {
  // The em of the default font in pixels (body text: what ImGui's own widgets draw with).
  float sizePixels = 14.0f;
  // Which national shapes the CJK glyphs take: "zh-cn" or "ja".
  std::string cjkLanguage = "zh-cn";
  // Text whose characters must be in the atlas besides Latin and the translation tables (characters
  // met in drawn text, such as a build's title).
  std::string extraText;
  // Whether every character of the translation tables goes into the default fonts up front; without,
  // they come in as text draws them, like any other (a rebuild rasterises only what is drawn).
  bool translationGlyphs = false;
  // Whether the bold weight goes in. Its faces are looked up either way, so an atlas rebuilt with it
  // later needs no lookup.
  bool bold = true;
  // The fonts of other sizes and weights.
  std::vector<SizedFontNeed> sizes;
};

// What a face's em is in its line box: FreeType sizes a face by its whole line box (ascender minus
// descender), so a text whose em is N pixels asks for N * lineBoxPerEm pixels.
struct FaceMetrics {
  float lineBoxPerEm = 1.0f;
  float ascentPerLineBox = 0.8f;  // where the baseline stands in the line box, from its top
};

// A font of the atlas at one size and weight.
struct SizedFont {
  int em = 0;
  bool bold = false;
  ImFont* font = nullptr;
};

// What went into the atlas: the default fonts (one size, the same glyphs, the regular weight and the
// bold one) and the fonts of other sizes.
struct UiFonts {
  ImFont* font = nullptr;
  ImFont* bold = nullptr;         // nothing: not asked for (FontOptions::bold)
  int em = 0;                     // the default fonts' em in pixels
  std::vector<SizedFont> sized;   // in the order of FontOptions::sizes
  FaceMetrics latinMetrics;       // of the Latin face (ImGui's built-in font: its own)
  std::optional<FontFace> latin;  // nothing: ImGui's built-in font stands in
  std::optional<FontFace> cjk;    // nothing: no CJK font installed, CJK text shows as boxes
  // The bold faces; nothing: the regular face above is drawn emboldened (no bold face installed).
  std::optional<FontFace> latinBold;
  std::optional<FontFace> cjkBold;
};

// The line box (ascender minus descender, in pixels) FreeType is asked for so that a face's em is
// `em` pixels: whole pixels, as ImGui's FreeType builder takes them.
float lineBoxPixels(const FaceMetrics& metrics, float em);

// Adds the UI fonts to `atlas` (each the Latin face with the CJK face merged into it, both at the same
// em) and builds the atlas with the FreeType rasteriser. Only the glyphs needed are rasterised: in the
// default fonts (regular and, when asked for, bold) Latin-1 and `extraText`; in each sized font its own
// glyphs (and printable ASCII up to kAsciiUpFrontMaxEm); in every font U+FFFD, which stands in for a
// character the font lacks (fontHolds). A missing face is not fatal; it is reported through the result.
void loadUiFonts(ImFontAtlas& atlas, FontLocator& locator, const FontOptions& options, UiFonts& out);

// Whether `font` draws the character `c` as itself (and not the fallback glyph standing in for it).
// ImGui's FindGlyphNoFallback does not answer the fallback character: the atlas keeps it out of the
// font's lookup tables (which would otherwise reach U+FFFD in every font).
bool fontHolds(const ImFont& font, unsigned int c);

// What a run's first screen needed of the atlas beyond the default fonts (the sizes, weights and
// characters its text asked for), kept as text (JSON) for the next start, whose atlas is then built
// with them beside the window instead of after its first frame.
std::string fontNeedsText(const FontOptions& options);
// Those needs read back into `options`, when they were kept for the same default size and CJK
// shapes; false, and `options` unchanged, when not (another desktop scale or language, or a text
// that is not such a record or asks for more than a screen ever does).
bool readFontNeeds(std::string_view text, FontOptions& options);

// The faces a first load found, answered again without asking fontconfig: an atlas rebuilt with more
// characters takes the same faces.
class KnownFaces final : public FontLocator {
 public:
  explicit KnownFaces(const UiFonts& fonts);
  std::optional<FontFace> find(const std::string& pattern, char32_t mustCover) override;

 private:
  std::optional<FontFace> latin_, cjk_, latinBold_, cjkBold_;
};

// An atlas of its own, allocated through ImGui so that an ImGui context can take it over
// (UiContext::adoptFonts) and free it.
struct FontAtlasDelete {
  void operator()(ImFontAtlas* atlas) const;
};
using FontAtlasPtr = std::unique_ptr<ImFontAtlas, FontAtlasDelete>;

// loadUiFonts into a new atlas. It touches no ImGui context, so it may run on another thread while
// the window opens, as long as no ImGui context is current meanwhile (ImGui counts every allocation
// in the current context).
FontAtlasPtr buildUiFontAtlas(FontLocator& locator, const FontOptions& options, UiFonts& out);

}  // namespace vc
