/*
 * Shows the price of the next hint before and after the discount, the discount as a percentage,
 * and a clock that runs until the offer ends. OnOpen stores the number of hints bought, which
 * UpdateView uses to find the price. UpdateView then starts a one-second repeat of CountDown,
 * which ends itself at zero, or with the board.
 */
#include "levels/hints/ui_hint_discount.h"

#include "core/helper.h"
#include "engine/base/text.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "levels/catalogue/level_model.h"
#include "levels/play/level_manager.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIHintDiscount) {
    METHOD(OnCloseBtnClick);
}

void QZVUIHintDiscount::OnInit() {
    mCloseBtn = BindButton("CloseBtn", "OnCloseBtnClick");
    mOkBtn = BindButton("OkBtn", "OnCloseBtnClick");
    mOrgPriceLabel = QZVGetChild<Label>("Content/From/Count");
    mFinalPriceLabel = QZVGetChild<Label>("Content/To/Count");
    mDiscountLabel = QZVGetChild<Label>("Content/Discount/Percent");
    mTimeLabel = QZVGetChild<Label>("Content/Time/Label");
}

void QZVUIHintDiscount::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
    DelOnClickWithAnimation(mOkBtn);
}

void QZVUIHintDiscount::OnOpen(const ArgList& args) {
    mHintCount = args.Get<int>(0);
    UpdateView();
    QZVCommAnimation::CommAppearanceAni(GetNode());
}

void QZVUIHintDiscount::UpdateView() {
    const QZVLevelModel& levels = QZVLevelModel::Inst();
    const float discount = levels.GetHintDiscountData().mDiscount;
    const int price = QZVLevelManager::Inst().GetHintDiamond(mHintCount).premiumPrice;
    mOrgPriceLabel->SetText(std::to_string(price));
    mFinalPriceLabel->SetText(std::to_string(ScalePrice(price, discount)));
    // The percentage is what a price of 100 would become, worked out by the same function as the
    // final price.
    mDiscountLabel->SetText(fmt::format("{}%", ScalePrice(100, discount)));

    mDiscountStartTime = levels.ReadHintDiscountStartTime();
    InvokeRepeating("CountDown", 1, 1, [this] { CountDown(); });
    // The repeat first fires after a second, so this call fills the label at once. It comes after
    // the repeat is set up so that it can cancel it when no time is left.
    CountDown();
}

void QZVUIHintDiscount::CountDown() {
    const std::int64_t left = QZVLevelModel::Inst().GetHintDiscountData().SecondsLeft(mDiscountStartTime);
    // The width applies to each joined part, so 1, 5 and 9 show as 01:05:09.
    mTimeLabel->SetText(fmt::format("{:02}", fmt::join(QZVHelper::GetHMS(left), ":")));
    if (left == 0) CancelInvoke("CountDown");
}

}  // namespace lune
