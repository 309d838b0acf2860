/*
 * Shows the page of one of three stages and, on the last, pays out the diamonds. OnOpen takes
 * target and progress from the gift model and picks the stage, UpdateView draws it, and the main
 * button either closes the board or starts PayReward. mInPlayingAnim blocks that button while the
 * diamonds fly, so the reward is not claimed twice.
 */
#include "economy/offers/ui_more_luck.h"

#include <fmt/format.h>

#include "core/event.h"
#include "core/player_data.h"
#include "economy/diamond_flight.h"
#include "economy/offers/gift_model.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(QZVUIMoreLuck) {
    METHOD(OnBtnOkClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIMoreLuck::OnInit() {
    mBtnOK = BindButton("Button", "OnBtnOkClick");
    mBtnClose = BindButton("CloseBtn", "OnCloseBtnClick");
}

void QZVUIMoreLuck::OnUnInit() {
    DelOnClickWithAnimation(mBtnOK);
    DelOnClickWithAnimation(mBtnClose);
}

void QZVUIMoreLuck::OnOpen(const ArgList& args) {
    mInPlayingAnim = false;
    mTargetProgress = QZVGiftModel::Inst().getTargetMoreLuckLevel();
    mCurrenProgress = QZVGiftModel::Inst().getCurrentMoreLuckProgress();
    // An opening argument of true wins over the progress. Otherwise 4 of 5 gives the under-way
    // stage and 5 of 5 the last one.
    if (args.GetOr(0, false)) {
        mCurStage = kAnnouncedStage;
    } else {
        mCurStage = mCurrenProgress < mTargetProgress ? kUnderWayStage : MAX_STAGE;
    }
    UpdateView();
}

void QZVUIMoreLuck::OnClose() {
    QZVEvent::CloseBoardInMiddleLayer.Raise();
}

void QZVUIMoreLuck::UpdateView() {
    for (int stage = kAnnouncedStage; stage <= MAX_STAGE; ++stage) {
        const Ref<Node> page = QZVGetChild(fmt::format("Stage{}", stage));
        page->SetActive(stage == mCurStage);
        // The first page is only switched on or off; the other two get their figures even while
        // hidden.
        if (stage == kAnnouncedStage) continue;

        page->Require<Label>("LabelDiamond")->SetText(fmt::format("X{}", QZVGiftModel::Inst().getMoreLuckDiamond()));
        page->Require<Label>("LabelProgress")->SetText(fmt::format("{}/{}", mCurrenProgress, mTargetProgress));
        page->Require<ProgressBar>("ProgressBar")
            ->SetValue(static_cast<float>(mCurrenProgress) / static_cast<float>(mTargetProgress));
    }
    QZVGetChild<Label>("Button/Animation/Label")->SetText(mCurStage == kUnderWayStage ? "OK" : "Claim");
}

void QZVUIMoreLuck::OnBtnOkClick() {
    if (mInPlayingAnim) return;
    if (mCurStage == MAX_STAGE) {
        PayReward();
    } else {
        Close();
    }
}

void QZVUIMoreLuck::PayReward() {
    // The amount is read before the claim and captured by value, so the callback announces this
    // sum whatever the model holds by then.
    const int reward = QZVGiftModel::Inst().getMoreLuckDiamond();
    QZVGiftModel::Inst().getMoreLuckReward();
    mInPlayingAnim = true;
    // The close button still works during the flight, so the callback may find the board closed
    // already.
    kQuickFlight.ToLevelCounter(QZVGetChild("CollectDiamond"), [this, reward] {
        QZVPlayerData::Inst().AnnounceCredit(reward);
        mInPlayingAnim = false;
        // Closing a second time would push the chain between levels past one of its boards.
        if (IsOpen(mUIName)) Close();
    });
}

}  // namespace lune
