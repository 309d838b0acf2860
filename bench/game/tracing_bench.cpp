#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/widgets/frame_builder.h"
#include "levels/logic/level_base.h"
#include "levels/screen/ui_level.h"
#include "platform/host/host.h"
#include "play/gestures.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr std::size_t kDrawCallBudget = 40;
constexpr std::size_t kTiles = 7;
constexpr float kFingerWobble = 12;

/// A level of seven letters with every regular button showing and its longest word found.
constexpr const char* kEnterLevel = R"(
    set FINISH_LEVEL 365
    set Last_Play_Level 366
    set GUIDE_FINISH_3 1
    start
    autotest on
    reach MainView
    tap MainView/PlayBtn
    await Level
    trace WHETHER
    wait 3
)";

/// Leaves the finger down on the last tile, with a line through all of them.
Vec2 TraceEveryTile(play::Session& game, const QZVLevelBase& level) {
    Vec2 finger = play::ScreenPointOf(*level.DishTiles().front());
    game.Game().Press(finger);
    game.Settle();
    for (const Ref<Node>& tile : level.DishTiles()) {
        const Vec2 next = play::ScreenPointOf(*tile);
        play::Glide(game, finger, next, 0.1f);
        finger = next;
    }
    return finger;
}

/// A whole frame of the real game, update and draw list, while the finger moves. The budget is 0.5 ms.
void TracingFrame(benchmark::State& state) {
    play::Session game;
    game.Play(kEnterLevel);
    const Ref<QZVLevelBase> level = Boards().GetUI<QZVUILevel>()->Logic();
    const Vec2 finger = TraceEveryTile(game, *level);

    FrameBuilder builder;
    std::size_t drawCalls = 0;
    float turn = 0;
    for (auto _ : state) {
        turn += 0.1f;
        game.Game().Move(finger + kFingerWobble * Vec2(std::cos(turn), std::sin(turn)));
        game.Step();
        drawCalls = std::max(drawCalls, builder.Build(768, 1364).calls.size());
    }

    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    if (level->GetPlayerAnswer().size() != kTiles) {
        state.SkipWithError("the trace was lost");
    } else if (drawCalls > kDrawCallBudget) {
        state.SkipWithError("too many draw calls");
    }
}
// A fixed count, a minute of play, makes the library call it just once: a process can hold only one game.
BENCHMARK(TracingFrame)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace
}  // namespace lune
