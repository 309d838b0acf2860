#pragma once

#include <thread>

namespace lune {

/// Makes memory quick to come by. The first touch of a fresh page can cost more than decoding the pixels that go into
/// it, in a virtual machine many times more. So the heap is put on large pages, keeps what is freed, and has its first
/// stretch touched by a thread of its own while the game starts. Make one, before any other thread.
class WarmHeap {
public:
    WarmHeap();

private:
    std::jthread mWarmer;
};

}  // namespace lune
