#pragma once

#include <map>

#include "ui/framework/ui.h"
#include "ui/widgets/grid_helper.h"

namespace lune {

class Label;
class ProgressBar;
class ScrollView;
class StoreBanner;
class StoreItem;

/// The store: a list of diamond packs, with ways on to the gift, the premium cards and the VIP tiers. Its layout and
/// the order of its packs follow the install's test group.
class QZVUIRecharge : public QZVUI {
    REFLECTED(QZVUIRecharge, QZVUI);

public:
    /// A player who has tried to buy is not offered free diamonds on the way out.
    void ClickStoreItem(int /*rechargeId*/) { mIsShowFreeCoinAfterClose = false; }

    void OnCloseBtnClick();
    void OnGiftBtnClick();
    void OnBonusClick() { Open("PremiumScene"); }
    void OnVipBtnClick() { Open("Vip"); }
    void OnRestoreClick();

    void PlayVipNumJumpAni();
    void UpdateVipInfo();
    /// Runs the VIP bar through a gain, and then shows the gain on the VIP board.
    void OnVipCoinChange(int preLv, int curLv, int preCoin, int curCoin);

protected:
    void OnInit() override;
    void OnUnInit() override { mGridHelper.UnInit(); }
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    void InitRechargeItems();
    void UpdateItems();
    void updateAdsItem();
    void UpdateGiftBtn();
    void ResetVipNum();
    void OnRechargeSuccess();
    void OnPremiumItemUpdate() { UpdateItems(); }
    void OnProgressAniFinish();

    Ref<Node> mBoard;
    Ref<Node> mBambooUp;
    Ref<Node> mBombooDown;
    Ref<Node> mExtendBg;
    Ref<Node> mItemTemplate;
    Ref<Grid> mGrid;
    Ref<ScrollView> mScrollView;
    Ref<ProgressBar> mVipProgress;
    Ref<Label> mVipBtnLabel;
    Ref<Node> mVipBtnLabelBg;
    Ref<Node> mVipNode;
    Ref<StoreItem> mSpecialItem;
    Ref<Label> mGiftTimes;
    Ref<StoreBanner> mBanner;
    Ref<Node> mGiftBtn;
    Ref<Node> mBonusBtn2;

    QZVGridHelper mGridHelper;
    Vec3 mVipLabelOrgPos{0};
    int mPreVipLv = -1;
    int mPreVipCoin = -1;
    std::map<int, Ref<StoreItem>> mItemList;  ///< By catalogue id.
    bool mIsShowFreeCoinAfterClose = true;
};

}  // namespace lune
