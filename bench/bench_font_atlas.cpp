// Building the interface's font atlas from the installed faces (regular and bold, the CJK faces
// merged in): what every start and every test that draws pays. The faces are looked up once, as a
// rebuild does; the cost measured is reading the files and rasterising the glyphs.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include "platform/fonts.h"

using namespace vc;

namespace {

void BM_BuildUiFontAtlas(benchmark::State& st) {
  FontconfigLocator fontconfig;
  UiFonts found;
  buildUiFontAtlas(fontconfig, FontOptions{}, found);
  if (!found.cjk) {
    st.SkipWithError("no CJK face installed");
    return;
  }
  KnownFaces faces(found);
  for (auto _ : st) {
    UiFonts out;
    FontAtlasPtr atlas = buildUiFontAtlas(faces, FontOptions{}, out);
    benchmark::DoNotOptimize(atlas->TexWidth);
  }
}
BENCHMARK(BM_BuildUiFontAtlas)->Unit(benchmark::kMillisecond);

}  // namespace
