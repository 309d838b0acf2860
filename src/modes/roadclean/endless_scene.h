#pragma once

#include <vector>

#include "core/mono.h"

namespace lune {

class RoadCleanStep;
class RoadScene;

/// The layer that scrolls under the runner: two road pieces that leapfrog each other, and the steps that lie on them.
class EndlessScene : public QZVMono {
    REFLECTED(EndlessScene, QZVMono);

public:
    /// Scrolls by a distance in the parent's space; sideways only so far that the runner stays on the road.
    void Move(Vec3 delta);
    /// Sweeps the road at a world position.
    void DrawTrack(Vec3 drawPosition);

    /// Brings the origin of the steps to the height of a world position, so that new steps lie ahead of it.
    void StartStepsAt(Vec3 worldPosition);
    void AddStep(const Ref<RoadCleanStep>& step, Vec3 position);

    /// Covers all of the road again.
    void ResetRoad();
    /// Covers the rows that a movement in world space has carried past the reset point.
    void ResetRoad(Vec3 wordDelta);

protected:
    void OnCreate() override;
    void OnDestroy() override { ClearRoad(); }

private:
    void InitRoad();
    void ClearRoad();

    Ref<Node> mCheckPoint;
    Ref<Node> mRoadResetPoint;
    std::vector<Ref<RoadScene>> mRoadSceneList;
    Ref<Node> mStepRoot;
    int mCurrentBgIndex = 0;  ///< The upper piece.
    float mSceneScale = 1;
    Vec3 mOriginalPosition{0};
};

}  // namespace lune
