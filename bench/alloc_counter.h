#pragma once
// Counts every heap allocation of the benchmark program that includes it: a benchmark reports
// gAllocations per iteration. Include it in one file per program.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "../tests/support/counted_allocations.h"

// Draws `frame` for every iteration, after a few frames that allocate what lasts, and reports the
// heap allocations per frame as the counter "allocs".
template <class Frame>
void countAllocationsPerFrame(benchmark::State& st, Frame frame) {
  for (int i = 0; i < 5; ++i) frame();
  const std::uint64_t before = gAllocations.load();
  std::uint64_t frames = 0;
  for (auto _ : st) {
    frame();
    ++frames;
  }
  st.counters["allocs"] = static_cast<double>(gAllocations.load() - before) / static_cast<double>(frames);
}
