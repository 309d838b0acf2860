#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace lune {

class Node;

/// The node of the topmost collider that takes touches at a world point; empty when there is none.
/// Colliders lie in the order in which their widgets are drawn. One that is faded out or clipped away takes none.
Ref<Node> PickNode(Vec2 worldPoint);

}  // namespace lune
