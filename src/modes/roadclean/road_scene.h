#pragma once

#include <vector>

#include "core/mono.h"
#include "modes/roadclean/road.h"

namespace lune {

class BoxCollider;

/// One of the two pieces of the endless road, with its scenery and its snow. Points are in world space.
class RoadScene : public QZVMono {
    REFLECTED(RoadScene, QZVMono);

public:
    void Init() { mRoad->Init(); }
    void Clear();
    void Reset() { mRoad->Reset(); }
    /// Covers the rows between the points again, if either is on this piece.
    void ResetRoad(Vec3 from, Vec3 to);

    /// Returns the points of the track that lie beyond this piece.
    const std::vector<Vec3>& Erase(Vec3 point) { return mRoad->Erase(point); }
    /// Clears those of the points that lie on this piece.
    void ErasePoints(const std::vector<Vec3>& points);

    bool ContainsPoint(Vec3 point) const;
    bool IsNeedMoveToTop(Vec3 checkPoint) const { return mTopCheckNode->Position().y < checkPoint.y; }
    /// Leaps over the other piece.
    void MoveToTop() { SetPosition(Owner().LocalPosition() + Vec3(0, 2 * mHeight, 0)); }
    void SetPosition(Vec3 localPosition) { Owner().SetLocalPosition(localPosition); }

protected:
    void OnCreate() override;

private:
    Ref<BoxCollider> mBgCollider;
    Ref<Node> mTopCheckNode;
    Ref<Road> mRoad;
    float mHeight = 2048;
};

}  // namespace lune
