#pragma once

#include <cstddef>
#include <vector>

namespace lune::bake {

struct Extent {
    int width = 0, height = 0;
};

struct Placement {
    size_t box = 0;  ///< Index into the boxes that were packed.
    int x = 0, y = 0;
};

struct Page {
    Extent extent;
    std::vector<Placement> placements;
};

/// Lays `boxes` out, without overlap, on pages of at most `maxSide` either way, each cut down to what it holds.
/// A page grows beyond that only for a box that is larger itself.
std::vector<Page> Pack(const std::vector<Extent>& boxes, int maxSide);

}  // namespace lune::bake
