#pragma once
// The process's heap allocations, counted by the replacement operator new in CountingAllocator.cpp.
// A benchmark linked with it reads the count before and after the work it measures.

namespace tav::bench {

long long HeapAllocations();

}  // namespace tav::bench
