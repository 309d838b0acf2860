// The level's part in the tutorial: the dotted path and the hand that follows it.

#include <cmath>

#include "core/timer.h"
#include "engine/tween/tween.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/answer_data.h"
#include "levels/logic/level_base.h"
#include "levels/screen/ui_level.h"
#include "ui/framework/ui_manager.h"
#include "ui/guide/guide_model.h"

namespace lune {
namespace {

// Draws the tutorial's dotted path over the letters of an answer and moves a hand along it.
// OnStartGuide stores the guide id that the other handlers branch on, and OnGuideFinish resets it.
// OnNextStep clears the old marks, draws new dots and starts the hand task, which loops until it
// is stopped through mHandAnimationCo.
constexpr float kCloseBoardsDelay = 0.3f;
constexpr float kDotGap = 7;
constexpr float kHandStrokeSeconds = 1;
constexpr float kHandFadeSeconds = 0.3f;
/// The step of the bonus-word tutorial after which the traced word may fade.
constexpr int kJarStep = 1;

void CloseCoveringBoards() {
    for (const char* board : {"WatchAds", "Gift", "Recharge", "Setting", "Dress", "MoreLuck"}) {
        if (Boards().IsOpen(board)) Boards().CloseUI(board);
    }
}

}  // namespace

void QZVLevelBase::OnStartGuide(int guideId) {
    mGuideId = guideId;
    // The first-level guide has the player trace words, so there the letters stay usable.
    if (!GuideId::IsFirstLevel(guideId)) EnableAlphabetPress(false);
    mLevelUI->EnableBtns(false);
    QZVTimer::Inst().After(kCloseBoardsDelay, CloseCoveringBoards);
}

void QZVLevelBase::OnNextStep(int step) {
    ClearGuideMarks();
    // The step is an index into the answer list, so steps past the last answer only clear the old
    // marks.
    if (!GuideId::IsFirstLevel(mGuideId) || step >= std::ssize(Level().AnswerList)) return;

    Tiles targets;
    for (const char letter : At(Level().AnswerList, step))
        targets.push_back(At(DishTiles(), mAlphabetList.find(letter)));
    // Gives the dots' parent the tiles' scale, so that distances measured between tiles also hold
    // for the dots.
    mLinePointTrans->SetLocalScale(targets.front()->Parent()->LocalScale());
    for (std::size_t i = 1; i < targets.size(); ++i) DrawDots(*targets[i - 1], *targets[i]);
    mHandAnimationCo = StartTask(CoHandAnimation(targets));
}

void QZVLevelBase::DrawDots(const Node& from, const Node& to) {
    const Vec3 way = to.LocalPosition() - from.LocalPosition();
    const Vec3 start = mLinePointTrans->WorldToLocal(from.Position());
    const float distance = glm::length(way);
    const float spacing = mLinePoint->Get<Sprite>()->Width() + kDotGap;
    // With a way of 100 and a spacing of 27, dots stand at 0, 27, 54 and 81, and the last is
    // scaled to 19/27, about 0.7. Two tiles at the same place get no dots.
    for (float along = 0; along < distance; along += spacing) {
        const Ref<Node> dot = Node::Instantiate(mLinePoint, mLinePointTrans, start + Normalized(way) * along);
        dot->SetLocalAngle(std::atan2(way.y, way.x) / kRadiansPerDegree);
        // The last dot is squeezed into what is left of the way.
        dot->SetLocalScale({std::min((distance - along) / spacing, 1.0f), 1, 1});
        dot->SetActive(true);
        mLinePointList.push_back(dot);
    }
}

// The tiles are taken by value since the task outlives OnNextStep. Three letters make a round of
// two 1 s strokes and a 0.3 s fade.
Task QZVLevelBase::CoHandAnimation(Tiles targets) {
    mGuideHand->SetActive(true);
    while (true) {
        // A fade of zero seconds shows the hand again at once after the previous round.
        Tween::Fade(mGuideHand, 0, 1);
        for (std::size_t i = 1; i < targets.size(); ++i) {
            Tween::Travel(mGuideHand, kHandStrokeSeconds, targets[i - 1], targets[i]);
            co_await Seconds(kHandStrokeSeconds);
        }
        Tween::Fade(mGuideHand, kHandFadeSeconds, 0);
        co_await Seconds(kHandFadeSeconds);
    }
}

void QZVLevelBase::OnStepFinish(int step) {
    if (GuideId::IsFirstLevel(mGuideId)) {
        mHandAnimationCo.Stop();
        mGuideHand->SetActive(false);
    } else if (mGuideId == GuideId::eExtraWord && step == kJarStep) {
        mCanChangeState = true;
        ChangeState(DrawState::eFadeout);
    }
}

void QZVLevelBase::OnGuideFinish() {
    ClearGuideMarks();
    // Letters stay off if the level was finished during the guide. The id is cleared last because
    // this check still needs it.
    if (!GuideId::IsFirstLevel(mGuideId)) EnableAlphabetPress(!mIsLevelFinished);
    mLevelUI->EnableBtns(true);
    mGuideId = 0;
}

void QZVLevelBase::ClearGuideMarks() {
    mHandAnimationCo.Stop();
    mGuideHand->SetActive(false);
    DestoryLinePoint();
}

void QZVLevelBase::DestoryLinePoint() {
    for (const Ref<Node>& dot : mLinePointList) dot->Destroy();
    // Emptied so that the next clearing does not destroy the same dots again.
    mLinePointList.clear();
}

}  // namespace lune
