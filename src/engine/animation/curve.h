#pragma once

#include <vector>

#include "engine/tween/easing.h"

namespace lune {

/// A value over time, given by keys in rising order of time. It holds still before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        Easing easing = Easing::Smooth;  ///< Of the stretch that leads to this key.
        bool backwards = false;          ///< The easing runs from this key to the one before.
    };

    std::vector<Key> keys;  ///< Never empty.

    float At(float time) const;
    /// The same values, met in the opposite order between 0 and `length`.
    Curve Reversed(float length) const;
};

}  // namespace lune
