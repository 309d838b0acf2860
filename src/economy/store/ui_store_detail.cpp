/*
 * Fills the offer for the store banner's product on opening and starts its purchase on demand. The
 * product is looked up again for the payment rather than kept from OnOpen.
 */
#include "economy/store/ui_store_detail.h"

#include "economy/store/money.h"
#include "economy/store/recharge_model.h"
#include "economy/vip/vip_model.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "services/ads/game_ads_video.h"
#include "services/ads/game_ads_video_model.h"
#include "services/reports/reporter.h"

namespace lune {
namespace {

const RechargeData& BannerProduct() {
    const RechargeData* product = QZVRechargeModel::Inst().GetStoreBannerData();
    // Thrown before OnOpen has changed a label, so no offer is left half filled.
    if (!product) throw Error("The catalogue lacks the store banner's product");
    return *product;
}

}  // namespace

REGISTER_CLASS(QZVUIStoreDetail) {
    FIELD(mDiamondLabel);
    FIELD(mDiscountLabel);
    FIELD(mVipCoinLabel);
    FIELD(mPriceLabel);
    FIELD(mVideo);
    METHOD(OnPayBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIStoreDetail::OnOpen(const ArgList& /*args*/) {
    const RechargeData& product = BannerProduct();
    mDiamondLabel->SetText(std::to_string(product.Count));
    // Breaks the line before the word: "50% MORE" becomes "50% " with " MORE" below it.
    mDiscountLabel->SetText(ReplaceAll(product.DiscountText, "MORE", "\n MORE"));
    mVipCoinLabel->SetText(std::to_string(QZVVipModel::Inst().GetVipCoinForPrice(product.Money)));
    mPriceLabel->SetText(PriceText(product.Money));
    mVideo->SetVisible(QZVGameAdsVideoModel::Inst().CanShow(GameAdsVideoPlace::eBonus));
}

void QZVUIStoreDetail::OnClose() {
    // Sent at every close, whether or not the player has pressed the pay button.
    QZVReporter::Inst().ReportRecharge(false, false);
}

void QZVUIStoreDetail::OnPayBtnClick() {
    QZVRechargeModel::Inst().iapPay(BannerProduct().ProduceId);
}

}  // namespace lune
