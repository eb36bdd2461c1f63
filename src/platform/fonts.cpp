#include "platform/fonts.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>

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
    cfg.FontDataOwnedByAtlas = false;
    return atlas.AddFontFromMemoryTTF(data_, static_cast<int>(size_), sizePixels, &cfg, ranges);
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

  std::optional<MappedFile> latinFile, cjkFile;
  out.latin = locator.find("sans-serif", U'A');
  if (out.latin) {
    ImFontConfig cfg;
    cfg.FontNo = out.latin->index;
    out.font = latinFile.emplace(out.latin->path).addTo(atlas, options.sizePixels, cfg, out.cjkRanges.data());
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
    if (!cjkFile.emplace(out.cjk->path).addTo(atlas, cjkSize, cfg, out.cjkRanges.data())) out.cjk.reset();
  }
  atlas.Build();
  // The atlas holds all it draws with; the font files are let go (on return). A rebuild maps them
  // again.
  atlas.ClearInputData();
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
