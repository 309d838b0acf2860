/*
 * Measures the widgets of a branch and maps between the spaces of nodes, both by chaining each
 * node's local position, angle and scale.
 */
#include "engine/widgets/content_bounds.h"

#include <glm/common.hpp>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

Affine ToParent(const Node& node) {
    return Affine::From(Vec2(node.LocalPosition()), node.LocalAngle(), Vec2(node.LocalScale()));
}

// The placement maps this node's space into that of the node where the walk began. A child that is
// switched off is skipped with all below it, but the first node's own state is not tested.
void Gather(const Node& node, const Affine& placement, std::optional<Rect>& bounds) {
    if (const auto widget = node.Get<Widget>(); widget && widget->IsEnabled() && widget->Size() != Vec2(0)) {
        const Rect box = placement.Apply(widget->LocalRect());
        bounds = bounds ? Rect{glm::min(bounds->min, box.min), glm::max(bounds->max, box.max)} : box;
    }
    for (const auto& child : node.ChildView()) {
        if (child->IsActiveSelf()) Gather(*child, placement * ToParent(*child), bounds);
    }
}

}  // namespace

std::optional<Rect> ContentBounds(const Node& node) {
    std::optional<Rect> bounds;
    Gather(node, Affine{}, bounds);
    return bounds;
}

Affine PlacementIn(const Node& ancestor, const Node& node) {
    Affine placement;
    for (const Node* step = &node; step && step != &ancestor; step = step->ParentNode()) {
        // The parent's step goes on the left, so it is applied after those below it. The same node
        // twice gives the identity.
        placement = ToParent(*step) * placement;
    }
    return placement;
}

}  // namespace lune
