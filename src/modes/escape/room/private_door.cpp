#include "modes/escape/room/private_door.h"

#include <algorithm>
#include <optional>

#include "engine/tween/tween.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

constexpr Vec3 kCoverDrop{0, -25, 0};
constexpr Vec3 kCoverSlide{-460, 0, 0};

/// The lowest point, in the space of `room`, of all that the node and those switched on below it draw. What is shrunk
/// to nothing, as a clue's face once it has been put away, or faded out, draws nothing and does not count.
void FindLowest(const Node& room, const Node& node, std::optional<float>& lowest) {
    const Affine placement = PlacementIn(room, node);
    if (placement.IsFlat()) return;
    if (const auto widget = node.Get<Widget>();
        widget && widget->IsEnabled() && widget->Alpha() > 0 && widget->Size() != Vec2(0)) {
        const float bottom = placement.Apply(widget->LocalRect()).min.y;
        lowest = lowest ? std::min(*lowest, bottom) : bottom;
    }
    for (const auto& child : node.ChildView()) {
        if (child->IsActiveSelf()) FindLowest(room, *child, lowest);
    }
}

std::optional<float> LowestPoint(const Node& room, const Node& node) {
    std::optional<float> lowest;
    if (node.IsActiveSelf()) FindLowest(room, node, lowest);
    return lowest;
}

}  // namespace

REGISTER_CLASS(PrivateDoor) {
    FIELD(mCoverList);
}

void PrivateDoor::PutBehindCovers() {
    Node& door = Owner();
    const Node* room = door.ParentNode();
    if (!room) return;
    std::optional<float> feet;
    for (const Ref<Node>& cover : mCoverList) FindLowest(*room, *cover, feet);
    if (!feet) return;

    // A room may list its things in any order where they do not overlap, but sliding furniture comes to overlap what
    // it passes. Whatever draws nothing as low as the covers' feet hangs on the wall or stands further back, so it goes
    // before the door, keeping its order among the others. Whatever reaches lower stands on the floor beside or in
    // front of the covers, and keeps the place that the room gave it.
    for (const Ref<Node>& thing : room->Children()) {
        if (thing->SiblingIndex() <= door.SiblingIndex()) continue;
        const std::optional<float> lowest = LowestPoint(*room, *thing);
        if (lowest && *lowest > *feet) thing->SetSiblingIndex(door.SiblingIndex());
    }
}

Task PrivateDoor::CoPrivateDefOpen() {
    if (mCoverList.size() == 2) {
        PutBehindCovers();
        const Ref<Node> upper = mCoverList.front();
        const Ref<Node> lower = mCoverList.back();
        const Vec3 lowered = upper->LocalPosition() + kCoverDrop;
        Tween::Move(upper, 0.1f, lowered);
        co_await Seconds(0.12f);

        mOpenNode->SetActive(true);
        Tween::Move(upper, 0.5f, lowered + kCoverSlide);
        Tween::Move(lower, 0.5f, lower->LocalPosition() + kCoverSlide);
        co_await Seconds(0.52f);
    }
    Door::Open();
}

}  // namespace lune
