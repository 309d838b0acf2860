/*
 * Connects the game to the ad network's client: requests to show an ad go out through it, and its
 * callbacks come back to the private event methods. For a rewarded video, the caller's tag is
 * stored before the show and passed to the bridge when the reward callback arrives. Interstitials
 * are loaded ahead, first at start-up and again after each one closes.
 */
#include "services/ads/iron_source_ads.h"

#include <functional>

#include "build_settings.h"
#include "core/bridge/sdk_helper.h"
#include "core/tools.h"
#include "platform/clients/ad_client.h"

namespace lune {
namespace {

constexpr const char* APPKEY = settings::kAdNetworkAppKey;

}  // namespace

Task IronSourceAds::OnInit() {
    AdClient& network = AdClient::Inst();
    network.ValidateIntegration();
    network.Init(APPKEY, {"rewardedvideo", "interstitial", "banner"});

    network.onRewardedVideoAvailabilityChanged = [this](bool available) {
        RewardedVideoAvailabilityChangedEvent(available);
    };
    network.onRewardedVideoEnded = [this] { RewardedVideoAdEndedEvent(); };
    network.onRewardedVideoRewarded = [this](const std::string& /*placement*/) { RewardedVideoAdRewardedEvent(); };
    network.onRewardedVideoShowFailed = std::bind_front(&IronSourceAds::RewardedVideoAdShowFailedEvent, this);
    // This handler keeps the supply going: closing an interstitial requests the next, so it is set
    // before the first load is requested.
    network.onInterstitialClosed = [this] { InterstitialAdClosedEvent(); };
    PreloadIntersitialAds();
    network.onBannerLoaded = [this] { BannerAdLoadedEvent(); };
    co_return;
}

bool IronSourceAds::IsRewardAdsReady() const {
    return AdClient::Inst().IsRewardedVideoAvailable();
}

void IronSourceAds::ShowRewardAd(const std::string& tag) {
    if (!IsRewardAdsReady()) {
        QZVSdkHelper::Inst().UmengAdsEvent("iron reward ads not show");
        return;
    }
    // The reward callback does not bring this tag back, so it has to be stored before the video
    // starts. A later show replaces it.
    mRewardCallbackTag = tag;
    AdClient::Inst().ShowRewardedVideo();
    QZVSdkHelper::Inst().UmengAdsEvent("iron reward ads show");
}

bool IronSourceAds::IsInterstitialReady() const {
    return AdClient::Inst().IsInterstitialReady();
}

void IronSourceAds::ShowIntersitialAd() {
    if (!IsInterstitialReady()) {
        QZVSdkHelper::Inst().UmengAdsEvent("iron inter ads not show");
        return;
    }
    AdClient::Inst().ShowInterstitial();
    QZVSdkHelper::Inst().UmengAdsEvent("iron inter ads show");
}

void IronSourceAds::PreloadIntersitialAds() {
    AdClient::Inst().LoadInterstitial();
}

void IronSourceAds::ShowBanner() {
    // The flag is set by the loaded callback and stays set after hiding, so a banner shown again
    // is displayed without another load.
    if (mIsBannerLoaded) {
        AdClient::Inst().DisplayBanner();
    } else {
        AdClient::Inst().LoadBanner(BannerSize::Smart, BannerPosition::Bottom);
    }
}

void IronSourceAds::HideBanner() {
    AdClient::Inst().HideBanner();
}

void IronSourceAds::RewardedVideoAvailabilityChangedEvent(bool available) {
    QZVTools::Log("Rewarded video available: {0}", available);
}

void IronSourceAds::RewardedVideoAdEndedEvent() {
    // The end of the video pays nothing; the reward hangs on the separate rewarded callback.
    QZVTools::Log("Rewarded video ended");
}

void IronSourceAds::RewardedVideoAdRewardedEvent() {
    QZVTools::Log("===> RewardedVideoAdRewardedEvent Callback ");
    // The bridge takes the status as text: success follows -1 in the enum, so "0" is sent.
    const int state = static_cast<int>(RewardVideoStatus::RewardStatusSuccess);
    QZVSdkHelper::Inst().OnRewardVideoEnd(std::to_string(state), mRewardCallbackTag);
}

void IronSourceAds::RewardedVideoAdShowFailedEvent(int code, const std::string& description) {
    QZVTools::Log("Rewarded video could not be shown: {0}, {1}", code, description);
}

void IronSourceAds::InterstitialAdClosedEvent() {
    QZVTools::Log("Interstitial closed");
    PreloadIntersitialAds();
}

}  // namespace lune
