/*
 * Shows for each premium item either its offer or a sign that it is running, and passes card
 * purchases to the premium model. The board holds no item state: updateView reads the model on
 * opening and again at every PremiumItemUpdate. OnOpenBase and OnCloseBase carry the event
 * handling apart from the animation and the closing signal.
 */
#include "economy/premium/ui_premium_board.h"

#include <fmt/format.h>

#include "core/event.h"
#include "economy/premium/premium_model.h"
#include "engine/reflect/class_info.h"
#include "engine/widgets/label.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIPremiumBoard) {
    FIELD(mBtnForWeek);
    FIELD(mTipsWorkingForWeek);
    FIELD(mLabelLastDaysForWeek);
    FIELD(mBtnForMonth);
    FIELD(mTipsWorkingForMonth);
    FIELD(mLabelLastDaysForMonth);
    FIELD(mBtnPremiumNode1);
    FIELD(mBtnPremiumNode2);
    METHOD(OnBtnPayForWeekClick);
    METHOD(OnBtnPayForMonthClick);
    METHOD(OnBtnPremiumSubscribeClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIPremiumBoard::OnOpen(const ArgList& /*args*/) {
    QZVCommAnimation::CommAppearanceAni(GetNode());
    OnOpenBase();
}

void QZVUIPremiumBoard::OnOpenBase() {
    // Added at each opening and removed in OnCloseBase; without the removal, a closed board would
    // go on being updated.
    QZVEvent::PremiumItemUpdate.Add(this, &Self::OnPremiumItemUpdate);
    updateView();
}

void QZVUIPremiumBoard::OnClose() {
    OnCloseBase();
    StopAllTasks();
    QZVEvent::CloseBoardInMiddleLayer.Raise();
}

void QZVUIPremiumBoard::OnCloseBase() {
    CancelAllInvokes();
    QZVEvent::PremiumItemUpdate.Remove(this, &Self::OnPremiumItemUpdate);
}

void QZVUIPremiumBoard::updateView() {
    // Exactly one of the two nodes is active, so an offer and its running sign never show
    // together.
    const auto showItem = [](bool isRunning, Node& offer, Node& runningTip) {
        offer.SetActive(!isRunning);
        runningTip.SetActive(isRunning);
    };
    const QZVPremiumModel& premium = QZVPremiumModel::Inst();
    showItem(premium.isWeekCardValid(), *mBtnForWeek, *mTipsWorkingForWeek);
    showItem(premium.isMonthCardValid(), *mBtnForMonth, *mTipsWorkingForMonth);
    showItem(premium.isPremiumValid(), *mBtnPremiumNode1, *mBtnPremiumNode2);
    // The days are written only for a valid card, as an expired one would give -1.
    if (premium.isWeekCardValid()) mLabelLastDaysForWeek->SetText(getStringOfLeftDays(premium.getWeekCardLeftDays()));
    if (premium.isMonthCardValid()) {
        mLabelLastDaysForMonth->SetText(getStringOfLeftDays(premium.getMonthCardLeftDays()));
    }
}

std::string QZVUIPremiumBoard::getStringOfLeftDays(int days) {
    // Only 1 takes the singular. In a card's last 24 hours the count is 0 and the text reads "0
    // days left".
    return days == 1 ? "1 day left" : fmt::format("{0} days left", days);
}

void QZVUIPremiumBoard::OnBtnPayForWeekClick() {
    // The view does not change here; it follows once the payment raises PremiumItemUpdate.
    QZVPremiumModel::Inst().payForWeekCard();
}

void QZVUIPremiumBoard::OnBtnPayForMonthClick() {
    QZVPremiumModel::Inst().payForMonthCard();
}

}  // namespace lune
