/*
 * Turns the pause board's two buttons into the events ResumeMode and ModeBack, closing the board
 * with each.
 */
#include "modes/boards/ui_mode_pause.h"

#include "core/event.h"

namespace lune {

REGISTER_CLASS(QZVUIModePause) {
    METHOD(OnResumeBtnClick);
    METHOD(OnGiveUpBtnClick);
}

void QZVUIModePause::OnResumeBtnClick() {
    QZVEvent::ResumeMode.Raise();
    Close();
}

void QZVUIModePause::OnGiveUpBtnClick() {
    Close();
    QZVEvent::ModeBack.Raise();
}

}  // namespace lune
