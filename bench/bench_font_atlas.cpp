// Building the interface's font atlas from the installed faces (the CJK faces merged in): what every
// start and every test that draws pays. The faces are looked up once, as a rebuild does; the cost
// measured is reading the files and rasterising the glyphs.
//
// Three kinds of atlas: the default fonts alone (regular and bold, Latin-1: what start-up builds beside
// the window), the same with every character of the translation tables, and the atlas as the main page
// leaves it in each language (the default regular font and every size and weight the page draws, with
// the characters met in them): what the app builds once the first frame has said what it needs. The
// counters say what that atlas holds.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "page_rig.h"
#include "platform/fonts.h"
#include "platform/localization.h"

using namespace vc;

namespace {

void BM_BuildUiFontAtlas(benchmark::State& st, bool translations) {
  FontconfigLocator fontconfig;
  UiFonts found;
  buildUiFontAtlas(fontconfig, FontOptions{}, found);
  if (!found.cjk) {
    st.SkipWithError("no CJK face installed");
    return;
  }
  KnownFaces faces(found);
  FontOptions options;
  options.translationGlyphs = translations;
  for (auto _ : st) {
    UiFonts out;
    FontAtlasPtr atlas = buildUiFontAtlas(faces, options, out);
    benchmark::DoNotOptimize(atlas->TexWidth);
  }
}
BENCHMARK_CAPTURE(BM_BuildUiFontAtlas, latin, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildUiFontAtlas, everyTranslation, true)->Unit(benchmark::kMillisecond);

// The main page at 1600 x 1000 in a locale, drawn until its atlas is settled; the atlas is built
// again from the options it settled on.
void BM_BuildMainPageAtlas(benchmark::State& st, const char* locale) {
  BenchPageRig rig;
  rig.l10n.setLocale(locale);
  ActiveLocalization active(rig.l10n);
  for (int i = 0; i < 4; ++i) rig.frame();
  const FontOptions options = rig.ctx.fontOptions();
  if (!rig.ctx.fonts().cjk) {
    st.SkipWithError("no CJK face installed");
    return;
  }
  KnownFaces faces(rig.ctx.fonts());
  int width = 0, height = 0, glyphs = 0;
  for (auto _ : st) {
    UiFonts out;
    FontAtlasPtr atlas = buildUiFontAtlas(faces, options, out);
    width = atlas->TexWidth;
    height = atlas->TexHeight;
    glyphs = 0;
    for (const ImFont* font : atlas->Fonts) glyphs += font->Glyphs.Size;
  }
  st.counters["fonts"] = static_cast<double>(options.sizes.size() + (options.bold ? 2 : 1));
  st.counters["glyphs"] = glyphs;
  st.counters["texWidth"] = width;
  st.counters["texHeight"] = height;
}
BENCHMARK_CAPTURE(BM_BuildMainPageAtlas, en, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildMainPageAtlas, zh_CN, "zh-CN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildMainPageAtlas, ja, "ja")->Unit(benchmark::kMillisecond);

}  // namespace
