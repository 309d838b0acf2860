#pragma once

#include <optional>

#include "engine/base/math.h"

namespace lune {

class Node;

/// The box around the widgets on a node and on those switched on below it, in that node's own space; nothing when
/// there are none. It holds while the node is hidden or scaled to 0.
std::optional<Rect> ContentBounds(const Node& node);

/// Maps a node's space into that of a node above it, whatever that one's own scale.
Affine PlacementIn(const Node& ancestor, const Node& node);

}  // namespace lune
