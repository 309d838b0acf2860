/*
 * Scrolls the road by moving its own node, while two road pieces take turns at the top. Move
 * shifts the layer, swaps the pieces when the current one asks for it, then covers again the rows
 * that passed the reset point. DrawTrack sweeps the piece that holds the point and hands the
 * overhang to the other.
 */
#include "modes/roadclean/endless_scene.h"

#include "core/tools.h"
#include "modes/roadclean/road_clean_step.h"
#include "modes/roadclean/road_scene.h"

namespace lune {
namespace {

constexpr int kPieceCount = 2;
constexpr float kSidewaysReach = 175;

int OtherPiece(int index) {
    return (index + 1) % kPieceCount;
}

}  // namespace

REGISTER_CLASS(EndlessScene) {
    FIELD(mCheckPoint);
    FIELD(mRoadResetPoint);
    FIELD(mRoadSceneList);
    FIELD(mStepRoot);
}

void EndlessScene::OnCreate() {
    QZVTools::Assert(mRoadSceneList.size() == kPieceCount, "The road must have two pieces");
    mOriginalPosition = Owner().LocalPosition();
    mSceneScale = Owner().LocalScale().x;
    InitRoad();
}

void EndlessScene::InitRoad() {
    for (const Ref<RoadScene>& piece : mRoadSceneList) piece->Init();
}

void EndlessScene::ClearRoad() {
    for (const Ref<RoadScene>& piece : mRoadSceneList) {
        if (piece) piece->Clear();
    }
}

void EndlessScene::Move(Vec3 delta) {
    // Taken before the move, since the clamp and the parent's scale can make the real world
    // movement differ from delta.
    const Vec3 before = Owner().Position();
    Vec3 position = Owner().LocalPosition() + delta;
    // Only x is held back: from 170, a delta of 10 stops at 175, while y goes on by its full
    // amount.
    position.x = std::clamp(position.x, -kSidewaysReach, kSidewaysReach);
    Owner().SetLocalPosition(position);

    if (At(mRoadSceneList, mCurrentBgIndex)->IsNeedMoveToTop(mCheckPoint->Position() * mSceneScale)) {
        mCurrentBgIndex = OtherPiece(mCurrentBgIndex);
        At(mRoadSceneList, mCurrentBgIndex)->MoveToTop();
    }
    ResetRoad(Owner().Position() - before);
}

void EndlessScene::DrawTrack(Vec3 drawPosition) {
    for (int i = 0; i < kPieceCount; ++i) {
        if (!At(mRoadSceneList, i)->ContainsPoint(drawPosition)) continue;
        const std::vector<Vec3>& overhang = At(mRoadSceneList, i)->Erase(drawPosition);
        // The part of the track beyond this piece's end lies on the other piece; without this the
        // track would break at the seam.
        At(mRoadSceneList, OtherPiece(i))->ErasePoints(overhang);
        return;
    }
}

void EndlessScene::StartStepsAt(Vec3 worldPosition) {
    mStepRoot->SetPosition({mStepRoot->Position().x, worldPosition.y, 0});
}

void EndlessScene::AddStep(const Ref<RoadCleanStep>& step, Vec3 position) {
    SetParent(step->GetNode(), mStepRoot, true);
    // Set after the parent, because the position is relative to the step root.
    step->Owner().SetLocalPosition(position);
}

void EndlessScene::ResetRoad() {
    for (const Ref<RoadScene>& piece : mRoadSceneList) piece->Reset();
}

void EndlessScene::ResetRoad(Vec3 wordDelta) {
    const Vec3 resetPoint = mRoadResetPoint->Position();
    for (const Ref<RoadScene>& piece : mRoadSceneList) piece->ResetRoad(resetPoint + wordDelta, resetPoint);
}

}  // namespace lune
