#pragma once

#include <string>

#include "ui/framework/ui.h"

namespace lune {

/// The base of the boards that end a play: each offers a rewarded video, and may bring in its way out late.
class ResultBoard : public QZVUI {
    REFLECTED(ResultBoard, QZVUI);

protected:
    explicit ResultBoard(std::string videoTag) : mAdsRewardCallbackTag(std::move(videoTag)) {}

    void OnClose() override;

    /// Asks for a video under this board's tag. If one starts, OnVideoHoldOver follows two seconds later, unless the
    /// board has closed by then.
    bool TryShowVideo();
    /// Frees what was held while the video got going, in case it never ends.
    virtual void OnVideoHoldOver() = 0;

    /// Hides the button for a moment, so that the video is seen first, and then sets `mCanClose`.
    Task CoShowQuitButton(Ref<Node> button);

    const std::string mAdsRewardCallbackTag;
    bool mCanClose = false;

private:
    int mHoldTimer = 0;
};

}  // namespace lune
