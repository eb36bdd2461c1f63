#include "platform/fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <map>
#include <memory>
#include <string_view>

#include "platform/localization.h"

namespace vc {

namespace {
constexpr float kCjkScale = 1.2f;
constexpr float kCjkBaselineShift = 0.5f;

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
// The fontconfig patterns of the four faces; a weight is added to a pattern.
constexpr std::string_view kLatinPattern = "sans-serif";
constexpr std::string_view kBoldWeight = ":weight=bold";
std::string cjkPattern(const std::string& language) {
  return "sans-serif:lang=" + language;
}
std::string bold(std::string_view pattern) {
  return std::string(pattern).append(kBoldWeight);
}

// The font files of one atlas build, each mapped once however many fonts read it.
class MappedFiles {
 public:
  MappedFile& open(const std::string& path) { return files_.try_emplace(path, path).first->second; }

 private:
  std::map<std::string, MappedFile> files_;
};

// The faces of one weight: the Latin face and the CJK face merged into it, each drawn as it is or
// emboldened (a regular face standing in for a bold one that is not installed).
struct WeightFaces {
  std::optional<FontFace> latin;
  std::optional<FontFace> cjk;
  bool emboldenLatin = false;
  bool emboldenCjk = false;
};

// Adds one weight of the UI font to the atlas, with the glyphs of `ranges`. A face that cannot be
// read is reset in `faces`; without a Latin face ImGui's built-in font stands in.
ImFont* addUiFont(ImFontAtlas& atlas, MappedFiles& files, const FontOptions& options, const ImWchar* ranges,
                  WeightFaces& faces) {
  ImFont* font = nullptr;
  if (faces.latin) {
    ImFontConfig cfg;
    cfg.FontNo = faces.latin->index;
    if (faces.emboldenLatin) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    font = files.open(faces.latin->path).addTo(atlas, options.sizePixels, cfg, ranges);
  }
  if (!font) {
    faces.latin.reset();
    ImFontConfig cfg;
    cfg.SizePixels = options.sizePixels;
    if (faces.emboldenLatin) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    font = atlas.AddFontDefault(&cfg);
  }
  if (faces.cjk) {
    ImFontConfig cfg;
    cfg.MergeMode = true;
    cfg.FontNo = faces.cjk->index;
    if (faces.emboldenCjk) cfg.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_Bold;
    // FreeType sizes a face by its ascent plus descent, which is much taller in the CJK face than in
    // the Latin one; scale it up so both scripts look the same size, and lower it to the shared
    // baseline.
    const float cjkSize = options.sizePixels * kCjkScale;
    cfg.GlyphOffset.y = (cjkSize - options.sizePixels) * kCjkBaselineShift;
    if (!files.open(faces.cjk->path).addTo(atlas, cjkSize, cfg, ranges)) faces.cjk.reset();
  }
  return font;
}
}  // namespace

void loadUiFonts(ImFontAtlas& atlas, FontLocator& locator, const FontOptions& options, UiFonts& out) {
  out = UiFonts{};
  atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
  atlas.FontBuilderFlags = ImGuiFreeTypeBuilderFlags_LightHinting;

  // One set of ranges for every face: each rasterises the glyphs it has, the CJK faces only those the
  // Latin ones lack. Both weights hold the same characters, so text drawn in either finds its glyphs.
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
  WeightFaces regular{out.latin, out.cjk};
  out.font = addUiFont(atlas, files, options, out.cjkRanges.data(), regular);
  out.latin = regular.latin;
  out.cjk = regular.cjk;
  if (options.bold) {
    WeightFaces heavy{out.latinBold ? out.latinBold : out.latin, out.cjkBold ? out.cjkBold : out.cjk,
                      !out.latinBold, !out.cjkBold};
    out.bold = addUiFont(atlas, files, options, out.cjkRanges.data(), heavy);
    if (!heavy.latin) out.latinBold.reset();
    if (!heavy.cjk) out.cjkBold.reset();
  }
  atlas.Build();
  // The font files are let go (on return). A rebuild maps them again.
  atlas.ClearInputData();
}

KnownFaces::KnownFaces(const UiFonts& fonts)
    : latin_(fonts.latin), cjk_(fonts.cjk), latinBold_(fonts.latinBold), cjkBold_(fonts.cjkBold) {}

std::optional<FontFace> KnownFaces::find(const std::string& pattern, char32_t) {
  const bool cjk = pattern.find(":lang=") != std::string::npos;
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
