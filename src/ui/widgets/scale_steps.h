#pragma once

#include <span>

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// One keyframe of a squash-and-stretch.
struct ScaleStep {
    Vec2 scale;
    float seconds;
};

/// Tweens the node through the steps, one after another, each scale multiplied by `rest`. It ends quietly if the
/// node is destroyed. The steps must outlive the task: give it a constant table.
Task PlayScaleSteps(Ref<Node> node, std::span<const ScaleStep> steps, Vec2 rest = {1, 1});

}  // namespace lune
