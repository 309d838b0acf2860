/*
 * Tests points against the background collider and passes those that lie on this piece on to the
 * road, so a stroke that crosses onto the other piece changes only its own part here.
 */
#include "modes/roadclean/road_scene.h"

#include "engine/collision/box_collider.h"

namespace lune {

REGISTER_CLASS(RoadScene) {
    FIELD(mBgCollider);
    FIELD(mTopCheckNode);
    FIELD(mRoad);
}

void RoadScene::OnCreate() {
    mHeight = mBgCollider->Size().y;
}

void RoadScene::Clear() {
    if (mRoad) mRoad->Clear();
}

void RoadScene::ResetRoad(Vec3 from, Vec3 to) {
    if (ContainsPoint(from) || ContainsPoint(to)) mRoad->ResetSpecific(from, to);
}

void RoadScene::ErasePoints(const std::vector<Vec3>& points) {
    const Rect area = mBgCollider->Bounds();
    for (const Vec3& point : points) {
        if (area.Contains(Vec2(point))) mRoad->EraseSpecificPoint(point);
    }
    // One upload after the loop covers all the erased points, and it runs even when none was here.
    mRoad->Upload();
}

bool RoadScene::ContainsPoint(Vec3 point) const {
    return mBgCollider->Bounds().Contains(Vec2(point));
}

}  // namespace lune
