#pragma once

namespace lune {

/// Constants of the design.
struct QZVDefine {
    /// The narrowest shape, as width over height, that boards are laid out for.
    static constexpr float MIN_ASPECT = 0.52459013f;
};

}  // namespace lune
