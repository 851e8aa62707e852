#pragma once
// Replaces the program's global allocation functions with ones that count while asked to, so a test
// can show that a path allocates nothing. Include it in one source file of a test program only.
#include <cstdlib>
#include <new>

namespace counting_allocator {
inline bool counting = false;
inline int allocations = 0;
inline void* Allocate(std::size_t n) {
  if (counting) allocations++;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace counting_allocator

// Every form, so each new meets its own delete.
void* operator new(std::size_t n) { return counting_allocator::Allocate(n); }
void* operator new[](std::size_t n) { return counting_allocator::Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return std::malloc(n ? n : 1); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
