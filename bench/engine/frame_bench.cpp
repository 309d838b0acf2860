/*
 * Measures the time of one engine frame, an update followed by a draw list, on a scene built from
 * templates. MakeBusyScene fills the stage, and BusyFrame runs it past its warm-up before it times
 * anything. The allocation count is read just outside the timed loop, so setting up and warming up
 * stay out of it. Draw calls and triangles come from one further frame.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/app/frame.h"
#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/widgets/frame_builder.h"

namespace lune {
namespace {

constexpr int kCards = 100;
constexpr int kCardsPerRow = 10;
constexpr int kSkeletons = 4;
constexpr int kTweens = 50;
constexpr float kFrameSeconds = 1.0f / 60;
/// Longer than any tween or animation, so that every buffer and glyph has been needed once.
constexpr int kWarmUpFrames = 300;

constexpr const char* kStage = R"(
    <Node name="Stage">
      <Camera name="Camera"/>
      <UIRoot name="Root"><Panel name="Board"><Panel name="List" depth="1" clip="768 1300"/></Panel></UIRoot>
    </Node>)";

/// Five widgets: a nine-slice, two plain sprites, a label and an outlined label.
constexpr const char* kCard = R"(
    <Sprite name="Card" sprite="card" size="140 200" scale="0.5">
      <Sprite name="Icon" sprite="diamond"/>
      <Sprite name="Dot" sprite="red_dot" at="60 90"/>
      <Label name="Title" text="Day 12" at="0 70" color="#471e00"/>
      <Label name="Count" text="250" at="0 -70" outline="3"/>
    </Sprite>)";

constexpr const char* kFigure = R"(<Skeleton name="Figure" file="bench/figure" play="idle" loop="true"/>)";

void StartTween(const Ref<Node>& card, int number) {
    // The kind goes round by card number, so the first 50 cards get 13 moves, 13 scales, 12 turns
    // and 12 fades.
    switch (number % 4) {
        case 0: Tween::Move(card, 1, card->LocalPosition() + Vec3(0, 20, 0)).PingPong(); break;
        case 1: Tween::Scale(card, 1, 0.6f).PingPong(); break;
        case 2: Tween::Rotate(card, 2, 360).Loop(); break;
        default: Tween::Fade(card, 1, 0.3f).PingPong(); break;
    }
}

/// 500 widgets, 4 skeletons and 50 tweens, all in view.
Ref<Node> MakeBusyScene() {
    Assets::AddOverlay(BENCH_ASSETS);
    Ref<Node> stage = Node::Instantiate(Templates::Parse(kStage));
    const Ref<Node> card = Templates::Parse(kCard);
    for (int i = 0; i < kCards; ++i) {
        // Ten cards to a row, centred on x: card 0 lands at (-333, 580) and card 99 at (333,
        // -356). The row needs the integer division to come before the multiplication.
        const Vec3 place(i % kCardsPerRow * 74 - 333, 580 - i / kCardsPerRow * 104, 0);
        const Ref<Node> copy = Node::Instantiate(card, stage->Require("Root/Board/List"), place);
        if (i < kTweens) StartTween(copy, i);
    }
    const Ref<Node> figure = Templates::Parse(kFigure);
    for (int i = 0; i < kSkeletons; ++i) {
        Node::Instantiate(figure, stage->Require("Root/Board"), Vec3(i * 180 - 270, -640, 0));
    }
    return stage;
}

/// The engine's whole share of a frame: the update and the draw list. The budget is 0.5 ms, and no allocation.
void BusyFrame(benchmark::State& state) {
    const Ref<Node> stage = MakeBusyScene();
    FrameBuilder builder;
    const auto step = [&]() -> const DrawList& {
        Frame::Step(kFrameSeconds);
        return builder.Build(768, 1364);
    };
    for (int i = 0; i < kWarmUpFrames; ++i) step();

    // This reading has to follow the warm-up, or the first growth of the buffers would count
    // against the frames.
    const std::int64_t allocationsBefore = AllocationCount();
    // The pointer is handed to DoNotOptimize so that the compiler can't drop the work as unused.
    for (auto _ : state) benchmark::DoNotOptimize(step().calls.data());
    const std::int64_t allocations = AllocationCount() - allocationsBefore;

    // Taken after the second reading, so nothing this extra frame allocates is counted.
    const DrawList& list = step();
    // The sum over all timed frames, not an average, so a single stray allocation still shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["draw_calls"] = static_cast<double>(list.calls.size());
    state.counters["triangles"] = static_cast<double>(list.indices.size()) / 3;
    // The library may call this function several times while it settles on an iteration count, and
    // each call builds a stage of its own.
    stage->Destroy();
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lune
