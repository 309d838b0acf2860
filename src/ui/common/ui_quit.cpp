/*
 * Ties the two buttons to their handlers by name, so the registered names and the bound ones must
 * match.
 */
#include "ui/common/ui_quit.h"

#include "engine/reflect/class_info.h"

namespace lune {

REGISTER_CLASS(QZVUIQuit) {
    METHOD(OnYesBtnClick);
    METHOD(OnNoBtnClick);
}

void QZVUIQuit::OnInit() {
    mYesBtn = BindButton("BtnYes", "OnYesBtnClick");
    mNoBtn = BindButton("BtnNo", "OnNoBtnClick");
}

}  // namespace lune
