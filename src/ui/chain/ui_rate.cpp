#include "ui/chain/ui_rate.h"

#include "core/bridge/sdk_helper.h"

namespace lune {

REGISTER_CLASS(QZVUIRate) {
    METHOD(OnOkBtnClick);
    METHOD(OnCancelBtnClick);
    METHOD(OnCloseBtnClick);
}

void QZVUIRate::OnInit() {
    mOkBtn = BindButton("Board/BtnOk", "OnOkBtnClick");
    mCancelBtn = BindButton("Board/BtnCancel", "OnCancelBtnClick");
    mCloseBtn = BindButton("Board/CloseBtn", "OnCloseBtnClick");
}

void QZVUIRate::OnOkBtnClick() {
    // A first rating queues its reward, which closing then shows.
    QZVSdkHelper::Inst().RateUs();
    Close();
}

}  // namespace lune
