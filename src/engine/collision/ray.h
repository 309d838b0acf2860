#pragma once

#include <string_view>
#include <vector>

#include "engine/collision/box_collider.h"

namespace lune {

struct RayHit {
    Ref<BoxCollider> collider;
    /// Where the ray enters the collider's world box: the ray's origin when it starts inside.
    Vec2 point{0};
    float distance = 0;
};

/// The running colliders that a ray in world space meets within `length`, nearest first. An empty `layer` means all.
std::vector<RayHit> CastRay(Vec2 origin, Vec2 direction, float length, std::string_view layer = {});

}  // namespace lune
