#include <benchmark/benchmark.h>

#include "engine/app/application.h"
#include "engine/widgets/frame_builder.h"
#include "levels/logic/level_base.h"
#include "levels/screen/ui_level.h"
#include "platform/host/host.h"
#include "play/nodes.h"
#include "play/session.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// The real game in a seven-letter level, half solved, with the finger down and every tile traced.
/// A process has only one game, so it is set up once.
play::Session& GameInMidTrace() {
    static play::Session& game = []() -> play::Session& {
        static play::Session session;
        session.Play(R"(
            set GUIDE_FINISH_3 1
            set FINISH_LEVEL 365
            start
            autotest on
            reach MainView
            tap MainView/PlayBtn
            trace AIM
            trace MAIN
            trace MEN
            trace NAME
            wait 3)");
        const QZVLevelBase::Tiles& tiles = Boards().GetUI<QZVUILevel>()->Logic()->DishTiles();
        session.Game().Press(play::ScreenPointOf(*tiles.front()));
        for (const Ref<Node>& tile : tiles) {
            session.Game().Move(play::ScreenPointOf(*tile));
            session.Settle();
        }
        return session;
    }();
    return game;
}

/// The update and the draw list of a frame in which the finger moves. The budget is 0.5 ms and 40 draw calls.
void TracingFrame(benchmark::State& state) {
    play::Session& game = GameInMidTrace();
    FrameBuilder builder;
    std::size_t drawCalls = 0;
    int frame = 0;
    for (auto _ : state) {
        game.Game().Move({100 + ++frame % 500, 700});
        game.Step();
        drawCalls = builder.Build(Screen::Width(), Screen::Height()).calls.size();
    }
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
    state.counters["letters"] = static_cast<double>(Boards().GetUI<QZVUILevel>()->Logic()->GetPlayerAnswer().size());
}
// A fixed count, since game time passes and would in the end bring up offers.
BENCHMARK(TracingFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
}  // namespace lune
