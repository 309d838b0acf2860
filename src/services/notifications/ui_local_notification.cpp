/*
 * Attaches both buttons by the method names registered below, so a renamed handler must change in
 * both places. Accepting unlocks the reminders before the board closes; closing alone leaves them
 * locked.
 */
#include "services/notifications/ui_local_notification.h"

#include "engine/reflect/class_info.h"
#include "services/notifications/local_notification_model.h"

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

void QZVUILocalNotification::OnOKBtnClick() {
    QZVLocalNotificationModel::Inst().unlock();
    Close();
}

}  // namespace lune
