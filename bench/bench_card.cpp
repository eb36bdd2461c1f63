// Painting the damage card: once per keystroke in the note field, and once per save.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "card/card_paint.h"
#include "engine/buildcalc.h"
#include "engine/calcstate.h"

using namespace vc;

namespace {

CalcState benchState() {
  CalcState s;
  s.bennetqOn = s.superconductOn = s.manualatkOn = true;
  s.stat1CDpercentOn = true;
  s.stat1CDpercent = 7.8;
  s.cardnote = "Spiral Abyss 12-3";
  buildcalc(s);
  return s;
}

// The paint alone, onto a surface made once.
void BM_PaintCard(benchmark::State& st) {
  const double ratio = static_cast<double>(st.range(0)) / 2;
  const CalcState s = benchState();
  CardLook look;
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(kCardWidth * ratio), static_cast<int>(kCardHeight * ratio));
  for (auto _ : st) {
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, ratio, ratio);
    benchmark::DoNotOptimize(paintCard(cr, s, look));
    cairo_destroy(cr);
  }
  cairo_surface_destroy(surface);
}
BENCHMARK(BM_PaintCard)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// What a keystroke costs: the paint and the RGBA pixels for the texture.
void BM_RenderCard(benchmark::State& st) {
  const double ratio = static_cast<double>(st.range(0)) / 2;
  const CalcState s = benchState();
  for (auto _ : st) benchmark::DoNotOptimize(renderCard(s, CardLook{}, ratio));
}
BENCHMARK(BM_RenderCard)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
