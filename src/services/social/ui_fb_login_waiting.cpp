/*
 * Keeps the board up until the login event arrives, which closes it through `OnLoginAnswered`. The
 * close button starts hidden and `OnUpdate` reveals it after five seconds, so a login that never
 * answers can't hold the player. Giving up by that button also clears the model's login flag.
 */
#include "services/social/ui_fb_login_waiting.h"

#include "core/event.h"
#include "core/tools.h"
#include "engine/base/clock.h"
#include "engine/reflect/class_info.h"
#include "services/social/social_model.h"
#include "ui/widgets/comm_animation.h"

namespace lune {

REGISTER_CLASS(QZVUIFBLoginWaiting) {
    METHOD(OnCloseBtnClick);
}

void QZVUIFBLoginWaiting::OnInit() {
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
}

void QZVUIFBLoginWaiting::OnUnInit() {
    DelOnClickWithAnimation(mCloseBtn);
}

void QZVUIFBLoginWaiting::OnOpen(const ArgList& /*args*/) {
    mTimer = 0;
    mCloseBtn->SetActive(false);
    QZVCommAnimation::CommAppearanceAni(GetNode());
    QZVEvent::FacebookLogin.Add(this, &Self::OnLoginAnswered);
}

void QZVUIFBLoginWaiting::OnClose() {
    QZVEvent::FacebookLogin.Remove(this, &Self::OnLoginAnswered);
}

void QZVUIFBLoginWaiting::OnUpdate() {
    constexpr float kPatienceSeconds = 5;
    mTimer += Time::Delta();
    // The second test lets this run once per opening rather than on each later frame.
    if (mTimer > kPatienceSeconds && !mCloseBtn->IsActiveSelf()) {
        mCloseBtn->SetActive(true);
        QZVTools::Log("You can close the board now");
    }
}

void QZVUIFBLoginWaiting::OnCloseBtnClick() {
    QZVSocialModel::Inst().logout();
    Close();
}

}  // namespace lune
