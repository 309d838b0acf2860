#pragma once

#include "engine/scene/node.h"
#include "engine/tasks/task.h"

namespace lune {

/// Where a guide's banner waits out of sight on the left. Its mirror image is the place on the right.
inline constexpr Vec3 kBannerOffLeft{-900, 0, 0};

/// Slides a guide's banner from `from` to the middle, leaves it there to be read, and slides it out to the left.
Task ShowGuideBanner(Ref<Node> banner, Vec3 from);

}  // namespace lune
