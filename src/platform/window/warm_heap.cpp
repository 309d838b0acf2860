#include "platform/window/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

namespace lune {
namespace {

constexpr int kMebibyte = 1 << 20;
constexpr int kLargePage = 2 * kMebibyte;
/// Addresses only: memory is not taken until it is touched.
constexpr int kHeapRoom = 256 * kMebibyte;
/// About what the pictures of the home screen take.
constexpr int kWarmBytes = 52 * kMebibyte;
constexpr int kWarmers = 4;
constexpr int kSmallPage = 4096;

char* HeapEnd() {
    return static_cast<char*>(sbrk(0));
}

}  // namespace

WarmHeap::WarmHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapRoom);
    mallopt(M_TOP_PAD, kHeapRoom);

    char* start = HeapEnd();
    start += kLargePage - reinterpret_cast<std::uintptr_t>(start) % kLargePage;
    // Taking this makes the heap grow by all its room, unless another allocator is at work. The last warmer frees it.
    const std::shared_ptr<char[]> stretch = std::make_unique_for_overwrite<char[]>(kWarmBytes);
    if (HeapEnd() - start < kHeapRoom) return;
    madvise(start, HeapEnd() - start, MADV_HUGEPAGE);

    constexpr int kShare = kWarmBytes / kWarmers;
    for (int first = 0; first < kWarmBytes; first += kShare) {
        mWarmers.emplace_back([stretch, first] {
            volatile char* share = stretch.get() + first;
            for (int byte = 0; byte < kShare; byte += kSmallPage) share[byte] = 0;
        });
    }
}

}  // namespace lune
