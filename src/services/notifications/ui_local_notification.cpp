#include "services/notifications/ui_local_notification.h"

#include "core/event.h"
#include "engine/reflect/class_info.h"
#include "services/notifications/local_notification_model.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUILocalNotification) {
    METHOD(OnOKBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUILocalNotification::OnInit() {
    mOkBtn = BindButton("Board/BtnOk", "OnOKBtnClick");
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
}

void QZVUILocalNotification::OnUnInit() {
    DelOnClickWithAnimation(mOkBtn);
    DelOnClickWithAnimation(mCloseBtn);
}

void QZVUILocalNotification::OnOpen(const ArgList& /*args*/) {
    QZVCommAnimation::CommAppearanceAni(GetNode());
}

void QZVUILocalNotification::OnClose() {
    QZVEvent::CloseBoardInMiddleLayer.Raise();
}

void QZVUILocalNotification::OnOKBtnClick() {
    QZVLocalNotificationModel::Inst().unlock();
    Close();
}

}  // namespace lune
