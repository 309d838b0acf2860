/*
 * Shows either a diamond-pack or a premium promotion on a hosting board and opens the matching
 * board when tapped. Init stores the type and place that OnGetBtnClick later reads, switches the
 * two nodes and hides the ad banner. Clear is its counterpart and may bring the ad banner back, so
 * a host has to call both.
 */
#include "economy/store/store_banner.h"

#include <optional>

#include "core/bridge/sdk_helper.h"
#include "economy/store/recharge_model.h"
#include "economy/store/store_banner_model.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "engine/widgets/panel.h"
#include "services/ads/ads_model.h"
#include "services/reports/reporter.h"
#include "ui/framework/render_queue_modifier.h"
#include "ui/framework/ui_manager.h"

namespace lune {
namespace {

/// Empty where a tap only continues the store visit in progress.
std::optional<RechargePlace> VisitPlaceOf(StoreBannerPlace place) {
    switch (place) {
        case StoreBannerPlace::eStore: return RechargePlace::eStoreBanner;
        case StoreBannerPlace::eFirstSceneSetting: return RechargePlace::eFirstSceneSetting;
        case StoreBannerPlace::eFightSetting: return RechargePlace::eFightSetting;
        case StoreBannerPlace::eDailyReward: return RechargePlace::eDailyReward;
        case StoreBannerPlace::eBonusReward: return RechargePlace::eBonusReward;
        case StoreBannerPlace::eFreeCoin: return RechargePlace::eFreeCoinBanner;
        case StoreBannerPlace::eSettlement: return RechargePlace::eSettlementBanner;
        // Covers eNone, eFirstSceneIcon and eFight.
        default: return std::nullopt;
    }
}

}  // namespace

REGISTER_CLASS(StoreBanner) {
    FIELD(mStoreNode);
    FIELD(mBonusNode);
    FIELD(mStoreRenderQueue);
    FIELD(mBonusRenderQueue);
    FIELD(mRenderAbove);
    FIELD(mStoreTag);
    METHOD(OnGetBtnClick);
}

void StoreBanner::Init(StoreBannerType bannerType, StoreBannerPlace place, const std::string& uiName) {
    mBannerType = bannerType;
    mPlace = place;
    // A host may call Init at every opening, but the render queues join the panel just the first
    // time; the exchange sets the flag as it tests it.
    if (!std::exchange(mHasJoinedPanel, true)) {
        const Ref<Panel> panel = Owner().GetInParents<Panel>();
        mStoreRenderQueue->Add2Panel(panel, mRenderAbove, false);
        mBonusRenderQueue->Add2Panel(panel, mRenderAbove, false);
    }

    mStoreNode->SetActive(bannerType == StoreBannerType::eStore);
    mBonusNode->SetActive(bannerType == StoreBannerType::eBonus);
    if (bannerType == StoreBannerType::eStore) ShowStoreType();
    if (bannerType == StoreBannerType::eBonus) ShowBonusType();

    QZVStoreBannerModel::Inst().AddBannerUI(uiName);
    QZVSdkHelper::Inst().HideBanner();
}

void StoreBanner::Clear() {
    // Ads return if the player has not removed them and the banner model agrees. A purchase made
    // while the board was open therefore keeps them hidden.
    if (!QZVAdsModel::Inst().ReadIsNoAds() && QZVStoreBannerModel::Inst().CanShowAdsBanner()) {
        QZVSdkHelper::Inst().ShowBannerAds();
    }
}

void StoreBanner::ShowStoreType() {
    mStoreNode->SetActive(true);
    const RechargeData* product = QZVRechargeModel::Inst().GetStoreBannerData();
    // Of the packs GetStoreBannerData can choose, eItemDiamond3 reads "Hot" and the other two
    // "Best", as does a missing row.
    const bool isHot = product && (product->Id == ItemId(RechargeItem::eItemDiamond3) ||
                                   product->Id == ItemId(RechargeItem::eItemDiamond5));
    mStoreTag->SetText(isHot ? "Hot" : "Best");
}

void StoreBanner::ShowBonusType() {
    mBonusNode->SetActive(true);
}

void StoreBanner::OnGetBtnClick() {
    // The visit is recorded before the board opens, so it is already under way when the player can
    // buy there. With type eNone no board opens.
    if (const auto place = VisitPlaceOf(mPlace)) QZVReporter::Inst().RecordRechargeStart(*place);
    if (mBannerType == StoreBannerType::eBonus) Boards().OpenUI("PremiumScene");
    if (mBannerType == StoreBannerType::eStore) Boards().OpenUI("StoreDetail");
}

}  // namespace lune
