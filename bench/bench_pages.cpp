// The Daziz Oder page drawn headless at 1600 x 1000 with full strips (24 verified, 101 saved, 24
// shared builds); a redraw with nothing changed for 100 and 10,000 saved builds, with its heap
// allocations per frame; and reading the 101 saved build records.
#include "alloc_counter.h"
// (first: it counts every allocation of this program)
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <nlohmann/json.hpp>

#include "../tests/support/fake_services.h"
#include "app/pages_wiring.h"
#include "builds/record.h"
#include "engine/calcstate.h"
#include "page_rig.h"
#include "pages/content_lists.h"
#include "pages/daziz_oder.h"
#include "platform/localization.h"
#include "platform/preferences.h"
#include "ui/ui.h"
#include "ui/ui_context.h"

using namespace vc;

namespace {

std::vector<std::string> savedRecords(int n) {
  const char* chars[] = {"ganyu", "raiden", "hutao", "nahida", "yelan", "diy"};
  std::vector<std::string> out;
  for (int i = 0; i < n; ++i) {
    CalcState s;
    s.character = chars[i % 6];
    s.Constellation = i % 7;
    out.push_back(recordText(s));
  }
  return out;
}

std::string fullList() {
  std::string data;
  const auto records = savedRecords(24);
  for (int i = 0; i < 24; ++i) {
    nlohmann::json e{
        {"id", i + 1},
        {"attributes",
         {{"character", nlohmann::json::parse(records[static_cast<std::size_t>(i)])["character"]},
          {"buildinfo", records[static_cast<std::size_t>(i)]},
          {"official", i % 2 == 0},
          {"CNtitle", "Build"},
          {"CNinfo", "Notes on the rotation."}}}};
    data += (i ? "," : "") + e.dump();
  }
  return R"({"data":[)" + data + R"(],"meta":{"pagination":{"pageCount":4}}})";
}

// The page open on full strips, drawn one frame at a time as the app's loop would.
struct OderRig {
  explicit OderRig(int saved) : fake(prefs), l10n(prefs), active(l10n) {
    prefs.setStringList("items", savedRecords(saved));
    fake.settings.contentServiceUrl = "https://svc";
    body = fullList();
    fake.http.setHandler([this](const HttpRequest&) { return HttpResponse{200, body, {}}; });
    l10n.start("en_US.UTF-8");
    loadBenchFonts(ctx);
    routes.push<DazizOderPage>(pagesEnv(fake.services));
    fake.http.poll();
  }
  void frame() {
    drawBenchFrame({ctx, ui, &state, &pageState}, {1600, 1000}, [this] { routes.draw(ui); });
    pageState.takeRebuildRequest();
    ui.takeAnimationRequest();
  }

  MemoryPreferences prefs;
  FakeServices fake;
  Localization l10n;
  ActiveLocalization active;
  std::string body;
  UiContext ctx;
  Ui ui;
  CalcState state;
  PageState pageState;
  PageRoutes routes;
};

void BM_DazizOderFrameFullStrips(benchmark::State& st) {
  OderRig rig(101);
  for (int i = 0; i < 3; ++i) rig.frame();
  for (auto _ : st) rig.frame();
}
BENCHMARK(BM_DazizOderFrameFullStrips)->Unit(benchmark::kMillisecond);

// A frame with nothing changed: its cost must not grow with the saved list, and it allocates nothing.
void BM_DazizOderRedrawSaved(benchmark::State& st) {
  OderRig rig(static_cast<int>(st.range(0)));
  countAllocationsPerFrame(st, [&] { rig.frame(); });
}
BENCHMARK(BM_DazizOderRedrawSaved)->Arg(100)->Arg(10'000)->Unit(benchmark::kMicrosecond);

void BM_ReadSavedBuilds101(benchmark::State& st) {
  MemoryPreferences prefs;
  prefs.setStringList("items", savedRecords(101));
  for (auto _ : st) {
    SavedList list = readSavedBuilds(prefs);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ReadSavedBuilds101)->Unit(benchmark::kMillisecond);

}  // namespace
