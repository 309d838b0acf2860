#include "engine/input/picking.h"

#include <limits>
#include <optional>

#include "engine/collision/box_collider.h"
#include "engine/scene/node.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

constexpr float kLeastAlpha = 0.001f;
constexpr int kBeneathAll = std::numeric_limits<int>::min();

/// The sibling numbers from the top of the scene down to a node; these compare in tree order.
std::vector<int> TreePlace(const Node* node) {
    std::vector<int> place;
    for (; node; node = node->ParentNode()) place.insert(place.begin(), node->SiblingIndex());
    return place;
}

struct Rank {
    int panelDepth;
    std::vector<int> panelPlace;
    int depth;
    std::vector<int> place;

    auto operator<=>(const Rank&) const = default;
};

/// A collider without a widget lies with what it stands for: the first widget below it, else the nearest above.
int DepthOf(const Node& node) {
    if (const auto own = node.Get<Widget>()) return own->Depth();
    if (node.Get<Panel>()) return kBeneathAll;
    if (const auto below = node.GetInChildren<Widget>()) return below->Depth();
    const auto above = node.GetInParents<Widget>();
    return above && above->GetPanel() == Panel::Of(node) ? above->Depth() : 0;
}

}  // namespace

Ref<Node> PickNode(Vec2 worldPoint) {
    Ref<Node> top;
    std::optional<Rank> topRank;
    for (const BoxCollider* collider : BoxCollider::AllRunning()) {
        if (!collider->TakesTouches() || !collider->Covers(worldPoint)) continue;
        Node& node = collider->Owner();
        const Panel* panel = Panel::Of(node);
        if (Visual::TreeAlpha(node) < kLeastAlpha || (panel && !panel->IsInsideClip(worldPoint))) continue;

        Rank rank{panel ? panel->Depth() : kBeneathAll, TreePlace(panel ? &panel->Owner() : nullptr), DepthOf(node),
                  TreePlace(&node)};
        if (!topRank || rank > *topRank) {
            top = &node;
            topRank = std::move(rank);
        }
    }
    return top;
}

}  // namespace lune
