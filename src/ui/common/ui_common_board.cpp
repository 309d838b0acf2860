/*
 * Fills the labels from the open arguments and keeps the close message until the button is
 * pressed, so that listeners can tell which message was answered.
 */
#include "ui/common/ui_common_board.h"

#include "core/event.h"
#include "engine/widgets/label.h"

namespace lune {

REGISTER_CLASS(QZVUICommonBoard) {
    METHOD(OnBtnOkClick);
}

void QZVUICommonBoard::OnInit() {
    mBtnOk = BindButton("Board/BtnOk", "OnBtnOkClick");
    mLabelContent = QZVGetChild<Label>("Board/LabelContent");
    mLabelTitle = QZVGetChild<Label>("Board/LabelTip/LabelTitle");
}

void QZVUICommonBoard::OnOpen(const ArgList& args) {
    if (mLabelTitle) mLabelTitle->SetText(args.GetOr<std::string>(0, ""));
    if (mLabelContent) mLabelContent->SetText(args.GetOr<std::string>(1, ""));
    mCloseMsg = args.GetOr<std::string>(2, "");
}

void QZVUICommonBoard::OnBtnOkClick() {
    // Closing comes first, so a handler that opens this board again does not have it closed
    // straight away.
    Close();
    QZVEvent::CloseCommonBoard.Raise(mCloseMsg);
}

}  // namespace lune
