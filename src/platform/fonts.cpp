#include "platform/fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/localization.h"

namespace vc {

namespace {

// A font file mapped read-only for the length of an atlas build. FreeType touches only the tables and
// glyphs it rasterises, where reading the file would first copy all of it (the CJK collection is
// ~19 MB) into the heap, which keeps the pages after it is freed.
class MappedFile {
 public:
  explicit MappedFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && st.st_size <= INT_MAX) {
      void* p = ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (p != MAP_FAILED) {
        data_ = p;
        size_ = static_cast<size_t>(st.st_size);
      }
    }
    ::close(fd);
  }
  ~MappedFile() {
    if (data_) ::munmap(data_, size_);
  }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* data() const { return data_; }
  size_t size() const { return size_; }

  // Adds the face to the atlas, which reads it in place: the mapping must outlive the build.
  ImFont* addTo(ImFontAtlas& atlas, float sizePixels, ImFontConfig cfg, const ImWchar* ranges) {
    if (!data_) return nullptr;
    // The atlas copies whole any data it does not own (about 20 MB for each CJK face, at every build),
    // so it is handed the mapping as its own and told otherwise once it holds it: the mapping, not the
    // atlas, lets it go.
    cfg.FontDataOwnedByAtlas = true;
    ImFont* font = atlas.AddFontFromMemoryTTF(data_, static_cast<int>(size_), sizePixels, &cfg, ranges);
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    return font;
  }

 private:
  void* data_ = nullptr;
  size_t size_ = 0;
};
}  // namespace

static_assert(sizeof(ImWchar) == sizeof(unsigned short), "UiFonts::cjkRanges stores ImWchar");

FontconfigLocator::~FontconfigLocator() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<FontFace> FontconfigLocator::find(const std::string& pattern, char32_t mustCover) {
  // Parsing the configuration and reading the font caches is most of a lookup's cost.
  if (!config_) config_ = FcInitLoadConfigAndFonts();
  if (!config_) return std::nullopt;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pat(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
  if (!pat) return std::nullopt;
  std::unique_ptr<FcCharSet, decltype(&FcCharSetDestroy)> cs(FcCharSetCreate(), FcCharSetDestroy);
  FcCharSetAddChar(cs.get(), mustCover);
  FcPatternAddCharSet(pat.get(), FC_CHARSET, cs.get());
  FcConfigSubstitute(config_, pat.get(), FcMatchPattern);
  FcDefaultSubstitute(pat.get());
  FcResult res = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(config_, pat.get(), &res),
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

namespace {
// The fontconfig patterns of the four faces; a weight is added to a pattern. The Latin face is DejaVu
// Sans (the sizes are laid out for its metrics), else the sans-serif face for English, whatever the
// system's language: under a Chinese or Japanese locale plain "sans-serif" answers with the CJK face,
// whose Latin letters have another line box and look.
constexpr std::string_view kLatinPattern = "DejaVu Sans,sans-serif:lang=en";
constexpr std::string_view kBoldWeight = ":weight=bold";
std::string cjkPattern(const std::string& language) {
  return "sans-serif:lang=" + language;
}
std::string bold(std::string_view pattern) {
  return std::string(pattern).append(kBoldWeight);
}

// The font files of one atlas build, each mapped once however many fonts read it, and their faces
// as FreeType reads them, for their metrics.
class MappedFiles {
 public:
  MappedFiles() {
    if (FT_Init_FreeType(&library_) != 0) library_ = nullptr;
  }
  ~MappedFiles() {
    for (auto& [key, face] : faces_) {
      if (face) FT_Done_Face(face);
    }
    if (library_) FT_Done_FreeType(library_);
  }
  MappedFiles(const MappedFiles&) = delete;
  MappedFiles& operator=(const MappedFiles&) = delete;

  MappedFile& open(const std::string& path) { return files_.try_emplace(path, path).first->second; }

  // The face's em and baseline in its line box, as FreeType reads them (its ascender and descender,
  // which it sizes the face by).
  FaceMetrics metrics(const FontFace& face) {
    FaceMetrics m;
    const FT_Face ft = read(face);
    if (!ft) return m;
    const float box = static_cast<float>(ft->ascender) - static_cast<float>(ft->descender);
    if (ft->units_per_EM > 0 && box > 0) {
      m.lineBoxPerEm = box / static_cast<float>(ft->units_per_EM);
      m.ascentPerLineBox = static_cast<float>(ft->ascender) / box;
    }
    return m;
  }

  // The line box to ask for so that the face's em is `em` pixels. Light hinting snaps the cap height
  // to the pixel grid in steps; of the whole-pixel boxes whose em is within a pixel of `em`, the one
  // whose drawn "H" stands nearest the cap height the em should give is taken.
  float latinLineBox(const FontFace& face, float em) {
    const FaceMetrics m = metrics(face);
    const float nearest = lineBoxPixels(m, em);
    const FT_Face ft = read(face);
    if (!ft || ft->units_per_EM <= 0 || FT_Load_Char(ft, 'H', FT_LOAD_NO_SCALE) != 0) return nearest;
    const float capPerEm =
        static_cast<float>(ft->glyph->metrics.height) / static_cast<float>(ft->units_per_EM);
    const float wanted = capPerEm * em;
    float best = nearest;
    float bestMiss = std::fabs(drawnCap(ft, nearest) - wanted);
    for (const float box : {nearest - 1, nearest + 1}) {
      if (box < 1 || std::fabs(box / m.lineBoxPerEm - em) > 1.0f) continue;
      const float miss = std::fabs(drawnCap(ft, box) - wanted);
      // The nearest box unless another draws the cap clearly nearer.
      if (miss < bestMiss - 0.25f) {
        best = box;
        bestMiss = miss;
      }
    }
    return best;
  }

 private:
  FT_Face read(const FontFace& face) {
    const auto [it, added] = faces_.try_emplace({face.path, face.index}, nullptr);
    if (!added) return it->second;
    MappedFile& file = open(face.path);
    if (!library_ || !file.data() ||
        FT_New_Memory_Face(library_, static_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), face.index, &it->second) != 0)
      it->second = nullptr;
    return it->second;
  }

  // The rows of "H" as the atlas draws it with a line box of `box` pixels (light hinting).
  static float drawnCap(FT_Face ft, float box) {
    FT_Size_RequestRec req{};
    req.type = FT_SIZE_REQUEST_TYPE_REAL_DIM;
    req.height = static_cast<FT_Long>(box) * 64;
    if (FT_Request_Size(ft, &req) != 0 ||
        FT_Load_Char(ft, 'H', FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0)
      return 0;
    return static_cast<float>(ft->glyph->bitmap.rows);
  }

  FT_Library library_ = nullptr;
  std::map<std::string, MappedFile> files_;
  std::map<std::pair<std::string, int>, FT_Face> faces_;
};

// The faces of one weight: the Latin face and the CJK face merged into it, each drawn as it is or
// emboldened (a regular face standing in for a bold one that is not installed).
struct WeightFaces {
  std::optional<FontFace> latin;
  std::optional<FontFace> cjk;
  bool emboldenLatin = false;
  bool emboldenCjk = false;
};

// Adds one font to the atlas: the Latin face and the CJK face merged into it, both with an em of `em`
// pixels, with the glyphs of `ranges`. A face that cannot be read is reset in `faces`; without a Latin
// face ImGui's built-in font stands in.
ImFont* addUiFont(ImFontAtlas& atlas, MappedFiles& files, float em, const ImWchar* ranges,
                  WeightFaces& faces) {
  ImFont* font = nullptr;
  if (faces.latin) {
    ImFontConfig cfg;
    cfg.FontNo = faces.latin->index;
    if (faces.emboldenLatin) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    font = files.open(faces.latin->path).addTo(atlas, files.latinLineBox(*faces.latin, em), cfg, ranges);
  }
  if (!font) {
    faces.latin.reset();
    ImFontConfig cfg;
    cfg.SizePixels = std::max(1.0f, std::round(em));
    if (faces.emboldenLatin) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    font = atlas.AddFontDefault(&cfg);
  }
  if (faces.cjk) {
    ImFontConfig cfg;
    cfg.MergeMode = true;
    cfg.FontNo = faces.cjk->index;
    if (faces.emboldenCjk) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    // The CJK face's line box is much taller for its em than the Latin face's: sized by its own
    // metrics, both scripts get the same em. Merged glyphs stand on the Latin face's baseline.
    if (!files.open(faces.cjk->path).addTo(atlas, lineBoxPixels(files.metrics(*faces.cjk), em), cfg, ranges))
      faces.cjk.reset();
  }
  return font;
}

// ImGui finds a font's glyphs and their advances through two tables indexed by code point up to its
// highest one (six bytes a code point); a character past a table's end is answered with the fallback
// glyph (U+FFFD, which every font holds) and its advance. So the tables need not reach that far:
// - U+FFFD itself needs no entry: both tables end before it. (It took 384 KiB in every font.)
// - CJK glyphs all advance one em: the advance table ends after the last glyph that advances
//   otherwise than the highest one, and the fallback glyph takes that advance (it is drawn only for a
//   character the font lacks). Past its Latin characters a font with Chinese ones keeps the glyph
//   table alone, 2 bytes a code point where it took 6.
// Missing characters measure as they draw either way: with the fallback glyph's advance.
template <class T>
void shortenTo(ImVector<T>& v, int size) {
  if (size >= v.Size) return;
  ImVector<T> kept;
  kept.reserve(size);
  kept.resize(size);
  if (size > 0) std::memcpy(kept.Data, v.Data, static_cast<std::size_t>(size) * sizeof(T));
  v.swap(kept);
}

// An advance table this much shorter is worth another advance for the fallback glyph.
constexpr int kMinAdvancesCut = 1024;

void shortenLookupTables(ImFont& font) {
  constexpr ImWchar kNoGlyph = static_cast<ImWchar>(-1);
  if (!font.FallbackGlyph || font.IndexAdvanceX.Size != font.IndexLookup.Size) return;
  const int fallback = font.FallbackChar;
  const auto glyphAt = [&font, fallback](int c) -> const ImFontGlyph* {
    const ImWchar i = font.IndexLookup[c];
    return c == fallback || i == kNoGlyph ? nullptr : &font.Glyphs[i];
  };
  int highest = font.IndexLookup.Size - 1;
  while (highest >= 0 && !glyphAt(highest)) --highest;
  if (highest < 0) return;
  // Past the last glyph that advances otherwise than the highest, every glyph advances alike.
  const float runAdvance = glyphAt(highest)->AdvanceX;
  int lastOther = highest - 1;
  while (lastOther >= 0 && (!glyphAt(lastOther) || glyphAt(lastOther)->AdvanceX == runAdvance)) --lastOther;
  int advances = highest + 1;
  // Only U+FFFD's advance is free to change: a fallback such as "?" is text too.
  if (fallback == IM_UNICODE_CODEPOINT_INVALID && advances - (lastOther + 1) >= kMinAdvancesCut) {
    advances = lastOther + 1;
    ImFontGlyph& fallbackGlyph = font.Glyphs[static_cast<int>(font.FallbackGlyph - font.Glyphs.Data)];
    fallbackGlyph.AdvanceX = runAdvance;
    font.FallbackAdvanceX = runAdvance;
    for (int c = 0; c < advances; ++c) {
      if (c == fallback || font.IndexLookup[c] == kNoGlyph) font.IndexAdvanceX[c] = runAdvance;
    }
  }
  shortenTo(font.IndexAdvanceX, advances);
  shortenTo(font.IndexLookup, highest + 1);
}

// Glyph ranges as ImGui takes them, from the characters of a text and fixed ranges.
ImVector<ImWchar> glyphRanges(const ImWchar* fixed, std::string_view text) {
  ImFontGlyphRangesBuilder builder;
  builder.AddRanges(fixed);
  const std::string copy(text);  // AddText reads up to a NUL
  builder.AddText(copy.c_str());
  ImVector<ImWchar> ranges;
  builder.BuildRanges(&ranges);
  return ranges;
}
}  // namespace

float lineBoxPixels(const FaceMetrics& metrics, float em) {
  return std::max(1.0f, std::round(em * metrics.lineBoxPerEm));
}

void loadUiFonts(ImFontAtlas& atlas, FontLocator& locator, const FontOptions& options, UiFonts& out) {
  out = UiFonts{};
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;
  // As tall as the glyphs need, not the next power of two (up to half the texture unused).
  atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;

  // The default fonts: one set of ranges for every face, each rasterising the glyphs it has, the CJK
  // faces only those the Latin ones lack. Both weights hold the same characters, so text drawn in
  // either finds its glyphs.
  // Latin-1 and the general punctuation (’ – …) come from the Latin face: the CJK face has them too,
  // but full width, which opens a gap in "Nahida’s".
  static const ImWchar kLatinRanges[] = {0x0020, 0x00FF, 0x2010, 0x205E, 0xFFFD, 0xFFFD, 0};
  std::string defaultText = options.translationGlyphs ? translationText() : std::string();
  defaultText += options.extraText;
  const ImVector<ImWchar> defaultRanges = glyphRanges(kLatinRanges, defaultText);

  // 甘 (U+7518) is in every Chinese and Japanese set.
  const std::string cjk = cjkPattern(options.cjkLanguage);
  out.latin = locator.find(std::string(kLatinPattern), U'A');
  out.cjk = locator.find(cjk, U'\u7518');
  out.latinBold = locator.find(bold(kLatinPattern), U'A');
  out.cjkBold = locator.find(bold(cjk), U'\u7518');
  // fontconfig answers with its nearest face: the regular one when no bold face is installed.
  if (out.latinBold == out.latin) out.latinBold.reset();
  if (out.cjkBold == out.cjk) out.cjkBold.reset();

  // Mapped for the length of the build: the atlas holds all it draws with once built.
  MappedFiles files;
  const float em = std::max(1.0f, std::round(options.sizePixels));
  out.em = static_cast<int>(em);
  WeightFaces regular{out.latin, out.cjk};
  out.font = addUiFont(atlas, files, em, defaultRanges.Data, regular);
  out.latin = regular.latin;
  out.cjk = regular.cjk;
  if (out.latin) out.latinMetrics = files.metrics(*out.latin);
  const auto heavyFaces = [&out] {
    return WeightFaces{out.latinBold ? out.latinBold : out.latin, out.cjkBold ? out.cjkBold : out.cjk,
                       !out.latinBold, !out.cjkBold};
  };
  auto keepHeavy = [&out](const WeightFaces& heavy) {
    if (!heavy.latin) out.latinBold.reset();
    if (!heavy.cjk) out.cjkBold.reset();
  };
  if (options.bold) {
    WeightFaces heavy = heavyFaces();
    out.bold = addUiFont(atlas, files, em, defaultRanges.Data, heavy);
    keepHeavy(heavy);
  }

  // The other sizes: the characters met at that size, and printable ASCII where that costs little.
  // Their ranges are read when the atlas is built. U+FFFD is what ImGui draws for a character a font
  // lacks: a mark that cannot pass for text, where "?" could.
  static const ImWchar kAsciiRanges[] = {0x0020, 0x007E, 0xFFFD, 0xFFFD, 0};
  static const ImWchar kFallbackRange[] = {0xFFFD, 0xFFFD, 0};
  std::vector<ImVector<ImWchar>> sizedRanges;
  sizedRanges.reserve(options.sizes.size());
  out.sized.reserve(options.sizes.size());
  for (const SizedFontNeed& need : options.sizes) {
    sizedRanges.push_back(
        glyphRanges(need.em <= kAsciiUpFrontMaxEm ? kAsciiRanges : kFallbackRange, need.glyphs));
    WeightFaces faces = need.bold ? heavyFaces() : WeightFaces{out.latin, out.cjk};
    ImFont* font =
        addUiFont(atlas, files, static_cast<float>(std::max(1, need.em)), sizedRanges.back().Data, faces);
    if (need.bold) keepHeavy(faces);
    out.sized.push_back({need.em, need.bold, font});
  }
  atlas.Build();
  for (ImFont* font : atlas.Fonts) shortenLookupTables(*font);
  // The font files are let go (on return). A rebuild maps them again.
  atlas.ClearInputData();
}

bool fontHolds(const ImFont& font, unsigned int c) {
  if (c > IM_UNICODE_CODEPOINT_MAX) return false;
  return font.FindGlyphNoFallback(static_cast<ImWchar>(c)) || (c == font.FallbackChar && font.FallbackGlyph);
}

namespace {
// Bounds on what a kept record may ask for: far beyond what any screen needs, far below what would
// make a start slow.
constexpr std::size_t kMaxKeptFonts = 64;
constexpr std::size_t kMaxKeptGlyphBytes = 64 * 1024;

bool validUtf8(std::string_view s) {
  const char* p = s.data();
  const char* end = p + s.size();
  while (p < end) {
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    if (n <= 0 || c == IM_UNICODE_CODEPOINT_INVALID) return false;
    p += n;
  }
  return true;
}
}  // namespace

std::string fontNeedsText(const FontOptions& options) {
  nlohmann::json fonts = nlohmann::json::array();
  for (const SizedFontNeed& need : options.sizes) {
    fonts.push_back({{"em", need.em}, {"bold", need.bold}, {"glyphs", need.glyphs}});
  }
  const nlohmann::json j = {{"size", static_cast<int>(std::lround(options.sizePixels))},
                            {"cjk", options.cjkLanguage},
                            {"bold", options.bold},
                            {"glyphs", options.extraText},
                            {"fonts", fonts}};
  return j.dump();
}

bool readFontNeeds(std::string_view text, FontOptions& options) {
  const nlohmann::json j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!j.is_object()) return false;
  const auto str = [&j](const char* key) -> const std::string* {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
  };
  const auto size = j.find("size");
  const auto bold = j.find("bold");
  const auto fonts = j.find("fonts");
  const std::string* cjk = str("cjk");
  const std::string* glyphs = str("glyphs");
  if (size == j.end() || !size->is_number_integer() || size->get<long>() != std::lround(options.sizePixels) ||
      !cjk || *cjk != options.cjkLanguage || bold == j.end() || !bold->is_boolean() || !glyphs ||
      fonts == j.end() || !fonts->is_array() || fonts->size() > kMaxKeptFonts)
    return false;
  std::size_t bytes = glyphs->size();
  std::vector<SizedFontNeed> sizes;
  for (const nlohmann::json& f : *fonts) {
    if (!f.is_object()) return false;
    const auto em = f.find("em");
    const auto fb = f.find("bold");
    const auto fg = f.find("glyphs");
    if (em == f.end() || !em->is_number_integer() || em->get<long>() < 1 || em->get<long>() > kMaxFontEm ||
        fb == f.end() || !fb->is_boolean() || fg == f.end() || !fg->is_string())
      return false;
    const std::string& g = fg->get_ref<const std::string&>();
    bytes += g.size();
    if (bytes > kMaxKeptGlyphBytes || !validUtf8(g)) return false;
    sizes.push_back({static_cast<int>(em->get<long>()), fb->get<bool>(), g});
  }
  if (!validUtf8(*glyphs)) return false;
  options.bold = options.bold || bold->get<bool>();
  options.extraText += *glyphs;
  options.sizes = std::move(sizes);
  return true;
}

KnownFaces::KnownFaces(const UiFonts& fonts)
    : latin_(fonts.latin), cjk_(fonts.cjk), latinBold_(fonts.latinBold), cjkBold_(fonts.cjkBold) {}

std::optional<FontFace> KnownFaces::find(const std::string& pattern, char32_t) {
  const bool cjk = pattern != kLatinPattern && pattern != bold(kLatinPattern);
  if (pattern.ends_with(kBoldWeight)) return cjk ? cjkBold_ : latinBold_;
  return cjk ? cjk_ : latin_;
}

void FontAtlasDelete::operator()(ImFontAtlas* atlas) const {
  IM_DELETE(atlas);
}

FontAtlasPtr buildUiFontAtlas(FontLocator& locator, const FontOptions& options, UiFonts& out) {
  FontAtlasPtr atlas(IM_NEW(ImFontAtlas)());
  loadUiFonts(*atlas, locator, options, out);
  return atlas;
}

}  // namespace vc
