#pragma once

#include <optional>
#include <string_view>

namespace lune {

/// How progress is spread over the duration of a movement.
enum class Easing {
    Linear,
    Smooth,   ///< Starts and ends gently.
    In,       ///< Starts gently.
    Out,      ///< Ends gently.
    Back,     ///< Overshoots, then settles.
    Elastic,  ///< Swings around the target.
    Bounce,   ///< Drops onto the target.
    Step,     ///< Holds the start and jumps at the end.
};

/// Maps linear progress in [0, 1] to eased progress. Both ends are exact.
float Eased(Easing easing, float progress);

/// The easing with this lower-case name, as data files spell it.
std::optional<Easing> FindEasing(std::string_view name);

}  // namespace lune
