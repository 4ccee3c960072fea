// The global operator new and delete, replaced to count every heap allocation of the process. They
// live in a file of their own so that no caller sees their bodies: inlined into a caller, GCC pairs the
// caller's operator new with the free() inside operator delete and warns of a mismatch that is not one.
#include "CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace tav::bench {

long long HeapAllocations() { return allocations.load(); }

}  // namespace tav::bench
