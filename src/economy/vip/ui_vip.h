/*
 * Declares the VIP board, which has two grids: one for the dresses of all tiers and one for those
 * of the next. Each has its own helper and item template, and both are emptied on closing.
 */
#pragma once

#include <vector>

#include "ui/framework/ui.h"
#include "ui/widgets/grid_helper.h"

namespace lune {

class Label;
class Particles;
class ProgressBar;
class ScrollView;

/// The player's VIP tier, the way to the next, and the dresses that the tiers give. Opened with
/// [previous tier, previous VIP coins], it also plays the gain since then.
class QZVUIVip : public QZVUI {
    REFLECTED(QZVUIVip, QZVUI);

public:
    void OnCloseBtnClick() { Close(); }
    void OnAwesomeBtnClick() { Open("Recharge"); }
    void OnLeftBtnClick();
    void OnRightBtnClick();

protected:
    void OnInit() override;
    void OnUnInit() override;
    void OnOpen(const ArgList& args) override;
    void OnClose() override;

private:
    // Real tiers and coins are taken to be zero or more: UpdateView treats a negative value in
    // either as no earlier figure.
    static constexpr int kNoPrevious = -1;

    void UpdateView();
    void ShowStanding();
    void ShowNextTierNumber();
    void ShowAllRewards(int tier);
    void ShowNextRewards(int tier);

    void OnVipCoinChange(int preLv, int curLv, int preCoin, int curCoin);
    void ScheduleIdleBounce();
    void ResetNextTierNumber();
    Task CoPlayLevelUpAni();

    Ref<Label> mVipLevelLabel;
    Ref<ProgressBar> mProgressBar;
    Ref<Label> mProgressLabel;
    Ref<Label> mNextVipLevelLabel;
    Ref<Node> mCloseBtn;
    Ref<Node> mAwesomeBtn;
    Ref<Node> mItemTemplate;
    Ref<Node> mNextItemTemplate;
    Ref<Grid> mUIGrid;
    QZVGridHelper mGridHelper;
    Ref<Label> mBenefitsLabel;
    Ref<Grid> mNextLvUIGrid;
    QZVGridHelper mNextLvGridHelper;
    Ref<Node> mComingSoonObj;
    // The next tier's grid elements, dropped and filled again by each ShowNextRewards.
    std::vector<Ref<Node>> mNextRewardObjList;
    Vec3 mNextVipLevelLabelOrgPos{0};
    Ref<Node> mNextVipLvBg;
    Ref<Node> mLeftBtn;
    Ref<Node> mRightBtn;
    Ref<Particles> mBoomPs;
    Ref<ScrollView> mCurRewardScrollView;
    // This and mPreVipCoin are set by each OnOpen and go back to kNoPrevious in OnClose, so a gain
    // is played once per opening.
    int mPreVipLv = kNoPrevious;
    int mPreVipCoin = kNoPrevious;
};

}  // namespace lune
