#pragma once

#include "ui/framework/ui.h"

namespace lune {

class Atlas;
class StoreBanner;
struct SignCfgData;

/// The seven-day calendar. Both of its buttons collect today's diamonds, and the level starts when it closes.
class QZVUISign : public QZVUI {
    REFLECTED(QZVUISign, QZVUI);

public:
    void OnOkBtnClick() { DoClose(); }
    void OnCloseBtnClick() { DoClose(); }

    /// Collects by way of the premium board. The calendar then stays locked until OnPremiumBoardClose is called.
    void OnBonusBtnClick();
    void OnPremiumBoardClose();

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void ShowDay(Node& cell, const SignCfgData& row, int today);
    void ShowTodaysReward(const SignCfgData& row);

    void DoClose();
    Task CoPlaySignAni();
    Task CoPlayCollectAni(Callback callback);
    void callBackColloectEnd();

    Ref<Node> mOkBtn;
    Ref<Node> mCloseBtn;
    Ref<Node> mCollecReward;
    const Atlas* mSignAtlas = nullptr;
    Ref<StoreBanner> mStoreBanner;
    bool mIsInCollect = false;
    bool mIsInSignAni = false;  ///< The reward is in the wallet, but not yet on the counter.
    int mRewardDiamond = 0;
};

}  // namespace lune
