/*
 * Moves a node along a curve as a chain of short world-space tweens, waiting out each one before
 * starting the next.
 */
#include "levels/screen/flight.h"

#include "core/helper.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace lune {

Task FlyInArc(Ref<Node> node, Vec3 to, Vec3 bend, float seconds) {
    constexpr int kPoints = 10;
    const Vec3 control = node->Parent()->LocalToWorld(node->LocalPosition() + bend);
    const std::vector<Vec3> path = QZVHelper::GetFlyPath(node->Position(), control, to, kPoints);
    // Ten points leave nine gaps, so 0.9 seconds gives 0.1 for each. The loop starts at 1 because
    // the path begins where the node already is.
    const float segment = seconds / (kPoints - 1);
    for (std::size_t i = 1; i < path.size(); ++i) {
        Tween::MoveInWorld(node, segment, path[i]);
        co_await Seconds(segment);
    }
    // Ends any remainder of the last tween, so that it cannot pull the node off the exact target
    // set next.
    Tween::Stop(node, Tween::Kind::Position);
    node->SetPosition(to);
}

}  // namespace lune
