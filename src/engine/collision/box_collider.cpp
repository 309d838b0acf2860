#include "engine/collision/box_collider.h"

#include "engine/base/singleton.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/content_bounds.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"

namespace lune {
namespace {

struct Colliders : Singleton<Colliders> {
    std::vector<BoxCollider*> running;
    std::vector<Ref<BoxCollider>> triggers;  ///< Scratch, kept for its memory.
};

Rect FollowedRect(const Node& node) {
    if (const auto widget = node.Get<Widget>()) return widget->LocalRect();
    if (const auto panel = node.Get<Panel>(); panel && panel->IsClipping()) return panel->ClipRect();
    return ContentBounds(node).value_or(Rect{});
}

}  // namespace

REGISTER_CLASS(BoxCollider) {
    type.Field("size", &Self::mSize).Field("offset", &Self::mOffset).Field("margin", &Self::mMargin);
    type.Field("touch", &Self::mTakesTouches);
    FIELD(onTriggerEnter);
}

std::span<BoxCollider* const> BoxCollider::AllRunning() {
    return Colliders::Inst().running;
}

void BoxCollider::OnEnable() {
    Colliders::Inst().running.push_back(this);
}

void BoxCollider::OnDisable() {
    std::erase(Colliders::Inst().running, this);
    mContacts.clear();
}

Rect BoxCollider::LocalRect() const {
    const Rect rect = mSize ? Rect::Around(Vec2(0), *mSize) : FollowedRect(Owner());
    return {rect.min + mOffset - mMargin, rect.max + mOffset + mMargin};
}

Rect BoxCollider::Bounds() const {
    return Owner().ToWorld().Apply(LocalRect());
}

bool BoxCollider::Covers(Vec2 worldPoint) const {
    const Affine& toWorld = Owner().ToWorld();
    return !toWorld.IsFlat() && LocalRect().Contains(toWorld.Inverse().Apply(worldPoint));
}

void BoxCollider::ReportContacts() {
    auto& triggers = Colliders::Inst().triggers;
    for (BoxCollider* collider : AllRunning()) {
        if (collider->onTriggerEnter.HasListeners()) triggers.emplace_back(collider);
    }
    for (const Ref<BoxCollider>& trigger : triggers) {
        if (trigger && trigger->IsRunning()) trigger->ReportOwnContacts();
    }
    triggers.clear();
}

void BoxCollider::ReportOwnContacts() {
    const Rect bounds = Bounds();
    const auto touches = [&](const Ref<BoxCollider>& other) {
        return other && other->IsRunning() && bounds.Overlaps(other->Bounds());
    };
    std::erase_if(mContacts, std::not_fn(touches));

    std::vector<Ref<BoxCollider>> entered;
    for (const Ref<BoxCollider> other : AllRunning()) {
        if (other.Get() != this && touches(other) && std::ranges::count(mContacts, other) == 0)
            entered.push_back(other);
    }
    for (const Ref<BoxCollider>& other : entered) {
        // An earlier handler may have switched either side off.
        if (!IsRunning() || !touches(other)) continue;
        mContacts.push_back(other);
        Guarded([&] { onTriggerEnter.Raise(other); });
    }
}

}  // namespace lune
