#pragma once
// Finding the UI fonts on the system (fontconfig) and rasterising them into ImGui's atlas (FreeType).
#include <memory>
#include <optional>
#include <string>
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

struct FontOptions {
  float sizePixels = 17.0f;
  // Which national shapes the CJK glyphs take: "zh-cn" or "ja".
  std::string cjkLanguage = "zh-cn";
  // Text whose characters must be in the atlas besides Latin and the translation tables (characters
  // met in drawn text, such as a build's title).
  std::string extraText;
  // Whether the characters of every translation table go in (off only for tests of the atlas).
  bool translationGlyphs = true;
  // Whether the bold weight goes in. Its faces are looked up either way, so an atlas rebuilt with it
  // later needs no lookup.
  bool bold = true;
};

// What went into the atlas: two fonts of one size and the same glyphs, the regular weight and the
// bold one.
struct UiFonts {
  ImFont* font = nullptr;
  ImFont* bold = nullptr;         // nothing: not asked for (FontOptions::bold)
  std::optional<FontFace> latin;  // nothing: ImGui's built-in font stands in
  std::optional<FontFace> cjk;    // nothing: no CJK font installed, CJK text shows as boxes
  // The bold faces; nothing: the regular face above is drawn emboldened (no bold face installed).
  std::optional<FontFace> latinBold;
  std::optional<FontFace> cjkBold;
  // The atlas keeps a pointer to these ranges, so they live as long as the atlas.
  std::vector<unsigned short> cjkRanges;
};

// Adds the UI fonts to `atlas` (each the Latin face with the CJK face merged into it, regular and, when
// asked for, bold) and builds the atlas with the FreeType rasteriser. Only the glyphs needed are rasterised,
// the same in both weights: Latin, the characters of the translation tables and `extraText`. A missing face
// is not fatal; it is reported through the result.
void loadUiFonts(ImFontAtlas& atlas, FontLocator& locator, const FontOptions& options, UiFonts& out);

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
