#pragma once

#include "ui/framework/ui.h"

namespace lune {

/// Shows what the next rewarded video pays and starts it. `QZVAdsManager` pays, and closes the board.
class QZVUIWatchAds : public QZVUI {
    REFLECTED(QZVUIWatchAds, QZVUI);

public:
    void OnWatchVideoBtnClick();
    void OnCloseBtnClick() { Close(); }

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void OnUpdateRewardVideoStatus();
    void OnPlayCollectDiamondAnim(int incDiamond);
    void resumeWatchEnable() { isWatchAdsEnable = true; }

    Ref<Node> mCloseBtn;
    Ref<Node> mWatchVideoBtn;
    bool isWatchAdsEnable = true;
};

}  // namespace lune
