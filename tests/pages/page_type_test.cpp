// The type of the companion pages in the three languages: every text at its size (the em, in
// window pixels) and weight. Sizes the pages state: section titles 20 bold, the build card's
// constellation 50 bold, number 10 and refinement 40 bold, the site buttons 30 bold, the widget
// page's "Save" 16, the sponsor page's title 25 semi-bold (drawn bold), appeal 18 and button 30
// bold. The rest takes the usual sizes: title bars 20, body text and buttons 14, a video's author
// smaller (12). The card's capitals are measured on the glyphs drawn: 0.729 of their size.
#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/pages_fixture.h"

using namespace vc;

namespace {

struct Shown {
  std::string text;
  float size;
  bool bold = false;
};

// What each page shows, made once the language is chosen, as the pages translate their texts.
std::vector<Shown> expectedType(FixturePage page) {
  switch (page) {
    case FixturePage::DazizOder:
      return {
          {tr("Daziz Oder"), 20},
          {tr("ALL"), 14},
          {tr("See verified builds"), 20, true},
          {tr("See Your Saved builds"), 20, true},
          {tr("See how everyone builds their characters"), 20, true},
          {"C3", 50, true},
          {"R4", 40, true},
          {"#100", 10},
          {"C1", 50, true},
          {"R1", 40, true},
          {"#0", 10},
          {"C5", 50, true},
          {"R2", 40, true},
          {"#57", 10},
          {"C6", 50, true},
          {"R5", 40, true},
          {"冰冻队 Freeze", 14, true},
          {"A steady rotation: skill first, then burst when the energy is full.", 14},
          {tr("Open Link"), 14},
          {tr("Copy Panel"), 14},
          {tr("Delete Panel"), 14},
          {"1/1", 14},
      };
    case FixturePage::Videos:
      return {
          {tr("Recommended Video"), 20},
          {"1/1", 14},
          {"Rotation guide", 14},
          {"maker", 12},
          {"The build shown in the video, with its weapon and sets.", 14},
          {tr("Open Video"), 14},
          {tr("Open Build"), 14},
      };
    case FixturePage::Website:
      return {{tr("Solmere toolbox"), 20}, {"Amber project", 30, true}};
    case FixturePage::Widget:
      return {{tr("Setup Widget"), 20},
              {tr("Save"), 16},
              {"Cookie", 14},
              {"USA", 14},
              {tr("How to obtain cookie"), 14}};
    case FixturePage::AppIcon:
      return {{tr("Change App Icon"), 20}};
    case FixturePage::Sponsor:
      return {{tr("Sponsor the Project"), 25, true},
              {tr(kSponsorAppeal), 18},
              {tr("Open Sponsor page"), 30, true}};
  }
  return {};
}

TEST(PageType, EveryTextAtItsSizeAndWeightInEveryLanguage) {
  for (const char* locale : kFixtureLocales) {
    for (const FixturePageInfo& page : kFixturePages) {
      SCOPED_TRACE(std::string(locale) + " " + page.name);
      PageFixture f(locale, {1600, 2600});
      ASSERT_EQ(f.l10n.locale(), locale);
      f.open(page.page);
      for (const Shown& want : expectedType(page.page)) {
        SCOPED_TRACE(want.text);
        const UiText* drawn = f.shown(want.text);
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->bold, want.bold);
        EXPECT_FLOAT_EQ(drawn->em, want.size);
      }
    }
  }
}

// The cap height at which `text` stands on the screen: its first glyph `c` is found in the frame's
// draw data by its atlas corner and the text's place, and the drawn quad's height against the
// glyph's own box gives the scale it was drawn at; the cap height is the flat "H" of the same font
// at that scale (a round capital such as "C" overshoots the cap line). -1: not drawn.
float drawnCapHeight(const UiText& text, ImWchar c) {
  const ImFontGlyph* g = text.font ? text.font->FindGlyphNoFallback(c) : nullptr;
  const ImFontGlyph* flat = text.font ? text.font->FindGlyphNoFallback('H') : nullptr;
  const ImDrawData* data = ImGui::GetDrawData();
  if (!g || !flat || !data || g->Y1 <= g->Y0) return -1;
  for (int l = 0; l < data->CmdListsCount; ++l) {
    const ImDrawList& dl = *data->CmdLists[l];
    for (int i = 0; i + 3 < dl.VtxBuffer.Size; ++i) {
      const ImDrawVert* v = &dl.VtxBuffer[i];
      if (v[0].uv.x != g->U0 || v[0].uv.y != g->V0 || v[2].uv.x != g->U1 || v[2].uv.y != g->V1) continue;
      // The text's first glyph starts at its left edge (plus the glyph's bearing) in its line box.
      if (std::abs(v[0].pos.x - (text.pos.x + g->X0)) > 0.5f || v[0].pos.y < text.pos.y ||
          v[2].pos.y > text.pos.y + text.size)
        continue;
      const float scale = (v[2].pos.y - v[0].pos.y) / (g->Y1 - g->Y0);
      return scale * (flat->Y1 - flat->Y0);
    }
  }
  return -1;
}

// The card's constellation ("C6", size 50 bold) and refinement ("R5", size 40 bold) stand at their
// sizes on the screen: capitals 0.729 of the em high (DejaVu Sans), in every language and width.
TEST(PageType, BuildCardCapitalsAreTheirSizesCapHeight) {
  constexpr float kCapPerEm = 0.729f;
  struct Cap {
    const char* text;
    ImWchar capital;
    float size;
  };
  constexpr Cap kCaps[] = {{"C6", 'C', 50}, {"R5", 'R', 40}};
  for (const char* locale : kFixtureLocales) {
    for (float width : {1600.0f, 1280.0f, 800.0f}) {
      SCOPED_TRACE(std::string(locale) + " " + std::to_string(int(width)));
      PageFixture f(locale, {width, 1000});
      f.open(FixturePage::DazizOder);
      for (const Cap& cap : kCaps) {
        SCOPED_TRACE(cap.text);
        // Every card of the strips that is on the screen (cards below it draw no glyphs).
        int measured = 0;
        for (const UiText& t : f.h.texts()) {
          if (t.text != cap.text) continue;
          EXPECT_TRUE(t.bold);
          const float height = drawnCapHeight(t, cap.capital);
          if (height < 0) continue;
          ++measured;
          EXPECT_NEAR(height, kCapPerEm * cap.size, 1.0f) << "at " << t.pos.x << ", " << t.pos.y;
        }
        EXPECT_GT(measured, 0);
      }
    }
  }
}

}  // namespace
