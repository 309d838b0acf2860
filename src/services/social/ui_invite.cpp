#include "services/social/ui_invite.h"

#include "core/event.h"
#include "engine/reflect/class_info.h"
#include "ui/widgets/comm_animation.h"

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

void QZVUIInvite::OnOpen(const ArgList& /*args*/) {
    QZVCommAnimation::CommAppearanceAni(GetNode());
}

void QZVUIInvite::OnClose() {
    QZVEvent::CloseBoardInMiddleLayer.Raise();
}

}  // namespace lune
