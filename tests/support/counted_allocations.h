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

inline void* countedMalloc(std::size_t n, std::size_t align = 0) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (auto* seen = gAllocationSeen.load(std::memory_order_relaxed)) seen(n);
  if (align == 0) return std::malloc(n ? n : 1);
  return std::aligned_alloc(align, (n + align - 1) / align * align);
}

// Every form of operator new is replaced, and every form of delete with it: a form left to the
// library (the nothrow one a stable sort's buffer takes, say) would hand memory of its own to the
// delete below, which a sanitizer reports as a mismatch.
void* operator new(std::size_t n) {
  if (void* p = countedMalloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = countedMalloc(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = countedMalloc(n, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) {
  if (void* p = countedMalloc(n, static_cast<std::size_t>(a))) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  return countedMalloc(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  return countedMalloc(n);
}
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return countedMalloc(n, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return countedMalloc(n, static_cast<std::size_t>(a));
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
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  std::free(p);
}
#pragma GCC diagnostic pop
