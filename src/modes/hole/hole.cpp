/*
 * Turns drags on the touch area into movements of the hole. Each movement is clamped to the table
 * and scaled for its distance, and then the board is asked to check for words. The board must be
 * set through Init before Enable, since placing the hole reads the table's edges from it.
 */
#include "modes/hole/hole.h"

#include "core/audio_manager.h"
#include "engine/collision/box_collider.h"
#include "engine/input/event_listener.h"
#include "engine/scene/scene.h"
#include "engine/widgets/ui_root.h"
#include "engine/widgets/widget.h"
#include "modes/hole/ui_hole_mode.h"

namespace lune {

REGISTER_CLASS(Hole) {
    FIELD(mHoleWidget);
    FIELD(mCollider);
    FIELD(mTouchArea);
}

void Hole::OnCreate() {
    mInitialPosition = Owner().LocalPosition();
    mRoot = Scene::Find("UIRoot")->Get<UIRoot>();
}

void Hole::Enable() {
    MakePositionInRect(mInitialPosition);
    EventListener& touches = EventListener::Of(mTouchArea);
    touches.onDragStart.Add(this, &Self::OnHoleDragStart);
    touches.onDrag.Add(this, &Self::OnHoleDrag);
    Owner().SetActive(true);
}

void Hole::Disable(bool hide) {
    // A drag still going on at the next Enable is then ignored until a new one starts.
    mIsDragAvailabel = false;
    EventListener& touches = EventListener::Of(mTouchArea);
    touches.onDragStart.Remove(this, &Self::OnHoleDragStart);
    touches.onDrag.Remove(this, &Self::OnHoleDrag);
    if (hide) Hide();
}

void Hole::MakePositionInRect(Vec3 localPosition) {
    const Vec3 nearEdge = mHoleModeCtrl->mNearInfo;
    const Vec3 farEdge = mHoleModeCtrl->mFarInfo;
    const float halfHeight = std::floor(mHoleWidget->Height() / 2);
    const float y = std::clamp(localPosition.y, nearEdge.z + halfHeight, farEdge.z - halfHeight);

    // Taken from the clamped y, so the scale fits where the hole really ends up.
    const float scale = mHoleModeCtrl->GetPerspectiveScale(y);
    // With near edge x from -300 to 300, a width of 100 and a scale of 0.5, x may range from -125
    // to 125.
    const float reach = scale * (nearEdge.y - nearEdge.x - mHoleWidget->Width()) / 2;
    Owner().SetLocalScale(scale);
    Owner().SetLocalPosition({std::clamp(localPosition.x, -reach, reach), y, localPosition.z});
}

Rect Hole::GetBounds() const {
    return mCollider->Bounds();
}

void Hole::OnHoleDragStart(Ref<Node> /*go*/) {
    mHoleModeCtrl->SetGuildHandVisible(false);
    mIsDragAvailabel = true;
    QZVAudioManager::Inst().PlaySound("ClickHole");
}

void Hole::OnHoleDrag(Ref<Node> /*go*/, Vec2 delta) {
    if (!mIsDragAvailabel) return;
    MakePositionInRect(Owner().LocalPosition() + Vec3(delta * mRoot->PixelSizeAdjustment(), 0));
    const Rect bounds = GetBounds();
    // The overlap check is skipped when CheckDrop returns true.
    if (!mHoleModeCtrl->CheckDrop(bounds)) mHoleModeCtrl->CheckIntersect(bounds);
}

}  // namespace lune
