// Huge outside texts: a pasted record with a 20 MiB value refused, the largest record text that is
// read, a notice of the largest reply the content service may send, and a sign before a megabyte of
// blanks broken into lines. Each costs what a short text costs, or what reading it once costs:
// nothing grows with drawing it.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <string>

#include "app/notifications_dialog.h"
#include "builds/actions.h"
#include "builds/record.h"
#include "page_rig.h"
#include "platform/settings.h"
#include "ui/line_breaks.h"

using namespace vc;

namespace {

std::string recordWithCharacter(std::size_t valueBytes) {
  return "{\"character\":\"" + std::string(valueBytes, 'A') + "\"}";
}

// Draws the overlays (dialogs, then the bar) for the frames an appearing window needs.
void settleOverlays(BenchPageRig& rig) {
  for (int i = 0; i < 3; ++i) rig.frame([] {});
}

}  // namespace

// Refused unread: over the 1 MiB a record may have.
static void BM_readRecord20MiB(benchmark::State& st) {
  const std::string text = recordWithCharacter(20u << 20);
  for (auto _ : st) benchmark::DoNotOptimize(readRecord(text));
}
BENCHMARK(BM_readRecord20MiB);

// The largest text that is read: its character is refused, the message quotes an excerpt.
static void BM_readRecordLargestCharacter(benchmark::State& st) {
  const std::string text = recordWithCharacter(kMaxRecordBytes - 16);
  for (auto _ : st) benchmark::DoNotOptimize(readRecord(text));
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * text.size()));
}
BENCHMARK(BM_readRecordLargestCharacter)->Unit(benchmark::kMillisecond);

// The whole refusal as the page runs it, from Paste Build to the red bar on screen.
static void BM_paste20MiBRecordToItsBar(benchmark::State& st) {
  BenchPageRig rig;
  const std::string text = recordWithCharacter(20u << 20);
  const PasteContext ctx{rig.state, rig.pageState, rig.ui.snackBars(), {}, ""};
  for (auto _ : st) {
    pastebuild(text, PasteSource::ButtonRow, ctx);
    settleOverlays(rig);
    st.PauseTiming();
    rig.ui.snackBars().hideCurrent();
    st.ResumeTiming();
  }
}
BENCHMARK(BM_paste20MiBRecordToItsBar)->Unit(benchmark::kMillisecond);

// A frame of the notifications dialog with an 8 MiB headline and history (the largest reply).
static void BM_notificationsDialog8MiBNotice(benchmark::State& st) {
  BenchPageRig rig;
  rig.state.notificationemergency = std::string(8u << 20, 'A');
  rig.state.notificationhistory = std::string(8u << 20, 'B');
  Settings settings;
  settings.contentServiceUrl = "http://127.0.0.1:1";
  _showSimpleDialogN(rig.ui.dialogs(), settings);
  settleOverlays(rig);
  for (auto _ : st) rig.frame([] {});
}
BENCHMARK(BM_notificationsDialog8MiBNotice)->Unit(benchmark::kMillisecond);

// A sign, then a run of a million blanks before its number: the line breaker looks past the run once,
// not once for every blank in it.
static void BM_breakLinesSignBeforeAMiBOfBlanks(benchmark::State& st) {
  BenchPageRig rig;
  const std::string text = "HP +" + std::string(1u << 20, ' ') + "6%";
  std::string out;
  for (auto _ : st) rig.frame([&] { breakLinesInto(out, text, 200.0f, 14.0f); });
  st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * text.size()));
}
BENCHMARK(BM_breakLinesSignBeforeAMiBOfBlanks)->Unit(benchmark::kMillisecond);
