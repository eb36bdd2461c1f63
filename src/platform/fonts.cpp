#include "platform/fonts.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_freetype.h>

#include <memory>

#include "platform/localization.h"

namespace vc {

namespace {
constexpr float kCjkScale = 1.2f;
constexpr float kCjkBaselineShift = 0.5f;
}  // namespace

static_assert(sizeof(ImWchar) == sizeof(unsigned short), "UiFonts::cjkRanges stores ImWchar");

std::optional<FontFace> FontconfigLocator::find(const std::string& pattern, char32_t mustCover) {
  // A private configuration, released on return: fontconfig's global one would outlive the app.
  std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  if (!config) return std::nullopt;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pat(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
  if (!pat) return std::nullopt;
  std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> cs(FcCharSetCreate(), FcCharSetDestroy);
  FcCharSetAddChar(cs.get(), mustCover);
  FcPatternAddCharSet(pat.get(), FC_CHARSET, cs.get());
  FcConfigSubstitute(config.get(), pat.get(), FcMatchPattern);
  FcDefaultSubstitute(pat.get());
  FcResult res = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config.get(), pat.get(), &res),
                                                                FcPatternDestroy);
  if (!match) return std::nullopt;
  // fontconfig always answers with its nearest font; make sure it really has the glyph.
  FcCharSet* have = nullptr;
  if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &have) != FcResultMatch ||
      !FcCharSetHasChar(have, mustCover))
    return std::nullopt;
  FcChar8* file = nullptr;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
  FontFace face;
  face.path = reinterpret_cast<const char*>(file);
  int index = 0;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch) face.index = index;
  return face;
}

void loadUiFonts(ImFontAtlas& atlas, FontLocator& locator, const FontOptions& options, UiFonts& out) {
  out = UiFonts{};
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;

  // One set of ranges for both faces: each rasterises the glyphs it has, the CJK face only those the
  // Latin one lacks.
  ImFontGlyphRangesBuilder builder;
  // Latin-1 and the general punctuation (’ – …) come from the Latin face: the CJK face has them too,
  // but full width, which opens a gap in "Nahida’s".
  static const ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0};
  builder.AddRanges(kLatinRanges);
  if (options.translationGlyphs) builder.AddText(translationText().c_str());
  builder.AddText(options.extraText.c_str());
  ImVector<ImWchar> ranges;
  builder.BuildRanges(&ranges);
  out.cjkRanges.assign(ranges.begin(), ranges.end());

  out.latin = locator.find("sans-serif", U'A');
  if (out.latin) {
    ImFontConfig cfg;
    cfg.FontNo = out.latin->index;
    out.font =
        atlas.AddFontFromFileTTF(out.latin->path.c_str(), options.sizePixels, &cfg, out.cjkRanges.data());
  }
  if (!out.font) {
    out.latin.reset();
    ImFontConfig cfg;
    cfg.SizePixels = options.sizePixels;
    out.font = atlas.AddFontDefault(&cfg);
  }

  // 甘 (U+7518) is in every Chinese and Japanese set.
  out.cjk = locator.find("sans-serif:lang=" + options.cjkLanguage, U'\u7518');
  if (out.cjk) {
    ImFontConfig cfg;
    cfg.MergeMode = true;
    cfg.FontNo = out.cjk->index;
    // FreeType sizes a face by its ascent plus descent, which is much taller in the CJK face than in
    // the Latin one; scale it up so both scripts look the same size, and lower it to the shared
    // baseline.
    const float cjkSize = options.sizePixels * kCjkScale;
    cfg.GlyphOffset.y = (cjkSize - options.sizePixels) * kCjkBaselineShift;
    if (!atlas.AddFontFromFileTTF(out.cjk->path.c_str(), cjkSize, &cfg, out.cjkRanges.data()))
      out.cjk.reset();
  }
  atlas.Build();
  // The font files stay in memory until told otherwise (the CJK collection is ~19 MB); the atlas
  // holds all it draws with. A rebuild loads them again.
  atlas.ClearInputData();
}

}  // namespace vc
