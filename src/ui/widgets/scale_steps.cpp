/*
 * Plays the steps in turn, starting a tween for each and waiting out its length before the next.
 */
#include "ui/widgets/scale_steps.h"

#include "engine/tween/tween.h"

namespace lune {

Task PlayScaleSteps(Ref<Node> node, std::span<const ScaleStep> steps, Vec2 rest) {
    for (const ScaleStep& step : steps) {
        // Tested at every step, since the node may be destroyed during the wait.
        if (!node) break;
        Tween::Scale(node, step.seconds, Vec3(step.scale * rest, 0));
        co_await Seconds(step.seconds);
    }
}

}  // namespace lune
