/*
 * Fills one product cell from its catalogue row and starts the purchase when its button is
 * pressed. Init must come first, since it gives the cell the id by which both UpdateItem and
 * OnPayBtnClick look up the row. The row is fetched afresh in each of them and not kept in
 * between.
 */
#include "economy/store/store_item.h"

#include "economy/premium/premium_model.h"
#include "economy/store/money.h"
#include "economy/store/recharge_model.h"
#include "economy/store/ui_recharge.h"
#include "economy/vip/vip_model.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "services/reports/reporter.h"

namespace lune {

REGISTER_CLASS(StoreItem) {
    FIELD(mIcon);
    FIELD(mDiamondCountLabel);
    FIELD(mPriceLabel);
    FIELD(mDiscountLabel);
    FIELD(mVipCoinLabel);
    FIELD(mTagList);
    FIELD(mNewCountNode);
    FIELD(mNewCountLabel);
    METHOD(OnPayBtnClick);
}

void StoreItem::Init(const Ref<QZVUIRecharge>& uiRecharge, int rechargeId) {
    mUIRecharge = uiRecharge;
    mRechargeId = rechargeId;
}

void StoreItem::UpdateItem() {
    const RechargeData* row = QZVRechargeModel::Inst().GetRechargeData(mRechargeId);
    // An id without a row leaves the cell showing what it showed before.
    if (!row) return;

    for (const Ref<Node>& tag : mTagList) tag->SetActive(tag->Name() == row->Tag);
    mVipCoinLabel->SetText(std::to_string(QZVVipModel::Inst().GetVipCoinForPrice(row->Money)));
    mDiamondCountLabel->SetText(row->Type == RechargeType::eTypeRemoveAds ? "No Ads" : std::to_string(row->Count));
    mPriceLabel->SetText(PriceText(row->Money));
    mDiscountLabel->SetText(row->DiscountText);
    mIcon->SetSpriteName(row->Icon);
    mIcon->SizeToPicture();

    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    // The store runs UpdateItem again on PremiumItemUpdate, which keeps this in step with the
    // premium.
    mNewCountNode->SetActive(row->Type == RechargeType::eTypeDiamonds && premium.isPremiumValid());
    mNewCountLabel->SetText(std::to_string(premium.getNewShopDiamonds(row->Count)));
}

void StoreItem::OnPayBtnClick() {
    QZVRechargeModel& purchases = QZVRechargeModel::Inst();
    const RechargeData* row = purchases.GetRechargeData(mRechargeId);
    if (!row) return;

    // A board opened from the store may have moved the visit to its own place.
    QZVReporter::RechargeInfo().Place = RechargePlace::eStoreItem;
    purchases.iapPayWithTimeout(row->ProduceId, row->Type == RechargeType::eTypeRemoveAds);
    // No outcome is checked here: the attempt alone turns off the store's free offer until its
    // next opening.
    mUIRecharge->ClickStoreItem(mRechargeId);
}

}  // namespace lune
