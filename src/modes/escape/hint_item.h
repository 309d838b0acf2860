#pragma once

#include <string>

#include "core/mono.h"

namespace lune {

class Label;

/// One row of the hint board: a hint, or the offer of a video in its place.
class HintItem : public QZVMono {
    REFLECTED(HintItem, QZVMono);

public:
    void InitForHint(const std::string& hint) { Show(hint, false); }
    void InitForAds() { Show("", true); }
    void Clear() { Show("", false); }

    /// No hint is sold for a video, so these two change nothing.
    void OnAdsBtnClick() {}
    bool OnRewardAdsSuccess(const std::string& adsTag) const { return adsTag == mAdsRewardCallbackTag; }

private:
    void Show(const std::string& hint, bool offersVideo);

    Ref<Label> mTitle;
    Ref<Label> mHint;
    Ref<Node> mAdsButton;
    std::string mAdsRewardCallbackTag = "HintItemAds";
};

}  // namespace lune
