/*
 * Keeps the offers beside the dish up to date: the video or gift button, the hint discount
 * countdown, the VIP badge and bar, and the more-luck progress. FindOffers must run first, as the
 * other functions use the nodes it stores. Updates read the current state from the models and
 * managers and set the widgets from it. The discount has a repeating timer, which
 * TryStartHintDisTimer starts and HintLeftTimeCountDown cancels when the time is up.
 */
#include <fmt/format.h>

#include "core/helper.h"
#include "economy/offers/gift_model.h"
#include "economy/store/recharge_model.h"
#include "economy/vip/vip_badge.h"
#include "economy/vip/vip_model.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "levels/catalogue/level_model.h"
#include "levels/hints/hint_button.h"
#include "levels/logic/level_base.h"
#include "levels/play/level_manager.h"
#include "levels/screen/ui_level.h"
#include "services/ads/ads_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

// Starting and cancelling the timer must use the same name.
constexpr const char* kDiscountTimer = "HintLeftTimeCountDown";
constexpr float kVipFillSeconds = 1;

}  // namespace

void QZVUILevel::FindOffers() {
    mHintDisLeftTimeLabel = QZVGetChild<Label>("Right/Layout/HintDiscountBtn/Animation/Time");
    mHintTimeBg = QZVGetChild<Sprite>("Right/Layout/HintDiscountBtn/Animation/Background");
    mVipNode = QZVGetChild("Right/Vip");
    mVipProgress = QZVGetChild<ProgressBar>("Right/Vip/ProgressBar");
    mVipBtnLabel = QZVGetChild<Label>("Right/Vip/VipBtn/Animation/Label");
    mVipBtnLabelBg = QZVGetChild("Right/Vip/VipBtn/Animation/Background");
    // Has to be taken before a jump animation moves the label; both badge functions below use it
    // as the resting place.
    mVipLabelOrgPos = mVipBtnLabel->Owner().LocalPosition();
}

void QZVUILevel::UpdateAdsBtn() {
    const bool hasVideo = QZVAdsManager::Inst().mRewardVideoEnable;
    // Exactly one of the two buttons is switched on, and the gift label is refreshed only when its
    // button shows.
    mWatchAdsBtn->SetActive(hasVideo);
    mGiftBtn->SetActive(!hasVideo);
    if (!hasVideo) QZVLevelManager::Inst().UpdateGiftBtnLabel(*QZVGetChild<Label>(mGiftBtn, "Animation/Label"), true);
}

void QZVUILevel::OnUpdateRewardVideoStatus() {
    const int times = QZVAdsManager::Inst().mCurRewardVideoTimes;
    // Only 2 and 3 have wording of their own; other values read "Free".
    const char* text = times == 2 ? "Double Free" : times == 3 ? "Triple Free" : "Free";
    QZVGetChild<Label>(mWatchAdsBtn, "Animation/Label")->SetText(text);
    UpdateAdsBtn();
}

void QZVUILevel::OnRechargeSuccess() {
    for (const char* board : {"Gift", "WatchAds"}) {
        if (IsOpen(board)) Close(board);
    }
    mVipNode->SetActive(QZVRechargeModel::Inst().isVipPlayer());
    UpdateAdsBtn();
    // The hint and pick buttons are refreshed only while a level is attached; the VIP and ads
    // parts above do not need one.
    if (!mLevelLogic) return;
    UpdateHintBtn(false);
    UpdatePickBtn(false);
}

void QZVUILevel::TryStartHintDisTimer() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    if (!levels.IsHintDiscount()) return;

    // Cancelling first keeps a repeated call from leaving two timers running.
    CancelInvoke(kDiscountTimer);
    mHintDiscountStartTime = levels.ReadHintDiscountStartTime();
    mHintDiscountBtn->SetActive(true);
    InvokeRepeating(kDiscountTimer, 0, 1, [this] { HintLeftTimeCountDown(); });
    RepositionButtons();
}

void QZVUILevel::HintLeftTimeCountDown() {
    const std::int64_t left = QZVLevelModel::Inst().mHintDiscountData.SecondsLeft(mHintDiscountStartTime);
    if (left > 0) {
        const std::array<int, 3> hms = QZVHelper::GetHMS(left);
        // Seconds are dropped: 3725 seconds left show as "01:02", and the last minute shows
        // "00:00" while the offer still runs.
        mHintDisLeftTimeLabel->SetText(fmt::format("{:02}:{:02}", hms[0], hms[1]));
        return;
    }
    CancelInvoke(kDiscountTimer);
    mHintDisLeftTimeLabel->SetText("00:00");
    mHintDiscountBtn->SetActive(false);
    // The discount is over, so the hint price is refreshed; the grid is laid out again because its
    // button has just been hidden.
    UpdateHintDiamond(false);
    RepositionButtons();
}

void QZVUILevel::UpdateVipInfo() {
    ShowVipStanding(*mVipBtnLabel, *mVipProgress);
}

void QZVUILevel::OnVipCoinChange(int /*preLv*/, int /*curLv*/, int preCoin, int curCoin) {
    std::vector<float> fromList, toList;
    QZVVipModel::Inst().GetVipChangeList(preCoin, curCoin, fromList, toList);
    ShowVipBar(*mVipProgress, curCoin);
    // The callback holds a reference to the board, so the board still exists when the animation
    // ends and UpdateVipInfo settles the badge and bar.
    QZVCommAnimation::ProgressAnimation(mVipProgress, std::move(fromList), std::move(toList), kVipFillSeconds,
                                        [board = Ref<QZVUILevel>(this)] { board->OnProgressAniFinish(); });
}

void QZVUILevel::PlayVipNumJumpAni() {
    QZVCommAnimation::VipNumIdleAni(mVipBtnLabel->GetNode(), mVipLabelOrgPos, mVipBtnLabelBg);
}

void QZVUILevel::ResetVipNum() {
    SettleVipBadge(mVipBtnLabel->GetNode(), mVipLabelOrgPos, mVipBtnLabelBg);
}

void QZVUILevel::UpdateMoreLuckGift() {
    const QZVGiftModel& gifts = QZVGiftModel::Inst();
    mMoreLuckBtn->SetActive(gifts.isMoreLuckEnable());
    if (!gifts.isMoreLuckEnable()) return;

    const int progress = gifts.getCurrentMoreLuckProgress();
    const int target = gifts.getTargetMoreLuckLevel();
    QZVGetChild<Label>(mMoreLuckBtn, "Animation/LabelProgress")->SetText(fmt::format("{}/{}", progress, target));
    // Needs an exact match, such as 5/5, and an attached level.
    if (progress == target && mLevelLogic) mLevelLogic->PlayMoreLuckAnim();
}

Task QZVUILevel::UpdateDiamondAction(Ref<Skeleton> lightAni, Ref<Label> label, std::string text) {
    return HintButton::UpdateDiamondAction(std::move(lightAni), std::move(label), std::move(text));
}

}  // namespace lune
