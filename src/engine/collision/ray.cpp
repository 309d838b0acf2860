#include "engine/collision/ray.h"

#include <algorithm>
#include <optional>

#include "engine/scene/node.h"

namespace lune {
namespace {

/// Narrows the stretch of the ray that lies between the box's edges, one axis after the other.
std::optional<float> EntryDistance(const Rect& box, Vec2 origin, Vec2 direction, float length) {
    float enter = 0;
    float leave = length;
    for (int axis = 0; axis < 2; ++axis) {
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - origin[axis]) / direction[axis];
        const float toMax = (box.max[axis] - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(toMin, toMax));
        leave = std::min(leave, std::max(toMin, toMax));
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

}  // namespace

std::vector<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, std::string_view layer) {
    direction = Normalized(direction);
    std::vector<RayHit> hits;
    for (BoxCollider* collider : BoxCollider::AllRunning()) {
        if (!layer.empty() && collider->Owner().Layer() != layer) continue;
        if (const auto distance = EntryDistance(collider->Bounds(), origin, direction, length)) {
            hits.push_back({collider, origin + direction * *distance, *distance});
        }
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

}  // namespace lune
