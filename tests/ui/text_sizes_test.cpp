// Text of size N has an em of N pixels in every script and weight, is drawn from glyphs rasterised at
// its size (one texel a pixel), and stands on a line of the face's height or of a stated line height.
// Measured on what the kit draws: the glyph quads of the draw list and the layout's advance.
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/headless_ui.h"
#include "ui/font_weight.h"
#include "ui/ui_context.h"
#include "ui/widgets.h"

using namespace vc;

namespace {

// DejaVu Sans: cap height 1493 of an em of 2048.
constexpr float kCapPerEm = 0.729f;

struct Quad {
  ImVec2 min, max;
  ImVec2 uvMin, uvMax;
};

// The glyph quads a text drew into the window's draw list.
std::vector<Quad> quadsOf(const ImDrawList& dl, int from) {
  std::vector<Quad> out;
  for (int i = from; i + 3 < dl.VtxBuffer.Size; i += 4) {
    const ImDrawVert* v = &dl.VtxBuffer[i];
    out.push_back({v[0].pos, v[2].pos, v[0].uv, v[2].uv});
  }
  return out;
}

struct Measured {
  std::vector<Quad> quads;
  float lineHeight = 0;  // how far the text moved the layout down, without the item spacing
};

struct Sample {
  std::string text;
  float size;
  FontWeight weight;
  float lineHeight = 0;  // stated; 0 for the face's
};

// One frame of `h` with every sample drawn one under the other, each measured. Drawing them in one
// frame lets the atlas add all their sizes at once.
std::vector<Measured> measureAll(HeadlessUi& h, const std::vector<Sample>& samples) {
  std::vector<Measured> out(samples.size());
  h.setDisplaySize({900, 8000});  // every sample on the display, none clipped
  h.setDraw([&](Ui&) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({900, 8000});
    ImGui::Begin("sizes", nullptr, ImGuiWindowFlags_NoDecoration);
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const Sample& sample = samples[i];
      const TextWeight w(sample.weight);
      ImDrawList* dl = ImGui::GetWindowDrawList();
      const int v0 = dl->VtxBuffer.Size;
      const float y0 = ImGui::GetCursorPosY();
      sizedText(sample.text, sample.size, kBlack, sample.lineHeight);
      out[i].lineHeight = ImGui::GetCursorPosY() - y0 - ImGui::GetStyle().ItemSpacing.y;
      out[i].quads = quadsOf(*dl, v0);
    }
    ImGui::End();
  });
  h.frame();
  return out;
}

Measured measure(HeadlessUi& h, const std::string& text, float size, FontWeight weight, float lineHeight = 0) {
  return measureAll(h, {{text, size, weight, lineHeight}})[0];
}

struct Language {
  const char* name;
  const char* cjk;   // the CJK face's shapes
  const char* wide;  // a full-width character: its advance is one em
};
constexpr Language kLanguages[] = {
    {"en", "zh-cn", nullptr},
    {"zh-CN", "zh-cn", "国"},
    {"ja", "ja", "あ"},
};
// 100: past kAsciiUpFrontMaxEm, where even ASCII comes in as text draws it.
constexpr float kSizes[] = {10, 15, 20, 30, 40, 50, 100};
constexpr FontWeight kWeights[] = {FontWeight::Regular, FontWeight::Bold};

TEST(TextSizes, TheEmIsTheSizeInEveryScriptAndWeight) {
  for (const Language& lang : kLanguages) {
    SCOPED_TRACE(lang.name);
    HeadlessUi::Options options;
    options.fonts.cjkLanguage = lang.cjk;
    HeadlessUi h(options);
    if (lang.wide && !h.fonts().cjk) GTEST_SKIP() << "no CJK font installed";
    // Latin: the cap height of "H". CJK: a full-width character advances one em.
    std::vector<Sample> samples;
    for (FontWeight weight : kWeights) {
      for (float size : kSizes) {
        samples.push_back({"H", size, weight});
        if (lang.wide) samples.push_back({std::string(lang.wide) + lang.wide, size, weight});
      }
    }
    const std::vector<Measured> measured = measureAll(h, samples);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    const auto texels = [&atlas](const Quad& q) {
      return ImVec2((q.uvMax.x - q.uvMin.x) * static_cast<float>(atlas.TexWidth),
                    (q.uvMax.y - q.uvMin.y) * static_cast<float>(atlas.TexHeight));
    };
    for (std::size_t i = 0; i < samples.size(); ++i) {
      const Sample& s = samples[i];
      SCOPED_TRACE(s.text + (s.weight == FontWeight::Bold ? " bold " : " ") + std::to_string(int(s.size)));
      const std::vector<Quad>& quads = measured[i].quads;
      ASSERT_EQ(quads.size(), s.text == "H" ? 1u : 2u);
      const Quad& q = quads[0];
      // Drawn one texel a pixel: rasterised at this size, not scaled from another. (The atlas is
      // only as tall as its glyphs: a texel's V is no exact binary fraction.)
      EXPECT_FLOAT_EQ(q.max.x - q.min.x, texels(q).x);
      EXPECT_NEAR(q.max.y - q.min.y, texels(q).y, 0.001f);
      if (s.text == "H") {
        EXPECT_NEAR(q.max.y - q.min.y, kCapPerEm * s.size, 1.0f) << "cap height";
      } else {
        EXPECT_NEAR(quads[1].min.x - quads[0].min.x, s.size, 1.0f) << "advance";
      }
    }
  }
}

// The line box: the face's own (DejaVu Sans: ascender plus descender, 2384 of an em of 2048) unless a
// line height is stated, which makes the line that times the size; the text stands in its middle.
TEST(TextSizes, ALineIsTheFacesBoxOrTheStatedLineHeight) {
  HeadlessUi h;
  for (float size : kSizes) {
    SCOPED_TRACE(size);
    const Measured face = measure(h, "Hxg", size, FontWeight::Regular);
    EXPECT_NEAR(face.lineHeight, size * 2384.0f / 2048.0f, 0.99f) << "whole pixels, the em within one";
    EXPECT_FLOAT_EQ(textLineHeight(size), face.lineHeight);
    for (float stated : {1.0f, 1.1f, 1.5f}) {
      SCOPED_TRACE(stated);
      const Measured line = measure(h, "Hxg", size, FontWeight::Regular, stated);
      EXPECT_NEAR(line.lineHeight, stated * size, 0.99f) << "the layout puts lines on whole pixels";
      EXPECT_FLOAT_EQ(lineBoxHeight(size, stated), stated * size);
      // The cap stands as far down as in the face's box, moved by half the difference of the lines
      // (glyphs land on whole pixels).
      ASSERT_FALSE(line.quads.empty());
      EXPECT_NEAR(line.quads[0].min.y - face.quads[0].min.y, (stated * size - face.lineHeight) / 2, 0.99f);
    }
  }
}

// On a desktop that draws twice as large, a text's em is twice its size, still from its own glyphs.
TEST(TextSizes, AHiDpiDesktopDrawsTheEmAtItsScale) {
  HeadlessUi::Options options;
  options.scale = 2.0f;
  HeadlessUi h(options);
  for (float size : {10.0f, 15.0f, 30.0f}) {
    SCOPED_TRACE(size);
    const Measured caps = measure(h, "H", size, FontWeight::Regular);
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    ASSERT_EQ(caps.quads.size(), 1u);
    const Quad& q = caps.quads[0];
    EXPECT_NEAR(q.max.y - q.min.y, kCapPerEm * 2 * size, 1.0f);
    EXPECT_FLOAT_EQ(q.max.x - q.min.x, (q.uvMax.x - q.uvMin.x) * static_cast<float>(atlas.TexWidth));
  }
}

// A size first drawn is asked for and drawn from its own glyphs from the next frame on; a size no
// text draws is never rasterised.
TEST(TextSizes, ASizeEntersTheAtlasWhenTextFirstAsksForIt) {
  HeadlessUi h;
  const auto has = [&h](int em, bool bold) {
    for (const SizedFont& f : h.fonts().sized)
      if (f.em == em && f.bold == bold) return true;
    return false;
  };
  EXPECT_FALSE(has(37, false));
  EXPECT_FALSE(has(37, true));
  const Measured m = measure(h, "甘H", 37, FontWeight::Bold);
  EXPECT_TRUE(has(37, true));
  EXPECT_FALSE(has(37, false)) << "only the weight drawn";
  const ImFont* font = nullptr;
  for (const SizedFont& f : h.fonts().sized)
    if (f.em == 37 && f.bold) font = f.font;
  ASSERT_NE(font, nullptr);
  if (h.fonts().cjk) {
    EXPECT_NE(font->FindGlyphNoFallback(u'甘'), nullptr) << "the characters met at that size";
  }
  EXPECT_EQ(font->FindGlyphNoFallback(u'龘'), nullptr) << "and not others";
  ASSERT_EQ(m.quads.size(), h.fonts().cjk ? 2u : 1u);
}

// U+FFFD is in every font, the mark drawn for a character the font lacks: a text that holds it is
// drawn without asking the atlas for anything, in the default size or another.
TEST(TextSizes, AReplacementCharacterInTextAsksTheAtlasForNothing) {
  HeadlessUi h;
  measureAll(h, {{"a", 14, FontWeight::Regular}, {"a", 21, FontWeight::Regular}});
  const unsigned built = currentUiContext()->fontGeneration();
  const std::vector<Measured> measured =
      measureAll(h, {{"a\uFFFDb", 14, FontWeight::Regular}, {"a\uFFFDb", 21, FontWeight::Regular}});
  EXPECT_EQ(currentUiContext()->fontGeneration(), built);
  for (const Measured& m : measured) EXPECT_EQ(m.quads.size(), 3u);
}

}  // namespace
