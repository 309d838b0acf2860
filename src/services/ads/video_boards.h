#pragma once

// What the two rewarded-video boards have in common.

#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// Seconds for which a board ignores taps after it has started a video, while the network gets going.
inline constexpr float kVideoRepeatGuard = 1;

/// Flies a copy of `icon` to the level screen's diamond counter, if that is on show, and then announces `diamonds`
/// that have already been credited.
Task CoFlyRewardToLevel(Ref<Node> icon, int diamonds);

}  // namespace lune
