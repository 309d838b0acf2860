#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace lune {

/// The first and the last triangle, in the order in which the frame draws them, of all that the nodes and those below
/// them draw; empty when they draw nothing. They are told apart by a colour of their own for that one frame, which no
/// room uses: red and blue alike, with no green.
std::optional<std::pair<std::size_t, std::size_t>> DrawnSpan(const std::vector<Ref<Node>>& nodes);

}  // namespace lune
