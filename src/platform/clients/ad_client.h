#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lune {

enum class BannerSize { Standard, Smart };
enum class BannerPosition { Top, Bottom };

/// Stands in for the ad network's client: its ads are sheets and a banner, plainly marked as placeholders.
///
/// Nothing is available before Init. Every notification arrives on a later frame, and any may be left empty.
class AdClient {
public:
    static AdClient& Inst();

    std::function<void(bool available)> onRewardedVideoAvailabilityChanged;
    /// The video has played to its end; the reward follows. A video that is closed early sends neither.
    std::function<void()> onRewardedVideoEnded;
    std::function<void(const std::string& placement)> onRewardedVideoRewarded;
    std::function<void(int code, const std::string& description)> onRewardedVideoShowFailed;
    std::function<void()> onInterstitialClosed;
    std::function<void()> onBannerLoaded;

    void ValidateIntegration();
    /// `formats` names the kinds of ad to serve: "rewardedvideo", "interstitial" and "banner".
    void Init(const std::string& appKey, const std::vector<std::string>& formats);

    bool IsRewardedVideoAvailable() const;
    void ShowRewardedVideo();

    /// An interstitial is ready on the frame after its load, and is used up by showing.
    void LoadInterstitial();
    bool IsInterstitialReady() const;
    void ShowInterstitial();

    /// Also shows the banner when it arrives, unless it was hidden meanwhile.
    void LoadBanner(BannerSize size, BannerPosition position);
    void DisplayBanner();
    void HideBanner();

    /// Whether the network has ads to give. Without them nothing is ready, and loads wait until there are some.
    void SetInStock(bool inStock);

private:
    enum class Load { None, Requested, Done };

    AdClient() = default;

    bool Serves(const std::string& format) const;
    void AnnounceAvailability();
    void FinishLoadsLater();
    void UpdateBanner() const;

    std::vector<std::string> mFormats;
    bool mInStock = true;
    Load mInterstitial = Load::None;
    Load mBanner = Load::None;
    bool mBannerWanted = false;
    BannerPosition mBannerPosition = BannerPosition::Bottom;
};

}  // namespace lune
