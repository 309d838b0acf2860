#pragma once

#include <thread>
#include <vector>

namespace lune {

/// Makes memory quick to come by. The first touch of a fresh page can cost more than decoding the pixels that go into
/// it, in a virtual machine many times more. So the heap is put on large pages, keeps what is freed, and has a stretch
/// for the first pictures touched in the background. Make one, before any other thread.
class WarmHeap {
public:
    WarmHeap();

    /// Returns once that stretch is free to use.
    void Wait() { mWarmers.clear(); }
    /// Now and then hands freed memory back, should gaps that no picture fits have piled up.
    void NoteFrame();

private:
    unsigned mFrames = 0;
    std::vector<std::jthread> mWarmers;
};

}  // namespace lune
