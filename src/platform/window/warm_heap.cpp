#include "platform/window/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>

namespace lune {
namespace {

constexpr int kMebibyte = 1 << 20;
constexpr int kLargePage = 2 * kMebibyte;
/// Beyond the warm stretch. It is addresses only: memory is not taken until it is touched.
constexpr int kHeapRoom = 256 * kMebibyte;
/// About what the pictures of the home screen take.
constexpr int kWarmBytes = 52 * kMebibyte;
constexpr int kWarmers = 4;
constexpr int kSmallPage = 4096;

/// Freed memory is kept up to this much; it is counted every so many frames.
constexpr std::size_t kMostSpareBytes = 48 * kMebibyte;
constexpr int kFramesBetweenCounts = 300;

/// The memory that the process holds and no file backs.
std::size_t PrivateBytes() {
    std::size_t size = 0;
    std::size_t resident = 0;
    std::size_t shared = 0;
    std::ifstream("/proc/self/statm") >> size >> resident >> shared;
    return (resident - shared) * sysconf(_SC_PAGESIZE);
}

char* HeapEnd() {
    return static_cast<char*>(sbrk(0));
}

}  // namespace

WarmHeap::WarmHeap() {
    mallopt(M_ARENA_MAX, 1);
    // Small blocks that are set aside for reuse would keep the gaps between pictures from joining.
    mallopt(M_MXFAST, 0);
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 2 * (kWarmBytes + kHeapRoom));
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

void WarmHeap::NoteFrame() {
    if (++mFrames % kFramesBetweenCounts != 0) return;
    if (PrivateBytes() > mallinfo2().uordblks + kMostSpareBytes) malloc_trim(0);
}

}  // namespace lune
