// The build record: writing the text of a state, and reading and applying the default record.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "builds/record.h"
#include "ui/page_state.h"

using namespace vc;

static void BM_exportdataAndText(benchmark::State& st) {
  const CalcState s;
  for (auto _ : st) benchmark::DoNotOptimize(recordText(exportdata(s)));
}
BENCHMARK(BM_exportdataAndText);

static void BM_setbuildDefaultRecord(benchmark::State& st) {
  const std::string text = recordText(CalcState{});
  CalcState s;
  PageState page;
  const RecordApplyHooks hooks;
  // The apply's console lines go to /dev/null while it runs; the report still reaches stdout.
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, STDOUT_FILENO);
  for (auto _ : st) {
    benchmark::DoNotOptimize(setbuild(text, s, page, hooks));
    page.takeRebuildRequest();
  }
  std::fflush(stdout);
  ::dup2(saved, STDOUT_FILENO);
  ::close(saved);
  ::close(null);
}
BENCHMARK(BM_setbuildDefaultRecord);
