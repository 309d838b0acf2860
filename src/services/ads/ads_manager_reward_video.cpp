// The rewarded-video half of QZVAdsManager: who is offered videos, and what they pay.

#include <algorithm>
#include <utility>

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/helper.h"
#include "core/player_data.h"
#include "core/storage/daily_counter.h"
#include "core/storage/transaction.h"
#include "core/tools.h"
#include "economy/offers/gift_model.h"
#include "economy/store/recharge_model.h"
#include "levels/play/level_manager.h"
#include "services/ads/ads_manager.h"
#include "services/ads/iron_source_ads.h"
#include "services/stats/stats_data.h"
#include "ui/common/ui_message.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

constexpr int kDouble = 2;
constexpr int kTriple = 3;
// Flags run from 0 to this number less one. canTriggerHintDiscount and canTriigerRewardVideo in
// the header name flags 1 to 3 directly, so a change here has to be matched there.
constexpr int kVideoTestGroups = 4;
constexpr int kLongestPullInterval = 4;
constexpr const char* kWatchAdsBoard = "WatchAds";

// The count and its date are saved under two separate keys; renaming either one loses what players
// have stored.
const DailyCounter kFreeCoinVideos{"FreeCoinAdsCount", "FreeCoinAdsCountDate"};

bool IsPayingPlayer() {
    return QZVRechargeModel::Inst().isVipPlayer();
}

// Both ends are included: a tier of 0 to 2 covers days 0, 1 and 2, and one of 3 to -1 covers day 3
// and all later days. A tier with an upper end must also start at 0 or later to match.
bool Covers(const RewardVideoMultipleData& tier, int days) {
    if (days < tier.activeMinDays) return false;
    return tier.activeMaxDays < 0 || (days <= tier.activeMaxDays && tier.activeMinDays >= 0);
}

/// Wins one time in `odds`, unless today's payouts at that multiple have reached their limit.
bool RollMultiple(int multiple, int dailyLimit, int odds) {
    constexpr int kSamples = 100;
    // The limit is tested before the roll, so a limit of 0 switches the multiple off. Odds of 4
    // become a chance of 0.25, and odds of 0 or less never win, which also keeps the division away
    // from zero.
    if (QZVAdsModel::Inst().readRewardVideoMutilTimesToday(multiple) >= dailyLimit) return false;
    return odds > 0 && QZVHelper::GetRandomResult(1.0f / static_cast<float>(odds), kSamples);
}

// Guards only the boards that open by themselves. A video the player asks for through
// TryShowRewardAds does not pass through here.
bool CanInterruptWithVideoBoard() {
    return !IsPayingPlayer() && !Boards().IsOpen(kWatchAdsBoard) && !Boards().IsOpen("Settlement");
}

}  // namespace

// A new install draws one of four equally weighted groups and saves it; later launches read it
// back, so the install stays in its group.
void QZVAdsManager::initRewardVideoABTestFlag() {
    if (StatsData::shared().IsAppInstall()) {
        forceSetRewardVideoABTestFlag(QZVHelper::GetRandomByWeight(std::vector<int>(kVideoTestGroups, 1)));
    } else {
        mCurRewardVideoFlag = QZVAdsModel::Inst().ReadRewardVideoABTestFlag();
    }
}

// Sets the flag in memory and in the store together, so the running game and the next launch
// agree. An ignored flag leaves both as they were.
void QZVAdsManager::forceSetRewardVideoABTestFlag(int flag) {
    if (flag < 0 || flag >= kVideoTestGroups) return;
    mCurRewardVideoFlag = flag;
    QZVAdsModel::Inst().SaveRewardVideoABTestFlag(flag);
}

void QZVAdsManager::checkRewardVideoEnable() {
    if (IsPayingPlayer()) return;
    QZVAdsModel& model = QZVAdsModel::Inst();
    // Reaching the threshold uses up the activity count. The start date is written only if none is
    // saved, so reaching it again does not restart the tiers.
    if (model.readRewardVideoActiveParam() >= model.GetRewardData().TriggerActive) {
        model.saveRewardVideoActiveParam(0);
        model.SaveRewardVideoStartUpTime(QZVHelper::getCurDateValue());
    }
    if (model.ReadRewardVideoStartUpTime() != 0) {
        // The switch must be on before the call below, which returns at once while videos are off.
        mRewardVideoEnable = true;
        updateRewardVideoMultiple();
    }
}

void QZVAdsManager::checkFirstTriggerRewardVideo() {
    // Free diamonds are the last resort: the player must first have passed over the chance to buy some.
    if (IsPayingPlayer() || mRewardVideoEnable || !QZVGiftModel::Inst().isShowLuckyGiftBefore()) return;
    QZVAdsModel& model = QZVAdsModel::Inst();
    // Having exactly LeftDiamond diamonds is low enough; one more is not.
    if (QZVPlayerData::Inst().mDiamond > model.GetRewardData().LeftDiamond) return;

    mRewardVideoEnable = true;
    // The saved date is what makes checkRewardVideoEnable switch the videos on again at the next
    // launch, as long as the player is not a paying one.
    model.SaveRewardVideoStartUpTime(QZVHelper::getCurDateValue());
    updateRewardVideoMultiple();
}

// Lasts for this run only: the saved start date stays, and so does the current tier, so
// getWatchVideoReward keeps its value.
void QZVAdsManager::disenableRewardVideo() {
    mRewardVideoEnable = false;
    QZVEvent::UpdateRewardVideoStatus.Raise();
}

void QZVAdsManager::updateRewardVideoMultiple() {
    if (!mRewardVideoEnable) return;
    const QZVAdsModel& model = QZVAdsModel::Inst();
    const int days = QZVHelper::diffDate(QZVHelper::getCurDateValue(), model.ReadRewardVideoStartUpTime());
    const auto& tiers = model.GetRewardVideoMultipleData();
    // The first covering tier wins, so the order of the config rows matters where ranges overlap.
    // If no tier covers the day, the earlier one stays in force.
    const auto tier = std::ranges::find_if(tiers, [days](const auto& each) { return Covers(each, days); });
    if (tier == tiers.end()) {
        QZVTools::LogError("update reward video multiple error! please check code!");
        return;
    }
    mRewardVideoMultipleData = *tier;
    QZVEvent::UpdateRewardVideoStatus.Raise();
}

int QZVAdsManager::getWatchVideoReward() const {
    return mRewardVideoMultipleData ? mRewardVideoMultipleData->watchReward : 0;
}

// With a multiple of 2 waiting, a call with 3 raises it and tells the listeners, while a call with
// 1 or 2 does nothing.
void QZVAdsManager::setRewardVideoTimes(int multiple) {
    if (multiple <= mCurRewardVideoTimes) return;
    mCurRewardVideoTimes = multiple;
    QZVEvent::UpdateRewardVideoStatus.Raise();
}

void QZVAdsManager::autoShowRewardVideoBoard() {
    autoShowRewardVideoBoard(mCurRewardVideoTimes);
}

void QZVAdsManager::autoShowRewardVideoBoard(int multiple) {
    // This test comes first so that a refused board leaves the multiple unraised as well.
    if (!CanInterruptWithVideoBoard()) return;
    setRewardVideoTimes(multiple);
    Boards().OpenUI(kWatchAdsBoard);
}

bool QZVAdsManager::TryShowRewardAds(const std::string& tag) {
    if (!QZVSdkHelper::Inst().IsRewardVideoReady()) {
        QZVUIMessage::QuickMsg("Please try again later!");
        return false;
    }
    // Counts videos started, not videos watched to the end; the reward comes later through
    // OnWatchRewardVideoSuccess.
    ++QZVLevelManager::Inst().mWatchRewardAdsTimes;
    IronSourceAds::Inst().ShowRewardAd(tag);
    return true;
}

void QZVAdsManager::OnWatchRewardVideoSuccess(const std::string& tag) {
    // A listener takes over the whole payment, so neither the diamonds nor the counts of
    // PayRewardVideo are touched. With no listener and no tier there is nothing to pay, and no new
    // video is requested either.
    if (QZVEvent::InterceptRewardAdsSuccess.HasListeners()) {
        QZVEvent::InterceptRewardAdsSuccess.Raise(tag);
    } else if (mRewardVideoMultipleData) {
        PayRewardVideo();
    } else {
        return;
    }
    QZVSdkHelper::Inst().PrepareAds();
}

void QZVAdsManager::PayRewardVideo() {
    // Lives until the function returns, so the diamonds, the counts and the roll for the next
    // video all happen within it.
    const Transaction transaction;
    QZVAdsModel& model = QZVAdsModel::Inst();
    model.SaveRewardVideoSuccessTime(QZVHelper::getCurDateValue());
    model.SaveRewardVideoCount(model.ReadRewardVideoCount() + 1);
    mFillWrongNum = 0;
    // A tier that pays 10 with a multiple of 3 gives 30 diamonds.
    QZVPlayerData::Inst().IncDiamond(getWatchVideoReward() * mCurRewardVideoTimes);

    if (Boards().IsOpen(kWatchAdsBoard)) Boards().CloseUI(kWatchAdsBoard);
    // Must run before updateRewardVideoTimes, which replaces both the multiple just paid and this
    // flag. Counted later, the payout would go to the next video's multiple.
    if (std::exchange(isLimitMultipleRewardVideo, false)) {
        const int paidToday = model.readRewardVideoMutilTimesToday(mCurRewardVideoTimes);
        model.saveRewardVideoMutilTimesToday(mCurRewardVideoTimes, paidToday + 1);
    }
    updateRewardVideoTimes();
}

// Needs a tier in force, since it reads the tier without a test; its caller is reached only when
// there is one.
void QZVAdsManager::updateRewardVideoTimes() {
    resetRewardVideoMutilTimes();
    const RewardVideoData& limits = QZVAdsModel::Inst().GetRewardData();
    const bool wonDouble = RollMultiple(kDouble, limits.MaxDoubleTimes, mRewardVideoMultipleData->doubleScale);
    const bool wonTriple = RollMultiple(kTriple, limits.MaxTripleTimes, mRewardVideoMultipleData->tripleScale);
    // Both rolls are made, and the triple wins when both succeed. Losing both puts the multiple
    // back to 1, which also ends any raise from setRewardVideoTimes.
    mCurRewardVideoTimes = wonTriple ? kTriple : (wonDouble ? kDouble : 1);
    QZVEvent::UpdateRewardVideoStatus.Raise();
    isLimitMultipleRewardVideo = mCurRewardVideoTimes >= kDouble;
}

void QZVAdsManager::resetRewardVideoMutilTimes() {
    QZVAdsModel& model = QZVAdsModel::Inst();
    const int today = QZVHelper::getCurDateValue();
    // Dates are compared as numbers, so the counts are cleared only when the saved date lies
    // before today. Saving today's date below turns further calls on the same day into no-ops,
    // even if no video was watched.
    if (model.ReadRewardVideoSuccessTime() >= today) return;
    model.saveRewardVideoMutilTimesToday(kDouble, 0);
    model.saveRewardVideoMutilTimesToday(kTriple, 0);
    model.SaveRewardVideoSuccessTime(today);
    model.SaveRewardVideoCount(0);
}

void QZVAdsManager::addPullAdsTime(int addTime) {
    if (QZVSdkHelper::Inst().IsRewardVideoReady()) {
        // A ready video ends the shortage, so the next one starts again from the shortest interval
        // and an empty count.
        mPullAdsInterval = kFirstPullInterval;
        mCurPullAdsTime = 0;
        return;
    }
    mCurPullAdsTime += addTime;
    if (mCurPullAdsTime < mPullAdsInterval) return;
    mPullAdsInterval = std::min(mPullAdsInterval + 1, kLongestPullInterval);
    QZVSdkHelper::Inst().PrepareAds();
}

bool QZVAdsManager::CanShowFreeCoin() const {
    // The limit itself is excluded: a paying player with 4 videos counted may have a fifth, and
    // with 5 is refused.
    return ReadFreeCoinAdsCount() < (IsPayingPlayer() ? mFreeCoinLimitCountVip : mFreeCoinLimitCountNotVip);
}

int QZVAdsManager::ReadFreeCoinAdsCount() const {
    return kFreeCoinVideos.Read();
}

// Does not look at the limit; CanShowFreeCoin has to be asked before the offer is made.
void QZVAdsManager::IncFreeCoinAdsCount() {
    kFreeCoinVideos.Increment();
}

}  // namespace lune
