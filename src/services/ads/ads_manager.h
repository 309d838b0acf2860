#pragma once

#include <optional>
#include <string>

#include "core/game/module.h"
#include "engine/base/singleton.h"
#include "services/ads/ads_model.h"

namespace lune {

/// Whether an interstitial would come on the way forward or on the way back.
enum class PopAdsType { eNormal, eBack };

/// The occasions that the ads rule tells apart.
enum class ShowAdsOpportunity { PassLevel, HomeBack, LevelBack, Banner };

/// Decides when an interstitial, the banner and a rewarded video are shown, and what a watched video pays.
class QZVAdsManager : public QZVIModule, public Singleton<QZVAdsManager> {
public:
    Task OnInit() override;

    // Interstitials and the banner.

    /// Shows an interstitial if the policy allows one now. `isHomeBack` marks a return from the home key, which
    /// neither waits for the interval nor restarts it.
    bool TryShowAds(PopAdsType paType, bool isHomeBack);
    /// Counts seconds of level play toward the next interstitial.
    void addWaitInterval(int addTime) { mWaitInterval += addTime; }
    /// False when ads are removed. The banner is requested only once, until it is hidden.
    bool TryShowBannerAds();
    void HideBannerAds();
    void checkBannerAdsAppear();
    bool isAdsCanAppear(ShowAdsOpportunity sao) const;
    /// The share of such occasions, 0 to 1, on which the ads rule would show an ad.
    float getAdsShowScale(ShowAdsOpportunity sao) const;

    // Rewarded video.

    /// Starts a video, or tells the player that none is ready. `tag` comes back with the reward.
    bool TryShowRewardAds(const std::string& tag);
    /// Pays a watched video, unless a board listens to `InterceptRewardAdsSuccess` to pay its own reward.
    void OnWatchRewardVideoSuccess(const std::string& tag);
    /// Starts offering videos to a player who has run low on diamonds. Called after every spend.
    void checkFirstTriggerRewardVideo();
    void disenableRewardVideo();
    bool IsShowRewardVideoBtn() const { return mRewardVideoEnable; }
    /// Picks the reward tier for the days since videos were first offered.
    void updateRewardVideoMultiple();
    void handleDateChange() { updateRewardVideoMultiple(); }
    /// What one video pays before the multiple; 0 while no tier is in force.
    int getWatchVideoReward() const;
    int getCurrentRewardVideoTimes() const { return mCurRewardVideoTimes; }
    /// Raises the next video's multiple, never lowers it. It does not count toward the daily limits.
    void setRewardVideoTimes(int multiple);
    void autoShowRewardVideoBoard();
    void autoShowRewardVideoBoard(int multiple);
    /// Counts seconds without a ready video, and asks for one when they add up.
    void addPullAdsTime(int addTime);

    int getCurrentRewardVideoFlag() const { return mCurRewardVideoFlag; }
    /// Ignores a flag outside 0 to 3.
    void forceSetRewardVideoABTestFlag(int flag);
    bool canTriggerHintDiscount() const { return mCurRewardVideoFlag == 1 || mCurRewardVideoFlag == 3; }
    bool canTriigerRewardVideo() const { return mCurRewardVideoFlag == 2 || mCurRewardVideoFlag == 3; }

    // The free-diamond videos offered on leaving the store.

    bool CanShowFreeCoin() const;
    int ReadFreeCoinAdsCount() const;
    void IncFreeCoinAdsCount();
    int GetFreeCoinReward() const { return mFreeCoinReward; }

    /// The network sets itself up, and traced words do not steer the ads.
    void initAdsHelper() {}
    void incFillWordResult(bool /*isRight*/) {}

    bool mRewardVideoEnable = false;
    int mCurRewardVideoTimes = 1;  ///< The next video's multiple: 1, 2 or 3.
    int mCurRewardVideoFlag = 0;   ///< The install's rewarded-video test group, 0 to 3.
    int mFreeCoinReward = 8;

private:
    static constexpr int kFirstPullInterval = 2;

    void initRewardVideoABTestFlag();
    void checkRewardVideoEnable();
    void PayRewardVideo();
    void updateRewardVideoTimes();
    void resetRewardVideoMutilTimes();

    int mAdsInterval = 60;
    int mWaitInterval = 0;
    int mFillWrongNum = 0;
    bool mIsShowBannerAds = false;
    int mFreeCoinLimitCountVip = 5;
    int mFreeCoinLimitCountNotVip = 15;
    int mPullAdsInterval = kFirstPullInterval;
    int mCurPullAdsTime = 0;
    std::optional<RewardVideoMultipleData> mRewardVideoMultipleData;
    bool isLimitMultipleRewardVideo = false;  ///< The multiple was rolled, so its payout counts toward the limit.
};

}  // namespace lune
