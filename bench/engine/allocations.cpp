/*
 * Replaces the program's global operator new and delete with malloc-backed ones that count each
 * request, a failed one included, so that callers can compare two readings.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::int64_t> gAllocations;

}  // namespace

std::int64_t lune::AllocationCount() {
    return gAllocations;
}

// The array forms end up in these.

void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
