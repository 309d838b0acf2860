#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// Flies a node from where it is to a world position. The curve leans towards the node's place plus `bend`, which is
/// in the units of its parent.
Task FlyInArc(Ref<Node> node, Vec3 to, Vec3 bend, float seconds);

}  // namespace lune
