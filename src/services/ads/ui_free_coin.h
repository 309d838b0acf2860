#pragma once

#include <string>

#include "ui/framework/ui.h"

namespace lune {

class GameAdsVideo;
class Label;
class StoreBanner;

/// Offers a few diamonds for a video to a player who leaves the store empty-handed. It pays once for each opening.
class QZVUIFreeCoin : public QZVUI {
    REFLECTED(QZVUIFreeCoin, QZVUI);

public:
    void OnAdsBtnClick();
    void OnCloseBtnClick();

protected:
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void OnWatchAdsFinish(const std::string& tag);
    void EnableClick() { mCanClick = true; }
    Task CoGetReward(int diamonds);

    Ref<Node> mBoard;
    Ref<Label> mDiamondLabel;
    Ref<StoreBanner> mStoreBanner;
    Ref<Node> mFlyDiamond;
    Ref<GameAdsVideo> mVideo;
    bool mCanClick = true;
    bool mIsGetReward = false;
};

}  // namespace lune
