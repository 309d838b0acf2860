/*
 * Shows the one-time gift pack with its diamonds and price, starts its purchase, and reports to
 * the recharge statistics when the board closes.
 */
#include "economy/offers/ui_gift.h"

#include "core/bridge/sdk_helper.h"
#include "economy/store/money.h"
#include "economy/store/recharge_model.h"
#include "engine/widgets/label.h"
#include "services/reports/reporter.h"

namespace lune {

// The buttons are bound by these method names as strings, so a renamed handler must change here
// and in OnInit.
REGISTER_CLASS(QZVUIGift) {
    METHOD(OnBuyBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIGift::OnInit() {
    mCloseBtn = BindButton("CloseBtn", "OnCloseBtnClick");
    mBuyBtn = BindButton("BuyBtn", "OnBuyBtnClick");
    mDiamondLabel = QZVGetChild<Label>("Diamond/Label");
    mMoneyLabel = QZVGetChild<Label>("BuyBtn/Animation/Label");
}

void QZVUIGift::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    DelOnClickWithAnimation(mBuyBtn);
}

void QZVUIGift::OnOpen(const ArgList& args) {
    const GiftData& gift = QZVRechargeModel::Inst().GetGiftData();
    mDiamondLabel->SetText(std::to_string(gift.Diamond));
    mMoneyLabel->SetText(PriceText(gift.Money));
    QZVUIChainBoard::OnOpen(args);
}

void QZVUIGift::OnClose() {
    QZVReporter::Inst().ReportRecharge(false, false);
    QZVUIChainBoard::OnClose();
}

void QZVUIGift::OnBuyBtnClick() {
    QZVRechargeModel& purchases = QZVRechargeModel::Inst();
    // The gift is sold once, so a click after the purchase does nothing: it sends no event and
    // starts no second payment.
    if (purchases.ReadIsBoughtFirstRechargeGift()) return;
    QZVSdkHelper::Inst().EventFB(FB_EVENT_LIST::FBEL_ClickFirstGift_2_0, 0);
    purchases.iapPay(purchases.GetGiftData().ProduceId);
}

}  // namespace lune
