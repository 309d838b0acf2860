#pragma once

#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// Flies a copy of `icon` to the level screen's diamond counter, if that is on show, and then announces `diamonds`
/// that have already been credited.
Task CoFlyRewardToLevel(Ref<Node> icon, int diamonds);

}  // namespace lune
