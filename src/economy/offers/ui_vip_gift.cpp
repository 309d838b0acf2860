/*
 * Shows the figures of the VIP gift and hands the purchase to the recharge model. OnOpen reads
 * them from the VIP model at each opening, and the board keeps no copy besides the label texts.
 * Buying neither closes the board nor waits for a result here.
 */
#include "economy/offers/ui_vip_gift.h"

#include "core/event.h"
#include "economy/store/money.h"
#include "economy/store/recharge_model.h"
#include "economy/vip/vip_model.h"
#include "engine/base/text.h"
#include "engine/widgets/label.h"
#include "services/reports/reporter.h"

namespace lune {

REGISTER_CLASS(QZVUIVipGift) {
    METHOD(OnBuyBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIVipGift::OnInit() {
    mVipCoinMulLabel = QZVGetChild<Label>("Leaf/Label");
    mOrgVipCoinLabel = QZVGetChild<Label>("VipCoin/VipCoinNum");
    mIcnVipCoinLabel = QZVGetChild<Label>("VipCoin/VipCoinNumInc");
    mDiamondLabel = QZVGetChild<Label>("Diamond/Label");
    mPriceLabel = QZVGetChild<Label>("BuyBtn/Animation/Label");
    mBuyBtn = BindButton("BuyBtn", "OnBuyBtnClick");
    mCloseBtn = BindButton("CloseBtn", "OnCloseBtnClick");
}

void QZVUIVipGift::OnUnInit() {
    DelOnClickWithAnimation(mBuyBtn);
    DelOnClickWithAnimation(mCloseBtn);
}

void QZVUIVipGift::OnOpen(const ArgList&) {
    const QZVVipModel& vip = QZVVipModel::Inst();
    const VipGiftData& gift = vip.GetVipGiftData();
    mVipCoinMulLabel->SetText("x" + FormatFloat(gift.VipCoinMul));
    // The coins for the price alone are shown along with the gift's own coins, so the player can
    // compare the two.
    mOrgVipCoinLabel->SetText(std::to_string(vip.GetVipCoinForPrice(gift.Price)));
    mIcnVipCoinLabel->SetText(std::to_string(vip.GetVipGiftCoin()));
    mPriceLabel->SetText(PriceText(gift.Price));
    mDiamondLabel->SetText(std::to_string(gift.Diamonds));
}

void QZVUIVipGift::OnClose() {
    QZVReporter::Inst().ReportRecharge(false, false);
    // The event is raised only while MiddleLayer is open, so closing this board elsewhere sends no
    // signal.
    if (IsOpen("MiddleLayer")) QZVEvent::CloseBoardInMiddleLayer.Raise();
}

void QZVUIVipGift::OnBuyBtnClick() {
    QZVRechargeModel::Inst().iapPay(QZVVipModel::Inst().GetVipGiftData().ProduceId);
}

}  // namespace lune
