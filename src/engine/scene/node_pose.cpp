/*
 * Setters store a node's pose relative to its parent and mark the cached world transforms of the
 * node and everything below it as stale. UpdateWorld rebuilds one from the parent's, while world
 * scale and angle are worked out by walking up the parents at each call.
 */
#include "engine/scene/node.h"

namespace lune {

void Node::SetLocalPosition(Vec3 position) {
    mPosition = position;
    MarkMoved();
}

void Node::SetLocalScale(Vec3 scale) {
    mScale = scale;
    MarkMoved();
}

void Node::SetLocalAngle(float degrees) {
    mAngle = degrees;
    MarkMoved();
}

void Node::ResetPose() {
    mPosition = Vec3(0);
    mScale = Vec3(1);
    mAngle = 0;
    MarkMoved();
}

Vec3 Node::WorldScale() const {
    return mParent ? mParent->WorldScale() * mScale : mScale;
}

float Node::Angle() const {
    return mParent ? mParent->Angle() + mAngle : mAngle;
}

void Node::SetPosition(Vec3 position) {
    if (!mParent || mParent->ToWorld().IsFlat()) return;
    // Only x and y come from the converted point; the node keeps its local z.
    SetLocalPosition({Vec2(mParent->WorldToLocal(position)), mPosition.z});
}

void Node::SetAngle(float degrees) {
    // Under a parent turned by 30, asking for 90 stores 60.
    SetLocalAngle(mParent ? degrees - mParent->Angle() : degrees);
}

void Node::MarkMoved() {
    // Everything below a stale node is stale already.
    if (mWorldStale) return;
    mWorldStale = true;
    for (const auto& child : mChildren) child->MarkMoved();
}

void Node::UpdateWorld() const {
    const Affine local = Affine::From(Vec2(mPosition), mAngle, Vec2(mScale));
    mWorld = mParent ? mParent->ToWorld() * local : local;
    mWorldStale = false;
}

}  // namespace lune
