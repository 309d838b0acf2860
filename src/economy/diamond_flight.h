#pragma once

#include "engine/base/math.h"
#include "engine/reflect/args.h"
#include "engine/tasks/task.h"

namespace lune {

class Node;

/// The way a reward takes to a diamond counter.
struct DiamondFlight {
    float seconds;
    Vec3 bend;

    /// Sends a copy of `icon` from where it stands to the level's counter. It lands even if its board closes.
    void ToLevelCounter(const Ref<Node>& icon, Callback landed) const;
    /// The same from the world position `from`, for the caller to await. It ends with the caller.
    Task CoToLevelCounter(const Ref<Node>& icon, Vec3 from) const;
};

/// For a board's one big reward.
inline constexpr DiamondFlight kSweepingFlight{0.7f, {300, -350, 0}};
/// For a small reward, or one of several.
inline constexpr DiamondFlight kQuickFlight{0.5f, {100, -100, 0}};

}  // namespace lune
