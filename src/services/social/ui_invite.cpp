/*
 * Binds two buttons when the board is set up and unbinds them when it is torn down; either one
 * just closes the board.
 */
#include "services/social/ui_invite.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(QZVUIInvite) {
    METHOD(OnInviteBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIInvite::OnInit() {
    mOkBtn = BindButton("Board/BtnOk", "OnInviteBtnClick");
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
}

void QZVUIInvite::OnUnInit() {
    DelOnClickWithAnimation(mOkBtn);
    DelOnClickWithAnimation(mCloseBtn);
}

}  // namespace lune
