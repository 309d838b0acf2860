/*
 * Shows a changed number in one coroutine: the light starts, the label swells and fades out,
 * `rewrite` runs, and the label fades back in through an undershoot and an overshoot to scale 1.
 * The pace picks one of two constant tables, which last as long as the steps that view them need.
 */
#include "ui/widgets/counter_bump.h"

#include "engine/animation/skeleton.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/widgets/scale_steps.h"

namespace lune {
namespace {

struct Bump {
    ScaleStep swell[1];
    ScaleStep vanish[1];
    ScaleStep comeBack[3];
};

// `beat` counts three times in the total. A quick bump takes 0.1 + 0.2 + 0.1 + 0.1 + 0.1 = 0.6 s.
constexpr Bump BumpOf(float beat, float vanishSeconds, float settleSeconds) {
    return {.swell = {{Vec2(1.25f), beat}},
            .vanish = {{Vec2(1.3f), vanishSeconds}},
            .comeBack = {{Vec2(0.8f), beat}, {Vec2(1.1f), beat}, {Vec2(1), settleSeconds}}};
}

constexpr Bump kQuickBump = BumpOf(0.1f, 0.2f, 0.1f);
constexpr Bump kSlowBump = BumpOf(0.15f, 0.25f, 0.2f);

}  // namespace

Task PlayCounterBump(Ref<Node> label, Ref<Skeleton> light, BumpPace pace, Callback rewrite) {
    if (light) {
        light->Owner().SetActive(true);
        light->Play(0, "ZS", false);
    }
    // Without a label the task ends here, after the light has started and without calling
    // `rewrite`.
    if (!label) co_return;

    const Bump& bump = pace == BumpPace::Quick ? kQuickBump : kSlowBump;
    co_await PlayScaleSteps(label, bump.swell);
    // The fade runs beside the next scale step and lasts as long, so the label has vanished by the
    // time that step ends and `rewrite` runs.
    Tween::Fade(label, bump.vanish[0].seconds, 0);
    co_await PlayScaleSteps(label, bump.vanish);
    rewrite();
    Tween::Fade(label, bump.comeBack[0].seconds, 1);
    co_await PlayScaleSteps(label, bump.comeBack);
}

}  // namespace lune
