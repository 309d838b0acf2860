#pragma once

#include <string>

#include "core/game/module.h"
#include "engine/base/singleton.h"

namespace lune {

/// How a rewarded video ended.
enum class RewardVideoStatus { RewardStatusErr = -1, RewardStatusSuccess, RewardStatusCancel };

/// The game's only contact with the ad network: it shows what it is asked to and leaves the policy to `QZVAdsManager`.
class IronSourceAds : public QZVIModule, public Singleton<IronSourceAds> {
public:
    Task OnInit() override;

    bool IsRewardAdsReady() const;
    /// `tag` is handed to the bridge when the video earns its reward.
    void ShowRewardAd(const std::string& tag);
    bool IsInterstitialReady() const;
    void ShowIntersitialAd();
    void PreloadIntersitialAds();
    /// Displays the banner, loading it first if need be.
    void ShowBanner();
    void HideBanner();

private:
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent();
    void RewardedVideoAdShowFailedEvent(int code, const std::string& description);
    void InterstitialAdClosedEvent();
    void BannerAdLoadedEvent() { mIsBannerLoaded = true; }

    std::string mRewardCallbackTag;
    bool mIsBannerLoaded = false;
};

}  // namespace lune
