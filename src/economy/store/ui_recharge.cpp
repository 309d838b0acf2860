/*
 * Lays out the store for the install's test group, fills its cells and refreshes them, the gift
 * button and the VIP badge. OnInit places the parts and builds the cells once; OnOpen brings them
 * up to date and subscribes to events, and OnClose unsubscribes. A finished purchase is heard of
 * through RechargeSuccessEvent, not through the cell that started it. A VIP gain runs from
 * OnVipCoinChange through the bar's animation to OnProgressAniFinish, which leads on to the VIP
 * board.
 */
#include "economy/store/ui_recharge.h"

#include <array>

#include "core/bridge/sdk_helper.h"
#include "core/event.h"
#include "core/player_data.h"
#include "economy/store/recharge_model.h"
#include "economy/store/store_banner.h"
#include "economy/store/store_item.h"
#include "economy/vip/vip_badge.h"
#include "economy/vip/vip_model.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/controls/layout.h"
#include "engine/widgets/controls/progress_bar.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "engine/widgets/widget.h"
#include "levels/play/level_manager.h"
#include "services/abtest/ab_test_model.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_model.h"
#include "services/reports/reporter.h"
#include "ui/widgets/comm_animation.h"

namespace lune {
namespace {

/// The measures of the stall. The long one gives up the banner and the gift button for a longer list.
struct Stall {
    float boardY;
    float counterY;
    float listY;
    float listHeight;
    float gridY;
    bool isLong;
};
constexpr Stall kShortStall{0, -503, -84, 550, 170, false};
// With cells 190 high, this list of 760 shows four at a time; the short one of 550 shows not quite
// three.
constexpr Stall kLongStall{-50, -682, -174, 760, 271, true};

struct StoreLayout {
    Stall stall;
    std::array<int, 7> order;  ///< Catalogue ids, from the top.
};
// The row number is the test id. Row 1 differs from row 0 only in moving pack 4 up to second
// place; row 2 keeps row 0's order and changes the stall.
constexpr std::array<StoreLayout, 3> kLayoutOfGroup{{
    {kShortStall, {3, 5, 1, 4, 6, 7, 8}},
    {kShortStall, {3, 4, 5, 1, 6, 7, 8}},
    {kLongStall, {3, 5, 1, 4, 6, 7, 8}},
}};

constexpr float kAwningY = 534.82f;
constexpr float kCounterX = 5;
constexpr float kListWidth = 550;
/// How far the list's window reaches beyond its clip on each side: far enough to show its rim.
constexpr float kWindowRim = 5;
constexpr Vec2 kCellSize{530, 190};

constexpr int kNoAdsId = ItemId(RechargeItem::eItemRemoveAds);
constexpr int kSpecialId = ItemId(RechargeItem::eItemDiamond1);

constexpr float kFirstVipJumpDelay = 2;
constexpr float kVipJumpPeriod = 3;
constexpr float kVipProgressSeconds = 1;

const StoreLayout& CurrentLayout() {
    return At(kLayoutOfGroup, QZVABTestModel::Inst().GetRechargeUITestId());
}

}  // namespace

// Nothing in this class assigns these references, and OnInit uses them at once, so they have to be
// filled through this table before it runs.
REGISTER_CLASS(QZVUIRecharge) {
    FIELD(mBoard);
    FIELD(mBambooUp);
    FIELD(mBombooDown);
    FIELD(mExtendBg);
    FIELD(mItemTemplate);
    FIELD(mGrid);
    FIELD(mScrollView);
    FIELD(mVipProgress);
    FIELD(mVipBtnLabel);
    FIELD(mVipBtnLabelBg);
    FIELD(mVipNode);
    FIELD(mSpecialItem);
    FIELD(mGiftTimes);
    FIELD(mBanner);
    FIELD(mGiftBtn);
    FIELD(mBonusBtn2);
    METHOD(OnCloseBtnClick);
    METHOD(OnGiftBtnClick);
    METHOD(OnBonusClick);
    METHOD(OnVipBtnClick);
    METHOD(OnRestoreClick);
    METHOD(PlayVipNumJumpAni);
    METHOD(OnVipCoinChange);
}

void QZVUIRecharge::OnInit() {
    // Read before any bounce has moved the label, since this is the place where ResetVipNum puts
    // it back.
    mVipLabelOrgPos = mVipBtnLabel->Owner().LocalPosition();

    const Stall& stall = CurrentLayout().stall;
    mBambooUp->SetLocalPosition(0, kAwningY);
    mBombooDown->SetLocalPosition(kCounterX, stall.counterY);
    mScrollView->Owner().SetLocalPosition(0, stall.listY);
    mScrollView->Owner().Get<Panel>()->SetClipRegion({0, 0}, {kListWidth, stall.listHeight});
    // Cells leave the list at the window's rim; without it they would seem to slip under the featured pack.
    const Ref<Widget> window = mBoard->Require<Widget>("ListWindow");
    window->Owner().SetLocalPosition(0, stall.listY);
    // Adds the rim on both sides: 550 by 550 becomes 560 by 560 in the short stall, and 550 by 760
    // becomes 560 by 770 in the long one.
    window->SetSize(Vec2(kListWidth, stall.listHeight) + 2 * kWindowRim);
    mGrid->Owner().SetLocalPosition(0, stall.gridY);
    mExtendBg->SetActive(stall.isLong);
    mGiftBtn->SetActive(!stall.isLong);
    mBonusBtn2->SetActive(stall.isLong);
    InitRechargeItems();
}

void QZVUIRecharge::InitRechargeItems() {
    mGridHelper.Init(mGrid, mItemTemplate, {}, {}, {0, 0}, 1, 1, kCellSize);
    // The order of the AddElement calls sets the order on screen. mItemList cannot give it, being
    // a map sorted by id.
    for (const int id : CurrentLayout().order) {
        if (id == kNoAdsId && QZVAdsModel::Inst().ReadIsNoAds()) continue;
        mItemList[id] = mGridHelper.AddElement()->Get<StoreItem>();
    }
    // The featured pack has a fixed cell that does not come from the grid, but it joins the map so
    // that it is initialised and updated with the rest.
    mItemList[kSpecialId] = mSpecialItem;
    for (const auto& [id, item] : mItemList) item->Init(this, id);
}

void QZVUIRecharge::OnOpen(const ArgList& /*args*/) {
    // ClickStoreItem clears this, so each opening starts with the offer allowed again.
    mIsShowFreeCoinAfterClose = true;
    UpdateItems();
    updateAdsItem();
    UpdateGiftBtn();
    UpdateVipInfo();
    QZVReporter::Inst().RecordRechargeStart(RechargePlace::eStoreItem);
    QZVEvent::RechargeSuccessEvent.Add(this, &Self::OnRechargeSuccess);
    QZVEvent::PremiumItemUpdate.Add(this, &Self::OnPremiumItemUpdate);
    InvokeRepeating("PlayVipNumJumpAni", kFirstVipJumpDelay, kVipJumpPeriod, [this] { PlayVipNumJumpAni(); });
    QZVEvent::SwitchLimitTimeLevelStatus.Raise(true);

    const Stall& stall = CurrentLayout().stall;
    mBoard->SetLocalPosition(0, stall.boardY);
    mBanner->Owner().SetActive(!stall.isLong);
    if (!stall.isLong) mBanner->Init(StoreBannerType::eBonus, StoreBannerPlace::eStore, mUIName);
}

void QZVUIRecharge::OnClose() {
    // The repeats stop before the badge is settled, or a later bounce could move the number again.
    CancelAllInvokes();
    ResetVipNum();
    StopAllTasks();
    QZVEvent::RechargeSuccessEvent.Remove(this, &Self::OnRechargeSuccess);
    QZVEvent::PremiumItemUpdate.Remove(this, &Self::OnPremiumItemUpdate);
    mPreVipLv = mPreVipCoin = -1;
    QZVEvent::SwitchLimitTimeLevelStatus.Raise(false);
    mBanner->Clear();
    QZVReporter::Inst().ReportRecharge(false, false);
}

void QZVUIRecharge::UpdateItems() {
    for (const auto& [id, item] : mItemList) item->UpdateItem();
}

void QZVUIRecharge::updateAdsItem() {
    const auto cell = mItemList.find(kNoAdsId);
    // Does nothing once the cell is gone, so OnOpen and OnRechargeSuccess can both call it however
    // often they run.
    if (cell == mItemList.end() || !QZVAdsModel::Inst().ReadIsNoAds()) return;
    mGridHelper.RemoveElementByObject(cell->second->GetNode());
    mItemList.erase(cell);
    mScrollView->ResetPosition();
}

void QZVUIRecharge::UpdateGiftBtn() {
    QZVLevelManager::Inst().UpdateGiftBtnLabel(*mGiftTimes, false);
}

void QZVUIRecharge::OnRechargeSuccess() {
    updateAdsItem();
    UpdateGiftBtn();
    UpdateVipInfo();
}

void QZVUIRecharge::OnCloseBtnClick() {
    Close();
    const QZVAdsManager& ads = QZVAdsManager::Inst();
    if (mIsShowFreeCoinAfterClose && !ads.mRewardVideoEnable && QZVSdkHelper::Inst().IsRewardVideoReady() &&
        ads.CanShowFreeCoin()) {
        Open("FreeCoin");
    }
}

void QZVUIRecharge::OnGiftBtnClick() {
    QZVLevelManager::Inst().HandleGiftBtnClick("store");
}

void QZVUIRecharge::OnRestoreClick() {
    QZVRechargeModel& purchases = QZVRechargeModel::Inst();
    purchases.restore(purchases.GetGiftData().ProduceId);
}

void QZVUIRecharge::PlayVipNumJumpAni() {
    QZVCommAnimation::VipNumIdleAni(mVipBtnLabel->GetNode(), mVipLabelOrgPos, mVipBtnLabelBg);
}

void QZVUIRecharge::ResetVipNum() {
    SettleVipBadge(mVipBtnLabel->GetNode(), mVipLabelOrgPos, mVipBtnLabelBg);
}

void QZVUIRecharge::UpdateVipInfo() {
    ShowVipStanding(*mVipBtnLabel, *mVipProgress);
}

void QZVUIRecharge::OnVipCoinChange(int preLv, int /*curLv*/, int preCoin, int curCoin) {
    // Kept for OnProgressAniFinish, which hands them to the VIP board so that it can replay the
    // gain. OnClose sets both back to -1.
    mPreVipLv = preLv;
    mPreVipCoin = preCoin;
    std::vector<float> from;
    std::vector<float> to;
    QZVVipModel::Inst().GetVipChangeList(preCoin, curCoin, from, to);
    // A first gain starts with the bar hidden. Going from 0 to 10 coins, for example, switches it
    // on here, before its animation begins.
    ShowVipBar(*mVipProgress, curCoin);
    QZVCommAnimation::ProgressAnimation(mVipProgress, from, to, kVipProgressSeconds,
                                        [self = Ref<Self>(this)] { self->OnProgressAniFinish(); });
}

void QZVUIRecharge::OnProgressAniFinish() {
    UpdateVipInfo();
    // At the top tier the VIP board is not opened, and the gain ends with the bar in the store.
    if (QZVPlayerData::Inst().mVipLevel != QZVVipModel::Inst().GetMaxVipLevel()) Open("Vip", {mPreVipLv, mPreVipCoin});
}

}  // namespace lune
