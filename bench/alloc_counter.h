#pragma once
// Counts every heap allocation of the benchmark program that includes it (operator new, and ImGui's
// allocator): a benchmark reports gAllocations per iteration. Include it in one file per program.
#include <benchmark/benchmark.h>
#include <imgui.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// Every heap allocation of this program is counted, so a benchmark can report its allocations.
inline std::atomic<std::uint64_t> gAllocations{0};

void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// ImGui's own allocations (draw lists, splitters, storage) go through its allocator hook.
void* countedImGuiAlloc(std::size_t n, void*) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(n);
}
void countedImGuiFree(void* p, void*) {
  std::free(p);
}
inline const bool gImGuiCounted = (ImGui::SetAllocatorFunctions(countedImGuiAlloc, countedImGuiFree), true);

// The replacements pair with the operator new above, which takes its memory from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop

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
