#pragma once

namespace lune {

/// The order of work within a frame.
class Frame {
public:
    /// Moves the game on by `seconds`. Drawing is apart from this, and may be left out.
    static void Step(float seconds);
};

}  // namespace lune
