#pragma once
// Counts every heap allocation of the process, so a benchmark can say what a stretch of work allocates.
// Include it in exactly one file of a benchmark program: it replaces the global allocation functions.
#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace cv::bench {
/// Heap allocations made by the process so far.
inline std::atomic<long> allocations{0};
}  // namespace cv::bench

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++cv::bench::allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
