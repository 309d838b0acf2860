/*
 * Runs the board that pays diamonds for a rewarded video. The video button requests the ad with
 * the board's name as tag, and the success event brings that tag back. The handler then credits
 * the diamonds, starts their flight and lets the task close the board. Two flags, reset at each
 * opening, guard the buttons and the single payment.
 */
#include "services/ads/ui_free_coin.h"

#include <fmt/core.h>

#include "core/event.h"
#include "core/player_data.h"
#include "core/storage/transaction.h"
#include "economy/store/store_banner.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "services/ads/ads_manager.h"
#include "services/ads/game_ads_video.h"
#include "services/ads/game_ads_video_model.h"
#include "services/ads/video_boards.h"
#include "services/reports/reporter.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr const char* kEnableClick = "EnableClick";
constexpr float kRestAfterLanding = 0.3f;

}  // namespace

REGISTER_CLASS(QZVUIFreeCoin) {
    FIELD(mBoard);
    FIELD(mDiamondLabel);
    FIELD(mStoreBanner);
    FIELD(mFlyDiamond);
    FIELD(mVideo);
    METHOD(OnAdsBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIFreeCoin::OnOpen(const ArgList& /*args*/) {
    QZVReporter::Inst().RecordRechargeStart(RechargePlace::eFreeCoin);
    QZVCommAnimation::CommAppearanceAni(mBoard);
    mCanClick = true;
    mIsGetReward = false;
    mDiamondLabel->SetText(fmt::format("+{}", QZVAdsManager::Inst().mFreeCoinReward));
    // The model's click limits and test group are asked at each opening, so the promo video can be
    // gone the next time.
    mVideo->SetVisible(QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eFreeCoin));
    mStoreBanner->Init(StoreBannerType::eStore, StoreBannerPlace::eFreeCoin, mUIName);
    QZVEvent::InterceptRewardAdsSuccess.Add(this, &Self::OnWatchAdsFinish);
}

void QZVUIFreeCoin::OnClose() {
    mStoreBanner->Clear();
    QZVEvent::InterceptRewardAdsSuccess.Remove(this, &Self::OnWatchAdsFinish);
    // The delayed call belongs to this opening and must not enable the buttons of the next.
    CancelInvoke(kEnableClick);
    // A tap on the store banner has started a visit of its own, so this board's starts over.
    QZVReporter::Inst().RecordRechargeStart(RechargePlace::eFreeCoin);
    QZVReporter::Inst().ReportRecharge(false, mIsGetReward);
}

void QZVUIFreeCoin::OnCloseBtnClick() {
    if (mCanClick) Close();
}

void QZVUIFreeCoin::OnAdsBtnClick() {
    // If no video could be shown, the buttons stay live and the player can try again at once.
    if (!mCanClick || !QZVAdsManager::Inst().TryShowRewardAds(mUIName)) return;
    mCanClick = false;
    Invoke(kEnableClick, kVideoRepeatGuard, [this] { EnableClick(); });
}

void QZVUIFreeCoin::OnWatchAdsFinish(const std::string& tag) {
    // The event also reaches this board for other tags, and a repeated one must not pay twice.
    if (tag != mUIName || mIsGetReward) return;
    // The buttons stay dead until the board closes itself.
    CancelInvoke(kEnableClick);
    mCanClick = false;
    mIsGetReward = true;

    const Transaction transaction;
    QZVAdsManager& ads = QZVAdsManager::Inst();
    ads.IncFreeCoinAdsCount();
    // The diamonds are credited before the flight, so the payment does not depend on the animation
    // finishing. The flight makes the announcement that is left out here.
    QZVPlayerData::Inst().IncDiamondWithoutMsg(ads.mFreeCoinReward);
    StartTask("CoGetReward", CoGetReward(ads.mFreeCoinReward));
}

Task QZVUIFreeCoin::CoGetReward(int diamonds) {
    co_await CoFlyRewardToLevel(mFlyDiamond, diamonds);
    co_await Seconds(kRestAfterLanding);
    Close();
}

}  // namespace lune
