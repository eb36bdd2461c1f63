// The Daziz Oder page drawn headless at 1600 x 1000 with full strips (24 verified, 101 saved, 24
// shared builds), and reading the 101 saved build records.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <nlohmann/json.hpp>

#include "../tests/support/fake_services.h"
#include "app/pages_wiring.h"
#include "builds/record.h"
#include "engine/calcstate.h"
#include "pages/content_lists.h"
#include "pages/daziz_oder.h"
#include "platform/fonts.h"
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

void BM_DazizOderFrameFullStrips(benchmark::State& st) {
  MemoryPreferences prefs;
  prefs.setStringList("items", savedRecords(101));
  FakeServices fake(prefs);
  fake.settings.contentServiceUrl = "https://svc";
  const std::string body = fullList();
  fake.http.setHandler([&](const HttpRequest&) { return HttpResponse{200, body, {}}; });
  Localization l10n(prefs);
  l10n.start("en_US.UTF-8");
  ActiveLocalization active(l10n);
  UiContext ctx;
  FontconfigLocator fonts;
  ctx.loadFonts(fonts, FontOptions{});
  Ui ui;
  PageRoutes routes;
  routes.push<DazizOderPage>(pagesEnv(fake.services));
  fake.http.poll();
  const auto frame = [&] {
    ImGui::SetCurrentContext(ctx.context());
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {1600, 1000};
    for (int k = 0; k < ImGuiKey_COUNT; ++k) io.KeyMap[k] = k;
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    routes.draw(ui);
    ImGui::Render();
    ui.takeAnimationRequest();
  };
  for (int i = 0; i < 3; ++i) frame();
  for (auto _ : st) frame();
}
BENCHMARK(BM_DazizOderFrameFullStrips)->Unit(benchmark::kMillisecond);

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
