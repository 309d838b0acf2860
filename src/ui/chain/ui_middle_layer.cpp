/*
 * The boards follow one another through an event: OnOpen calls showBoard, and each
 * CloseBoardInMiddleLayer calls it again. Once the model has no board to show, the layer leads on
 * according to its trigger and closes itself. Alongside this, the diamond label is set at once on
 * opening and animated on each change after that.
 */
#include "ui/chain/ui_middle_layer.h"

#include <utility>

#include "core/coroutine_helper.h"
#include "core/event.h"
#include "core/player_data.h"
#include "engine/animation/skeleton.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/widgets/counter_bump.h"

namespace lune {

REGISTER_CLASS(QZVUIMiddleLayer) {
    METHOD(SetLevel);
}

void QZVUIMiddleLayer::OnInit() {
    mDiamondLabel = QZVGetChild<Label>("Diamond/DiamondLabel");
    mDiamondBtn = QZVGetChild("Diamond/AddBtn");
    mDiamondLightAni = QZVGetChild<Skeleton>("Diamond/Light/LightAni");
    mDiamondSpriteTrans = QZVGetChild("Diamond/DiamondSprite");
}

void QZVUIMiddleLayer::OnOpen(const ArgList& args) {
    // Both arguments fall back on the current members, so an open without them keeps the trigger
    // and the level set earlier, for instance by SetLevel.
    mTrigger = args.GetOr(0, mTrigger);
    mLevel = args.GetOr(1, mLevel);
    QZVEvent::CloseBoardInMiddleLayer.Add(this, &Self::OnCloseBoardInMiddleLayer);
    QZVEvent::DiamondChangeEvent.Add(this, &Self::OnDiamondChange);
    UpdateDiamond(false);
    // This comes last because it may close the layer at once, and OnClose must then find both
    // handlers in place to remove them.
    showBoard();
}

void QZVUIMiddleLayer::OnClose() {
    QZVEvent::CloseBoardInMiddleLayer.Remove(this, &Self::OnCloseBoardInMiddleLayer);
    QZVEvent::DiamondChangeEvent.Remove(this, &Self::OnDiamondChange);
}

void QZVUIMiddleLayer::showBoard() {
    if (QZVMiddleStatusModel::Inst().showBoard()) return;
    if (mTrigger == MiddleLayerTrigger::eNextButtonClick) {
        EnterNextLevel();
    } else if (mTrigger == MiddleLayerTrigger::eLoadingEnd) {
        Open("MainView");
    }
    Close();
}

void QZVUIMiddleLayer::EnterNextLevel() {
    // Reads the unlocked level and resets it in one step, so that it is used only once. With
    // mLevel 12 and an unlocked level of 40, next is 40; with nothing unlocked it is 13.
    const int unlocked = std::exchange(QZVLevelManager::Inst().mFacebookUnlockId, 0);
    const int next = unlocked > 0 ? unlocked : mLevel + 1;
    if (QZVLevelModel::Inst().GetAnswerData(next)) {
        Boards().CallUIMethod("Level", "Reset", {next});
    } else {
        // Without answer data there is no level to reset the board to, so the player is sent to
        // choose a category.
        if (IsOpen("Level")) Close("Level");
        Open("SelectCategory");
    }
}

void QZVUIMiddleLayer::OnDiamondChange(int preNum, int curNum) {
    mCurChangeDiamondNum = preNum;
    mTargetChangeDiamondNum = curNum;
    UpdateDiamond(true);
}

void QZVUIMiddleLayer::UpdateDiamond(bool needAction) {
    if (!needAction) {
        mDiamondLabel->SetText(std::to_string(QZVPlayerData::Inst().mDiamond));
        return;
    }
    // Not a task of this board: closing it half way would leave the number faded out.
    QZVCoroutineHelper::StopCoroutine(mDiamondAniCo);
    mDiamondAniCo = QZVCoroutineHelper::StartCoroutine(UpdateDiamondAction());
}

Task QZVUIMiddleLayer::UpdateDiamondAction() {
    // The lambda reads the target when the animation calls it, not when the animation is started,
    // so it shows the latest amount reported by OnDiamondChange.
    return PlayCounterBump(mDiamondLabel->GetNode(), mDiamondLightAni, BumpPace::Slow,
                           [this] { mDiamondLabel->SetText(std::to_string(mTargetChangeDiamondNum)); });
}

}  // namespace lune
