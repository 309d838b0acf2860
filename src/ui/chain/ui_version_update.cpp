/*
 * Binds both buttons by the names registered here; the first goes to the update's page before
 * closing the board, the other just closes it.
 */
#include "ui/chain/ui_version_update.h"

#include "core/config/app_model.h"

namespace lune {

REGISTER_CLASS(QZVUIVersionUpdate) {
    METHOD(OnOKBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIVersionUpdate::OnInit() {
    mOkBtn = BindButton("Board/BtnOk", "OnOKBtnClick");
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
}

void QZVUIVersionUpdate::OnOKBtnClick() {
    QZVAppModel::Inst().GoToUrl();
    Close();
}

}  // namespace lune
