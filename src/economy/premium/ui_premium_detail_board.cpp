/*
 * Binds its buttons on each opening and releases them on closing, so handlers do not pile up.
 * Subscribing passes the order to the premium model and closes the board at once, without waiting
 * for the outcome.
 */
#include "economy/premium/ui_premium_detail_board.h"

#include "economy/premium/premium_model.h"
#include "engine/reflect/class_info.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIPremiumDetailBoard) {
    METHOD(OnBtnClickSubscribe);
    METHOD(OnCloseBtnClick);
}

void QZVUIPremiumDetailBoard::OnOpen(const ArgList& /*args*/) {
    mBtnPremium = BindButton("Board/SubscribeBtn", "OnBtnClickSubscribe");
    mBtnClose = BindButton("Board/CloseBtn", "OnCloseBtnClick");
    QZVCommAnimation::CommAppearanceAni(GetNode());
}

void QZVUIPremiumDetailBoard::OnClose() {
    // The buttons are bound in OnOpen, so they are tested in case none was set.
    if (mBtnPremium) DelOnClickWithAnimation(mBtnPremium);
    if (mBtnClose) DelOnClickWithAnimation(mBtnClose);
    StopAllTasks();
}

void QZVUIPremiumDetailBoard::OnBtnClickSubscribe() {
    QZVPremiumModel::Inst().subscribePremium();
    Close();
}

}  // namespace lune
