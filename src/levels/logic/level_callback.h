#pragma once

#include <functional>

namespace lune {

/// Carries the level's flow on when an animation has ended. It may be empty.
using LevelAniFinishCallback = std::function<void()>;

}  // namespace lune
