// campaign-bench: plays every level by taps, and draws the screen now and then. Prints how many times faster than real
// time the play went, drawing aside, then the peak memory after level 100 and after the last, and the memory held at
// those two moments. A peak only ever rises; what is held shows whether anything piles up.

#include <fmt/format.h>

#include <cstdlib>

#include "gauges.h"
#include "platform/window/gl_window.h"
#include "platform/window/warm_heap.h"
#include "play/session.h"

namespace lune::bench {
namespace {

/// A prime, so that it falls on every moment of a level sooner or later.
constexpr int kFramesBetweenLooks = 499;

void PlayCampaign() {
    WarmHeap heap;
    heap.Wait();
    play::Session game({.now = play::ParseLocalTime("2027-03-01T10:00:00")});
    GlWindow window(GlWindow::Mode::OnDisplay);
    int frames = 0;
    double drawingMs = 0;
    game.afterStep = [&] {
        heap.NoteFrame();
        if (++frames % kFramesBetweenLooks != 0) return;
        const double before = NowMs();
        window.Present();
        drawingMs += NowMs() - before;
        // The driver keeps these for scripts to ask about; the game does not.
        game.Execute("reports");
        game.Execute("calls");
    };

    const double start = NowMs();
    game.Play("start\n campaign 100");
    const double early = PeakMebibytes();
    const double earlyHeld = ResidentMebibytes();
    game.Play("campaign 1000");
    const double gameMs = 1000.0 * frames / play::Session::kFramesPerSecond;
    fmt::print("{:.0f} {:.1f} {:.1f} {:.1f} {:.1f}\n", gameMs / (NowMs() - start - drawingMs), early, PeakMebibytes(),
               earlyHeld, ResidentMebibytes());
}

}  // namespace
}  // namespace lune::bench

int main() try {
    lune::bench::PlayCampaign();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "campaign-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
