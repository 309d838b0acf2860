/*
 * Plays the part of an ad network with local sheets and a banner drawn by Overlay. Show and load
 * calls are logged, and handlers are reached through AnswerLater. A load moves from None to
 * Requested to Done, and FinishLoadsLater takes the last step only if Init named the format and
 * ads are in stock.
 */
#include "platform/clients/ad_client.h"

#include <algorithm>

#include "platform/call_log.h"
#include "platform/later.h"
#include "platform/sheets/overlay.h"

namespace lune {
namespace {

constexpr int kNoAdToShow = 1;

void RecordAdCall(std::string_view method, const std::vector<std::string>& args = {}) {
    CallLog::Record("Ads", method, args);
}

/// The handler is read on delivery, because the game registers its handlers after it has called Init.
template <class Handler, class... Args>
void NotifyLater(const Handler& handler, Args... args) {
    // The handler is captured by reference, so it must outlive the wait; those passed here are
    // members of the one static client. The arguments are copied.
    AnswerLater([&handler, args...] {
        if (handler) {
            handler(args...);
        }
    });
}

}  // namespace

AdClient& AdClient::Inst() {
    static AdClient client;
    return client;
}

void AdClient::ValidateIntegration() {
    RecordAdCall("ValidateIntegration");
}

void AdClient::Init(const std::string& appKey, const std::vector<std::string>& formats) {
    std::vector<std::string> args{appKey};
    args.insert(args.end(), formats.begin(), formats.end());
    RecordAdCall("Init", args);
    mFormats = formats;
    AnnounceAvailability();
}

bool AdClient::IsRewardedVideoAvailable() const {
    // While a rewarded sheet is up, a second request fails with kNoAdToShow instead of opening
    // another.
    return Serves("rewardedvideo") && !Overlay::Inst().IsWaiting(SheetKind::Rewarded);
}

void AdClient::ShowRewardedVideo() {
    RecordAdCall("ShowRewardedVideo");
    if (!IsRewardedVideoAvailable()) {
        NotifyLater(onRewardedVideoShowFailed, kNoAdToShow, std::string("No video is available"));
        return;
    }
    Overlay::Inst().Show(SheetKind::Rewarded, {}, [this](bool watched) {
        if (watched) {
            NotifyLater(onRewardedVideoEnded);
            NotifyLater(onRewardedVideoRewarded, std::string("Default"));
        }
    });
}

void AdClient::LoadInterstitial() {
    RecordAdCall("LoadInterstitial");
    // Relies on the enum order None, Requested, Done: a new request raises None but does not throw
    // away an interstitial that is already loaded.
    mInterstitial = std::max(mInterstitial, Load::Requested);
    FinishLoadsLater();
}

bool AdClient::IsInterstitialReady() const {
    return mInStock && mInterstitial == Load::Done;
}

void AdClient::ShowInterstitial() {
    RecordAdCall("ShowInterstitial");
    if (IsInterstitialReady()) {
        // Used up before the sheet opens, so the next show needs a new load. If none is ready, the
        // call does nothing and onInterstitialClosed is not called.
        mInterstitial = Load::None;
        Overlay::Inst().Show(SheetKind::Interstitial, {}, [this](bool) { NotifyLater(onInterstitialClosed); });
    }
}

void AdClient::LoadBanner(BannerSize size, BannerPosition position) {
    RecordAdCall("LoadBanner", {size == BannerSize::Smart ? "smart" : "standard",
                                position == BannerPosition::Top ? "top" : "bottom"});
    // Unlike an interstitial, a loaded banner goes back to Requested, so onBannerLoaded comes
    // again for the new load.
    mBanner = Load::Requested;
    mBannerWanted = true;
    mBannerPosition = position;
    FinishLoadsLater();
}

void AdClient::DisplayBanner() {
    RecordAdCall("DisplayBanner");
    mBannerWanted = true;
    UpdateBanner();
}

void AdClient::HideBanner() {
    RecordAdCall("HideBanner");
    // Only the wish is dropped. A loaded banner stays Done, so DisplayBanner can bring it back
    // without a load.
    mBannerWanted = false;
    UpdateBanner();
}

void AdClient::SetInStock(bool inStock) {
    if (mInStock != inStock) {
        mInStock = inStock;
        AnnounceAvailability();
        FinishLoadsLater();
    }
}

bool AdClient::Serves(const std::string& format) const {
    return mInStock && std::ranges::find(mFormats, format) != mFormats.end();
}

void AdClient::AnnounceAvailability() {
    if (!mFormats.empty()) {
        NotifyLater(onRewardedVideoAvailabilityChanged, Serves("rewardedvideo"));
    }
}

void AdClient::FinishLoadsLater() {
    AnswerLater([this] {
        // The state is tested on delivery. Of two loads made in one frame, the first answer sets
        // Done and the second finds nothing to finish.
        if (mInterstitial == Load::Requested && Serves("interstitial")) {
            mInterstitial = Load::Done;
        }
        if (mBanner == Load::Requested && Serves("banner")) {
            mBanner = Load::Done;
            // A banner hidden during the load stays hidden here, but onBannerLoaded is still
            // called.
            UpdateBanner();
            if (onBannerLoaded) {
                onBannerLoaded();
            }
        }
    });
}

void AdClient::UpdateBanner() const {
    if (mBannerWanted && mBanner == Load::Done) {
        Overlay::Inst().ShowBanner(mBannerPosition == BannerPosition::Top);
    } else {
        Overlay::Inst().HideBanner();
    }
}

}  // namespace lune
