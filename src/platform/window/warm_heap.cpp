#include "platform/window/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

namespace lune {
namespace {

constexpr int kMebibyte = 1 << 20;
constexpr int kLargePage = 2 * kMebibyte;
/// Addresses only: memory is not taken until it is touched.
constexpr int kHeapRoom = 256 * kMebibyte;
/// The most that the allocator accepts. No picture is as large.
constexpr int kLargestHeapBlock = 32 * kMebibyte;
/// About what the home screen and a level take together.
constexpr int kWarmBytes = 72 * kMebibyte;

char* HeapEnd() {
    return static_cast<char*>(sbrk(0));
}

}  // namespace

WarmHeap::WarmHeap() {
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * kHeapRoom);
    mallopt(M_TOP_PAD, kHeapRoom);

    char* start = HeapEnd();
    start += kLargePage - reinterpret_cast<std::uintptr_t>(start) % kLargePage;
    // Asking for more than is left makes the heap grow, unless another allocator is at work.
    std::vector<char> request;
    request.reserve(mallinfo2().fordblks + kLargePage);
    [[maybe_unused]] const char* volatile kept = request.data();
    if (HeapEnd() - start < kWarmBytes) return;

    madvise(start, HeapEnd() - start, MADV_HUGEPAGE);
    mWarmer = std::jthread([start](const std::stop_token& stop) {
        for (int done = 0; done < kWarmBytes && !stop.stop_requested(); done += kLargePage) {
            madvise(start + done, kLargePage, MADV_POPULATE_WRITE);
        }
    });
}

}  // namespace lune
