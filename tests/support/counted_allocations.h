#pragma once
// Counts every heap allocation of the program that includes it (operator new, and ImGui's allocator),
// for the benchmarks and tests that check a redraw allocates nothing. It replaces the program's
// allocation functions, so include it in one file per program.
#include <imgui.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

// Every counted allocation so far.
inline std::atomic<std::uint64_t> gAllocations{0};
// While set, called with the size of every counted allocation (before it is made), so a test can
// note where the allocations it did not expect come from.
inline std::atomic<void (*)(std::size_t)> gAllocationSeen{nullptr};

inline void* countedMalloc(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (auto* seen = gAllocationSeen.load(std::memory_order_relaxed)) seen(n);
  return std::malloc(n ? n : 1);
}

void* operator new(std::size_t n) {
  if (void* p = countedMalloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = countedMalloc(n)) return p;
  throw std::bad_alloc();
}
// ImGui's own allocations (draw lists, splitters, storage) go through its allocator hook.
inline void* countedImGuiAlloc(std::size_t n, void*) {
  return countedMalloc(n);
}
inline void countedImGuiFree(void* p, void*) {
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
