// The UI fonts: beside the regular weight the atlas holds a bold one with the same glyphs, drawn from
// the bold faces fontconfig finds, or from the regular faces emboldened where no bold face is installed.
#include "platform/fonts.h"

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

using namespace vc;

namespace {

// Characters of the three languages: Latin, Chinese, Japanese kana.
constexpr const char* kSample = "B认证ス";
constexpr ImWchar kSampleChars[] = {u'B', u'认', u'证', u'ス'};

struct LoadedFonts {
  ImFontAtlas atlas;
  UiFonts fonts;
};

void loadSample(LoadedFonts& out, FontLocator& locator, const char* cjkLanguage) {
  FontOptions options;
  options.cjkLanguage = cjkLanguage;
  options.translationGlyphs = false;
  options.extraText = kSample;
  loadUiFonts(out.atlas, locator, options, out.fonts);
}

// How much a glyph covers in the atlas: a bold glyph covers more than its regular one.
std::uint64_t ink(ImFontAtlas& atlas, const ImFont* font, ImWchar c) {
  const ImFontGlyph* g = font->FindGlyphNoFallback(c);
  if (!g) return 0;
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  atlas.GetTexDataAsAlpha8(&pixels, &w, &h);
  std::uint64_t sum = 0;
  for (int y = static_cast<int>(g->V0 * h); y < static_cast<int>(g->V1 * h); ++y)
    for (int x = static_cast<int>(g->U0 * w); x < static_cast<int>(g->U1 * w); ++x) sum += pixels[y * w + x];
  return sum;
}

void expectBolder(LoadedFonts& f) {
  ASSERT_NE(f.fonts.font, nullptr);
  ASSERT_NE(f.fonts.bold, nullptr);
  ASSERT_NE(f.fonts.bold, f.fonts.font);
  EXPECT_EQ(f.fonts.bold->FontSize, f.fonts.font->FontSize) << "one size: texts ask for theirs";
  for (ImWchar c : kSampleChars) {
    SCOPED_TRACE(static_cast<int>(c));
    ASSERT_NE(f.fonts.font->FindGlyphNoFallback(c), nullptr);
    ASSERT_NE(f.fonts.bold->FindGlyphNoFallback(c), nullptr) << "the bold weight has the same glyphs";
    EXPECT_GT(static_cast<double>(ink(f.atlas, f.fonts.bold, c)),
              1.15 * static_cast<double>(ink(f.atlas, f.fonts.font, c)));
  }
}

TEST(UiFontWeights, TheInstalledBoldFacesDrawTheBoldWeight) {
  for (const char* language : {"zh-cn", "ja"}) {
    SCOPED_TRACE(language);
    FontconfigLocator locator;
    LoadedFonts f;
    loadSample(f, locator, language);
    ASSERT_TRUE(f.fonts.latin && f.fonts.cjk) << "scripts/install-deps.sh installs DejaVu and Noto CJK";
    ASSERT_TRUE(f.fonts.latinBold) << "DejaVu Sans Bold";
    ASSERT_TRUE(f.fonts.cjkBold) << "Noto Sans CJK Bold";
    EXPECT_NE(*f.fonts.latinBold, *f.fonts.latin);
    EXPECT_NE(*f.fonts.cjkBold, *f.fonts.cjk);
    expectBolder(f);
  }
}

// fontconfig takes the system's language from the environment once per process: a Japanese desktop
// is tried in a process of its own. Its Latin letters still come from the Latin face, not from the
// CJK face that fontconfig prefers for plain "sans-serif" there.
TEST(UiFontFacesDeathTest, TheLatinFaceIsTheSameUnderAChineseOrJapaneseLocale) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const char* locale : {"ja_JP.UTF-8", "zh_CN.UTF-8"}) {
    SCOPED_TRACE(locale);
    EXPECT_EXIT(
        {
          for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) setenv(var, locale, 1);
          unsetenv("FC_LANG");
          FontconfigLocator locator;
          LoadedFonts f;
          loadSample(f, locator, "ja");
          const bool apart = f.fonts.latin && f.fonts.cjk && !(*f.fonts.latin == *f.fonts.cjk) &&
                             f.fonts.latinBold && f.fonts.cjkBold &&
                             !(*f.fonts.latinBold == *f.fonts.cjkBold);
          std::exit(apart ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

// fontconfig answers every pattern with its nearest face: on a system with no bold face, the
// regular one.
class RegularFacesOnly final : public FontLocator {
 public:
  std::optional<FontFace> find(const std::string& pattern, char32_t mustCover) override {
    const bool cjk = pattern.find(":lang=") != std::string::npos;
    return real_.find(cjk ? "sans-serif:lang=zh-cn" : "sans-serif", mustCover);
  }

 private:
  FontconfigLocator real_;
};

TEST(UiFontWeights, WithoutABoldFaceTheRegularOneIsEmboldened) {
  RegularFacesOnly locator;
  LoadedFonts f;
  loadSample(f, locator, "zh-cn");
  ASSERT_TRUE(f.fonts.latin && f.fonts.cjk);
  EXPECT_FALSE(f.fonts.latinBold);
  EXPECT_FALSE(f.fonts.cjkBold);
  expectBolder(f);
}

// An atlas rebuilt with more characters (KnownFaces answers for fontconfig) takes the same faces.
TEST(UiFontWeights, KnownFacesAnswerTheFacesOfTheFirstLoad) {
  FontconfigLocator locator;
  LoadedFonts first;
  loadSample(first, locator, "ja");
  ASSERT_TRUE(first.fonts.latinBold && first.fonts.cjkBold);
  KnownFaces known(first.fonts);
  LoadedFonts again;
  loadSample(again, known, "ja");
  EXPECT_EQ(again.fonts.latin, first.fonts.latin);
  EXPECT_EQ(again.fonts.cjk, first.fonts.cjk);
  EXPECT_EQ(again.fonts.latinBold, first.fonts.latinBold);
  EXPECT_EQ(again.fonts.cjkBold, first.fonts.cjkBold);
}

}  // namespace

namespace {

// What a start's first screen asked of the atlas, kept as text for the next start and read back; a
// record for another size or language, or one that is not such a record, changes nothing.
TEST(FontNeeds, AKeptRecordGivesTheNextStartTheSameFonts) {
  FontOptions first;
  first.sizePixels = 14;
  first.cjkLanguage = "zh-cn";
  first.extraText = "éΩ";
  first.sizes = {{15, false, "伤害"}, {20, true, ""}, {37, false, "×"}};
  const std::string kept = fontNeedsText(first);

  FontOptions next;
  next.sizePixels = 14;
  next.cjkLanguage = "zh-cn";
  next.bold = false;
  ASSERT_TRUE(readFontNeeds(kept, next));
  EXPECT_EQ(next.sizes, first.sizes);
  EXPECT_EQ(next.extraText, first.extraText);
  EXPECT_EQ(fontNeedsText(next), kept);

  struct Case {
    const char* name;
    std::string text;
    float size = 14;
    const char* cjk = "zh-cn";
  };
  const std::string valid = kept;
  const auto with = [&valid](const std::string& from, const std::string& to) {
    std::string s = valid;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  std::string many = R"({"bold":false,"cjk":"zh-cn","glyphs":"","size":14,"fonts":[)";
  for (int i = 1; i <= 65; ++i)
    many += std::string(i > 1 ? "," : "") + R"({"em":)" + std::to_string(i) + R"(,"bold":false,"glyphs":""})";
  many += "]}";
  const Case kRefused[] = {
      {"another desktop scale", valid, 28},
      {"Japanese shapes", valid, 14, "ja"},
      {"not JSON", "font-needs"},
      {"cut short", valid.substr(0, valid.size() / 2)},
      {"an em of none", with(R"("em":15)", R"("em":0)")},
      {"an em past the largest", with(R"("em":15)", R"("em":999)")},
      {"an em that is text", with(R"("em":15)", R"("em":"15")")},
      {"glyphs not UTF-8", with("伤害", "\xC3\x28")},
      {"more fonts than any screen", many},
      {"more glyphs than any screen", with("伤害", std::string(70 * 1024, 'x'))},
  };
  for (const Case& c : kRefused) {
    SCOPED_TRACE(c.name);
    FontOptions o;
    o.sizePixels = c.size;
    o.cjkLanguage = c.cjk;
    o.extraText = "A";
    EXPECT_FALSE(readFontNeeds(c.text, o));
    EXPECT_TRUE(o.sizes.empty());
    EXPECT_EQ(o.extraText, "A");
  }
}

}  // namespace

namespace {

// Characters no installed face has: a reserved Greek code point and an unassigned special.
constexpr ImWchar kNoFaceHas[] = {0x0378, 0xFFF0};

// ImGui finds glyphs and advances through tables indexed by code point; a character past a table's
// end is answered with the fallback glyph. The atlas ends each font's tables early, which must not
// change what any character draws or measures: measured (CalcTextSize) as it draws (the advance of
// the glyph drawn, the fallback for one the font lacks).
TEST(UiFontTables, EveryCharacterMeasuresAsItDrawsWithShortTables) {
  FontconfigLocator locator;
  ImFontAtlas atlas;
  UiFonts fonts;
  FontOptions options;
  options.extraText = "伤害：";
  options.sizes = {{20, false, ""}, {20, true, "暴击伤害"}, {90, false, "Ga"}};
  loadUiFonts(atlas, locator, options, fonts);
  ASSERT_TRUE(fonts.cjk) << "scripts/install-deps.sh installs Noto CJK";
  ASSERT_EQ(fonts.sized.size(), 3u);
  for (const ImFont* font : atlas.Fonts) {
    SCOPED_TRACE(font->FontSize);
    ASSERT_NE(font->FallbackGlyph, nullptr);
    EXPECT_EQ(font->FallbackChar, 0xFFFD);
    EXPECT_TRUE(fontHolds(*font, 0xFFFD));
    EXPECT_EQ(font->FindGlyph(0xFFFD), font->FallbackGlyph);
    EXPECT_EQ(font->FallbackAdvanceX, font->FallbackGlyph->AdvanceX);
    std::string all;
    float drawn = 0;
    for (const ImFontGlyph& g : font->Glyphs) {
      if (g.Codepoint == '\t') continue;
      char utf8[5] = {};
      ImTextCharToUtf8(utf8, g.Codepoint);
      all += utf8;
      drawn += g.AdvanceX;
      EXPECT_EQ(font->GetCharAdvance(static_cast<ImWchar>(g.Codepoint)), g.AdvanceX) << g.Codepoint;
      EXPECT_TRUE(fontHolds(*font, g.Codepoint)) << g.Codepoint;
    }
    for (ImWchar c : kNoFaceHas) {
      EXPECT_FALSE(fontHolds(*font, c));
      EXPECT_EQ(font->FindGlyph(c), font->FallbackGlyph);
      EXPECT_EQ(font->GetCharAdvance(c), font->FallbackGlyph->AdvanceX);
      char utf8[5] = {};
      ImTextCharToUtf8(utf8, c);
      all += utf8;
      drawn += font->FallbackGlyph->AdvanceX;
    }
    EXPECT_FLOAT_EQ(font->CalcTextSizeA(font->FontSize, FLT_MAX, 0, all.c_str()).x, drawn);
  }
  // The tables' lengths, six bytes a code point: no entry for U+FFFD, so a Latin font's end at its
  // highest character; a font with Chinese characters keeps the advances no further than its Latin
  // ones (the Chinese ones all one em, the fallback's), only the glyph table reaches them.
  const auto byEm = [&fonts](int em, bool bold) {
    for (const SizedFont& f : fonts.sized)
      if (f.em == em && f.bold == bold) return f.font;
    return static_cast<ImFont*>(nullptr);
  };
  const ImFont* latin = byEm(20, false);
  ASSERT_NE(latin, nullptr);
  EXPECT_EQ(latin->IndexLookup.Size, 0x7F);
  EXPECT_LE(latin->IndexAdvanceX.Size, 0x7F);
  for (const ImFont* chinese : {byEm(20, true), fonts.font}) {
    ASSERT_NE(chinese, nullptr);
    EXPECT_GT(chinese->IndexLookup.Size, 0x5BB3) << "害";
    EXPECT_LT(chinese->IndexAdvanceX.Size, 0x3000);
  }
}

// Past an em of kAsciiUpFrontMaxEm a font holds the characters met in it alone: its printable ASCII
// would be glyphs of a hundred pixels each.
TEST(UiFontTables, LargeSizesHoldOnlyTheCharactersMetInThem) {
  FontconfigLocator locator;
  ImFontAtlas atlas;
  UiFonts fonts;
  FontOptions options;
  options.sizes = {{kAsciiUpFrontMaxEm, false, ""}, {kAsciiUpFrontMaxEm + 1, false, "Ga"}};
  loadUiFonts(atlas, locator, options, fonts);
  ASSERT_EQ(fonts.sized.size(), 2u);
  const ImFont& upTo = *fonts.sized[0].font;
  const ImFont& past = *fonts.sized[1].font;
  for (ImWchar c = 0x20; c < 0x7F; ++c) {
    SCOPED_TRACE(c);
    EXPECT_TRUE(fontHolds(upTo, c));
    EXPECT_EQ(fontHolds(past, c), c == 'G' || c == 'a');
  }
}

// Once the atlas is built, the font files are let go: nothing of them stays mapped or referenced.
TEST(UiFontTables, AFinishedBuildHoldsNoFontFile) {
  FontconfigLocator locator;
  ImFontAtlas atlas;
  UiFonts fonts;
  FontOptions options;
  options.extraText = "伤害";
  options.sizes = {{20, false, "暴击"}};
  loadUiFonts(atlas, locator, options, fonts);
  ASSERT_TRUE(fonts.latin && fonts.cjk);
  EXPECT_TRUE(atlas.ConfigData.empty());
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line)) {
    EXPECT_EQ(line.find(fonts.latin->path), std::string::npos) << line;
    EXPECT_EQ(line.find(fonts.cjk->path), std::string::npos) << line;
  }
}

}  // namespace
