/*
 * Draws the player's VIP tier with the dresses of the tiers, and plays back a gain when it is
 * opened with earlier figures. ShowStanding draws from the player data alone, so it serves both
 * the opening and later coin changes. For a gain, UpdateView adds the bar's run and, if the tier
 * changed, CoPlayLevelUpAni. The idle bounce, the level-up and ResetNextTierNumber all work on the
 * same number and disc, so their timing has to be kept apart.
 */
#include "economy/vip/ui_vip.h"

#include <fmt/format.h>

#include "core/event.h"
#include "core/player_data.h"
#include "economy/vip/vip_badge.h"
#include "economy/vip/vip_model.h"
#include "engine/animation/particles.h"
#include "engine/base/text.h"
#include "engine/tween/tween.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

constexpr Vec2 kRewardCell{73, 70};
constexpr Vec2 kNextRewardCell{130, 130};
constexpr float kScrollShare = 0.525f;

constexpr std::string_view kIdleBounce = "IdleBounce";
constexpr float kIdlePeriod = 3;
constexpr float kProgressSeconds = 1;

struct LevelUpStep {
    float numberScale;
    float bgScale;
    float seconds;
    bool bursts = false;
};

// The steps take 0.15 + 0.2 + 0.15 + 0.15 + 0.2 = 0.85 s. The last one leaves the number at scale
// 1 and the disc at 1.2, which the settling then brings down to 1.
constexpr LevelUpStep kLevelUp[] = {
    {1.8f, 0.6f, 0.15f}, {2, 0.5f, 0.2f}, {0.7f, 1.4f, 0.15f, true}, {1.5f, 0.8f, 0.15f}, {1, 1.2f, 0.2f}};
constexpr float kLevelUpSettle = 0.2f;

// A tier without data or without dresses gives an empty list; "hat|coat" gives two icons.
std::vector<std::string> DressIconsOf(int tier) {
    const VipData* data = QZVVipModel::Inst().GetVipData(tier);
    return !data || data->DressGift.empty() ? std::vector<std::string>() : Split(data->DressGift, '|');
}

Ref<Node> AddDress(QZVGridHelper& grid, const std::string& icon, bool isInColour) {
    Ref<Node> element = grid.AddElement();
    element->Get<Sprite>()->SetSpriteName(isInColour ? "RectBg2" : "RectBg3");
    // Each dress needs a second sprite with the suffix: "hat" out of colour is "hat_gray".
    element->Require<Sprite>("Icon")->SetSpriteName(isInColour ? icon : icon + "_gray");
    return element;
}

}  // namespace

REGISTER_CLASS(QZVUIVip) {
    METHOD(OnCloseBtnClick);
    METHOD(OnAwesomeBtnClick);
    METHOD(OnLeftBtnClick);
    METHOD(OnRightBtnClick);
}

void QZVUIVip::OnInit() {
    mVipLevelLabel = QZVGetChild<Label>("TierLabel");
    mProgressBar = QZVGetChild<ProgressBar>("CurTier/Progress/ProgressBar");
    mProgressLabel = QZVGetChild<Label>("CurTier/Progress/ProgressLabel");
    mNextVipLevelLabel = QZVGetChild<Label>("CurTier/Progress/NextTier/Num");
    // Taken before the first bounce, as this is the place that ResetNextTierNumber restores.
    mNextVipLevelLabelOrgPos = mNextVipLevelLabel->Owner().LocalPosition();
    mNextVipLvBg = QZVGetChild("CurTier/Progress/NextTier/Bg");
    mBoomPs = QZVGetChild<Particles>("CurTier/Progress/NextTier/Particle/Boom");

    mItemTemplate = QZVGetChild("ItemTemplate");
    mCurRewardScrollView = QZVGetChild<ScrollView>("CurTier/ScrollView");
    mUIGrid = QZVGetChild<Grid>("CurTier/ScrollView/Grid");
    mGridHelper.Init(mUIGrid, mItemTemplate, {}, {}, {0, 0}, 1, 1, kRewardCell);

    mNextItemTemplate = QZVGetChild("NextItemTemplate");
    mBenefitsLabel = QZVGetChild<Label>("NextTier/BenefitsLabel");
    mComingSoonObj = QZVGetChild("NextTier/Content/ComingSoon");
    mNextLvUIGrid = QZVGetChild<Grid>("NextTier/Content/Rewards");
    mNextLvGridHelper.Init(mNextLvUIGrid, mNextItemTemplate, {}, {}, {0, 0}, 1, 2, kNextRewardCell);

    mCloseBtn = BindButton("CloseBtn", "OnCloseBtnClick");
    mAwesomeBtn = BindButton("AwesomeBtn", "OnAwesomeBtnClick");
    mLeftBtn = BindButton("CurTier/LeftBtn", "OnLeftBtnClick");
    mRightBtn = BindButton("CurTier/RightBtn", "OnRightBtnClick");
}

void QZVUIVip::OnUnInit() {
    for (const Ref<Node>& button : {mCloseBtn, mAwesomeBtn, mLeftBtn, mRightBtn}) DelOnClickWithAnimation(button);
}

void QZVUIVip::OnOpen(const ArgList& args) {
    mPreVipLv = args.GetOr(0, kNoPrevious);
    mPreVipCoin = args.GetOr(1, kNoPrevious);
    UpdateView();
    QZVCommAnimation::CommAppearanceAni(GetNode());
    ScheduleIdleBounce();
    // Does not cut off a level-up begun in UpdateView, because that waits kProgressSeconds before
    // its first tween.
    ResetNextTierNumber();
    // The store opens over this board, so coins can come in while it is open.
    QZVEvent::VipCoinChangeEvent.Add(this, &Self::ShowStanding);
}

void QZVUIVip::OnClose() {
    QZVEvent::VipCoinChangeEvent.Remove(this, &Self::ShowStanding);
    mPreVipLv = mPreVipCoin = kNoPrevious;
    mGridHelper.ClearAllPage();
    mNextLvGridHelper.ClearAllPage();
    // The repeats are cancelled before the number is reset, so no bounce can follow the reset.
    // StopAllTasks then ends a level-up that is still playing.
    CancelAllInvokes();
    ResetNextTierNumber();
    StopAllTasks();
}

void QZVUIVip::OnLeftBtnClick() {
    mCurRewardScrollView->Scroll(-kScrollShare);
}

void QZVUIVip::OnRightBtnClick() {
    mCurRewardScrollView->Scroll(kScrollShare);
}

void QZVUIVip::UpdateView() {
    ShowStanding();
    if (mPreVipLv < 0 || mPreVipCoin < 0) return;

    const QZVPlayerData& wallet = QZVPlayerData::Inst();
    OnVipCoinChange(mPreVipLv, wallet.mVipLevel, mPreVipCoin, wallet.mVipCoin);
    if (wallet.mVipLevel != mPreVipLv) StartTask(CoPlayLevelUpAni());
}

void QZVUIVip::ShowStanding() {
    const QZVVipModel& vip = QZVVipModel::Inst();
    const int tier = QZVPlayerData::Inst().mVipLevel;
    const int coins = QZVPlayerData::Inst().mVipCoin;

    mVipLevelLabel->SetText(fmt::format("Tier {}", tier));
    ShowNextTierNumber();
    mProgressLabel->SetText(fmt::format("{}/{}", coins, vip.GetNextVipData(tier).VipCoin));
    mProgressBar->SetValue(vip.GetVipProgress(tier, coins));
    ShowAllRewards(tier);
    ShowNextRewards(tier);
}

void QZVUIVip::ShowNextTierNumber() {
    const int tier = QZVPlayerData::Inst().mVipLevel;
    mNextVipLevelLabel->SetText(tier >= QZVVipModel::Inst().GetMaxVipLevel() ? "max" : std::to_string(tier + 1));
}

void QZVUIVip::ShowAllRewards(int tier) {
    // ShowStanding comes here again at each coin change while the board is open; without clearing,
    // the dresses would pile up.
    mGridHelper.ClearAllPage();
    for (int giver = 1; giver <= QZVVipModel::Inst().GetMaxVipLevel(); ++giver) {
        // At tier 2 the dresses of tiers 1 and 2 are in colour and those of higher tiers are gray.
        for (const std::string& icon : DressIconsOf(giver)) AddDress(mGridHelper, icon, giver <= tier);
    }
}

void QZVUIVip::ShowNextRewards(int tier) {
    const bool isHighest = tier >= QZVVipModel::Inst().GetMaxVipLevel();
    mBenefitsLabel->SetText(fmt::format("Tier {0} Benefits", tier + 1));
    mComingSoonObj->SetActive(isHighest);
    mNextRewardObjList.clear();
    mNextLvGridHelper.ClearAllPage();
    // The highest tier has no next one to list, so the grid stays empty and the coming-soon node
    // is shown.
    if (isHighest) return;

    for (const std::string& icon : DressIconsOf(tier + 1)) {
        mNextRewardObjList.push_back(AddDress(mNextLvGridHelper, icon, true));
        mNextRewardObjList.back()->Require("Frame")->SetActive(true);
    }
}

void QZVUIVip::OnVipCoinChange(int /*preLv*/, int /*curLv*/, int preCoin, int curCoin) {
    CancelInvoke(kIdleBounce);
    std::vector<float> fromList, toList;
    QZVVipModel::Inst().GetVipChangeList(preCoin, curCoin, fromList, toList);
    QZVCommAnimation::ProgressAnimation(mProgressBar, fromList, toList, kProgressSeconds, [this] {
        // The bar can end after the board has closed, and a bounce scheduled then would come too
        // late for the cancelling in OnClose.
        if (IsOpen(mUIName)) ScheduleIdleBounce();
    });
}

void QZVUIVip::ScheduleIdleBounce() {
    // Both OnOpen and the end of the bar's run schedule the bounce. Cancelling first leaves a
    // single repeat and starts its 3 s over.
    CancelInvoke(kIdleBounce);
    InvokeRepeating(kIdleBounce, kIdlePeriod, kIdlePeriod, [this] {
        QZVCommAnimation::VipNumIdleAni(mNextVipLevelLabel->GetNode(), mNextVipLevelLabelOrgPos, mNextVipLvBg);
    });
}

void QZVUIVip::ResetNextTierNumber() {
    SettleVipBadge(mNextVipLevelLabel->GetNode(), mNextVipLevelLabelOrgPos, mNextVipLvBg);
}

Task QZVUIVip::CoPlayLevelUpAni() {
    co_await Seconds(kProgressSeconds);
    // The steps start from scale 1 at the resting place, with no older tween still at work on
    // either node.
    ResetNextTierNumber();
    for (const LevelUpStep& step : kLevelUp) {
        // Set on the third step only. The burst comes at its start, as the number begins to shrink
        // from 2 to 0.7 and the disc to swell from 0.5 to 1.4.
        if (step.bursts) {
            ShowNextTierNumber();
            mBoomPs->Play();
        }
        Tween::Scale(mNextVipLevelLabel->GetNode(), step.seconds, step.numberScale);
        Tween::Scale(mNextVipLvBg, step.seconds, step.bgScale);
        co_await Seconds(step.seconds);
    }
    // With the wait at the top, the whole ends after about 1 + 0.85 + 0.2 = 2.05 s, before the
    // first idle bounce, which is due no sooner than 3 s after opening.
    Tween::Scale(mNextVipLvBg, kLevelUpSettle, 1);
}

}  // namespace lune
